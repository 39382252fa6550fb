// The game modes: each value selects the handler of a frame.
#pragma once

#include <cstdint>

namespace qrzt {

// Stored as int16_t. The numbering has gaps (5, 19, 23, 25, 27 to 94) with no named mode, and
// ModeEncounter is the only negative value. PrologueScreen leaves ModePrologue by setting
// ModeTitleStart.
enum GameModeValue : int16_t {
  ModeEncounter = -1,
  ModeField = 0,
  ModeBattleOpening = 1,
  ModeBattleFill = 2,
  ModeBattle = 3,
  ModeMenu = 4,
  ModeBattleForcedEnd = 6,
  ModeBattleEscaped = 7,
  ModeBattleLost = 8,
  ModeBattleWon = 9,
  ModeBattleOver = 10,
  ModeMapEntered = 11,
  ModeShop = 12,
  ModeRestStart = 13,
  ModeRest = 14,
  ModeRenameMenu = 15,
  ModeNameEntryStart = 16,
  ModeNameEntry = 17,
  ModeNameEntryEnd = 18,
  ModeWorldViewStart = 20,
  ModeWorldViewDraw = 21,
  ModeWorldView = 22,
  ModeColosseumMenu = 24,
  ModeColosseumRank = 26,
  ModeCarryOver = 95,
  ModeCarryOverStart = 96,
  ModeTitle = 97,
  ModeTitleStart = 98,
  ModePrologue = 99,
};

}  // namespace qrzt
