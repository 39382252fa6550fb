// Every game variable in a save of the dial dungeon, played as the players
// play a save (fuzz/game/play_save.h): at either end of its 32 bits through
// a map change, a battle and the field menu; a slot the load holds to a
// range also at either end of that range, and a slot the load clears or
// takes any value of also at 1, the value the game writes, through the map
// change. The load refuses a slot outside its range with one line naming
// the slot, the value and the range; a save it loads plays clean under the
// sanitizers and without a word about damaged data (only a missing
// optional picture or sound may be mentioned). The slots whose saved value
// no code reads as it is (no code reads them, the load clears them, or the
// game writes them before it reads them) are set together, one save for
// each end, and the slots played at 1 in one save, so that the sweep stays
// short; a save of several that does not play clean is played again slot by
// slot to name the slot.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frame/game_vars.h"
#include "frame/save_file.h"
#include "game/play_save.h"
#include "modes/saves.h"
#include "support/paths.h"
#include "support/scratch.h"

namespace qrzt {
namespace {

using Until = fuzz::SavePlayer::Until;

// What the game printed, less the warnings any data folder may give: a
// picture or a sound the game goes on without.
std::string Complaints(const std::string& printed) {
  std::istringstream in(printed);
  std::string rest;
  for (std::string line; std::getline(in, line);) {
    if (line.ends_with("(the game goes on without it)") || line.starts_with("qrzt: sound: ")) continue;
    rest += line + "\n";
  }
  return rest;
}

class GameVarSweep : public testing::Test {
 protected:
  struct Played {
    std::string refusal;  // the load's refusal, "" when the save loaded
    std::string printed;  // what the game printed beyond the allowed warnings
  };

  Played Play(const std::vector<int>& slots, int32_t value, Until until) {
    auto save = std::make_unique<SaveImage>(*base_);
    for (int slot : slots) save->GameVars[static_cast<size_t>(slot)] = value;
    testing::internal::CaptureStderr();
    Played p;
    p.refusal = player_.Play(SaveImageBytes(*save), until);
    p.printed = Complaints(testing::internal::GetCapturedStderr());
    return p;
  }

  // Plays the slots together at value; when that is not clean, each alone,
  // so that the failure names the slot.
  void ExpectClean(const std::vector<int>& slots, int32_t value, Until until) {
    const Played p = Play(slots, value, until);
    if (p.refusal.empty() && p.printed.empty()) return;
    ADD_FAILURE() << "refused: " << p.refusal << "\nprinted: " << p.printed;
    if (slots.size() == 1) return;
    for (int slot : slots) {
      SCOPED_TRACE("game variable " + std::to_string(slot) + " alone");
      ExpectClean({slot}, value, until);
    }
  }

  const std::unique_ptr<SaveImage> base_ =
      ReadSaveFile(testing_support::SourceDir() / "fuzz/corpus/play/dial-dungeon.dat");
  fuzz::SavePlayer player_{testing_support::SampleDataDir(), testing_support::TestScratchDir("var-sweep")};
};

TEST_F(GameVarSweep, EverySlotAtEitherEndIsRefusedWithItsRangeOrPlaysClean) {
  for (const int32_t value : {INT32_MAX, INT32_MIN}) {
    std::vector<int> never_read;  // no code reads the saved value as it is
    for (int slot = 0; slot < kGameVarCount; ++slot) {
      SCOPED_TRACE("game variable " + std::to_string(slot) + " at " + std::to_string(value));
      const GameVarRow& row = GameVarRowOf(slot);
      switch (row.kind) {
        case GameVarKind::Unused:
        case GameVarKind::Cleared:
        case GameVarKind::WrittenFirst: never_read.push_back(slot); break;
        case GameVarKind::Free: ExpectClean({slot}, value, Until::Menu); break;
        case GameVarKind::Held: {
          const Played p = Play({slot}, value, Until::Menu);
          EXPECT_EQ(p.printed, "");
          EXPECT_NE(p.refusal.find(": damaged: item 40 holds " + std::string(row.what) + " (game variable " +
                                   std::to_string(slot) + ") " + std::to_string(value) + ", outside its range (" +
                                   std::to_string(row.lo) + " to " + std::to_string(row.hi) + ")"),
                    std::string::npos)
              << p.refusal;
          break;
        }
      }
    }
    SCOPED_TRACE("every unused, cleared and written-first slot at " + std::to_string(value));
    ExpectClean(never_read, value, Until::Menu);
  }
}

// A value the load keeps must be one the game can go on from: the first map
// entry after the load, and the map change after it, take it as the game
// would have left it. An end the save already holds is not played again.
TEST_F(GameVarSweep, EveryHeldSlotAtEitherEndOfItsRangeLoadsAndPlaysClean) {
  for (int slot = 0; slot < kGameVarCount; ++slot) {
    const GameVarRow& row = GameVarRowOf(slot);
    if (row.kind != GameVarKind::Held) continue;
    for (const int32_t value : {row.lo, row.hi}) {
      if (value == base_->GameVars[static_cast<size_t>(slot)]) continue;
      SCOPED_TRACE("game variable " + std::to_string(slot) + " (" + row.what + ") at " + std::to_string(value));
      ExpectClean({slot}, value, Until::MapChange);
    }
  }
}

// A slot the load clears may hold, as the game writes it, a value the game
// would act on were it kept: the world sector's mark at 1 makes the next
// map change a step out of the world map. Every slot the load clears, and
// every slot it takes any value of, is saved at 1, the value the game
// writes, in one save played through the map change: a slot that the load
// should clear and keeps does not play clean, whichever kind and mark its
// row gives it (but a range that holds 1).
TEST_F(GameVarSweep, EverySlotTheLoadClearsOrTakesAnyValueOfPlaysCleanAtOne) {
  std::vector<int> slots;
  for (int slot = 0; slot < kGameVarCount; ++slot) {
    const GameVarRow& row = GameVarRowOf(slot);
    if (row.load_clears || row.kind != GameVarKind::Held) slots.push_back(slot);
  }
  ExpectClean(slots, 1, Until::MapChange);
}

}  // namespace
}  // namespace qrzt
