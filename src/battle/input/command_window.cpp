/*
 * Runs the party's command input one frame at a time. BattleCommand first repairs the queue head:
 * it ends a broken control link, relabels the capture command and drops a head that is already
 * served. It then counts down the closing delay, passes the turn on S, or serves the open window
 * of the member at the head of InputQueue. Each window code has a key routine and a drawing
 * routine in kWindows. A choice ends when CommandRow becomes 0, which CloseAfterChoice turns into
 * a queue shift and the closing delay.
 */
#include "battle/input/command_window.h"

#include <string>

#include "battle/input/action_list.h"
#include "battle/input/item_lists.h"
#include "battle/input/recipe_list.h"
#include "battle/input/target_selection.h"
#include "battle/input/weapon_list.h"
#include "battle/rules/queue/action_queue.h"
#include "battle/rules/queue/availability.h"
#include "battle/rules/targets/usability.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"
#include "party/menu_list.h"
#include "party/spell_list.h"
#include "platform/keyboard.h"
#include "ui/keys.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

// Members are 0..3, so a queue place holding 4 is empty, and any head above 3 means no member
// waits.
constexpr int16_t kNoMember = 4;
constexpr int16_t kClosing = 8;  // the closing delay counts 8, 7, 6, then 0
// A member whose gauge is below this cannot be waiting for a command, so CountsAsServed lets it
// leave the head.
constexpr int32_t kGaugeFull = 6400;
constexpr int32_t kCaptureCommand = 92;  // 93 while the member holds a monster
constexpr int32_t kDefendAction = 3, kRowChangeAction = 4;
constexpr int32_t kGreyCommand = static_cast<int32_t>(platform::Rgb(180, 180, 180));

void ClearCursorState(Game& g) { g.battle.CursorState.fill(0); }

// Index 0 holds the last command row, 1..4 the scroll of each row's list and 5..8 its list
// position. Values outside 0..3, such as an empty place, are ignored.
void ForgetMemberLists(Game& g, int32_t m) {
  if (m < 0 || m > 3) return;
  for (int k = 0; k < 9; ++k) g.battle.BattleListMemory(m, k) = 0;
}

// The queue moves one place toward the head; the last place empties.
void ShiftInputQueue(Game& g) {
  auto& q = g.battle.InputQueue;
  for (size_t i = 0; i + 1 < q.size(); ++i) q[i] = q[i + 1];
  q.back() = kNoMember;
}

// With no empty place nothing is written. After ShiftInputQueue the last place is always empty, so
// m lands just behind the members still waiting.
void WriteIntoFirstEmpty(Game& g, int16_t m) {
  for (int16_t& place : g.battle.InputQueue)
    if (place == kNoMember) {
      place = m;
      return;
    }
}

// The enemy a member commands, or -1 (also for a value outside the enemies).
int32_t ControlledEnemy(const Game& g, int32_t m) {
  const int16_t link = g.statuses.FighterStatus.Get(m, StatusControlLink);
  if (link <= 0) return -1;
  // The link stores 20000 plus the enemy's fighter slot, so 20005 gives enemy 5; only slots 4..11
  // count.
  const int32_t e = link - 20000;
  return e >= 4 && e <= 11 ? e : -1;
}

// The link is broken when the enemy slot is invalid, when either side cannot act, or when the
// enemy side was cleared. Then both sides are cleared and the window starts closing.
void CheckControlLink(Game& g) {
  BattleState& b = g.battle;
  const int16_t m = b.InputQueue[0];
  if (m > 3 || g.statuses.FighterStatus(m, StatusControlLink) <= 0) return;
  const int32_t e = ControlledEnemy(g, m);
  const bool broken =
      e < 0 || CanAct(g, m) == 0 || CanAct(g, e) == 0 || g.statuses.FighterStatus(e, StatusControlLink) == 0;
  if (!broken) return;
  if (e >= 0) g.statuses.FighterStatus(e, StatusControlLink) = 0;
  g.statuses.FighterStatus(m, StatusControlLink) = 0;
  ForgetMemberLists(g, m);
  g.menus.ListScroll = 0;
  g.menus.ListCursor = 0;
  // Emptying the last place first gives the following write room.
  b.InputQueue.back() = kNoMember;
  WriteIntoFirstEmpty(g, m);
  ClearCursorState(g);
  Cursor(g, CommandRow) = kClosing;
  g.menus.ItemCursorArea = 0;
  b.Input.PickedHand = 0;
  // WindowMember 0 lets the next opening play its sound again.
  b.BattleVars.WindowMember() = 0;
}

// The capture command reads 92 while the head member holds no monster and 93 while it holds one,
// in whichever of its four slots it sits.
void RelabelCapture(Game& g) {
  const int16_t m = g.battle.InputQueue[0];
  if (m < 0 || m > 3) return;
  const bool holding = g.party.PartyRecord.CapturedMonster(m) > 0;
  for (int k = 0; k < 4; ++k) {
    int16_t& slot = g.battle.BattleAbilitySlots(m, k);
    if (slot == kCaptureCommand && holding)
      slot = kCaptureCommand + 1;
    else if (slot == kCaptureCommand + 1 && !holding)
      slot = kCaptureCommand;
  }
}

// Served means not ready, the running action is m's own ordinary action, or one of the 21 queue
// entries already holds one.
bool CountsAsServed(const Game& g, int16_t m) {
  const BattleState& b = g.battle;
  if (b.FighterRecord.Get(m, FighterRecordTable::GaugeColumn) < kGaugeFull) return true;
  const CurrentActionRecord& a = b.CurrentAction;
  if (a.Actor() == m && a.Origin() == 0 && a.ActionId() > 0) return true;
  for (int q = 0; q < 21; ++q)
    if (b.ActionQueue.Actor(q) == m && b.ActionQueue.Kind(q) == QueueOrdinary) return true;
  return false;
}

void DropServedHead(Game& g) {
  const int16_t m = g.battle.InputQueue[0];
  // The head stays only while it still waits and CanTakeCommand reports 1; otherwise the next
  // member moves up.
  if (!CountsAsServed(g, m) && CanTakeCommand(g, m) == 1) return;
  ShiftInputQueue(g);
  ClearCursorState(g);
  g.battle.Input.PickedHand = 0;
}

// The S key sends the head behind the members still waiting: [1, 2, 4, 4] becomes [2, 1, 4, 4].
void PassTurn(Game& g) {
  BattleState& b = g.battle;
  const int16_t m = b.InputQueue[0];
  b.BattleVars.WindowMember() = m + 1;
  if (m < 4) {
    ForgetMemberLists(g, m);
    g.menus.ListScroll = 0;
    g.menus.ListCursor = 0;
  }
  ShiftInputQueue(g);
  WriteIntoFirstEmpty(g, m);
  ClearCursorState(g);
  Cursor(g, CommandRow) = kClosing;
  g.menus.ItemCursorArea = 0;
  b.Input.PickedHand = 0;
}

// The enemy's action entry shown in row r (2..4) of a controlled member.
int32_t EnemyRowAction(const Game& g, int32_t e, int32_t r) {
  return g.db.EnemyTable.ActionIdOr0(g.battle.FighterRecord.DataId(e), r - 1);
}

// An ordinary member sees its four ability slots, greyed where CanUseCommand gives 0. A controlled
// member gets a wider window: action 1 in row 1 and the enemy's entries in rows 2..4, with entry 0
// left blank. A line from its centre to the enemy's centre is drawn on every third frame.
void DrawCommandRows(Game& g, int16_t m) {
  const int32_t e = ControlledEnemy(g, m);
  if (e < 0) {
    DrawWindow(g, 88, 172, 144, 227);
    for (int r = 1; r <= 4; ++r) {
      const int32_t c = g.battle.BattleAbilitySlots(m, r - 1);
      const int32_t colour = CanUseCommand(g, m, c) == 0 ? kGreyCommand : kInputTextConfigured;
      DrawTextShadowed(g, 93, 165 + 12 * r, g.db.AbilityTexts.NameOr0(c), colour);
      ForeWhite(g);
    }
    return;
  }
  DrawWindow(g, 88, 172, 178, 227);
  ForeWhite(g);
  const FighterRecordTable& f = g.battle.FighterRecord;
  if (g.frame.FrameCycle % 3 == 1 && g.display.BackBuffer)
    platform::DrawLine(*g.display.BackBuffer, f.X(m) + f.Width(m) / 2, f.Y(m) + f.Height(m) / 2,
                       f.X(e) + f.Width(e) / 2, f.Y(e) + f.Height(e) / 2);
  for (int r = 1; r <= 4; ++r) {
    const int32_t a = r == 1 ? 1 : EnemyRowAction(g, e, r);
    if (a != 0) DrawTextShadowed(g, 93, 165 + 12 * r, g.db.ActionTexts.NameOr0(a), kInputTextConfigured);
  }
}

void DrawTurnMarker(Game& g, int16_t m) {
  const FighterRecordTable& f = g.battle.FighterRecord;
  BltStretch(g.display.BackBuffer, f.X(m) + f.Width(m) / 2 - 6, f.Y(m) - 4, 16, 7, g.display.SystemSheet, 56, 262,
             16, 7, 1);
}

// Opens the list of a command category; false for a category without one.
bool OpenList(Game& g, int16_t m, int32_t c, int16_t cat) {
  // Categories 0 and 4 build the spell list for command c; 2 and 3 set MenuListCount to 1499 or
  // 1500; 5 lists recipes; 6 lists obtained weapons.
  switch (cat) {
    case 0:
    case 4:
      Cursor(g, WindowCode) = WindowActions;
      BuildSpellList(g, m, c);
      break;
    case 2:
      Cursor(g, WindowCode) = WindowItems;
      g.lists.MenuListCount = 1499;
      break;
    case 3:
      Cursor(g, WindowCode) = WindowCommandItems;
      g.lists.MenuListCount = 1500;
      break;
    case 5:
      Cursor(g, WindowCode) = WindowRecipes;
      BuildMenuList(g, m, ListRecipes);
      break;
    case 6:
      Cursor(g, WindowCode) = WindowWeapons;
      BuildMenuList(g, m, ListWeaponsObtained);
      break;
    default: return false;
  }
  // Each row reopens its list at the scroll and position remembered for that row.
  RestoreListPosition(g, m);
  return true;
}

// Defend and row change are queued at once on the member itself, and CommandRow 0 tells
// CloseAfterChoice the choice is made.
void ConfirmCommand(Game& g, int16_t m) {
  TakeKey(g, SoundInputCursor);
  if (const int16_t popup = Cursor(g, Popup); popup == 1 || popup == 2) {
    QueueAction(g, m, popup == 1 ? kDefendAction : kRowChangeAction, 0, m, QueueOrdinary, 0);
    Cursor(g, CommandRow) = 0;
    return;
  }
  const int16_t r = Cursor(g, CommandRow);
  const int32_t c = RowCommand(g, m);
  const int16_t cat = g.db.AbilityTable.CategoryOr0(c);
  const int32_t e = ControlledEnemy(g, m);
  // An unusable command only sounds and locks the keys.
  if (CanUseCommand(g, m, c) != 1) return;
  if (e < 0 && OpenList(g, m, c, cat)) return;
  // Without a list, an ordinary member's category becomes the action. A controlled member uses
  // action 1 in row 1 and the enemy's entry in other rows; an empty entry is refused.
  const int32_t action = e < 0 ? cat : r == 1 ? 1 : EnemyRowAction(g, e, r);
  if (e >= 0 && r >= 2 && action == 0) return;
  Cursor(g, WindowCode) = WindowTargets;
  g.battle.Input.SelectedAction = Wrap16(action);
  StartTargetSelection(g, m);
}

void CommandWindowKeys(Game& g, int16_t m) {
  BattleState& b = g.battle;
  // While the command window is open, every frame clears the pending items, the picked hand and
  // the item-list pick, so nothing half chosen in a list survives.
  b.PendingItems(m, 0) = 0;
  b.PendingItems(m, 1) = 0;
  b.Input.PickedHand = 0;
  g.menus.ItemCursorArea = 0;
  g.menus.ListCursor = 0;
  if (KeysLocked(g)) return;
  // Debug key P sets the HP of all eight enemy slots to 0.
  if (g.settings.DebugTools == 1 && Pressed(g, 'P')) {
    for (int s = 4; s <= 11; ++s) b.FighterRecord.Hp(s) = 0;
    return;
  }
  if (ConfirmKey(g)) return ConfirmCommand(g, m);
  int16_t& row = Cursor(g, CommandRow);
  const bool up = ArrowKey(g, VkUp);
  if (up || ArrowKey(g, VkDown)) {
    TakeArrow(g);
    // The row wraps within 1..4: Up from 1 gives 4 and Down from 4 gives 1. The row is kept in
    // memory index 0.
    row = static_cast<int16_t>(up ? (row == 1 ? 4 : row - 1) : (row == 4 ? 1 : row + 1));
    b.BattleListMemory(m, 0) = row;
    return;
  }
  // Pop-ups open only for a member without a control link, though the arrow still sounds. Left
  // opens defend or closes an open row change; Right opens row change or closes an open defend.
  const bool free = g.statuses.FighterStatus(m, StatusControlLink) == 0;
  int16_t& popup = Cursor(g, Popup);
  if (ArrowKey(g, VkLeft)) {
    TakeArrow(g);
    if (free) popup = popup == 2 ? 0 : 1;
  } else if (ArrowKey(g, VkRight)) {
    TakeArrow(g);
    if (free) popup = popup == 1 ? 0 : 2;
  }
}

void DrawPopupOrHand(Game& g) {
  const int32_t r = Cursor(g, CommandRow);
  const int16_t popup = Cursor(g, Popup);
  if (popup == 1 || popup == 2) {
    const int32_t x = popup == 1 ? 55 : 135;
    DrawWindow(g, x, 10 * r + 168, x + 48, 10 * r + 188);
    DrawCursorHand(g, x - 10, 10 * r + 173);
    DrawTextShadowed(g, x + 7, 10 * r + 173, popup == 1 ? "ぼうぎょ" : "チェンジ", kInputTextConfigured);
  } else if (Cursor(g, WindowCode) == WindowCommands && r <= 4) {
    DrawCursorHand(g, 74, 10 * r + 168);
  }
}

// The key routine and the drawing of each window code.
struct WindowEntry {
  void (*keys)(Game&, int16_t);
  void (*draw)(Game&, int16_t);
};

void TargetKeys(Game& g, int16_t m) { TargetWindowKeys(g, m); }
void TargetDraw(Game& g, int16_t) { DrawTargetWindow(g); }
void CommandDraw(Game& g, int16_t) { DrawPopupOrHand(g); }

// Indexed by window code, so the order must follow BattleWindow from 0 to 6.
constexpr WindowEntry kWindows[] = {
    {CommandWindowKeys, CommandDraw},      // WindowCommands
    {ActionListKeys, DrawActionList},      // WindowActions
    {TargetKeys, TargetDraw},              // WindowTargets
    {ItemListKeys, DrawItemLists},         // WindowItems
    {CommandItemListKeys, DrawItemLists},  // WindowCommandItems
    {RecipeListKeys, DrawRecipeList},      // WindowRecipes
    {WeaponListKeys, DrawWeaponList},      // WindowWeapons
};

const WindowEntry* WindowOf(Game& g) {
  const int16_t code = Cursor(g, WindowCode);
  return code >= 0 && code <= WindowWeapons ? &kWindows[code] : nullptr;
}

void EndOfFrame(Game& g) {
  FlushKeys(g);
  // With debug tools on, the actor, action and kind of the first 12 queue entries are listed.
  if (g.settings.DebugTools != 1) return;
  const ActionQueueTable& q = g.battle.ActionQueue;
  for (int i = 0; i <= 11; ++i) {
    DrawTextShadowed(g, 0, 60 + 10 * i, q.Actor(i), kInputTextConfigured);
    DrawTextShadowed(g, 30, 60 + 10 * i, q.ActionId(i), kInputTextConfigured);
    DrawTextShadowed(g, 50, 60 + 10 * i, q.Kind(i), kInputTextConfigured);
  }
}

// Opening, drawing and the keys of the open window; false when no member
// stands at the head.
bool ServeOpenWindow(Game& g) {
  BattleState& b = g.battle;
  const int16_t m = b.InputQueue[0];
  // WindowMember 0 means the head has not been announced yet. The first frame plays the sound,
  // records m + 1 and clears its stored actions.
  if (b.BattleVars.WindowMember() == 0 && m < 4) {
    PlaySound(g, SoundMemberWindow);
    b.BattleVars.WindowMember() = m + 1;
    for (int k = 0; k < 4; ++k) b.StoredActions(m, k) = 0;
  }
  if (m > 3) return false;
  DrawCommandRows(g, m);
  DrawTurnMarker(g, m);
  // Keys run only on frames where KeyWait is even. The window is looked up again for drawing
  // because the keys can change the window code.
  if (g.frame.KeyWait % 2 == 0)
    if (const WindowEntry* w = WindowOf(g)) w->keys(g, m);
  if (const WindowEntry* w = WindowOf(g)) w->draw(g, m);
  return true;
}

// After a choice (CommandRow 0), the head's lists are forgotten, the queue shifts and the delay
// starts. WindowMember is kept only while the head is still the announced member with its window
// open, so the next member's window is announced.
void CloseAfterChoice(Game& g) {
  BattleState& b = g.battle;
  if (Cursor(g, CommandRow) == 0) {
    ForgetMemberLists(g, b.InputQueue[0]);
    g.menus.ListScroll = 0;
    b.Input.PickedHand = 0;
    ClearCursorState(g);
    ShiftInputQueue(g);
    Cursor(g, CommandRow) = kClosing;
  }
  if (!(b.InputQueue[0] == b.BattleVars.WindowMember() - 1 && Cursor(g, CommandRow) != 0))
    b.BattleVars.WindowMember() = 0;
}

}  // namespace

void BattleCommand(Game& g) {
  if (g.battle.GuestBattle > 0) return;
  CheckControlLink(g);
  RelabelCapture(g);
  // A served head is dropped only while a window is open or closing.
  if (Cursor(g, CommandRow) > 0) DropServedHead(g);
  int16_t& row = Cursor(g, CommandRow);
  // The delay is served before S or any window, so no keys are read while it runs.
  if (row >= 6) {
    if (--row == 5) row = 0;
  } else if (Pressed(g, 'S')) {
    PassTurn(g);
  } else if (row > 0) {
    if (!ServeOpenWindow(g)) return;
    CloseAfterChoice(g);
  }
  EndOfFrame(g);
}

int16_t& Cursor(Game& g, BattleCursorSlot slot) { return g.battle.CursorState[static_cast<size_t>(slot)]; }

int32_t RowCommand(const Game& g, int32_t m) {
  const int16_t r = g.battle.CursorState[CommandRow];
  // Rows outside 1..4, including the closing values, give command 0.
  return r >= 1 && r <= 4 ? g.battle.BattleAbilitySlots.Get(m, r - 1) : 0;
}

bool ConfirmKey(Game& g) { return !KeysLocked(g) && AnyPressed(g, {'X', platform::VkSpace}); }
bool CancelKey(Game& g) { return !KeysLocked(g) && Pressed(g, 'Z'); }
bool ArrowKey(Game& g, int vk) { return !KeysLocked(g) && Pressed(g, vk); }

void TakeKey(Game& g, int16_t sound) {
  PlaySound(g, sound);
  LockKeys(g, KeyWaitMultiplier::Configured);
}

void TakeArrow(Game& g) {
  PlaySound(g, SoundInputCursor);
  g.frame.KeyWait = Wrap16(-g.settings.KeyRepeatFrames);
}

// Row r keeps its scroll in index r and its position in index r + 4, so row 2 uses indexes 2 and
// 6.
void RememberListPosition(Game& g, int32_t m) {
  const int16_t r = g.battle.CursorState[CommandRow];
  if (m < 0 || m > 3 || r < 1 || r > 4) return;
  g.battle.BattleListMemory(m, r) = g.menus.ListScroll;
  g.battle.BattleListMemory(m, r + 4) = g.battle.CursorState[ListPosition];
}

void RestoreListPosition(Game& g, int32_t m) {
  const int16_t r = g.battle.CursorState[CommandRow];
  if (m < 0 || m > 3 || r < 1 || r > 4) return;
  g.menus.ListScroll = g.battle.BattleListMemory(m, r);
  g.battle.CursorState[ListPosition] = g.battle.BattleListMemory(m, r + 4);
}

void LeaveListForCommands(Game& g, int32_t m) {
  Cursor(g, WindowCode) = WindowCommands;
  Cursor(g, ListPosition) = 0;
  Cursor(g, TargetCursor) = 0;
  for (int k = 0; k < 4; ++k) g.battle.StoredActions(m, k) = 0;
}

// The position runs 0..3 with one column and 0..7 with two. Down at the bottom scrolls only while
// MenuListCount - scroll > 3, so with 10 entries the scroll stops at 7. Only a handled arrow
// reaches the sound and the memory.
void RowListKeys(Game& g, int16_t m, int32_t columns, void (*confirm)(Game& g, int16_t m)) {
  int16_t& pos = Cursor(g, ListPosition);
  int16_t& scroll = g.menus.ListScroll;
  if (ConfirmKey(g)) return confirm(g, m);
  if (ArrowKey(g, VkUp)) {
    if (pos >= columns)
      pos = static_cast<int16_t>(pos - columns);
    else if (scroll > 0)
      --scroll;
  } else if (ArrowKey(g, VkDown)) {
    if (pos < 3 * columns)
      pos = static_cast<int16_t>(pos + columns);
    else if (g.lists.MenuListCount - scroll > 3)
      ++scroll;
  } else if (columns == 2 && !KeysLocked(g) && AnyPressed(g, {VkLeft, VkRight})) {
    pos = static_cast<int16_t>(pos % 2 == 0 ? pos + 1 : pos - 1);
  } else {
    if (!CancelKey(g)) return;
    TakeKey(g, SoundInputCancel);
    LeaveListForCommands(g, m);
    return;
  }
  TakeArrow(g);
  RememberListPosition(g, m);
}

}  // namespace qrzt
