// The summoners' village: the forecourt's seals and door, the village on
// each side of the game's clear mark, the inn house on each side of flag
// 261, the shop hall's rows, the guards' ambush, the caves' exits and
// chests, and the master's scene with its figures and covers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/event_grid.h"
#include "frame/state.h"
#include "map_rows.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Unlike the other fixtures, this one owns its own Game and enters maps through
// EnterWithoutFaults.
class SummonersVillageTest : public ::testing::Test {
 protected:
  // game_ is declared before g, so the Game exists when g binds to it; reversing the two members
  // would bind g through an empty pointer.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Returns a copy of script i's text. Feeding Text(i) back into ExpectCommands fills the text
  // slot with the script's own words, so those entries check only opcode and link kind.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

TEST_F(SummonersVillageTest, EveryIdOfTheRangeHasItsOwnBlock) {
  // Each id 890..899 must resolve to a block whose range starts at 890 and which has a build
  // function.
  for (int16_t id = 890; id <= 899; ++id) {
    SCOPED_TRACE(id);
    const auto resolved = ResolveMapBlock(id);
    // ASSERT returns from the whole test, not just this id, before an empty result could be
    // dereferenced.
    ASSERT_TRUE(resolved.has_value());
    EXPECT_EQ(resolved->range->first, 890);
    ASSERT_NE(resolved->block->build, nullptr);
  }
}

TEST_F(SummonersVillageTest, TheForecourtsDoorOpensOnlyWithAllFourSeals) {
  EnterWithoutFaults(g, 891);
  // The door is events 5 and 6 at (25,38) and (25,39), with events 7 and 8 above them on layer 1
  // under condition 11. The pictures 19, 26, 38 and 47 each sit on layer 1 under one of conditions
  // 1..4.
  ExpectEvents(g, {{1, 25, 58, 0, 1001, 2, 0, 1},
                   {50, 25, 42, 0, 81, 1, 0, 2},
                   {51, 25, 42, 1, 1001, 2, 20, 0},
                   {5, 25, 38, 0, 1116, 1, 0, 0},
                   {6, 25, 39, 0, 1117, 1, 0, 9},
                   {7, 25, 38, 1, 1001, 2, 11, 0},
                   {8, 25, 39, 1, 1001, 2, 11, 10},
                   {81, 20, 43, 0, 1000, 0, 0, 11},
                   {84, 30, 51, 0, 1000, 0, 0, 17},
                   {80, 33, 52, 0, 1000, 2, 0, 0},
                   {14, 20, 50, 0, 1001, 2, 0, 0},
                   {19, 20, 50, 1, 1122, 2, 1, 0},
                   {26, 30, 41, 1, 1119, 2, 2, 0},
                   {38, 19, 42, 1, 1121, 2, 3, 0},
                   {47, 31, 49, 1, 1120, 2, 4, 0}});
  // Event 80 is listed at one cell but must cover 24.
  EXPECT_EQ(CellsOf(g, 80), 24);
  ExpectCommands(g, {{1, OpWarp, "0148 045 056 1 1", Last},
                     {2, OpSetFlag, "2005 1", Add},
                     {8, OpMessage, Text(8), Last},
                     {9, OpMessage, Text(9), Last},
                     {10, OpWarp, "0890 042 056 0 1", Last},
                     {11, OpMessageBottom, Text(11), Add},
                     {12, OpMessageBottom, Text(12), Last},
                     {18, OpMessageBottom, Text(18), Last}});
  // Each pair is a script index and the number of lines its message must have.
  ExpectMessageLines(g, OpMessage, {{3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 3}, {8, 3}, {9, 2}});
  ExpectSpeakers(g, {{3, "「"}, {4, "　"}, {8, "　"}});
  ExpectConditions(g, {{1, CondFlagSet, "499"},
                       {2, CondFlagSet, "497"},
                       {3, CondFlagSet, "990"},
                       {4, CondFlagSet, "936"},
                       {20, CondFlagSet, "366"}});
  // Conditions 11..14 form a chain in which each links to the next and 14 ends with 0. Condition
  // 11, which the door's layer-1 events use, therefore holds only when all of 499, 497, 990 and
  // 936 are set.
  const std::pair<int, const char*> chain[] = {{11, "499"}, {12, "497"}, {13, "990"}, {14, "936"}};
  for (const auto& [c, flag] : chain) {
    EXPECT_EQ(g.field.ConditionTable.ConditionKind(c), CondFlagSet);
    EXPECT_EQ(g.field.ConditionTable.ConditionNext(c), c == 14 ? 0 : c + 1);
    // Both sides are compared in CanonicalConditionArg's form, not as raw text.
    EXPECT_EQ(g.field.ConditionText[static_cast<size_t>(c)], CanonicalConditionArg(CondFlagSet, flag));
  }
  // Three seals show three pictures and keep the door shut; the fourth opens it.
  EXPECT_EQ(ActiveWith(g, 25, 39, {499, 497, 990}), 6);
  // ActiveWith leaves its flags set, so these four reads run with 499, 497 and 990 still in place.
  EXPECT_EQ(GetActiveEventAt(g, 19, 49), 16);
  EXPECT_EQ(GetActiveEventAt(g, 30, 41), 26);
  EXPECT_EQ(GetActiveEventAt(g, 19, 41), 36);
  EXPECT_EQ(GetActiveEventAt(g, 30, 49), 41);
  // Adding 936 completes condition 11's chain. Cell (25,39) then moves from event 6, which shows a
  // message, to event 8, whose script 10 warps to 890, and (30,49) moves from 41 to 46.
  EXPECT_EQ(ActiveWith(g, 25, 39, {936}), 8);
  EXPECT_EQ(GetActiveEventAt(g, 30, 49), 46);
  // Event 51 under condition 20 replaces event 50 once flag 366 is set; event 50's script 2 is the
  // one that sets flag 2005.
  EXPECT_EQ(ActiveWith(g, 25, 42, {366}), 51);
}

TEST_F(SummonersVillageTest, TheVillageBeforeTheGameIsFinished) {
  // Without GameCleared the village has no condition 1 and no layer-1 event at (42,26), so the
  // challenge checked in the next test is absent.
  EnterWithoutFaults(g, 890);
  ExpectEvents(g, {{1, 10, 8, 0, 1001, 2, 0, 1},
                   {1, 60, 58, 0, 1001, 2, 0, 1},
                   {1, 10, 33, 0, 1001, 2, 0, 1},
                   {2, 41, 57, 0, 1001, 2, 0, 2},
                   {3, 20, 37, 0, 1001, 2, 0, 3},
                   {4, 42, 44, 0, 1001, 2, 0, 4},
                   {10, 42, 26, 0, 12, 1, 0, 5},
                   {11, 31, 46, 0, 27, 1001, 0, 10},
                   {17, 55, 19, 0, 26, 1007, 0, 21},
                   {19, 44, 46, 0, 31, 1, 0, 25},
                   {20, 32, 38, 0, 37, 1008, 0, 26}});
  // Written as 2*51 + 2*49, this is 200 cells for event 1, of which only three are listed above.
  EXPECT_EQ(CellsOf(g, 1), 2 * 51 + 2 * 49);
  ExpectEmpty(g, {{42, 26, 1}, {35, 30, 0}});
  // Kind 0 means condition 1 is not defined in this build.
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(1), 0);
  ExpectCommands(g, {{2, OpWarp, "0891 025 040 0 1", Last},
                     {3, OpWarp, "0892 015 027 0 1", Last},
                     {4, OpWarp, "0893 029 046 0 1", Last},
                     {9, OpMessage, Text(9), Last},
                     {22, OpLearnRecipe, "76", Add},
                     {27, OpMessage, Text(27), Last}});
  ExpectMessageLines(g, OpMessage,
                     {{5, 3}, {6, 3}, {7, 2}, {8, 3}, {9, 3}, {10, 2}, {21, 1}, {23, 2}, {24, 2}, {25, 3}});
  // Script 5's speaker is kVillageSummoner followed by the opening bracket, and script 9 carries
  // the blank speaker prefix.
  ExpectSpeakers(g, {{5, std::string(names::kVillageSummoner) + "「"}, {9, "　"}});
}

TEST_F(SummonersVillageTest, TheSummonersChallengeAfterTheGameIsFinished) {
  // GameCleared is set before entering, so the build sees it. Event 10 then starts at script 10
  // instead of 5, and a layer-1 event 21 appears at (42,26).
  g.GameVars[GameCleared] = 1;
  EnterWithoutFaults(g, 890);
  ExpectEvents(g, {{10, 42, 26, 0, 12, 1, 0, 10},
                   {21, 42, 26, 1, 12, 1, 1, 102},
                   {11, 31, 46, 0, 27, 1001, 0, 104},
                   {20, 32, 38, 0, 37, 1008, 0, 120}});
  // Script 53 sets flag 2078 at the end of the challenge, and condition 1 tests it, so event 21
  // covers the summoner from then on.
  ExpectConditions(g, {{1, CondFlagSet, "2078"}});
  // Scripts 10, 21, 25 and 30 are four battles. The run from 35 to 55 has the same shape as the
  // tower's granting scene and ends with item 0972 and flag 2078.
  ExpectCommands(g, {{9, OpMessage, Text(9), Last},
                     {10, OpBattle, "00524", Add},
                     {21, OpBattle, "00522", Add},
                     {25, OpBattle, "00523", Add},
                     {30, OpBattle, "00524", Add},
                     {35, OpHoldMusic, "0", Chain},
                     {36, OpFace, "00 2", Add},
                     {48, OpFace, "00 2", Add},
                     {49, OpSound, "0809", Chain},
                     {50, OpWait, "00100", Chain},
                     {52, OpItem, "0972 1 0", Add},
                     {53, OpSetFlag, "2078 1", Add},
                     {54, OpHoldMusic, "1", Add},
                     {55, OpLockInput, "0", Last},
                     {101, OpMessage, Text(101), Last},
                     {103, OpMessage, Text(103), Last},
                     {121, OpMessage, Text(121), Last}});
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(17), OpChoice);
  // rfind from position 0 can only match at the start, so this is a prefix test on the choice
  // text.
  EXPECT_EQ(Text(17).rfind("100", 0), 0u) << Text(17);
  ExpectMessageLines(g, OpChoice, {{17, 3}});
  ExpectMessageLines(g, OpMessage,
                     {{11, 3}, {16, 3}, {20, 2}, {28, 3}, {34, 3}, {51, 3}, {100, 2}, {101, 3}, {102, 3}});
  EXPECT_EQ(Text(51).rfind("◆", 0), 0u);
  // With flag 2078 set, (42,26) gives event 21, which starts at script 102 instead of the fight.
  EXPECT_EQ(ActiveWith(g, 42, 26, {2078}), 21);
}

TEST_F(SummonersVillageTest, TheInnHouseOnEachSideOfFlag261) {
  // The house is built twice on the same g, once without flag 261 and once with it.
  for (const bool renamer_gone : {false, true}) {
    SCOPED_TRACE(renamer_gone ? "flag 261 set" : "flag 261 clear");
    // Both branches are spelled as initializer_list<int> because a bare braced list cannot be an
    // operand of the conditional operator.
    EnterWithoutFaults(g, 892, renamer_gone ? std::initializer_list<int>{261} : std::initializer_list<int>{});
    ExpectEvents(g, {{1, 16, 28, 0, 1001, 2, 0, 1},
                     {10, 12, 26, 0, 23, 5, 0, 0},
                     {11, 13, 26, 0, 1001, 0, 0, 2},
                     {60, 6, 11, 0, 1000, 1, 0, 10},
                     {61, 6, 11, 1, 1001, 2, 12, 0},
                     {70, 13, 27, 0, 1000, 1, 0, 0},
                     {62, 20, 13, 0, 1009, 1, 0, 0},
                     {63, 20, 11, 0, 1009, 1, 0, 14},
                     {64, 20, 11, 1, 1009, 1, 21, 0},
                     {65, 20, 14, 0, 1009, 1, 0, 18},
                     {66, 20, 14, 1, 1009, 1, 22, 0}});
    // Only cell (6,19) on layer 0 differs between the two passes. It holds event 14 while flag 261
    // is clear and nothing once it is set.
    EXPECT_EQ(g.field.EventGrid(6, 19, 0), renamer_gone ? 0 : 14);
    // Shop 1, which script 2 opens, is an inn with the single entry 1000.
    ExpectShop(g, 1, ShopKindInn, {1000});
    ExpectCommands(g, {{1, OpWarp, "0890 020 038 0 1", Last},
                       {2, OpOpenShop, "001", Last},
                       {7, OpSpecial, "18", Add},
                       {8, OpSetFlag, "0276 1", Add},
                       {9, OpMessage, Text(9), Last},
                       {10, OpSound, "0806", Chain},
                       {11, OpLearnRecipe, "52", Add},
                       {12, OpSetFlag, "0579 1", Add},
                       {13, OpMessage, Text(13), Last},
                       {14, OpItem, "0008 1 0", Add},
                       {15, OpSetFlag, "0581 1", Add},
                       {18, OpItem, "1663 1 0", Add},
                       {21, OpMessage, Text(21), Last}});
    EXPECT_EQ(Text(5).rfind("『", 0), 0u) << Text(5);
    // Conditions 12, 21 and 22 gate covers 61, 64 and 66 on flags 579, 581 and 582; scripts 12 and
    // 15 set the first two.
    ExpectConditions(g, {{12, CondFlagSet, "579"}, {21, CondFlagSet, "581"}, {22, CondFlagSet, "582"}});
  }
}

TEST_F(SummonersVillageTest, TheShopHallsCountersAndRows) {
  EnterWithoutFaults(g, 893);
  // Counters 5, 6, 20, 16, 7 and 8 run a facing step and then open a shop, two counters per shop.
  // Scripts 4 and 6 open shop 1, 8 and 10 open shop 3, and 12 and 14 open shop 2.
  ExpectEvents(g, {{1, 29, 47, 0, 1001, 2, 0, 1},
                   {2, 29, 20, 0, 1001, 2, 0, 2},
                   {5, 21, 39, 0, 1001, 0, 0, 3},
                   {6, 22, 40, 0, 1001, 0, 0, 5},
                   {20, 21, 42, 0, 1001, 0, 0, 7},
                   {16, 22, 41, 0, 1001, 0, 0, 9},
                   {7, 36, 40, 0, 1001, 0, 0, 11},
                   {8, 37, 39, 0, 1001, 0, 0, 13},
                   {10, 21, 40, 0, 4, 5, 0, 0},
                   {12, 21, 41, 0, 4, 5, 0, 0},
                   {11, 37, 40, 0, 4, 3, 0, 0},
                   {13, 27, 42, 0, 25, 1003, 0, 15},
                   {14, 28, 22, 0, 27, 1, 0, 17},
                   {15, 32, 38, 0, 28, 1, 0, 21}});
  ExpectCommands(g, {{1, OpWarp, "0890 042 045 0 1", Last},
                     {2, OpWarp, "0894 010 018 0 1", Last},
                     {3, OpFace, "01 7", Add},
                     {4, OpOpenShop, "001", Last},
                     {6, OpOpenShop, "001", Last},
                     {7, OpFace, "04 1", Add},
                     {8, OpOpenShop, "003", Last},
                     {10, OpOpenShop, "003", Last},
                     {11, OpFace, "02 3", Add},
                     {12, OpOpenShop, "002", Last},
                     {14, OpOpenShop, "002", Last},
                     {23, OpMessage, Text(23), Last}});
  ExpectShop(g, 1, ShopKindWeapons, {150, 155, 161, 225, 246, 265, 301, 345});
  ExpectShop(g, 2, ShopKindArmour, {428, 458, 480, 567, 576, 586, 857, 858});
  ExpectShop(g, 3, ShopKindWeapons, {110, 1288, 182, 1213, 1214, 1215, 1216, 330});
  ExpectMessageLines(g, OpMessage, {{15, 1}, {16, 2}, {17, 3}, {20, 3}, {21, 1}, {23, 3}});
}

TEST_F(SummonersVillageTest, TheGuardsAmbushOnceAndThenStandAside) {
  EnterWithoutFaults(g, 894);
  // Trigger 3 and guards 10 and 12 each have a layer-1 event under condition 1 (flag 6), so after
  // the fight all three cells are replaced.
  ExpectEvents(g, {{1, 10, 19, 0, 1001, 2, 0, 1},
                   {2, 10, 43, 0, 1001, 2, 0, 2},
                   {3, 10, 14, 0, 1001, 2, 0, 3},
                   {4, 10, 14, 1, 1001, 2, 1, 0},
                   {10, 9, 7, 0, 84, 1901, 0, 0},
                   {11, 9, 7, 1, 1001, 2, 1, 0},
                   {12, 11, 7, 0, 84, 1902, 0, 0},
                   {13, 11, 7, 1, 1001, 2, 1, 0}});
  // Script 27 sets flag 6 right after battle 264 at script 26, which arms condition 1.
  ExpectCommands(g, {{1, OpWarp, "0893 029 021 0 1", Last},
                     {2, OpWarp, "0895 008 009 0 1", Last},
                     {3, OpLockInput, "1", Add},
                     {7, OpPanView, "0000 0064 000 001", Add},
                     {9, OpWalkerStep, "1 01 0 0 01 01 1", Chain},
                     {17, OpPanView, "0000 -032 000 -04", Add},
                     {18, OpWalkerStep, "1 01 0 0 01 04 1", Chain},
                     {25, OpWalkerStep, "1 01 0 0 02 04 1", Add},
                     {26, OpBattle, "00264", Add},
                     {27, OpSetFlag, "0006 1", Add},
                     {28, OpLockInput, "0", Last}});
  ExpectMessageLines(g, OpMessageBottom, {{4, 1}, {13, 2}, {16, 2}});
  ExpectConditions(g, {{1, CondFlagSet, "6"}});
  EXPECT_EQ(ActiveWith(g, 10, 14, {6}), 4);
}

TEST_F(SummonersVillageTest, TheCavesExitsChestsAndSavePoint) {
  EnterWithoutFaults(g, 895);
  // Event 30 at (21,21) is the chest of scripts 5 and 6, and event 31 covers it under condition
  // 21.
  ExpectEvents(g, {{1, 8, 8, 0, 1001, 2, 0, 1},
                   {3, 30, 8, 0, 1001, 2, 0, 3},
                   {30, 21, 21, 0, 1002, 1, 0, 5},
                   {31, 21, 21, 1, 1026, 1, 21, 0}});
  ExpectCommands(g, {{1, OpWarp, "0894 010 042 0 1", Last},
                     {2, OpWarp, "0896 010 006 0 1", Last},
                     {3, OpWarp, "0897 005 017 0 1", Last},
                     {4, OpWarp, "0897 006 017 0 1", Last},
                     {5, OpItem, "0478 1 0", Add},
                     {6, OpSetFlag, "0774 1", Add}});
  // From here on the checks apply to 896; the same pattern follows for 897 and 898.
  EnterWithoutFaults(g, 896);
  ExpectCommands(
      g, {{1, OpWarp, "0895 037 037 0 1", Last}, {2, OpItem, "0848 1 0", Add}, {3, OpSetFlag, "0775 1", Add}});
  ExpectEvents(g, {{30, 10, 24, 0, 1002, 1, 0, 2}});
  EnterWithoutFaults(g, 897);
  ExpectEvents(g, {{3, 11, 1, 0, 1001, 2, 0, 3}, {3, 13, 1, 0, 1001, 2, 0, 3}, {11, 17, 14, 0, 1010, 2, 0, 4}});
  EXPECT_EQ(g.field.EventTable.EventPassage(11), 2);
  ExpectCommands(g, {{1, OpWarp, "0895 030 009 0 1", Last},
                     {2, OpWarp, "0895 031 009 0 1", Last},
                     {3, OpWarp, "0898 006 034 0 1", Last},
                     {4, OpSound, "0134", Last}});
  EnterWithoutFaults(g, 898);
  ExpectEvents(g, {{1, 5, 35, 0, 1001, 2, 0, 1}, {3, 7, 1, 0, 1001, 2, 0, 2}});
  // In 898 script 2 is the warp to 899, yet event 2 has no cells; the exit at (7,1) is event 3,
  // which runs script 2.
  EXPECT_EQ(CellsOf(g, 2), 0);
  ExpectCommands(g, {{1, OpWarp, "0897 012 002 0 1", Last}, {2, OpWarp, "0899 014 022 0 1", Last}});
}

TEST_F(SummonersVillageTest, TheMastersChamber) {
  EnterWithoutFaults(g, 899);
  // The master's place (14,9) holds event 10, and event 11 above it waits on condition 1 (flag
  // 11). The figures on row 18 have layer-1 events under condition 2 (flag 12).
  ExpectEvents(g, {{1, 14, 23, 0, 1001, 2, 0, 1},
                   {2, 14, 19, 0, 1001, 2, 0, 2},
                   {3, 14, 19, 1, 1001, 2, 1, 0},
                   {10, 14, 9, 0, 83, 1901, 0, 0},
                   {11, 14, 9, 1, 1001, 1901, 1, 0},
                   {12, 13, 18, 0, 1001, 1902, 0, 0},
                   {13, 13, 18, 1, 65, 1902, 2, 0},
                   {15, 14, 18, 1, 13, 1903, 2, 0},
                   {17, 12, 18, 1, 39, 1904, 2, 0},
                   {18, 15, 18, 0, 1001, 1905, 0, 0},
                   {19, 15, 18, 1, 6, 1905, 2, 0}});
  // Opcode 0 at script 275 shows the scene ends with the warp at 274.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(275), 0);
  ExpectConditions(g, {{1, CondFlagSet, "11"}, {2, CondFlagSet, "12"}});
  // Script 12 sets flag 12 and script 269 clears it. Between 193 and 251 flag 11 is written off
  // and on, and 274 returns to 898 (6,2), the same target as exit script 1.
  ExpectCommands(g, {{1, OpWarp, "0898 006 002 0 1", Last},
                     {2, OpLockInput, "1", Add},
                     {3, OpMusic, "216", Chain},
                     {5, OpPanView, "0000 0160 000 001", Add},
                     {12, OpSetFlag, "0012 1", Add},
                     {13, OpWalkerStep, "4 01 0 0 02 01 1", Chain},
                     {32, OpWalkerStep, "4 01 0 0 05 01 1", Add},
                     {33, OpHideLeader, "1", Add},
                     {39, OpWalkerStep, "4 01 0 0 05 04 1", Add},
                     {62, OpPanView, "0000 -096 000 -01", Add},
                     {63, OpWalkerStep, "1 01 0 0 02 01 1", Chain},
                     {71, OpWalkerStep, "1 01 0 0 05 01 1", Add},
                     {74, OpFace, "04 7", Chain},
                     {83, OpWalkerStep, "7 01 0 0 04 02 1", Add},
                     {90, OpPanView, "0000 0098 000 002", Add},
                     {106, OpWalkerStep, "4 01 0 0 04 01 1", Chain},
                     {113, OpFace, "02 7", Chain},
                     {120, OpBattle, "266", Add},
                     {141, OpPlaceKnown, "056", Add},
                     {144, OpWait, "00009", Add},
                     {155, OpFace, "01 1", Add},
                     {168, OpWait, "00004", Add},
                     {185, OpFace, "01 5", Add},
                     {186, OpPanView, "0000 0080 000 001", Add},
                     {187, OpWalkerStep, "4 01 1 1 01 01 1", Add},
                     {192, OpWait, "00004", Add},
                     {193, OpSetFlag, "0011 0", Add},
                     {201, OpSetFlag, "0011 1", Add},
                     {251, OpSetFlag, "0011 1", Add},
                     {252, OpSetFlag, "0012 1", Add},
                     {254, OpWalkerStep, "7 01 0 0 02 01 1", Add},
                     {258, OpFace, "04 7", Chain},
                     {269, OpSetFlag, "0012 0", Add},
                     {270, OpPanView, "0000 0000 000 000", Add},
                     {271, OpFace, "00 1", Add},
                     {272, OpLockInput, "0", Add},
                     {273, OpMusic, "170", Chain},
                     {274, OpWarp, "0898 006 002 0 1", Last}});
  ExpectMessageLines(g, OpMessageBottom,
                     {{6, 1},
                      {8, 2},
                      {9, 2},
                      {10, 2},
                      {73, 2},
                      {77, 2},
                      {78, 2},
                      {80, 2},
                      {82, 3},
                      {84, 3},
                      {85, 2},
                      {87, 1},
                      {88, 3},
                      {89, 2}});
  ExpectMessageLines(
      g, OpMessage,
      {{35, 1},  {36, 2},  {37, 1},  {38, 3},  {40, 2},  {41, 3},  {43, 3},  {44, 3},  {45, 1},  {47, 1},
       {49, 3},  {51, 3},  {52, 1},  {54, 3},  {56, 1},  {57, 1},  {58, 2},  {61, 2},  {95, 2},  {96, 2},
       {98, 2},  {100, 2}, {101, 1}, {102, 2}, {103, 2}, {105, 1}, {115, 1}, {116, 2}, {117, 3}, {118, 1},
       {119, 1}, {121, 1}, {122, 1}, {123, 2}, {124, 2}, {125, 2}, {126, 1}, {127, 2}, {129, 1}, {131, 2},
       {132, 3}, {133, 3}, {134, 2}, {135, 3}, {136, 3}, {137, 2}, {138, 3}, {139, 3}, {140, 2}, {142, 2},
       {143, 3}, {255, 1}, {260, 3}, {261, 2}, {262, 2}, {263, 1}, {265, 3}, {267, 3}});
  EXPECT_TRUE(Text(135).ends_with("◆◆")) << Text(135);
  ExpectSpeakers(g, {{6, "「"},
                     {8, std::string(names::kSummonMaster) + "「"},
                     {35, "*1「"},
                     {40, "*4「"},
                     {43, "*2「"},
                     {47, "*3「"}});
  // Six rounds of the flicker leave flag 11 set: the master stays gone.
  int last_write = -1;
  // Scans the flicker's range and keeps the index of the last write to flag 11. That write is at
  // 251 and sets "0011 1", so the master is left hidden.
  for (int i = 192; i <= 251; ++i) {
    if (g.events.ScriptTable.ScriptCode(i) == OpSetFlag && Text(i).starts_with("0011")) last_write = i;
  }
  EXPECT_EQ(last_write, 251);
  // Once the scene has run, the trigger is covered and the master's place is empty.
  EXPECT_EQ(ActiveWith(g, 14, 19, {11}), 3);
  // ActiveWith left flag 11 set, so (14,9) gives event 11 rather than the master's event 10.
  EXPECT_EQ(GetActiveEventAt(g, 14, 9), 11);
  // Flag 12 is not set here, and script 269 clears it at the end of the scene, so (13,18) gives
  // the plain event 12; setting 12 brings out figure 13.
  EXPECT_EQ(GetActiveEventAt(g, 13, 18), 12);
  EXPECT_EQ(ActiveWith(g, 13, 18, {12}), 13);
}

}  // namespace
}  // namespace qrzt
