// The swordsman's desert (713): the duel whose formation follows the world,
// the fragment and the cover it leaves, the chiming stone and five hidden
// items.
#include <gtest/gtest.h>

#include <memory>

#include "field/passability.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// gtest builds a new fixture, and so a new Game, for each test; g is only a shorter name for the
// owned Game.
class SwordsmanDesertTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

TEST_F(SwordsmanDesertTest, TheMapInEitherWorldDiffersOnlyInTheDuelsFormation) {
  // Both worlds are checked against one list of events and commands. Only command 8's battle
  // depends on the world: "00497" in the second world and "00110" in the first.
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second ? "second world" : "first world");
    Enter(g, 713, second ? std::initializer_list<int>{flags::kSecondWorld} : std::initializer_list<int>{});
    // In each row the seventh value is a condition from the list below and the eighth is the
    // command the event starts at. For example, event 12 shares (15, 27) with event 11 and has
    // condition 1. That condition tests flag 856, which command 38 sets right after command 37
    // gives item 0007.
    ExpectEvents(g, {{1, 20, 29, 0, 1001, 2, 0, 1},
                     {2, 14, 1, 0, 1001, 2, 0, 2},
                     {3, 14, 2, 0, 1000, 1, 0, 3},
                     {4, 14, 2, 1, 1012, 3, 10, 0},
                     {5, 14, 2, 2, 1001, 3, 11, 0},
                     {7, 9, 9, 0, 1010, 2, 0, 36},
                     {11, 15, 27, 0, 1000, 1, 0, 37},
                     {12, 15, 27, 1, 1000, 1, 1, 0},
                     {13, 14, 13, 0, 1000, 1, 0, 41},
                     {14, 14, 13, 1, 1000, 1, 2, 0},
                     {15, 9, 24, 0, 1000, 1, 0, 45},
                     {18, 9, 24, 1, 1000, 1, 3, 0},
                     {19, 17, 2, 0, 1000, 1, 0, 49},
                     {20, 17, 2, 1, 1000, 1, 4, 0},
                     {21, 27, 5, 0, 1000, 1, 0, 53},
                     {22, 27, 5, 1, 1000, 1, 5, 0}});
    EXPECT_EQ(g.field.EventTable.EventPassage(7), 2);
    // Ids 16 and 17 are left out of the list above, and they must take no cell at all.
    EXPECT_EQ(CellsOf(g, 16) + CellsOf(g, 17), 0);
    ExpectCommands(g, {{1, OpWarp, "0102 015 075 0 1", Last},
                       {2, OpWarp, "0102 015 073 0 1", Last},
                       {3, OpLockInput, "1", Add},
                       {4, OpMessageBottom, g.events.ScriptText[4], Add},
                       {7, OpMessageBottom, g.events.ScriptText[7], Add},
                       {8, OpBattle, second ? "00497" : "00110", Add},
                       {10, OpMessageBottom, g.events.ScriptText[10], Add},
                       {11, OpSetFlag, "0164 1", Add},
                       {13, OpMessageBottom, g.events.ScriptText[13], Add},
                       {14, OpSetFlag, "0165 1", Add},
                       {15, OpLeaderOverride, "00", Add},
                       {16, OpHoldMusic, "0", Chain},
                       {17, OpFace, "00 2", Add},
                       {29, OpFace, "00 2", Add},
                       {30, OpSound, "0809", Chain},
                       {31, OpWait, "00100", Chain},
                       {32, OpMessage, g.events.ScriptText[32], Add},
                       {33, OpGrantJob, "99 018", Add},
                       {34, OpHoldMusic, "1", Add},
                       {35, OpLockInput, "0", Last},
                       {36, OpSound, "0134", Last},
                       {37, OpItem, "0007 1 0", Add},
                       {38, OpSetFlag, "0856 1", Add},
                       {41, OpItem, "0015 1 0", Add},
                       {45, OpItem, "0073 1 0", Add},
                       {46, OpSetFlag, "0858 1", Add},
                       {49, OpItem, "0195 1 0", Add},
                       {53, OpItem, "0584 1 0", Add},
                       {54, OpSetFlag, "0860 1", Add},
                       {56, OpMessage, g.events.ScriptText[56], Last}});
    // Command 56 ends the last script, so command 57 must stay empty.
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(57), 0);
    ExpectConditions(g, {{1, CondFlagSet, "856"},
                         {2, CondFlagSet, "857"},
                         {3, CondFlagSet, "858"},
                         {4, CondFlagSet, "859"},
                         {5, CondFlagSet, "860"},
                         {10, CondFlagSet, "164"},
                         {11, CondFlagSet, "165"}});
  }
}

TEST_F(SwordsmanDesertTest, AfterTheDuelTheSpiritsTileRunsNothing) {
  Enter(g, 713);
  EXPECT_EQ(GetActiveEventAt(g, 14, 2), 3);
  // Flag 164, set by command 11 after the battle, brings up event 4. Flag 165, from command 14,
  // brings up event 5, whose script is 0, so the tile runs nothing.
  EXPECT_EQ(ActiveWith(g, 14, 2, {164}), 4);
  EXPECT_EQ(ActiveWith(g, 14, 2, {165}), 5);
  EXPECT_EQ(g.field.EventTable.EventScript(5), 0);
  // Flag 858, set by command 46 after item 0073, turns (9, 24) to event 18, and moving up from
  // that cell is then blocked.
  EXPECT_EQ(ActiveWith(g, 9, 24, {858}), 18);
  EXPECT_EQ(IsBlocked(g, 9, 24, MoveUp), 1);
}

}  // namespace
}  // namespace qrzt
