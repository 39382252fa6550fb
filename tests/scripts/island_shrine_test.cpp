// The island shrine in its two versions (the hidden mechanism, then the way
// down), its shared treasure and the spirit's praise after the trial, and
// the trial room: the choice, the six battles in order, the flickering soul
// light, the new job, and the room emptied once the trial is passed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/event_state.h"
#include "field/event_grid.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class IslandShrineTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  // What both versions of the shrine share, with the praise's command.
  void ExpectSharedShrine(int praise) {
    ExpectEvents(g, {{1, 9, 17, 0, 1001, 2, 0, 1},
                     {20, 6, 6, 0, 1009, 1, 0, 0},
                     {20, 12, 6, 0, 1009, 1, 0, 0},
                     {22, 5, 6, 0, 1009, 1, 0, 5},
                     {23, 5, 6, 1, 1009, 1, 22, 0},
                     {3, 9, 7, 1, 28, 1, 1, praise}});
    ExpectCommands(g, {{1, OpWarp, "0133 078 043 1 1", Last},
                       {5, OpItem, "0037 1 0", Add},
                       {6, OpSetFlag, "1029 1", Add},
                       {praise, OpMessage, Text(praise), Last}});
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(praise + 1), 0);
    ExpectConditions(g, {{1, CondFlagSet, "2053"}, {22, CondFlagSet, " 1029"}});
  }
};

TEST_F(IslandShrineTest, TheShrineAsFirstFoundHidesAMechanism) {
  Enter(g, 1432);
  ExpectSharedShrine(14);
  ExpectEvents(g, {{2, 9, 7, 0, 28, 1, 0, 2}, {24, 13, 6, 0, 1009, 1, 0, 9}});
  ExpectCommands(g, {{2, OpMessage, Text(2), Add},
                     {4, OpMessage, Text(4), Last},
                     {9, OpSound, "0803", Add},
                     {10, OpShake, "035 035", Add},
                     {11, OpWait, "00020", Add},
                     {12, OpSound, "0807", Add},
                     {13, OpWarp, "+002 000 000 0 0", Last}});
  ExpectEmpty(g, {{9, 9, 0}, {8, 9, 0}, {10, 9, 0}});
}

TEST_F(IslandShrineTest, TheShrineWithTheWayDownOpen) {
  Enter(g, 1434);
  ExpectSharedShrine(13);
  ExpectEvents(g, {{2, 9, 7, 0, 28, 1, 0, 9},
                   {10, 9, 9, 0, 1001, 2, 0, 12},
                   {11, 8, 9, 0, 1000, 0, 0, 0},
                   {11, 10, 9, 0, 1000, 0, 0, 0},
                   {20, 13, 6, 0, 1009, 1, 0, 0}});
  ExpectCommands(g, {{2, OpMessage, Text(2), Add},  // left unreachable
                     {9, OpMessage, Text(9), Add},
                     {11, OpMessage, Text(11), Last},
                     {12, OpWarp, "1443 009 004 0 1", Last}});
  // The spirit's praise covers its explanation once the trial is passed.
  EXPECT_EQ(ActiveWith(g, 9, 7, {}), 2);
  EXPECT_EQ(ActiveWith(g, 9, 7, {flags::kShrineTrialPassed}), 3);
}

TEST_F(IslandShrineTest, TheTrialRoomOffersSixBattlesAndTheJob) {
  Enter(g, 1443);
  ExpectEvents(g, {{1, 9, 3, 0, 1001, 2, 0, 1},
                   {2, 9, 11, 0, 28, 1, 0, 2},
                   {31, 9, 11, 1, 1012, 3, 1, 0},
                   {32, 9, 11, 2, 1001, 3, 2, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "2052"}, {2, CondFlagSet, "2053"}});
  ExpectCommands(g, {{1, OpWarp, "1432 009 008 0 1", Last},
                     {4, OpMessage, Text(4), Add},
                     {6, OpLockInput, "1", Add},
                     {7, OpMessage, Text(7), Add},
                     {8, OpBattle, "00513", Add},
                     {10, OpBattle, "00513", Add},
                     {12, OpBattle, "00513", Add},
                     {13, OpMessage, Text(13), Add},
                     {15, OpBattle, "00514", Add},
                     {18, OpBattle, "00514", Add},
                     {20, OpBattle, "00514", Add},
                     {23, OpMessage, Text(23), Add},
                     {40, OpMessage, Text(40), Add},
                     {41, OpSetFlag, "2053 1", Add},
                     {42, OpLeaderOverride, "00", Add},
                     {43, OpHoldMusic, "0", Chain},
                     {44, OpFace, "00 2", Add},
                     {47, OpFace, "00 4", Add},
                     {56, OpFace, "00 2", Add},
                     {57, OpSound, "0809", Chain},
                     {58, OpWait, "00100", Chain},
                     {59, OpMessage, Text(59), Add},
                     {60, OpGrantJob, "99 025", Add},
                     {61, OpHoldMusic, "1", Add},
                     {62, OpLockInput, "0", Last},
                     {100, OpMessage, Text(100), Last}});
  // The second answer goes to command 100 only.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(5), OpChoice);
  EXPECT_EQ(Text(5).substr(0, 3), "100");
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(63), 0);
  // The soul light flickers off and on four times and stays on.
  for (int pass = 0; pass < 4; ++pass) {
    const int c = 24 + 4 * pass;
    ExpectCommands(g, {{c, OpSetFlag, "2052 0", Add},
                       {c + 1, OpWait, "00005", Add},
                       {c + 2, OpSetFlag, "2052 1", Add},
                       {c + 3, OpWait, "00005", Add}});
  }
}

TEST_F(IslandShrineTest, ThePassedTrialLeavesTheSpiritsTileEmpty) {
  Enter(g, 1443);
  EXPECT_EQ(ActiveWith(g, 9, 11, {}), 2);
  EXPECT_EQ(ActiveWith(g, 9, 11, {2052}), 31);
  EXPECT_EQ(ActiveWith(g, 9, 11, {2053}), 32);
  // Entering again after the trial builds the same rows: the cover has no
  // commands and this map registers nothing at 0.
  Enter(g, 1443, {2052, 2053});
  EXPECT_EQ(g.field.EventTable.EventScript(32), 0);
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(0), 0);
}

}  // namespace
}  // namespace qrzt
