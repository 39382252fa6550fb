// The village by the volcano: its exits and villagers in both worlds, the
// hidden spell book, the craftsmen's shops, the market hall with its eight
// counters and the renaming clerk, the inn, and the three versions of the
// soldier's family house.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// gtest builds a new fixture object for each TEST_F, so every test starts from a freshly
// constructed Game; within one test, later Enter calls reuse the same Game.
class VolcanoVillageTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  // Members are initialised in declaration order, so this reference is bound only after game_ has
  // been created; it must stay declared after game_.
  Game& g = *game_;
  // Returns the script text at command index i as a std::string by value, so a caller can hold it
  // across a later Enter that rebuilds the texts.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  // What both versions build from command n on (16 first world, 21 second).
  void ExpectCommonVillage(int n) {
    // Failures inside this helper carry the starting command, so the first-world call (16) and the
    // second-world call (21) can be told apart.
    SCOPED_TRACE("common part from command " + std::to_string(n));
    // Scripts are offsets from n: event 21 starts at n, event 23 at n + 3 and event 24 at n + 7.
    // With n = 16 they start at 16, 19 and 23. Event 22 shares event 21's cell on layer 1 and
    // carries condition 3, the learned-spell check below, with script 0.
    ExpectEvents(g, {{21, 35, 16, 0, 1000, 1, 0, n},
                     {22, 35, 16, 1, 1000, 0, 3, 0},
                     {23, 27, 10, 0, 69, 1, 0, n + 3},
                     {24, 26, 10, 0, 14, 1, 0, n + 7}});
    // Three chains end in Last: n to n + 2 (item, sound, message), n + 3 to n + 5 ending in shop
    // 5, and n + 7 to n + 8 ending in shop 6. Command n + 6 stands alone.
    ExpectCommands(g, {{n, OpItem, "0924 1 0", Add},
                       {n + 1, OpSound, "0806", Add},
                       {n + 2, OpMessage, Text(n + 2), Last},
                       {n + 3, OpMessage, Text(n + 3), Add},
                       {n + 4, OpMessage, Text(n + 4), Add},
                       {n + 5, OpOpenShop, "005", Last},
                       {n + 6, OpMessage, Text(n + 6), Last},
                       {n + 7, OpMessageBottom, Text(n + 7), Add},
                       {n + 8, OpOpenShop, "006", Last}});
    ExpectConditions(g, {{3, CondSpellLearned, "023"}});
    ExpectShop(g, 5, ShopKindProcessing, {1743, 1744, 1745, 1746});
    ExpectShop(g, 6, ShopKindSynthesis, {1701, 1702, 1703, 1721});
  }
};

TEST_F(VolcanoVillageTest, TheVillageEdgeAndDoors) {
  Enter(g, 641);
  // The edge: rows 1 and 38 and columns 1 and 38, from 0 to 38.
  ExpectEvents(g, {{1, 0, 1, 0, 1001, 2, 0, 1},
                   {1, 38, 1, 0, 1001, 2, 0, 1},
                   {1, 20, 38, 0, 1001, 2, 0, 1},
                   {1, 1, 0, 0, 1001, 2, 0, 1},
                   {1, 38, 0, 0, 1001, 2, 0, 1},
                   {2, 8, 16, 0, 1001, 2, 0, 2},
                   {3, 18, 21, 0, 1001, 2, 0, 3},
                   {4, 22, 22, 0, 1001, 2, 0, 4},
                   {5, 26, 21, 0, 1001, 2, 0, 5},
                   {6, 30, 28, 0, 1001, 2, 0, 6},
                   {7, 4, 28, 0, 1001, 2, 0, 7},
                   {7, 29, 9, 0, 1001, 2, 0, 7},
                   {7, 30, 9, 0, 1001, 2, 0, 7},
                   {10, 17, 35, 0, 27, 1, 0, 8}});
  // The edge spans coordinates 0 to 38, which is 39 cells per side. Four sides give 4 * 39 = 156
  // cells, minus the 4 corners counted twice, so 152.
  EXPECT_EQ(CellsOf(g, 1), 4 * 39 - 4);
  // Checks one cell past the edge at x 39, the corner 0,0, and an interior cell, none of which may
  // carry an event.
  ExpectEmpty(g, {{0, 0, 0}, {39, 1, 0}, {2, 2, 0}});
  ExpectCommands(g, {{1, OpWarp, "0110 088 019 1 1", Last},
                     {2, OpWarp, "0642 010 015 0 1", Last},
                     {3, OpWarp, "0643 008 014 0 1", Last},
                     {4, OpWarp, "0643 015 017 0 1", Last},
                     {5, OpWarp, "0643 022 014 0 1", Last},
                     {6, OpWarp, "0644 012 017 0 1", Last},
                     {7, OpWarp, "0645 014 027 0 1", Last},
                     {8, OpMessage, Text(8), Last}});
}

TEST_F(VolcanoVillageTest, TheFirstWorldsVillagers) {
  Enter(g, 641);
  ExpectEvents(g, {{11, 4, 31, 0, 37, 1002, 0, 9},
                   {12, 14, 15, 0, 31, 1003, 0, 11},
                   {13, 24, 29, 0, 38, 3, 0, 13},
                   {17, 24, 7, 0, 38, 1006, 0, 15}});
  // In the first world the cook's cell has no layer-1 event. The second world adds event 18 there.
  ExpectEmpty(g, {{24, 7, 1}});
  ExpectCommands(g, {{9, OpPlaceKnown, "030", Add},
                     {10, OpMessage, Text(10), Last},
                     {12, OpMessage, Text(12), Last},
                     {14, OpMessage, Text(14), Last},
                     {15, OpMessage, Text(15), Last}});
  // Condition 12 has kind 0 here: the first world defines no condition 12, while the second world
  // uses it for flag 168.
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(12), 0);
  // The first world's villager commands end at 15, so the shared part begins at 16.
  ExpectCommonVillage(16);
}

TEST_F(VolcanoVillageTest, TheSecondWorldsVillagersAndTheCooksRecipe) {
  Enter(g, 641, {flags::kSecondWorld});
  ExpectEvents(g, {{11, 4, 31, 0, 37, 1002, 0, 9},
                   {12, 14, 15, 0, 28, 1003, 0, 10},
                   {13, 24, 29, 0, 38, 3, 0, 13},
                   {17, 24, 7, 0, 38, 1006, 0, 14},
                   {18, 24, 7, 1, 38, 1006, 12, 20}});
  ExpectCommands(g, {{9, OpMessage, Text(9), Last},
                     {12, OpMessage, Text(12), Last},
                     {13, OpMessage, Text(13), Last},
                     {15, OpMessage, Text(15), Add},
                     {16, OpSound, "0806", Chain},
                     {17, OpLearnRecipe, "92", Add},
                     {18, OpSetFlag, "0168 1", Add},
                     {19, OpMessage, Text(19), Last},
                     {20, OpMessage, Text(20), Last}});
  ExpectConditions(g, {{12, CondFlagSet, "168"}});
  // The job hint is the same line in both worlds.
  const std::string second_hint = Text(20);
  // The second world's villager commands run to 20, so the shared part is shifted to start at 21.
  ExpectCommonVillage(21);
  // Re-entering without flags rebuilds the first-world texts, and the copy taken above is compared
  // with command 15 from that build.
  Enter(g, 641);
  EXPECT_EQ(Text(15), second_hint);
}

TEST_F(VolcanoVillageTest, TheOldMansHouseAndItsBuriedRecipe) {
  Enter(g, 642);
  // Event 31 at script 0 is inert. Event 32 runs the recipe chain from 6, and event 33 on layer 1
  // of the same cell takes over with script 0 once condition 12 (flag 565) holds.
  ExpectEvents(g, {{1, 10, 16, 0, 1001, 2, 0, 1},
                   {9, 9, 9, 0, 28, 3, 0, 2},
                   {13, 6, 9, 0, 29, 5, 0, 4},
                   {31, 3, 6, 0, 1008, 1, 0, 0},
                   {31, 16, 6, 0, 1008, 1, 0, 0},
                   {32, 17, 6, 0, 1008, 1, 0, 6},
                   {33, 17, 6, 1, 1008, 1, 12, 0}});
  // Only two of event 31's seven cells are listed above.
  EXPECT_EQ(CellsOf(g, 31), 7);
  ExpectCommands(g, {{1, OpWarp, "0641 008 017 0 1", Last},
                     {3, OpMessage, Text(3), Last},
                     {5, OpMessage, Text(5), Last},
                     {6, OpSound, "0806", Chain},
                     {7, OpLearnRecipe, "45", Add},
                     {8, OpSetFlag, "0565 1", Add},
                     {9, OpMessage, Text(9), Last}});
  ExpectConditions(g, {{12, CondFlagSet, "565"}});
}

TEST_F(VolcanoVillageTest, TheMarketHallItsCountersAndTheRenamingClerk) {
  Enter(g, 643);
  // Events 10 to 17 are the eight counters, with scripts 5 to 12. Their cells carry 1001 and 0
  // where the doors carry 2. Event 21 is the clerk, starting at script 13.
  ExpectEvents(g, {{1, 8, 15, 0, 1001, 2, 0, 1},
                   {2, 15, 18, 0, 1001, 2, 0, 2},
                   {3, 22, 15, 0, 1001, 2, 0, 3},
                   {4, 5, 12, 0, 23, 1, 0, 0},
                   {4, 26, 12, 0, 23, 1, 0, 0},
                   {5, 6, 11, 0, 23, 5, 0, 0},
                   {6, 25, 11, 0, 23, 3, 0, 0},
                   {10, 7, 11, 0, 1001, 0, 0, 5},
                   {11, 8, 10, 0, 1001, 0, 0, 6},
                   {12, 5, 13, 0, 1001, 0, 0, 7},
                   {13, 12, 10, 0, 1001, 0, 0, 8},
                   {14, 17, 10, 0, 1001, 0, 0, 9},
                   {15, 24, 11, 0, 1001, 0, 0, 10},
                   {16, 22, 10, 0, 1001, 0, 0, 11},
                   {17, 26, 13, 0, 1001, 0, 0, 12},
                   {21, 19, 11, 0, 82, 1, 0, 13}});
  // Only two of event 4's six cells are listed.
  EXPECT_EQ(CellsOf(g, 4), 6);
  ExpectCommands(g, {{1, OpWarp, "0641 018 022 0 1", Last},
                     {2, OpWarp, "0641 022 023 0 1", Last},
                     {3, OpWarp, "0641 026 022 0 1", Last},
                     {4, OpMessage, Text(4), Last},
                     {5, OpOpenShop, "001", Last},
                     {12, OpOpenShop, "008", Last},
                     {14, OpMessage, Text(14), Add},
                     {15, OpSpecial, "18", Add},
                     {16, OpSetFlag, "0271 1", Add},
                     {17, OpMessage, Text(17), Last}});
  // Shops are numbered 1 to 8 in counter order. Shops 4 and 5 are both item shops and shops 6 to 8
  // are all magic shops.
  ExpectShop(g, 1, ShopKindWeapons, {105, 136, 255, 256, 257, 173, 174, 175});
  ExpectShop(g, 2, ShopKindArmour, {424, 454, 474, 554, 561, 705});
  ExpectShop(g, 3, ShopKindAccessories, {810, 811, 812, 813, 814, 815, 817, 818});
  ExpectShop(g, 4, ShopKindItems, {1, 2, 8, 9, 10, 11, 12, 13});
  ExpectShop(g, 5, ShopKindItems, {14, 15, 1206, 4, 21, 22, 23});
  ExpectShop(g, 6, ShopKindMagic, {925, 926, 927});
  ExpectShop(g, 7, ShopKindMagic, {907, 908, 909, 910});
  ExpectShop(g, 8, ShopKindMagic, {943, 944});

  // Once the clerk has left, his lines stay but no event starts them.
  Enter(g, 643, {flags::kRenamerGone});
  ExpectEmpty(g, {{19, 11, 0}});
  ExpectCommands(g, {{15, OpSpecial, "18", Add}, {17, OpMessage, Text(17), Last}});
}

TEST_F(VolcanoVillageTest, TheInn) {
  Enter(g, 644);
  ExpectEvents(g, {{1, 12, 18, 0, 1001, 2, 0, 1}, {3, 12, 14, 0, 23, 1, 0, 0}, {4, 12, 15, 0, 1001, 0, 0, 2}});
  ExpectCommands(g, {{1, OpWarp, "0641 030 029 0 1", Last}, {2, OpOpenShop, "001", Last}});
  ExpectShop(g, 1, ShopKindInn, {300});
}

// The family's house: which version each flag set builds, and the hidden
// recipe that follows it in every version.
TEST_F(VolcanoVillageTest, TheFamilysHouseInItsThreeVersions) {
  // The father home: flag 218 is not looked at.
  Enter(g, 645, {310, flags::kSecondWorld});
  // Event 13 on layer 1 of event 10's cell is gated by condition 3 (flag 311) and runs 8. Event 33
  // on layer 1 of the recipe cell 19,15 is gated by condition 10 (flag 312) with script 0.
  ExpectEvents(g, {{1, 14, 28, 0, 1001, 2, 0, 1},
                   {10, 10, 9, 0, 31, 1, 0, 2},
                   {13, 10, 9, 1, 31, 1, 3, 8},
                   {11, 11, 10, 0, 30, 1, 0, 9},
                   {12, 17, 26, 0, 26, 1, 0, 12},
                   {32, 19, 15, 0, 1000, 1, 0, 13},
                   {33, 19, 15, 1, 1000, 1, 10, 0}});
  // In this version the ring's cell 18,15 is empty on both layers.
  ExpectEmpty(g, {{18, 15, 0}, {18, 15, 1}});
  ExpectCommands(g, {{1, OpWarp, "0641 004 029 0 1", Last},
                     {4, OpSound, "0806", Chain},
                     {5, OpLearnRecipe, "04", Add},
                     {6, OpSetFlag, "0311 1", Add},
                     {7, OpMessage, Text(7), Add},  // runs on into her thanks
                     {8, OpMessage, Text(8), Last},
                     {11, OpMessage, Text(11), Last},
                     {12, OpMessage, Text(12), Last},
                     {13, OpSound, "0806", Chain},
                     {14, OpLearnRecipe, "41", Add},
                     {15, OpSetFlag, "0312 1", Add},
                     {16, OpMessage, Text(16), Last}});
  ExpectConditions(g, {{3, CondFlagSet, "311"}, {10, CondFlagSet, "312"}});

  // With no flags the hidden recipe's sound is at command 8, not 13, and event 10 has no layer-1
  // twin.
  Enter(g, 645);
  ExpectEvents(g, {{10, 10, 9, 0, 31, 1, 0, 2},
                   {11, 11, 10, 0, 30, 1, 0, 3},
                   {12, 17, 26, 0, 26, 1, 0, 7},
                   {32, 19, 15, 0, 1000, 1, 0, 8}});
  ExpectEmpty(g, {{10, 9, 1}, {18, 15, 0}});
  ExpectCommands(g, {{2, OpMessage, Text(2), Last}, {6, OpMessage, Text(6), Last}, {8, OpSound, "0806", Chain}});

  Enter(g, 645, {flags::kSecondWorld});
  // Events 20, 21 and 22 stack on layers 0 to 2 of 18,15 with conditions 0, 1 and 2, and
  // conditions 1 and 2 test flags 306 and 308.
  ExpectEvents(g, {{10, 10, 9, 0, 31, 1, 0, 2},
                   {12, 17, 26, 0, 26, 1, 0, 4},
                   {20, 18, 15, 0, 1000, 1, 0, 0},
                   {21, 18, 15, 1, 1000, 1, 1, 5},
                   {22, 18, 15, 2, 1001, 2, 2, 0},
                   {32, 19, 15, 0, 1000, 1, 0, 10}});
  ExpectEmpty(g, {{11, 10, 0}});
  // Commands 5 to 9 give key item 13 and set flag 308. That satisfies condition 2, so the layer-2
  // event with script 0 then takes the tile.
  ExpectCommands(g, {{3, OpMessage, Text(3), Last},
                     {5, OpMessage, Text(5), Add},
                     {6, OpSound, "0806", Add},
                     {7, OpMessage, Text(7), Add},
                     {8, OpKeyItem, "13 0", Add},
                     {9, OpSetFlag, "0308 1", Last},
                     {10, OpSound, "0806", Chain}});
  ExpectConditions(g, {{1, CondFlagSet, "306"}, {2, CondFlagSet, "308"}, {10, CondFlagSet, "312"}});
  // Before the ring can be found the tile holds only the blank.
  EXPECT_EQ(GetActiveEventAt(g, 18, 15), 20);
  // Each layer is judged on its own condition: with only 308 set, layer 2 wins even though 306,
  // the condition of layer 1, is unset.
  EXPECT_EQ(ActiveWith(g, 18, 15, {306}), 21);
  EXPECT_EQ(ActiveWith(g, 18, 15, {308}), 22);
}

TEST_F(VolcanoVillageTest, TheEmptyIdsOfTheRangeBuildNothing) {
  // Each id is entered on the same Game in turn, and each must leave command 1 blank and event 1
  // on no cell.
  for (const int16_t id : {646, 647, 648, 649}) {
    Enter(g, id);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
    EXPECT_EQ(CellsOf(g, 1), 0) << id;
  }
}

}  // namespace
}  // namespace qrzt
