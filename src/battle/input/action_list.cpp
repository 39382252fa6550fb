/*
 * Handles keys for, and draws, the list of actions under the battle command on the current row.
 * DrawActionList rebuilds MenuList with BuildSpellList on each call and lays it out as four
 * visible rows of two or three columns from row ListScroll. The keys read that list without
 * rebuilding it. An entry's index is ListScroll times the column count plus the cursor's
 * ListPosition. Confirming an entry either opens target selection or, for a self-targeting action,
 * queues it at once or records it for the store command.
 */
#include "battle/input/action_list.h"

#include <string>

#include "battle/input/command_window.h"
#include "battle/input/target_selection.h"
#include "battle/rules/queue/action_queue.h"
#include "battle/rules/targets/usability.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/music.h"
#include "party/fighter_stats.h"
#include "party/menu_list.h"
#include "party/spell_list.h"
#include "platform/keyboard.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

// Colour of entries the fighter cannot use right now.
constexpr int32_t kGreyEntry = static_cast<int32_t>(platform::Rgb(180, 180, 180));

// Columns of the list: three for command category 0, two for 4.
int32_t Columns(const Game& g, int32_t m) { return g.db.AbilityTable.CategoryOr0(RowCommand(g, m)) == 0 ? 3 : 2; }

int16_t EntryAt(const Game& g, int32_t at) {
  // An index outside the list reads as 0, which counts as an empty entry.
  return at >= 0 && at < kMenuListSize ? g.lists.MenuList[static_cast<size_t>(at)] : int16_t{0};
}

int16_t EntryUnderCursor(Game& g, int32_t m) {
  // With 3 columns, scroll 2 and cursor position 4, the entry read is index 10.
  return EntryAt(g, g.menus.ListScroll * Columns(g, m) + Cursor(g, ListPosition));
}

// The icon of an action category; 0 for none.
int32_t CategoryIcon(int16_t category) {
  struct Icon {
    int16_t category;
    int16_t icon;
  };
  static constexpr Icon kIcons[] = {{1, 101}, {2, 102}, {3, 103}, {6, 106}, {11, 104}, {12, 107}};
  for (const Icon& i : kIcons)
    if (i.category == category) return i.icon;
  return 0;
}

// A self-targeting action: the store command records it (and replays both
// once it holds two), any other command queues it at once.
void ChooseSelfAction(Game& g, int32_t m, int16_t a) {
  BattleState& b = g.battle;
  const bool store = RowCommand(g, m) == kStoreCommand;
  // Slot 1 of the fighter's stored row holds the first pick's action; zero there means nothing is
  // stored yet.
  if (store && b.StoredActions(m, 1) == 0) {
    const int16_t record[4] = {static_cast<int16_t>(m), a, 0, static_cast<int16_t>(m)};
    for (int k = 0; k < 4; ++k) b.StoredActions(m, k) = record[k];
    // The command cursor moves to row 1 to take the second stored action.
    Cursor(g, CommandRow) = 1;
    return;
  }
  if (store) {
    const int16_t record[4] = {static_cast<int16_t>(m), a, 0, static_cast<int16_t>(m)};
    for (int k = 0; k < 4; ++k) b.StoredActions(m + 4, k) = record[k];
    QueueAction(g, m, kStoredReplayAction, 0, m, QueueOrdinary, 0);
  } else {
    QueueAction(g, m, a, 0, m, QueueOrdinary, 0);
  }
  Cursor(g, CommandRow) = 0;
}

void Confirm(Game& g, int16_t m) {
  TakeKey(g, SoundInputCursor);
  const int16_t a = EntryUnderCursor(g, m);
  // An empty or unusable entry only plays the key sound and leaves the list open.
  if (a <= 0 || CanUseActionStrict(g, m, a) != 1) return;
  // The target window is selected before the action is handled and checked afterwards by
  // KeepTargetWindowOrFallBack.
  Cursor(g, WindowCode) = WindowTargets;
  g.battle.Input.SelectedAction = a;
  if (g.db.ActionTable.TargetOr0(a) == TargetSelf)
    ChooseSelfAction(g, m, a);
  else
    PlaceTargetCursor(g);
  KeepTargetWindowOrFallBack(g);
}

// One arrow: the move (or scroll), the sound and short lock, the memory.
void Arrow(Game& g, int16_t m, int vk) {
  const int32_t cols = Columns(g, m);
  int16_t& pos = Cursor(g, ListPosition);
  int16_t& scroll = g.menus.ListScroll;
  if (vk == platform::VkUp) {
    // Up moves one row within the visible grid and scrolls once the cursor is on the top row.
    if (pos >= cols)
      pos = static_cast<int16_t>(pos - cols);
    else if (scroll > 0)
      --scroll;
  } else if (vk == platform::VkDown) {
    // Down moves within the four visible rows; from the bottom row it scrolls while MenuListCount
    // exceeds the scroll by more than 3.
    if (pos < 3 * cols)
      pos = static_cast<int16_t>(pos + cols);
    else if (g.lists.MenuListCount - scroll > 3)
      ++scroll;
  } else if (vk == platform::VkLeft) {
    // Left and right stop at the column edges instead of wrapping to the next row.
    if (pos % cols != 0) --pos;
  } else if (pos % cols != cols - 1) {
    ++pos;
  }
  TakeArrow(g);
  RememberListPosition(g, m);
}

void DrawEntry(Game& g, int16_t m, int32_t cols, int c, int w, int16_t a) {
  // The colour is worked out before the empty check, so empty cells still query usability.
  const int32_t colour = CanUseActionStrict(g, m, a) == 0 ? kGreyEntry : kInputTextConfigured;
  if (a == 0) return;
  const std::string name = g.db.ActionTexts.NameOr0(a);
  const int32_t icon = CategoryIcon(g.db.ActionTable.CategoryOr0(a));
  // Three-column cells are 54 pixels wide with the name 9 pixels right of the icon; two-column
  // cells are 90 pixels wide.
  if (cols == 3 && icon > 0) {
    DrawCategoryIcon(g, 54 * c + 45, 12 * w + 181, icon);
    DrawTextShadowed(g, 54 * c + 54, 12 * w + 180, name, colour);
  } else if (cols == 3) {
    DrawTextShadowed(g, 54 * c + 45, 12 * w + 180, name, colour);
  } else if (icon == 0) {
    DrawTextShadowed(g, 90 * c + 45, 12 * w + 180, "　" + name, colour);
  }
  ForeWhite(g);
}

}  // namespace

void ActionListKeys(Game& g, int16_t m) {
  // Only one key is handled per frame, confirm first, then the arrows in order, then cancel.
  if (ConfirmKey(g)) return Confirm(g, m);
  for (int vk : {platform::VkUp, platform::VkDown, platform::VkLeft, platform::VkRight})
    if (ArrowKey(g, vk)) return Arrow(g, m, vk);
  if (CancelKey(g)) {
    PlaySound(g, SoundInputCancel);
    LeaveListForCommands(g, m);
    g.frame.KeyWait = Wrap16(-g.settings.KeyRepeatFrames);
  }
}

void DrawActionList(Game& g, int16_t m) {
  DrawWindow(g, 40, 175, 280, 232);
  DrawWindow(g, 235, 178, 280, 227);
  if (g.display.BackBuffer) platform::DrawText(*g.display.BackBuffer, 250, 181, "MP");
  // The list is rebuilt on every draw for the command on the fighter's current row.
  BuildSpellList(g, m, RowCommand(g, m));
  DrawTextShadowed(g, 248, 201, g.battle.FighterRecord.Mp(m), kInputTextConfigured);
  const auto max_mp = static_cast<int64_t>(GetFighterStat(g, m, StatMaxMp));
  DrawTextShadowed(g, 250, 211, "/" + Str(max_mp), kInputTextConfigured);
  const int32_t cols = Columns(g, m);
  const int32_t scroll = g.menus.ListScroll;
  for (int w = 0; w < 4; ++w)
    for (int c = 0; c < cols; ++c) DrawEntry(g, m, cols, c, w, EntryAt(g, (scroll + w) * cols + c));
  if (scroll > 0) DrawScrollArrow(g, 226, 175, true);
  // The down arrow shows while the visible rows do not reach past MenuListCount.
  if (scroll + 4 <= g.lists.MenuListCount) DrawScrollArrow(g, 226, 223, false);
  const int16_t a = EntryUnderCursor(g, m);
  // The MP cost is shown only for a real entry under the cursor.
  if (a > 0) DrawTextShadowed(g, 248, 190, ActionMpCost(g, m, a), kInputTextConfigured);
  const int16_t pos = Cursor(g, ListPosition);
  // Position 4 with 3 columns is column 1, row 1, so the hand goes at (89, 194).
  DrawCursorHand(g, (cols == 3 ? 54 : 90) * (pos % cols) + 35, 12 * (pos / cols) + 182);
}

}  // namespace qrzt
