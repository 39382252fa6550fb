// Every game variable at either end of its 32 bits, in a save of the dial
// dungeon, played as the players play a save: a map change through the
// wipe, a battle and the field menu (fuzz/game/play_save.h). The load
// refuses a slot it holds to a range with one line naming the slot, the
// value and the range; a slot it takes at any value plays clean under the
// sanitizers. The slots no code reads are set together, one save for each
// end, so that the sweep stays short.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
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

TEST(GameVarSweep, EverySlotAtEitherEndIsRefusedWithItsRangeOrPlaysClean) {
  const auto base = ReadSaveFile(testing_support::SourceDir() / "fuzz/corpus/play/dial-dungeon.dat");
  fuzz::SavePlayer player(testing_support::SampleDataDir(), testing_support::TestScratchDir("var-sweep"));
  const auto play = [&](const std::vector<int>& slots, int32_t value) {
    auto save = std::make_unique<SaveImage>(*base);
    for (int slot : slots) save->GameVars[static_cast<size_t>(slot)] = value;
    return player.Play(SaveImageBytes(*save));
  };
  for (const int32_t value : {INT32_MAX, INT32_MIN}) {
    std::vector<int> unused;
    for (int slot = 0; slot < kGameVarCount; ++slot) {
      SCOPED_TRACE("game variable " + std::to_string(slot) + " at " + std::to_string(value));
      const GameVarRow& row = GameVarRowOf(slot);
      if (row.kind == GameVarKind::Unused) {
        unused.push_back(slot);
        continue;
      }
      const std::string refusal = play({slot}, value);
      if (row.kind != GameVarKind::Held) {
        EXPECT_EQ(refusal, "");
        continue;
      }
      EXPECT_NE(refusal.find(": damaged: item 40 holds " + std::string(row.what) + " (game variable " +
                             std::to_string(slot) + ") " + std::to_string(value) + ", outside its range (" +
                             std::to_string(row.lo) + " to " + std::to_string(row.hi) + ")"),
                std::string::npos)
          << refusal;
    }
    SCOPED_TRACE("every unused slot at " + std::to_string(value));
    EXPECT_EQ(play(unused, value), "");
  }
}

}  // namespace
}  // namespace qrzt
