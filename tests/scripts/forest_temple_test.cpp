// The forest with the hidden temple: both worlds of the forest strip, the
// clearing's arrival scene, and the temple clearing with its scene, its
// chest built twice and the scholar who leaves.
#include <gtest/gtest.h>

#include <memory>

#include "field/event_grid.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// No SetUp here; each test enters map 549, 550 or 551 itself, 549 twice with different flags.
class ForestTempleTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // This is a shorthand that forwards to map_rows::ActiveWith with g, so tests pass only a tile
  // and flags.
  int16_t ActiveWith(int x, int y, std::initializer_list<int> flags) {
    return map_rows::ActiveWith(g, x, y, flags);
  }
};

TEST_F(ForestTempleTest, TheFirstWorldForestLoopsUntilTheWayIsKnown) {
  Enter(g, 549);
  ExpectConditions(g, {{1, CondFlagSet, "039"}, {2, CondFlagSet, "040"}});
  // Event 1 spans column 7 from row 16 to 25, and events 2 and 3 span column 21 from row 15 to 25.
  // Tile 8,19 holds events 5, 4 and 6 in layers 0, 1 and 2.
  ExpectEvents(g, {{1, 7, 16, 0, 1001, 2, 0, 1},
                   {1, 7, 25, 0, 1001, 2, 0, 1},
                   {2, 21, 15, 0, 1001, 2, 0, 2},
                   {2, 21, 25, 0, 1001, 2, 0, 2},
                   {3, 21, 15, 1, 1001, 2, 1, 6},
                   {3, 21, 25, 1, 1001, 2, 1, 6},
                   {4, 8, 19, 1, 1001, 2, 1, 7},
                   {5, 8, 19, 0, 1001, 2, 0, 0},
                   {6, 8, 19, 2, 1001, 2, 2, 0}});
  // Rows 16 to 25 inclusive make 10 cells. Rows 15 to 25 make 11.
  EXPECT_EQ(CellsOf(g, 1), 10);
  EXPECT_EQ(CellsOf(g, 2), 11);
  EXPECT_EQ(CellsOf(g, 3), 11);
  // Tile 7,15 is just above event 1's column. Tile 9,16 is where the second world's eye column
  // starts.
  ExpectEmpty(g, {{7, 15, 0}, {9, 16, 0}});
  // Command 2 warps back into map 549 itself, which makes the east edge loop. Command 6 leaves for
  // map 113. The eye scene at 7 to 14 sets flag 40 at 12, so it can only run once.
  ExpectCommands(g, {{1, OpWarp, "0113 028 078 4 1", Last},
                     {2, OpWarp, "0549 008 019 0 0", Add},
                     {3, OpLeaderOverride, "01", Add},
                     {4, OpMessage, g.events.ScriptText[4], Add},
                     {5, OpLeaderOverride, "00", Last},
                     {6, OpWarp, "0113 032 078 6 1", Last},
                     {7, OpLockInput, "1", Add},
                     {8, OpWait, "00020", Add},
                     {9, OpMessageBottom, g.events.ScriptText[9], Add},
                     {10, OpSound, "0134", Add},
                     {11, OpFlash, "020", Add},
                     {12, OpSetFlag, "0040 1", Add},
                     {13, OpWait, "00030", Add},
                     {14, OpLockInput, "0", Last}});
  // Command 15 is empty, so the scene's commands stop at the input unlock at 14.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(15), 0);

  // Before flag 39 the east edge loops and the entrance tile is inert; then
  // the edge leads out and the eye lights once, until flag 40 covers it.
  EXPECT_EQ(ActiveWith(21, 20, {}), 2);
  EXPECT_EQ(ActiveWith(8, 19, {}), 5);
  EXPECT_EQ(ActiveWith(21, 20, {39}), 3);
  // No new flag is passed here. Event 4 answers only because flag 39 is still set from the call
  // above.
  EXPECT_EQ(ActiveWith(8, 19, {}), 4);
  // Event 6, conditioned on flag 40, runs no commands. This covers the eye once its scene has set
  // that flag.
  EXPECT_EQ(ActiveWith(8, 19, {40}), 6);
}

TEST_F(ForestTempleTest, TheSecondWorldForestLightsTheSecondEyeAndLeadsOn) {
  Enter(g, 549, {flags::kSecondWorld});
  // Only conditions 3 and 4 are built, checking flags 263 and 2006. Condition 1 is empty in this
  // world.
  ExpectConditions(g, {{3, CondFlagSet, "263"}, {4, CondFlagSet, "2006"}});
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(1), 0);
  // Event 2 is not placed in this world. Event 5's column at x 9 takes over from the first world's
  // tile at 8,19.
  ExpectEvents(g, {{1, 7, 16, 0, 1001, 2, 0, 1},
                   {3, 21, 15, 0, 1001, 2, 0, 2},
                   {3, 21, 25, 0, 1001, 2, 0, 2},
                   {4, 21, 15, 1, 1001, 2, 4, 3},
                   {5, 9, 16, 0, 1001, 2, 0, 4},
                   {5, 9, 25, 0, 1001, 2, 0, 4},
                   {6, 9, 16, 1, 1001, 3, 3, 0},
                   {6, 9, 25, 1, 1001, 3, 3, 0}});
  // The eye's column starts one row lower than the east edge.
  ExpectEmpty(g, {{9, 15, 0}, {9, 15, 1}, {8, 19, 0}, {8, 19, 1}});
  EXPECT_EQ(CellsOf(g, 2), 0);
  // Event 5 spans rows 16 to 25, which is 10 cells.
  EXPECT_EQ(CellsOf(g, 5), 10);
  // The east edge's command 2 now leads to the clearing in map 551. Command 3, run by event 4
  // under flag 2006, leads to map 550. The eye scene from 4 sets flag 263 at 9.
  ExpectCommands(g, {{1, OpWarp, "0113 028 078 4 1", Last},
                     {2, OpWarp, "0551 010 026 0 1", Last},
                     {3, OpWarp, "0550 008 026 0 1", Last},
                     {4, OpLockInput, "1", Add},
                     {5, OpWait, "00020", Add},
                     {6, OpMessageBottom, g.events.ScriptText[6], Add},
                     {7, OpSound, "0134", Add},
                     {8, OpFlash, "020", Add},
                     {9, OpSetFlag, "0263 1", Add},
                     {10, OpWait, "00030", Add},
                     {11, OpLeaderOverride, "01", Add},
                     {12, OpFace, "00 1", Add},
                     {13, OpMessage, g.events.ScriptText[13], Add},
                     {14, OpLeaderOverride, "03", Add},
                     {15, OpMessage, g.events.ScriptText[15], Add},
                     {16, OpMessage, g.events.ScriptText[16], Add},
                     {17, OpLeaderOverride, "00", Add},
                     {18, OpFace, "00 5", Add},
                     {19, OpLockInput, "0", Last}});

  // These calls are cumulative too. Tile 9,20 answers with event 5 until 263 is set. Passing 2006
  // at the end brings up event 4 on the east edge.
  EXPECT_EQ(ActiveWith(21, 20, {}), 3);
  EXPECT_EQ(ActiveWith(9, 20, {}), 5);
  EXPECT_EQ(ActiveWith(9, 20, {263}), 6);
  EXPECT_EQ(ActiveWith(21, 20, {2006}), 4);
}

TEST_F(ForestTempleTest, TheClearingRaisesTheTempleOnArrival) {
  Enter(g, 551);
  // Event 10 at 10,26 has no condition, so it starts the arrival scene from command 1 each time
  // the map is entered.
  ExpectEvents(g, {{10, 10, 26, 0, 1001, 2, 0, 1}, {9, 16, 26, 0, 55, 1002, 0, 0}});
  ExpectCommands(g, {{1, OpLockInput, "1", Add},
                     {2, OpWait, "00015", Add},
                     {3, OpLeaderOverride, "01", Add},
                     {4, OpMessage, g.events.ScriptText[4], Add},
                     {5, OpWalkerStep, "2 01 0 0 02 01 1", Add},
                     {6, OpMessageBottom, g.events.ScriptText[6], Add},
                     {7, OpMessage, g.events.ScriptText[7], Add},
                     {8, OpMessageBottom, g.events.ScriptText[8], Add},
                     {9, OpWalkerStep, "2 01 0 0 02 01 1", Add},
                     {10, OpWalkerStep, "2 01 0 0 02 01 1", Add},
                     {11, OpSound, "0134", Add},
                     {12, OpFlash, "020", Add},
                     {13, OpWait, "00030", Add},
                     {14, OpLeaderOverride, "01", Add},
                     {15, OpFace, "00 1", Add},
                     {16, OpMessage, g.events.ScriptText[16], Add},
                     {17, OpLeaderOverride, "02", Add},
                     {18, OpMessage, g.events.ScriptText[18], Add},
                     {19, OpLeaderOverride, "00", Add},
                     {20, OpWait, "00030", Add},
                     {21, OpSound, "0803", Add},
                     {22, OpShake, "999 999", Add},
                     {23, OpWait, "00020", Add},
                     {24, OpSound, "0128", Add},
                     {25, OpShake, "000 000", Add},
                     {26, OpWarp, "-001 000 000 0 0", Last}});
  // No condition is built on this map.
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(1), 0);
}

TEST_F(ForestTempleTest, TheTempleClearingItsSceneChestAndScholar) {
  Enter(g, 550);
  // Condition 11's flag text has a leading space and must match exactly as written.
  ExpectConditions(g, {{1, CondFlagSet, "2006"}, {11, CondFlagSet, " 734"}});
  ExpectEvents(g, {{1, 7, 21, 0, 1001, 2, 0, 1},
                   {1, 7, 31, 0, 1001, 2, 0, 1},
                   {2, 20, 10, 0, 1001, 2, 0, 2},
                   {2, 9, 16, 0, 1001, 2, 0, 2},
                   {2, 10, 16, 0, 1001, 2, 0, 2},
                   {6, 26, 10, 0, 1002, 1, 0, 24},
                   {7, 26, 10, 1, 1026, 1, 11, 0},
                   {9, 13, 26, 0, 55, 1002, 0, 0},
                   {10, 13, 26, 1, 1001, 1002, 1, 0},
                   {11, 10, 26, 0, 1001, 2, 0, 8}});
  // Event 1's column at x 7 spans rows 21 to 31, which is 11 cells.
  EXPECT_EQ(CellsOf(g, 1), 11);
  // Both builds of the chest stand in the command table; the event runs
  // the second.
  for (const int first : {4, 24}) {
    ExpectCommands(g, {{first, OpItem, "0008 1 0", Add},
                       {first + 1, OpSetFlag, "0734 1", Add},
                       {first + 2, OpSound, "0806", Add},
                       {first + 3, OpMessage, g.events.ScriptText[first + 3], Last}});
  }
  // Command 28 is empty, so the second build ends at 27.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(28), 0);
  // Event 11 runs the scene from command 8 to the warp into map 797 at 23. It hides the leader at
  // 10 and moves walker 02 through the steps at 11 to 21.
  ExpectCommands(g, {{1, OpWarp, "0549 020 021 0 1", Last},
                     {2, OpCaption, "ホロの森の神殿", Add},
                     {3, OpWarp, "0797 016 027 0 1", Last},
                     {8, OpMessage, g.events.ScriptText[8], Add},
                     {9, OpWait, "00005", Add},
                     {10, OpHideLeader, "1", Add},
                     {11, OpWalkerStep, "2 01 0 0 02 01 1", Add},
                     {12, OpMessage, g.events.ScriptText[12], Add},
                     {13, OpWait, "00020", Add},
                     {14, OpWalkerStep, "3 01 0 0 02 04 1", Add},
                     {15, OpWalkerStep, "2 01 0 0 02 04 1", Add},
                     {20, OpWalkerStep, "3 01 0 0 02 04 1", Add},
                     {21, OpWalkerStep, "2 01 0 0 02 04 1", Add},
                     {22, OpLockInput, "0", Add},
                     {23, OpWarp, "0797 004 012 2 1", Last}});

  // The scene tile has no condition; the chest opens once; the scholar's
  // tile turns invisible once he has gone into the temple.
  EXPECT_EQ(ActiveWith(10, 26, {2006, 734}), 11);
  EXPECT_EQ(ActiveWith(26, 10, {}), 7);
  EXPECT_EQ(ActiveWith(13, 26, {}), 10);
}

}  // namespace
}  // namespace qrzt
