// The party's command input in a running battle: the command window of the
// member at the head of the input queue, with its defend and row-change
// pop-ups, the pass-turn key and the control link of a member commanding an
// enemy; and what every window of the input shares (cursor slots, window
// codes, keys, sounds, locks and the hand).
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Slots of the battle's CursorState.
enum BattleCursorSlot : int {
  CommandRow = 0,    // 1..4 the open window's row; 0 none; 6..8 closing
  Popup = 1,         // 0 none, 1 defend, 2 row change
  ListPosition = 2,  // cursor inside the visible part of a list
  TargetCursor = 3,  // 1..12 fighter slot + 1, 13 all enemies, 14 all party, 15 everyone
  WindowCode = 4,
};

// Window codes of the command input.
enum BattleWindow : int16_t {
  WindowCommands = 0,
  WindowActions = 1,
  WindowTargets = 2,
  WindowItems = 3,
  WindowCommandItems = 4,
  WindowRecipes = 5,
  WindowWeapons = 6,
};

// Sounds of the command input.
enum InputSound : int16_t { SoundMemberWindow = 902, SoundInputCursor = 904, SoundInputCancel = 905 };

// One frame of the command input; called by the battle scene every frame of
// the running battle.
void BattleCommand(Game& g);

// Shared by the windows of the command input.
// The battle cursor slot.
int16_t& Cursor(Game& g, BattleCursorSlot slot);
// The command of the open row of member m (an AbilityTable row).
int32_t RowCommand(const Game& g, int32_t m);
// Whether confirm (X or Space), cancel (Z) or the arrow vk is pressed while
// no key lock runs.
bool ConfirmKey(Game& g);
bool CancelKey(Game& g);
bool ArrowKey(Game& g, int vk);
// A confirm or cancel taken: its sound and the long lock.
void TakeKey(Game& g, int16_t sound);
// An arrow taken: the cursor sound and the short lock.
void TakeArrow(Game& g);
// The list position of member m's open row goes into the row's memory.
void RememberListPosition(Game& g, int32_t m);
// The list position of member m's open row is read back from its memory.
void RestoreListPosition(Game& g, int32_t m);
// Back to the command window from a list: window code 0, list position and
// target cursor 0, and the store command's first record of m dropped.
void LeaveListForCommands(Game& g, int32_t m);
// The keys of a list of member m with `columns` columns (1 or 2) and four
// visible rows that scrolls a row at a time: confirm calls `confirm`; Up and
// Down move the hand a row, or scroll at the top and bottom rows; with two
// columns Left and Right switch the column; cancel goes back to the command
// window. A taken arrow sounds, locks shortly and is remembered.
void RowListKeys(Game& g, int16_t m, int32_t columns, void (*confirm)(Game& g, int16_t m));

// Text colours of the windows (0 is the configured text colour).
constexpr int32_t kInputTextConfigured = 0;

}  // namespace qrzt
