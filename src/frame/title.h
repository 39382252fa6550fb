// The state of the title and its save menus, the prologue, the carry-over
// menu and the way into a loaded game. The slot panels of the title menu and
// the save screen are menus/save_screen.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "frame/save_file.h"
#include "frame/tables.h"

namespace qrzt {

struct Game;

// What the save screen keeps of the game in play while its confirmation
// page shows another slot in the live game: the saved tables and the few
// values a load changes besides them. Restoring it gives back the game in
// play exactly, without the adjustments of a load.
struct ParkedGame {
  SaveImage image;
  int16_t MusicRequest = 0;
  int16_t SavedMusic = 0;
  int16_t SavedEncounterSteps = 0;
  int16_t KeyRepeatFrames = 0;
  int32_t NewGameMark = 0;
  int32_t LoadMark = 0;
  std::array<int32_t, 3000> ItemKind{};
  std::array<int32_t, 3000> ItemType{};
  std::array<int32_t, 3000> ItemAttack{};
};

struct TitleState {
  // Per slot 0..3 by column 0..10: character codes and levels of members
  // 0..3, play time, finished mark, number of carry-over new games.
  Table2<int32_t, 4, 11> SlotPreview;
  Table2<std::string, 4, 4> SlotPreviewNames;  // slot by member
  std::array<int16_t, 5> SlotLoadable{};       // element slot + 1: the title may load it
  std::array<int16_t, 4> SlotDamaged{};        // 1: the slot's file could not be read
  // [0] cursor 0..4 (0 the new-game row, 1..4 slots 0..3), [1] confirmation
  // open, [2] yes/no cursor (0 yes).
  std::array<int16_t, 3> SaveMenuState{};
  int16_t CarryOverCursor = 0;         // row 0..29 of the carry-over screen
  std::unique_ptr<ParkedGame> Parked;  // the game in play during a confirmation
};

// One prologue frame; the timer is the frame loop's ScreenTimer.
void PrologueScreen(Game& g, float& screen_timer);

// After a game is loaded from the title or from --load: the loaded track is
// requested, the field entered, and a game saved on the last map is moved
// back to the map before it. (The title's load closes the field menu; a
// game started with --load has never opened it.)
void EnterLoadedGame(Game& g);

// The sixteen narration lines of the prologue (UTF-8).
extern const std::array<const char*, 16> kPrologueLines;

}  // namespace qrzt
