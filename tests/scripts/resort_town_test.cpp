// The resort town: the bazaar's stalls and rows, the holidaymaker and the
// indexes that follow her on each side of the second world, the well on
// each side of flags 98 and 99, the inn on each side of flag kRenamerGone, the well
// dungeon's chests and save point, and the guardian's battle on each side
// of the second world.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Checks the resort town, maps 1230 and 1231, and the well dungeon, maps 1232 to 1239. Each test
// calls EnterWithoutFaults with an optional flag list and compares events, shops, commands,
// conditions and message line counts. Tests that depend on a flag loop over both settings and
// enter the map again on each pass, so every check in the loop body runs once per side. Text
// returns the script text at an index and is used both as an expected value and as a failure
// message.
class ResortTownTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Converts the int index to size_t for the subscript and returns the string by value.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

// Checks the bazaar's doors, six stall rows and their commands with the map entered without flags.
TEST_F(ResortTownTest, TheBazaarsStallsAndRows) {
  EnterWithoutFaults(g, 1230);
  ExpectEvents(g, {{1, 13, 8, 0, 1001, 2, 0, 1},
                   {1, 35, 8, 0, 1001, 2, 0, 1},
                   {2, 41, 37, 0, 1001, 2, 0, 2},
                   {3, 32, 25, 0, 1001, 2, 0, 3},
                   {4, 15, 31, 0, 23, 1, 0, 0},
                   {5, 22, 23, 0, 69, 1, 0, 0},
                   {6, 32, 35, 0, 1001, 0, 0, 4},
                   {7, 20, 32, 0, 1001, 0, 0, 5},
                   {8, 15, 32, 0, 1001, 0, 0, 6},
                   {9, 21, 24, 0, 1001, 0, 0, 7},
                   {22, 22, 24, 0, 1001, 0, 0, 8},
                   {23, 30, 34, 0, 14, 1, 0, 0},
                   {24, 30, 35, 0, 1001, 0, 0, 9}});
  // Event 1 has two listed rows but must cover 23 cells.
  EXPECT_EQ(CellsOf(g, 1), 23);
  ExpectCommands(g, {{1, OpWarp, "0116 081 025 7 1", Last},
                     {2, OpWarp, "0116 082 026 5 1", Last},
                     {3, OpWarp, "1231 017 030 0 1", Last},
                     {4, OpOpenShop, "001", Last},
                     {8, OpOpenShop, "005", Last},
                     {9, OpMessageBottom, Text(9), Add},
                     {10, OpOpenShop, "006", Last}});
  // Text 9 is the OpMessageBottom at command 9 and must span three lines.
  EXPECT_EQ(MessageLines(g, 9), 3);
  ExpectShop(g, 1, ShopKindItems, {1, 2, 8, 9, 10, 11, 12, 13});
  ExpectShop(g, 2, ShopKindItems, {51, 52, 53, 54, 55, 56});
  ExpectShop(g, 3, ShopKindItems, {71, 72, 73, 81, 82, 83, 84});
  // Rows 4 and 5 each list eight goods, which fill the row.
  ExpectShop(g, 4, ShopKindIngredients, {1501, 1503, 1520, 1523, 1539, 1571, 1580, 1583});
  ExpectShop(g, 5, ShopKindProcessing, {1560, 1561, 1562, 1572, 1573, 1574, 1575, 1581});
  ExpectShop(g, 6, ShopKindSynthesis, {1712, 1715, 1718, 1722, 1719});
}

// Runs the same checks on map 1230 without flags and with 218, and then checks the well at the
// end.
TEST_F(ResortTownTest, TheHolidaymakerAndTheIndexesAfterHerOnEachSideOfTheSecondWorld) {
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second ? "second world" : "first world");
    EnterWithoutFaults(g, 1230, second ? std::initializer_list<int>{218} : std::initializer_list<int>{});
    // n is where the holidaymaker's block of scripts starts. In the first world it is 14, so rows
    // 14 to 16 end in 14, 16 and 18; in the second world it is 101, which gives 101, 103 and 105.
    const int n = second ? 101 : 14;
    ExpectEvents(g, {{11, 16, 21, 0, 27, 1001, 0, 11},
                     {12, 24, 15, 0, 37, 1002, 0, 12},
                     {13, 24, 39, 0, 25, 1003, 0, 13},
                     {14, 29, 27, 0, 30, 1004, 0, n},
                     {15, 34, 14, 0, 35, 1, 0, n + 2},
                     {16, 24, 24, 0, 69, 1, 0, n + 4},
                     {17, 15, 21, 0, 1000, 1, 1, 41},
                     {18, 14, 21, 1, 1000, 1, 2, 47},
                     {20, 38, 22, 0, 1000, 1, 0, 50},
                     {21, 38, 22, 1, 1001, 1, 20, 0}});
    // Commands n + 1, n + 5 and n + 7 are 15, 19 and 21 in the first world and 102, 106 and 108 in
    // the second. From 40 onwards the indices are the same on both sides.
    ExpectCommands(g, {{n + 1, OpMessage, Text(n + 1), Last},
                       {n + 5, OpChoice, Text(n + 5), Add},
                       {n + 7, OpMessage, Text(n + 7), Last},
                       {40, OpMessage, Text(40), Last},
                       {41, OpLeaderOverride, "01", Add},
                       {43, OpLeaderOverride, "04", Add},
                       {45, OpLeaderOverride, "00", Add},
                       {46, OpSetFlag, "0099 1", Add},
                       {47, OpWarp, "1232 007 002 1 1", Add},
                       {48, OpCaption, Text(48), Add},
                       {49, OpMusic, "220", Last},
                       {50, OpItem, "1113 1 0", Add},
                       {51, OpSetFlag, "0674 1", Add}});
    // rfind with start 0 matches only at position 0, so this passes only if the choice text begins
    // with "040".
    EXPECT_EQ(Text(n + 5).rfind("040", 0), 0u) << Text(n + 5);
    // Each pair is a text index and its expected line count, and the index and its text are
    // streamed on failure. In the first world n + 3 is 17, in the second it is 104.
    for (const auto& [i, lines] :
         {std::pair{n, 2}, {n + 1, 1}, {n + 3, 3}, {n + 4, 2}, {n + 5, 3}, {40, 2}, {42, 3}}) {
      EXPECT_EQ(MessageLines(g, i), lines) << i << ": " << Text(i);
    }
    if (second) {
      // With n at 101, indices 15, 18, 19, 24 and 100 lie outside the holidaymaker block and are
      // checked only on this side.
      ExpectCommands(g, {{15, OpChoice, Text(15), Add},
                         {18, OpPlaceKnown, "028", Add},
                         {19, OpPlaceKnown, "029", Add},
                         {24, OpMessage, Text(24), Last},
                         {100, OpMessage, Text(100), Last}});
      // Choice 15 must begin with "100", the same prefix test as for n + 5.
      EXPECT_EQ(Text(15).rfind("100", 0), 0u) << Text(15);
      EXPECT_EQ(MessageLines(g, 14), 3);
      EXPECT_EQ(MessageLines(g, 100), 1);
    } else {
      // In the first world index 13 sits just before n = 14 and is a closing three-line message.
      ExpectCommands(g, {{13, OpMessage, Text(13), Last}});
      EXPECT_EQ(MessageLines(g, 13), 3);
    }
    // Checked on both sides, after the world-dependent commands.
    ExpectConditions(g, {{1, CondFlagSet, "98"}, {2, CondFlagSet, "99"}, {20, CondFlagSet, "674"}});
  }
  // The well: nothing usable before flag kWellNoteRead, the first descent with it,
  // straight down once flag kResortWellOpened is set.
  EXPECT_EQ(GetActiveEventAt(g, 14, 21), 0);
  // With only flag 98 given, ActiveWith must report event 17 at (14, 21), the cell where the plain
  // lookup found nothing.
  EXPECT_EQ(ActiveWith(g, 14, 21, {98}), 17);
  // With flag 99, the neighbouring cell (15, 21) must report event 18.
  EXPECT_EQ(ActiveWith(g, 15, 21, {99}), 18);
}

// Enters the inn, map 1231, without and with flag 261. Only one grid value is expected to change
// between the two passes.
TEST_F(ResortTownTest, TheInnOnEachSideOfFlag261) {
  for (const bool gone : {false, true}) {
    EnterWithoutFaults(g, 1231, gone ? std::initializer_list<int>{261} : std::initializer_list<int>{});
    // The grid value at (4, 10, 0) is 11 without 261 and 0 with it. Every other row checked in the
    // loop must be the same on both sides.
    EXPECT_EQ(g.field.EventGrid(4, 10, 0), gone ? 0 : 11);
    ExpectEvents(g, {{1, 17, 31, 0, 1001, 2, 0, 1},
                     {4, 17, 10, 0, 23, 1, 0, 0},
                     {5, 17, 11, 0, 1001, 0, 0, 2},
                     {12, 6, 26, 0, 27, 1002, 0, 9},
                     {13, 29, 23, 0, 33, 1003, 0, 11},
                     {14, 34, 23, 0, 31, 1004, 0, 12},
                     {15, 29, 28, 0, 45, 1805, 0, 14},
                     {60, 2, 22, 0, 1008, 1, 0, 15},
                     {61, 2, 22, 1, 1008, 1, 12, 0}});
    ExpectCommands(g, {{1, OpWarp, "1230 032 026 0 1", Last},
                       {2, OpOpenShop, "001", Last},
                       {6, OpSpecial, "18", Add},
                       {7, OpSetFlag, "0275 1", Add},
                       {8, OpMessage, Text(8), Last},
                       {15, OpSound, "0806", Chain},
                       {16, OpLearnRecipe, "68", Add},
                       {17, OpSetFlag, "0589 1", Add},
                       {18, OpMessage, Text(18), Last}});
    // The inn row holds a single good, 2000, so slot 1 must be empty.
    ExpectShop(g, 1, ShopKindInn, {2000});
    ExpectConditions(g, {{12, CondFlagSet, "589"}});
  }
}

// Walks the well dungeon floor by floor, 1232 to 1234, then checks that maps 1236 to 1239 are
// empty.
TEST_F(ResortTownTest, TheWellDungeonsFloors) {
  EnterWithoutFaults(g, 1232);
  ExpectCommands(g, {{1, OpWarp, "1230 014 022 1 1", Add},
                     {2, OpMusic, "193", Last},
                     {3, OpWarp, "1233 040 004 0 1", Last},
                     {4, OpItem, "0008 1 0", Add},
                     {8, OpItem, "0023 1 0", Add}});
  ExpectEvents(g, {{20, 32, 10, 0, 1002, 1, 0, 4}, {23, 33, 10, 1, 1026, 1, 21, 0}});
  EnterWithoutFaults(g, 1233);
  ExpectCommands(g, {{1, OpWarp, "1232 020 036 0 1", Last},
                     {2, OpWarp, "1234 010 002 0 1", Last},
                     {3, OpItem, "0862 1 0", Add},
                     {7, OpItem, "1211 1 0", Add}});
  EnterWithoutFaults(g, 1234);
  ExpectEvents(g, {{11, 14, 4, 0, 1010, 2, 0, 3}, {20, 6, 4, 0, 1002, 1, 0, 4}});
  // Event 11's passage value is checked apart from its row, as for event 7 in the mansion.
  EXPECT_EQ(g.field.EventTable.EventPassage(11), 2);
  ExpectCommands(g, {{1, OpWarp, "1233 035 046 0 1", Last},
                     {2, OpWarp, "1235 015 002 0 1", Last},
                     {3, OpSound, "0134", Last},
                     {4, OpItem, "0007 1 0", Add},
                     {5, OpSetFlag, "0673 1", Add}});
  // Maps 1236 to 1239 must have a zero first script code and no cells for event 1, and the map id
  // is streamed so a failure names the map.
  for (int16_t id = 1236; id <= 1239; ++id) {
    EnterWithoutFaults(g, id);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
    EXPECT_EQ(CellsOf(g, 1), 0) << id;
  }
}

// Enters the guardian's floor, map 1235, on each side of 218. The battle command is the only
// expectation that differs between the two passes.
TEST_F(ResortTownTest, TheWellsGuardianOnEachSideOfTheSecondWorld) {
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second ? "second world" : "first world");
    EnterWithoutFaults(g, 1235, second ? std::initializer_list<int>{218} : std::initializer_list<int>{});
    ExpectEvents(g, {{1, 15, 1, 0, 1001, 2, 0, 1},
                     {4, 6, 4, 0, 1012, 2, 1, 0},
                     {2, 6, 5, 0, 1001, 2, 0, 2},
                     {3, 6, 5, 1, 1001, 2, 2, 0}});
    // The battle at 18 is "00391" in the first world and "00392" in the second. Flag "0096" is set
    // at 20 and cleared at 24, before "0097" is set at 25.
    ExpectCommands(g, {{1, OpWarp, "1234 010 036 0 1", Last},
                       {2, OpLockInput, "1", Add},
                       {4, OpLeaderOverride, "01", Add},
                       {5, OpFace, "00 3", Add},
                       {10, OpWait, "00005", Add},
                       {12, OpLeaderOverride, "00", Add},
                       {15, OpFace, "00 7", Add},
                       {18, OpBattle, second ? "00392" : "00391", Add},
                       {20, OpSetFlag, "0096 1", Add},
                       {24, OpSetFlag, "0096 0", Add},
                       {25, OpSetFlag, "0097 1", Add},
                       {26, OpHoldMusic, "0", Chain},
                       {41, OpWait, "00100", Chain},
                       {43, OpWait, "00030", Add},
                       {44, OpGrantJob, "99 028", Add},
                       {45, OpLearnRecipe, "01", Add},
                       {46, OpHoldMusic, "1", Add},
                       {47, OpLockInput, "0", Last}});
    // Each pair gives a text index and the line count it must span, checked on both sides.
    for (const auto& [i, lines] : {std::pair{3, 3},
                                   {11, 1},
                                   {13, 3},
                                   {14, 3},
                                   {16, 1},
                                   {17, 1},
                                   {19, 1},
                                   {21, 2},
                                   {22, 3},
                                   {23, 2},
                                   {42, 3}}) {
      EXPECT_EQ(MessageLines(g, i), lines) << i << ": " << Text(i);
    }
    // Text 3 must begin with the "◆" character.
    EXPECT_EQ(Text(3).rfind("◆", 0), 0u);
    ExpectConditions(g, {{1, CondFlagSet, "96"}, {2, CondFlagSet, "97"}});
    // With flag 97 given, the cell (6, 5) must report event 3, the second of the two rows listed
    // there, rather than event 2.
    EXPECT_EQ(ActiveWith(g, 6, 5, {97}), 3);
  }
}

}  // namespace
}  // namespace qrzt
