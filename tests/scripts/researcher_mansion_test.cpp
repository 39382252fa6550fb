// The researcher's mansion: the ground floor's three researcher variants and
// the absent one, the floors' doors and chests, the save point, and the
// laboratory's corridor, ambush, glimpse and scene.
#include <gtest/gtest.h>

#include <memory>

#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Checks the data loaded for the researcher's mansion, maps 542 to 548, against expected rows.
// Each test calls Enter on the fixture's Game, sometimes with a list of story flags, and then
// compares conditions, events, cell counts and script commands through the map_rows helpers. Every
// check reads the map entered most recently, so an Enter must come before the checks meant for it.
// Message rows are compared against g.events.ScriptText at the same index, so they check the
// opcode and its Add, Chain or Last marker rather than fixed wording.
class ResearcherMansionTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  // game_ is declared above g and members are initialised in declaration order, so *game_ already
  // exists when g binds to it; swapping these two lines would dereference an empty unique_ptr.
  Game& g = *game_;
};

// Enters map 542 at several story stages on one Game: with no flags, with the second world alone,
// with the second world plus 2007, and then with 260 in both of those settings.
TEST_F(ResearcherMansionTest, TheGroundFloorByStoryStage) {
  Enter(g, 542);
  // Condition 12's string "0560" is the same one the OpSetFlag at command 6 writes as "0560 1", so
  // the script and the condition refer to one flag.
  ExpectConditions(g, {{1, CondFlagSet, "039"}, {2, CondFlagSet, "2009"}, {12, CondFlagSet, "0560"}});
  ExpectEvents(g, {{1, 10, 17, 0, 1001, 2, 0, 1},
                   {2, 10, 5, 0, 1001, 2, 0, 3},
                   {3, 17, 11, 0, 1000, 1, 0, 4},
                   {4, 17, 11, 1, 1001, 1, 12, 0},
                   {11, 7, 13, 0, 1001, 2, 0, 0},
                   {12, 7, 13, 1, 55, 1002, 1, 8}});
  // Each row's trailing marker is part of the expectation. Commands 4 to 7 run Chain, Add, Add,
  // Last, so the sound, recipe, flag and message form one sequence that closes at 7.
  ExpectCommands(g, {{1, OpWarp, "0537 024 009 0 1", Add},
                     {2, OpMusic, "040", Last},
                     {3, OpWarp, "0543 009 016 0 1", Last},
                     {4, OpSound, "0806", Chain},
                     {5, OpLearnRecipe, "91", Add},
                     {6, OpSetFlag, "0560 1", Add},
                     {7, OpMessage, g.events.ScriptText[7], Last},
                     {8, OpMessage, g.events.ScriptText[8], Last}});

  // With only the second-world flag, event 11 has a single expected row and event 12 occupies no
  // cells.
  Enter(g, 542, {flags::kSecondWorld});
  ExpectEvents(g, {{11, 9, 11, 0, 1090, 1, 0, 8}});
  EXPECT_EQ(CellsOf(g, 12), 0);
  // Commands 9 and 10 form one two-message script: 9 is Add and 10 closes it with Last.
  ExpectCommands(g, {{9, OpMessage, g.events.ScriptText[9], Add}, {10, OpMessage, g.events.ScriptText[10], Last}});

  // Adding 2007 brings event 12 back and adds 13 and 14, so four researcher rows are now expected
  // where the previous stage expected one.
  Enter(g, 542, {flags::kSecondWorld, 2007});
  ExpectEvents(g, {{11, 10, 16, 0, 1001, 2, 0, 8},
                   {12, 7, 13, 0, 55, 1002, 0, 0},
                   {13, 10, 16, 1, 1001, 2, 2, 0},
                   {14, 7, 13, 1, 55, 1002, 0, 21}});
  // Index 8 was a message at the previous stage and is OpLockInput here, so the same command index
  // holds different commands depending on the flags passed to Enter.
  ExpectCommands(g, {{8, OpLockInput, "1", Add},
                     {11, OpPanView, "0000 0352 000 004", Add},
                     {12, OpWalkerStep, "1 01 0 0 02 01 1", Add},
                     {16, OpWalkerStep, "3 01 0 0 02 01 1", Add},
                     {17, OpWalkerStep, "1 01 0 0 02 01 1", Add},
                     {18, OpWait, "00030", Add},
                     {19, OpHideLeader, "1", Add},
                     {20, OpWarp, "0799 010 031 1 0", Last},
                     {22, OpMessage, g.events.ScriptText[22], Last}});

  // The researcher away: no researcher event in any world, the conditions still written.
  for (const auto& flags : {std::initializer_list<int>{260}, {260, flags::kSecondWorld, 2007}}) {
    // With 260 given, first in the first world alone and then in the second world with 2007, the
    // same checks must hold.
    Enter(g, 542, flags);
    // Streaming e into the failure message shows which of the four events still has cells.
    for (const int e : {11, 12, 13, 14}) EXPECT_EQ(CellsOf(g, e), 0) << e;
    ExpectConditions(g, {{1, CondFlagSet, "039"}, {2, CondFlagSet, "2009"}});
  }
}

// Enters maps 543 to 547 one after another and checks each floor's warps, chests and other rows
// before moving on.
TEST_F(ResearcherMansionTest, TheFloorsDoorsChestsAndSavePoint) {
  Enter(g, 543);
  ExpectCommands(g, {{1, OpWarp, "0542 010 006 0 1", Last}, {2, OpWarp, "0544 010 005 0 1", Last}});
  ExpectEvents(g, {{1, 9, 17, 0, 1001, 2, 0, 1}, {2, 9, 8, 0, 1001, 2, 0, 2}});

  Enter(g, 544);
  ExpectEvents(g, {{2, 10, 16, 0, 1001, 2, 0, 2}, {3, 17, 14, 0, 1002, 1, 0, 3}, {4, 17, 14, 1, 1026, 1, 1, 0}});
  // The expected condition string keeps its leading space, " 716", unlike "039" in the first test,
  // and is compared as written.
  ExpectConditions(g, {{1, CondFlagSet, " 716"}});
  ExpectCommands(g, {{2, OpWarp, "0545 020 004 0 1", Last},
                     {3, OpItem, "0022 1 0", Add},
                     {6, OpMessage, g.events.ScriptText[6], Last}});

  Enter(g, 545);
  ExpectConditions(g, {{1, CondFlagSet, " 717"}, {2, CondFlagSet, "718"}});
  // Events 5 and 6 share position (27, 28), once with a 0 and once with a 1 in the fourth value.
  ExpectEvents(g, {{3, 11, 27, 0, 1002, 1, 0, 3}, {5, 27, 28, 0, 1002, 1, 0, 7}, {6, 27, 28, 1, 1026, 1, 2, 0}});
  ExpectCommands(g, {{2, OpWarp, "0546 005 003 0 1", Last},
                     {3, OpItem, "0813 1 0", Add},
                     {7, OpSound, "0806", Chain},
                     {8, OpGold, "0 00002000", Add},
                     {9, OpSetFlag, "0718 1", Add},
                     {10, OpMessage, g.events.ScriptText[10], Last}});

  Enter(g, 546);
  ExpectConditions(g, {{1, CondFlagSet, " 719"}, {2, CondFlagSet, " 720"}});
  ExpectEvents(g, {{3, 2, 16, 0, 1001, 2, 0, 3},
                   {4, 12, 16, 0, 1000, 0, 0, 0},
                   {4, 16, 16, 0, 1000, 0, 0, 0},
                   {5, 11, 5, 0, 1002, 1, 0, 4},
                   {8, 13, 6, 1, 1026, 1, 2, 0}});
  // Event 4 has two listed rows, yet CellsOf must return 5, so it covers more cells than the rows
  // shown here.
  EXPECT_EQ(CellsOf(g, 4), 5);
  ExpectCommands(
      g, {{3, OpWarp, "0548 008 012 0 1", Last}, {4, OpItem, "0473 1 0", Add}, {8, OpItem, "0004 1 0", Add}});

  Enter(g, 547);
  ExpectEvents(g, {{1, 8, 4, 0, 1001, 2, 0, 1}, {7, 8, 10, 0, 1010, 2, 0, 2}});
  // EventPassage is checked on its own because event 7's row does not cover that value.
  EXPECT_EQ(g.field.EventTable.EventPassage(7), 2);
  ExpectCommands(g, {{2, OpSound, "0134", Last}});
}

// Covers the laboratory, map 548, whose conditions test flags 035 to 039 and whose long script
// sets and clears several of them.
TEST_F(ResearcherMansionTest, TheLaboratory) {
  Enter(g, 548);
  ExpectConditions(g, {{1, CondFlagSet, "035"},
                       {2, CondFlagSet, "036"},
                       {3, CondFlagSet, "037"},
                       {4, CondFlagSet, "038"},
                       {5, CondFlagSet, "039"}});
  ExpectEvents(g, {{1, 8, 11, 0, 1001, 2, 0, 1},
                   {2, 12, 15, 0, 1001, 2, 0, 2},
                   {3, 12, 15, 1, 1001, 0, 2, 0},
                   {4, 13, 15, 0, 1001, 2, 0, 28},
                   {5, 13, 15, 1, 1001, 2, 1, 0},
                   {11, 5, 15, 0, 1001, 1902, 0, 0},
                   {12, 5, 15, 1, 60, 1902, 1, 0},
                   {13, 5, 15, 2, 1001, 1902, 2, 0},
                   {14, 5, 14, 0, 1011, 1, 0, 0},
                   {14, 18, 16, 0, 1011, 1, 0, 0},
                   {15, 22, 15, 0, 1018, 1, 0, 0},
                   {16, 23, 15, 0, 55, 1903, 0, 0},
                   {17, 23, 15, 1, 1001, 2, 5, 0},
                   {19, 20, 15, 1, 1012, 1904, 3, 0},
                   {22, 20, 14, 1, 1012, 1905, 4, 0},
                   {7, 19, 15, 1, 1001, 2, 5, 0},
                   {6, 19, 15, 0, 1001, 2, 0, 37}});
  // The tuple {8, 14, 0} must hold nothing after this entry.
  ExpectEmpty(g, {{8, 14, 0}});
  // Event 14 has two listed rows, at (5, 14) and (18, 16), but must cover 27 cells.
  EXPECT_EQ(CellsOf(g, 14), 27);
  // The script sets and clears flags in order: "0035" is set at 8, cleared at 24 and set again at
  // 35; "0036" is set at 23; "0037" and "0038" are set at 65 and 67 and cleared at 107 and 111;
  // "0039" is set at 134, just before the warp back to 542 and the final Last at 136.
  ExpectCommands(g, {{2, OpLockInput, "1", Add},
                     {4, OpFace, "00 8", Chain},
                     {8, OpSetFlag, "0035 1", Add},
                     {9, OpFace, "02 6", Chain},
                     {10, OpFace, "00 4", Chain},
                     {14, OpWalkerStep, "3 01 0 0 02 02 1", Add},
                     {16, OpWalkerStep, "3 01 0 0 02 16 1", Add},
                     {19, OpWalkerStep, "3 01 0 0 02 16 1", Add},
                     {20, OpBattle, "00033", Add},
                     {23, OpSetFlag, "0036 1", Add},
                     {24, OpSetFlag, "0035 0", Add},
                     {25, OpSound, "0801", Add},
                     {27, OpLockInput, "0", Last},
                     {30, OpPanView, "-064 0000 -02 000", Add},
                     {34, OpPanView, "0064 0000 008 000", Add},
                     {35, OpSetFlag, "0035 1", Add},
                     {36, OpLockInput, "0", Last},
                     {38, OpLeaderOverride, "01", Add},
                     {40, OpWalkerStep, "1 01 0 0 03 02 1", Add},
                     {45, OpFace, "00 2", Chain},
                     {47, OpLeaderOverride, "04", Add},
                     {52, OpLeaderOverride, "03", Add},
                     {55, OpLeaderOverride, "01", Add},
                     {62, OpWalkerStep, "3 01 0 0 03 02 1", Add},
                     {65, OpSetFlag, "0037 1", Chain},
                     {67, OpSetFlag, "0038 1", Chain},
                     {68, OpWalkerStep, "2 01 0 0 03 02 1", Add},
                     {73, OpFace, "00 2", Chain},
                     {74, OpLeaderOverride, "02", Add},
                     {87, OpLeaderOverride, "01", Add},
                     {89, OpLeaderOverride, "03", Add},
                     {94, OpPlaceKnown, "008", Add},
                     {97, OpPlaceKnown, "021", Add},
                     {98, OpLeaderOverride, "00", Add},
                     {99, OpSound, "0809", Chain},
                     {101, OpWait, "00100", Chain},
                     {103, OpKeyItem, "01 0", Add},
                     {104, OpHoldMusic, "1", Chain},
                     {106, OpWalkerStep, "2 01 0 0 04 02 1", Add},
                     {107, OpSetFlag, "0037 0", Add},
                     {110, OpWalkerStep, "1 01 0 0 04 02 1", Add},
                     {111, OpSetFlag, "0038 0", Add},
                     {112, OpHoldMusic, "0", Chain},
                     {113, OpFace, "00 2", Add},
                     {125, OpFace, "00 2", Add},
                     {126, OpSound, "0809", Chain},
                     {128, OpMessage, g.events.ScriptText[128], Add},
                     {129, OpGrantJob, "99 012", Add},
                     {130, OpGrantJob, "99 013", Add},
                     {131, OpHoldMusic, "1", Add},
                     {134, OpSetFlag, "0039 1", Add},
                     {135, OpWarp, "0542 010 015 2 1", Add},
                     {136, OpLockInput, "0", Last}});
  // Index 137, right after the final Last at 136, must hold code 0.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(137), 0);
}

}  // namespace
}  // namespace qrzt
