// The real program, headless, walks out of the home town: a new game,
// brought to the town as the chapter's road leaves it (home again, the
// elders' shard and its job received), is saved in front of the elders'
// house; the program starts from that state with --load, an input script
// walks the party west off the town's edge, and --state-out shows it on the
// world map where the town's exit puts it. A frame on the world map is kept
// as a picture to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "frame/game.h"
#include "frame/save_file.h"
#include "modes/new_game.h"
#include "modes/saves.h"
#include "support/run_program.h"
#include "support/scratch.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;

// The town's exit on its whole edge: Warp(112, 19, 64, FaceDown).
constexpr int kWorldSector = 112;
constexpr int kOutsideX = 19;
constexpr int kOutsideY = 64;

TEST(HomeTownExitScenario, ANewGameWalksOffTheHomeTownsEdgeOntoTheWorldMap) {
  const fs::path dir = testing_support::LinkedSampleData("home-town-exit");
  const fs::path start = dir / "start.dat";
  {
    auto game = testing_support::StartedGame(5, dir);
    Game& g = *game;
    StartNewGame(g);
    for (const int f : {1, 10, 193}) g.EventFlags[static_cast<size_t>(f)] = 1;
    testing_support::PlaceInField(g, 510, 7, 9);
    g.field.WalkerTable.Facing(0) = 1;
    WriteStateFile(g, start);
  }
  // Seven steps west from (7, 9) reach the edge at (0, 9).
  std::ofstream(dir / "keys.txt") << "5-64 Left\n";
  const fs::path end = dir / "end.dat";
  const fs::path shot = dir / "world-map.png";
  const testing_support::RunResult r = testing_support::RunQrzt(
      "--headless --frames 160 --seed 5 --data " + dir.string() + " --load " + start.string() + " --input " +
      (dir / "keys.txt").string() + " --state-out " + end.string() + " --shot 150:" + shot.string());
  ASSERT_EQ(r.status, 0) << r.output;
  const auto s = ReadSaveFile(end);
  EXPECT_EQ(s->CurrentMapId, kWorldSector);
  EXPECT_EQ(s->MapX, kOutsideX);
  EXPECT_EQ(s->MapY, kOutsideY);
  EXPECT_TRUE(fs::exists(shot));
}

}  // namespace
}  // namespace qrzt
