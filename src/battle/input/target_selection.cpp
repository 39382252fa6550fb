/*
 * Moves the target hand and turns the final choice into a queue entry. The target cursor uses 1..4
 * for party slots 0..3 and 5..12 for enemy slots 4..11. It uses 13, 14 and 15 for all foes, all
 * allies and everyone, and 0 for no target. StartTargetSelection either queues a self-targeting
 * action at once or places the cursor by the action's target type. TargetWindowKeys then runs each
 * frame: it re-seats a lost enemy target, then handles confirm, cancel and the arrows.
 * DrawTargetWindow draws the hands.
 */
#include "battle/input/target_selection.h"

#include "battle/input/command_window.h"
#include "battle/rules/queue/action_queue.h"
#include "battle/rules/queue/availability.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/fighter_stats.h"
#include "platform/keyboard.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

constexpr int16_t kCursorAllFoes = 13, kCursorAllAllies = 14, kCursorEveryone = 15;
// Queued by a member holding a control link, in place of its own action.
constexpr int32_t kControlledAction = 20;

bool Targetable(const Game& g, int32_t slot) { return IsTargetable(g, slot) == 1; }
// Fallen members count here, so the party column and the left move from all allies can land on
// them.
bool TargetableOrDown(const Game& g, int32_t slot) {
  return Targetable(g, slot) || GetFighterState(g, slot) == FighterDown;
}
bool OnMember(int16_t c) { return c >= 1 && c <= 4; }
bool OnEnemy(int16_t c) { return c >= 5 && c <= 12; }

// The cursor (slot + 1) of the first slot from..to, in the step's direction,
// that passes the test; 0 when none does.
int16_t FirstCursor(const Game& g, int32_t from, int32_t to, bool (*test)(const Game&, int32_t)) {
  // The step follows the argument order: FirstCursor(g, 11, 4, ...) scans slots 11 down to 4 and
  // ends when s reaches 3.
  const int step = from <= to ? 1 : -1;
  for (int32_t s = from; s != to + step; s += step)
    if (test(g, s)) return static_cast<int16_t>(s + 1);
  return 0;
}
bool Present(const Game& g, int32_t slot) { return IsPresent(g, slot) == 1; }

int16_t ActionTargetType(const Game& g) { return g.db.ActionTable.TargetOr0(g.battle.Input.SelectedAction); }

// The start of types 2 and the party side of 5 and 7.
void StartOnFirstPresentMember(Game& g) {
  int16_t& c = Cursor(g, TargetCursor);
  // The cursor stays on member 1 when no member is present.
  c = 1;
  if (const int16_t f = FirstCursor(g, 0, 3, Present)) c = f;
}

void SetIfFound(Game& g, int16_t found) {
  if (found > 0) Cursor(g, TargetCursor) = found;
}

// Moves inside the party column, wrapping, until a member is targetable or
// down; each member is visited at most once.
void StepMember(Game& g, int step) {
  int16_t& c = Cursor(g, TargetCursor);
  for (int i = 0; i < 4; ++i) {
    // Wraps within 1..4. For example, cursor 1 with step -1 gives (0 - 1 + 4) % 4 + 1 = 4. If no
    // member qualifies, four steps bring the cursor back to where it started.
    c = static_cast<int16_t>((c - 1 + step + 4) % 4 + 1);
    if (TargetableOrDown(g, c - 1)) return;
  }
}

// Slots of the other fighter in an enemy's column (4 and 5, 6 and 7, ...).
int32_t ColumnPartner(int32_t slot) { return slot ^ 1; }

// Left or Right over the enemy columns; `step` +2 leads to higher slots.
// Returns false when the move left the enemies (the caller decides).
bool StepEnemyColumn(Game& g, int step) {
  int16_t& c = Cursor(g, TargetCursor);
  for (;;) {
    // Steps of two keep the cursor in its row. If the landing fighter is gone but its column
    // partner is targetable, the hand switches to the partner. For example, cursor 5 stepping +2
    // reaches 7 (slot 6); with slot 6 gone and slot 7 targetable, it ends on 8.
    c = static_cast<int16_t>(c + step);
    if (!OnEnemy(c)) return false;
    if (!Targetable(g, c - 1) && Targetable(g, ColumnPartner(c - 1)))
      c = static_cast<int16_t>(ColumnPartner(c - 1) + 1);
    if (Targetable(g, c - 1)) return true;
  }
}

void MoveLeft(Game& g, int16_t type) {
  int16_t& c = Cursor(g, TargetCursor);
  if (c == kCursorAllAllies && type == TargetChoice) {
    // Left from all allies lands on the first member who is targetable or down.
    SetIfFound(g, FirstCursor(g, 0, 3, TargetableOrDown));
  } else if (OnMember(c) && (type == TargetChoice || type == TargetChoiceSingle)) {
    // Left from a member jumps to the lowest targetable enemy slot.
    SetIfFound(g, FirstCursor(g, 4, 11, Targetable));
  } else if (OnEnemy(c)) {
    const int16_t start = c;
    // StepEnemyColumn has already moved the cursor past the enemies. For TargetChoice it then
    // becomes all foes; any other type restores the starting cursor.
    if (!StepEnemyColumn(g, 2)) c = type == TargetChoice ? kCursorAllFoes : start;
  }
}

void MoveRight(Game& g, int16_t type) {
  int16_t& c = Cursor(g, TargetCursor);
  if (OnMember(c) && type == TargetChoice) {
    c = kCursorAllAllies;
  } else if (c == kCursorAllFoes && type == TargetChoice) {
    // Right from all foes lands on the highest targetable enemy slot, the end nearest the party.
    SetIfFound(g, FirstCursor(g, 11, 4, Targetable));
  } else if (OnEnemy(c)) {
    const int16_t start = c;
    if (StepEnemyColumn(g, -2)) return;
    const int16_t member = FirstCursor(g, 0, 3, Present);
    // Leaving the enemies rightward reaches the first present member only for the two choice
    // types; otherwise the hand stays where it was.
    c = (type == TargetChoice || type == TargetChoiceSingle) && member > 0 ? member : start;
  }
}

void MoveUpDown(Game& g, int step) {
  int16_t& c = Cursor(g, TargetCursor);
  if (OnMember(c)) {
    StepMember(g, step);
    return;
  }
  // Up from the lower row (cursors 6, 8, 10, 12), Down from the upper row.
  const bool lower = OnEnemy(c) && c % 2 == 0;
  const bool upper = OnEnemy(c) && c % 2 == 1;
  if ((step < 0 && lower) || (step > 0 && upper)) {
    const int16_t to = static_cast<int16_t>(c + step);
    // The move goes to the other fighter of the same column, and only when that fighter is
    // targetable. All-side cursors ignore Up and Down.
    if (Targetable(g, to - 1)) c = to;
  }
}

void ClearItemPick(Game& g) {
  g.menus.ListCursor = 0;
  g.menus.ItemCursorArea = 0;
  g.battle.Input.PickedHand = 0;
}

void BackToCommands(Game& g) {
  Cursor(g, WindowCode) = WindowCommands;
  Cursor(g, ListPosition) = 0;
  Cursor(g, TargetCursor) = 0;
  ClearItemPick(g);
}

void Confirm(Game& g, int32_t m) {
  TakeKey(g, SoundInputCursor);
  BattleState& b = g.battle;
  const int16_t c = Cursor(g, TargetCursor);
  // A window entered with no fighter under the cursor has nothing to
  // target: the confirm is ignored.
  if (c <= 0) return;
  int32_t action = b.Input.SelectedAction;
  int32_t group = 0, target = c - 1;
  // For example, cursor 7 queues group 0, target 6. All foes gives group 1, target 1; all allies
  // gives group 1, target 0; everyone gives group 2.
  if (c == kCursorAllFoes) group = 1, target = 1;
  if (c == kCursorAllAllies) group = 1, target = 0;
  if (c == kCursorEveryone) group = 2, target = 0;
  // The link holds 20000 plus an enemy slot. The linked enemy in 4..11 receives the command row,
  // group and target, each offset by 20000. The member itself queues kControlledAction with no
  // target.
  if (const int16_t link = g.statuses.FighterStatus(m, StatusControlLink); link > 0) {
    const int32_t e = link - 20000;
    if (e >= 4 && e <= 11) {
      g.statuses.FighterStatus(e, StatusControlLink) = Wrap16(Cursor(g, CommandRow) + 20000);
      g.statuses.FighterStatus(e, StatusControlGroup) = Wrap16(group + 20000);
      g.statuses.FighterStatus(e, StatusControlTarget) = Wrap16(target + 20000);
    }
    action = kControlledAction, group = 0, target = 0;
  }
  bool first_record = false;
  if (RowCommand(g, m) == kStoreCommand) {
    // The first choice fills row m while field 1 of that row is still 0. The window then goes back
    // to the action list for the second choice. The second choice fills row m + 4 and queues the
    // replay action on the member.
    first_record = b.StoredActions(m, 1) == 0;
    const int row = first_record ? m : m + 4;
    const int32_t record[4] = {m, action, group, target};
    for (int k = 0; k < 4; ++k) b.StoredActions(row, k) = Wrap16(record[k]);
    if (first_record) {
      Cursor(g, WindowCode) = WindowActions;
      Cursor(g, TargetCursor) = 0;
    } else {
      QueueAction(g, m, kStoredReplayAction, 0, m, QueueOrdinary, 0);
    }
  } else {
    QueueAction(g, m, action, group, target, QueueOrdinary, 0);
  }
  // The command row is kept after a first record, so the store command stays chosen for the second
  // pick.
  if (!first_record) Cursor(g, CommandRow) = 0;
  ClearItemPick(g);
}

void Cancel(Game& g, int32_t m) {
  TakeKey(g, SoundInputCancel);
  // The category of the row's command decides where cancel returns.
  const int16_t cat = g.db.AbilityTable.CategoryOr0(RowCommand(g, m));
  if (cat == 0) {
    Cursor(g, TargetCursor) = 0;
    if (g.menus.ListCursor == 0) {
      // With category 0, the window goes back to the action list only when the list cursor is 0.
      Cursor(g, WindowCode) = WindowActions;
      g.menus.ListCursor = 0;
      g.battle.Input.PickedHand = 0;
    }
  }
  if (g.statuses.FighterStatus(m, StatusControlLink) > 0) {
    // A control link always returns to the command window, whatever the category.
    BackToCommands(g);
  } else if (cat == 2 || cat == 3) {
    Cursor(g, WindowCode) = cat == 2 ? WindowItems : WindowCommandItems;
    ClearItemPick(g);
  } else if (cat != 0) {
    BackToCommands(g);
  }
}

// An enemy under the cursor that can no longer be targeted gives way to
// the first one that can; true when there is none left.
bool LostEnemyTarget(Game& g) {
  int16_t& c = Cursor(g, TargetCursor);
  // Returns false when the cursor is not on an enemy or its enemy is still targetable.
  if (!OnEnemy(c) || Targetable(g, c - 1)) return false;
  const int16_t f = FirstCursor(g, 4, 11, Targetable);
  if (f > 0) c = f;
  return f == 0;
}

void DrawHandAt(Game& g, int32_t slot, int32_t dx) {
  const FighterRecordTable& r = g.battle.FighterRecord;
  // Centres the hand on the fighter. For example, Y 100 and height 33 give 100 + 16.5 - 8 = 108.5,
  // which rounds half-even to 108.
  const int32_t y = RoundHalfEven(r.Y(slot) + r.Height(slot) / 2.0 - 8);
  DrawCursorHand(g, r.X(slot) - dx, y);
}

}  // namespace

void PlaceTargetCursor(Game& g) {
  const BattleState& b = g.battle;
  switch (ActionTargetType(g)) {
    case TargetOneFoe: SetIfFound(g, FirstCursor(g, 4, 11, Targetable)); break;
    case TargetOneAlly: StartOnFirstPresentMember(g); break;
    case TargetAllFoes:
      // The all-foes cursor is set only while some enemy is targetable; otherwise the cursor is
      // left as it was.
      if (FirstCursor(g, 4, 11, Targetable) > 0) Cursor(g, TargetCursor) = kCursorAllFoes;
      break;
    case TargetAllAllies: Cursor(g, TargetCursor) = kCursorAllAllies; break;
    case TargetChoice:
    case TargetChoiceSingle:
      if (g.db.ActionTable.StartOnPartyOr0(b.Input.SelectedAction) != 0)
        StartOnFirstPresentMember(g);
      else
        SetIfFound(g, FirstCursor(g, b.BattleKind == 9 ? 5 : 4, 11, Targetable));
      break;
    case TargetEveryone: Cursor(g, TargetCursor) = kCursorEveryone; break;
    default: break;
  }
}

bool KeepTargetWindowOrFallBack(Game& g) {
  if (Cursor(g, TargetCursor) != 0) return true;
  Cursor(g, WindowCode) = WindowCommands;
  g.battle.Input.SelectedAction = 0;
  return false;
}

bool StartTargetSelection(Game& g, int32_t m) {
  if (ActionTargetType(g) == TargetSelf) {
    // The self action is queued first. The fallback then closes the window only if the cursor is
    // still 0.
    QueueAction(g, m, g.battle.Input.SelectedAction, 0, m, QueueOrdinary, 0);
    Cursor(g, CommandRow) = 0;
  } else {
    PlaceTargetCursor(g);
  }
  return KeepTargetWindowOrFallBack(g);
}

void TargetWindowKeys(Game& g, int32_t m) {
  // Checked before the keys, so even a confirm on this frame uses the re-seated enemy.
  const bool lost = LostEnemyTarget(g);
  if (ConfirmKey(g)) return Confirm(g, m);
  const bool cancel = CancelKey(g);
  // With no enemy left, the window cancels by itself only once KeyWait has run down to 0.
  if (cancel || (lost && g.frame.KeyWait == 0)) return Cancel(g, m);
  const int16_t type = ActionTargetType(g);
  if (ArrowKey(g, platform::VkUp)) {
    TakeArrow(g);
    MoveUpDown(g, -1);
  } else if (ArrowKey(g, platform::VkDown)) {
    TakeArrow(g);
    MoveUpDown(g, 1);
  } else if (ArrowKey(g, platform::VkLeft)) {
    TakeArrow(g);
    MoveLeft(g, type);
  } else if (ArrowKey(g, platform::VkRight)) {
    TakeArrow(g);
    MoveRight(g, type);
  }
}

void DrawTargetWindow(Game& g) {
  const int16_t c = Cursor(g, TargetCursor);
  // Hands on a single fighter show every frame; side-wide hands show only when FrameCycle is odd,
  // so they blink.
  const bool blink = g.frame.FrameCycle % 2 == 1;
  if (OnMember(c)) DrawHandAt(g, c - 1, 16);
  if (OnEnemy(c)) DrawHandAt(g, c - 1, 10);
  if (!blink) return;
  const bool fallen_marked = g.db.ActionTable.TargetsFallenOr0(g.battle.Input.SelectedAction) == 1;
  if (c == kCursorAllFoes || c == kCursorEveryone)
    for (int s = 4; s <= 11; ++s)
      if (Targetable(g, s)) DrawHandAt(g, s, 10);
  for (int s = 0; s <= 3; ++s) {
    // For all allies with an action that targets the fallen, down members whose StatusImage is 0
    // also get a hand.
    const bool down_marked = c == kCursorAllAllies && fallen_marked && GetFighterState(g, s) == FighterDown &&
                             g.statuses.FighterStatus(s, StatusImage) == 0;
    if ((c == kCursorAllAllies || c == kCursorEveryone) && (Targetable(g, s) || down_marked)) DrawHandAt(g, s, 16);
  }
}

}  // namespace qrzt
