// The cellar under the mansion: the entrance hall's stairs and door by flags
// 18 and 17, the chests of the rooms, and the landing's stairs to the pet's
// room before and after the rescue.
#include <gtest/gtest.h>

#include <memory>

#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Fixture with one fresh heap-allocated Game per test; g is bound after game_ by declaration
// order.
class MansionCellarTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

// Condition 1 tests flag 17 and condition 3 tests flag 18. With flag 18, event 99 makes the south
// stairs warp to map 524 instead of 523. Command 9 sets flag 17, which raises the layer-2 event 3
// on (15, 9) and (15, 10); its command 12 leads to map 534. The glint's commands 13 and 14 play a
// sound and set flag 2.
TEST_F(MansionCellarTest, TheEntranceHallsStairsAndTheDoorThatOpensAfterTheRescue) {
  Enter(g, 525);
  ExpectConditions(g, {{1, CondFlagSet, "0017"}, {3, CondFlagSet, "0018"}});
  ExpectEvents(g, {{1, 9, 18, 0, 1001, 2, 0, 1},
                   {99, 9, 18, 1, 1001, 2, 3, 3},
                   {2, 9, 4, 0, 1001, 2, 0, 5},
                   {4, 15, 10, 0, 1052, 1, 0, 7},
                   {5, 15, 9, 0, 1027, 1, 0, 0},
                   {6, 15, 10, 1, 1052, 1, 3, 8},
                   {3, 15, 9, 2, 1001, 2, 1, 11},
                   {3, 15, 10, 2, 1001, 2, 1, 11},
                   {7, 9, 10, 0, 1010, 2, 0, 13}});
  EXPECT_EQ(g.field.EventTable.EventPassage(7), 2);
  ExpectCommands(g, {{1, OpMusic, "141", Chain},
                     {2, OpWarp, "0523 024 005 2 1", Last},
                     {3, OpMusic, "159", Chain},
                     {4, OpWarp, "0524 024 005 2 1", Last},
                     {6, OpWarp, "0526 013 027 8 1", Last},
                     {8, OpSound, "0806", Add},
                     {9, OpSetFlag, "0017 1", Add},
                     {12, OpWarp, "0534 011 015 8 1", Last},
                     {13, OpSound, "0134", Add},
                     {14, OpSetFlag, "0002 1", Last}});
}

TEST_F(MansionCellarTest, TheRoomsChestsAndWays) {
  Enter(g, 526);
  // The flag text is matched as written: space-padded here and zero-padded on map 527.
  ExpectConditions(g, {{1, CondFlagSet, " 710"}, {2, CondFlagSet, " 711"}});
  ExpectEvents(g, {{3, 3, 9, 0, 1002, 1, 0, 3},
                   {4, 3, 9, 1, 1026, 1, 1, 0},
                   {5, 27, 27, 0, 1002, 1, 0, 7},
                   {6, 27, 27, 1, 1026, 1, 2, 0}});
  ExpectCommands(g, {{1, OpWarp, "0525 009 005 2 1", Last},
                     {3, OpItem, "0802 1 0", Add},
                     {7, OpItem, "0008 1 0", Add},
                     {10, OpMessage, g.events.ScriptText[10], Last}});
  Enter(g, 527);
  ExpectConditions(g, {{1, CondFlagSet, "0712"}});
  ExpectEvents(g, {{4, 12, 28, 0, 1002, 1, 0, 4}, {5, 12, 28, 1, 1026, 1, 1, 0}});
  // Map 527's chest pays gold rather than an item, and its message names the same 800 gold.
  ExpectCommands(g, {{3, OpWarp, "0529 009 005 2 1", Last},
                     {4, OpGold, "0 00000800", Add},
                     {5, OpSetFlag, "0712 1", Add},
                     {6, OpSound, "0806", Add},
                     {7, OpMessage, "「800Ｇ」を手に入れた", Last}});
  Enter(g, 528);
  ExpectConditions(g, {{1, CondFlagSet, " 713"}, {2, CondFlagSet, " 714"}});
  ExpectCommands(g, {{2, OpItem, "0171 1 0", Add}, {6, OpItem, "0022 1 0", Add}});
  Enter(g, 529);
  ExpectCommands(g, {{1, OpWarp, "0527 003 025 0 1", Last}, {3, OpWarp, "0531 010 005 2 1", Last}});
  Enter(g, 530);
  ExpectEvents(g, {{2, 10, 10, 1, 1010, 2, 0, 2}});
  ExpectCommands(g, {{2, OpSound, "0134", Last}});
  Enter(g, 531);
  ExpectConditions(g, {{1, CondFlagSet, "0018"}});
  ExpectEvents(g, {{2, 10, 17, 0, 1001, 2, 0, 2}, {3, 10, 17, 1, 1001, 2, 1, 3}});
  ExpectCommands(g, {{2, OpWarp, "0532 009 004 2 1", Last}, {3, OpWarp, "0533 009 004 2 1", Last}});
}

// The map is not entered first: a cell and a shop row are filled by hand. Running area 536's
// script must then clear the cell and leave shop row 9 as it was.
TEST_F(MansionCellarTest, TheProcedureErasesAllButTheShopRows) {
  g.field.EventGrid(3, 3, 0) = 497;
  g.events.ShopTable.ShopKind(9) = 3;
  RunAreaScript(g, 536);
  EXPECT_EQ(g.field.EventGrid(3, 3, 0), 0);
  EXPECT_EQ(g.events.ShopTable.ShopKind(9), 3);
}

}  // namespace
}  // namespace qrzt

namespace qrzt {
namespace {

using namespace map_rows;

// A second fixture with the same shape groups the rooms behind the cellar.
class CellarGateTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

// The rescue scene on map 532 fights battle 23 and sets flag 18 at 34. That flag switches map
// 531's stairs to map 533 and map 525's stairs to map 524. Map 533 then has neither the figure's
// events 2 and 3 nor script 2.
TEST_F(CellarGateTest, ThePetsRoomHasItsRescueOnlyBeforeIt) {
  Enter(g, 532);
  ExpectEvents(g, {{1, 9, 3, 0, 1001, 2, 0, 1}, {2, 9, 9, 0, 24, 1901, 0, 0}, {3, 9, 6, 0, 1001, 2, 0, 2}});
  ExpectCommands(g, {{1, OpWarp, "0531 010 016 8 1", Last},
                     {6, OpMessage, g.events.ScriptText[6], Chain},
                     {7, OpWalkerStep, "4 01 0 0 01 08 1", Add},
                     {10, OpWalkerStep, "3 01 0 0 01 08 1", Add},
                     {23, OpFace, "00 6", Chain},
                     {28, OpWait, "00013", Add},
                     {31, OpMessage, g.events.ScriptText[31], Chain},
                     {33, OpBattle, "00023", Add},
                     {34, OpSetFlag, "0018 1", Add},
                     {46, OpSound, "0806", Add},
                     {50, OpWarp, "0524 015 010 8 1", Add},
                     {52, OpLockInput, "0", Add},
                     {53, OpMusic, "159", Last}});
  Enter(g, 533);
  EXPECT_EQ(CellsOf(g, 2) + CellsOf(g, 3), 0);
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(2), 0);
}

// Without flag 218, event 6's script is the single warp to map 535. With flag 218, commands 3 and
// 4 play music and warp to world map 881.
TEST_F(CellarGateTest, TheGateCarriesBetweenItsRoomsOrAwayByWorld) {
  Enter(g, 534);
  ExpectEvents(g, {{2, 10, 10, 0, 1013, 2, 0, 0}, {6, 11, 11, 0, 1039, 2, 0, 2}, {10, 12, 12, 0, 1065, 2, 0, 0}});
  EXPECT_EQ(g.field.EventTable.EventPassage(9), 2);
  ExpectCommands(g, {{2, OpWarp, "0535 009 011 2 1", Last}});
  Enter(g, 534, {218});
  ExpectCommands(g, {{3, OpMusic, "190", Chain}, {4, OpWarp, "0881 015 027 2 1", Last}});
  Enter(g, 536);
  // Map 536 marks place 4 as visited before either warp runs.
  ExpectCommands(g, {{1, OpPlaceVisited, "004", Add},
                     {2, OpWarp, "0112 066 059 2 1", Last},
                     {3, OpWarp, "0535 009 014 8 1", Last}});
}

// Without flags, the scene (events 9, commands 4 to 38) sets flag 28 at 37. Condition 1 tests flag
// 28, so event 22 then covers the trigger.
TEST_F(CellarGateTest, TheSecondGateRoomsThreeVersions) {
  Enter(g, 535);
  ExpectConditions(g, {{1, CondFlagSet, "0028"}, {2, CondFlagSet, "0230"}});
  ExpectEvents(g, {{9, 9, 11, 0, 1064, 2, 0, 4},
                   {22, 9, 11, 1, 1064, 2, 1, 0},
                   {23, 9, 11, 2, 1064, 2, 2, 0},
                   {20, 9, 13, 0, 5, 1952, 0, 0},
                   {21, 9, 13, 1, 1001, 2, 1, 0},
                   {6, 9, 10, 0, 1039, 2, 0, 2}});
  ExpectCommands(g, {{2, OpWarp, "0534 011 012 2 1", Last},
                     {5, OpMusic, "038", Chain},
                     {9, OpWalkerStep, "4 01 0 0 02 01 1", Add},
                     {14, OpFace, "02 1", Add},
                     {19, OpWalkerStep, "1 01 0 0 02 01 1", Add},
                     {27, OpFace, "02 2", Add},
                     {32, OpLeaderOverride, "00", Add},
                     {37, OpSetFlag, "0028 1", Add},
                     {38, OpLockInput, "0", Last}});

  Enter(g, 535, {218, 497, 499});  // two of the three: the talk
  ExpectEvents(g, {{9, 9, 11, 0, 1064, 2, 0, 4}, {22, 9, 11, 1, 1064, 2, 2, 0}});
  // In the talk version, event 22 moves to condition 2 (flag 230), which command 11 sets. Command
  // 3 warps to map 791.
  ExpectCommands(
      g, {{3, OpWarp, "0791 011 012 2 1", Last}, {11, OpSetFlag, "0230 1", Add}, {12, OpLockInput, "0", Last}});

  // Adding flag 990 builds the third version. Conditions 10 and 11 test flags 2015 and 2016, and
  // the scene clears them at commands 12, 80 and 102 before leaving for map 1409 at 103.
  Enter(g, 535, {218, 497, 499, 990});
  ExpectConditions(g, {{10, CondFlagSet, "2015"}, {11, CondFlagSet, "2016"}, {1, CondFlagSet, "0028"}});
  ExpectEvents(g, {{6, 9, 10, 0, 1039, 2, 0, 4},
                   {9, 9, 11, 0, 1064, 2, 0, 0},
                   {22, 8, 9, 1, 1001, 2, 10, 0},
                   {30, 10, 11, 1, 1001, 2, 10, 0},
                   {33, 9, 13, 0, 1001, 1901, 0, 0},
                   {34, 9, 13, 1, 47, 1901, 11, 0}});
  ExpectCommands(g, {{11, OpMusic, "112", Add},
                     {12, OpSetFlag, "2016 0", Add},
                     {13, OpWait, "0005 1", Add},
                     {31, OpWait, "0005 1", Add},
                     {35, OpLeaderOverride, "03", Add},
                     {43, OpFace, "01 1", Add},
                     {52, OpLeaderOverride, "04", Add},
                     {55, OpHideLeader, "0", Add},
                     {74, OpWait, "00003", Add},
                     {77, OpSound, "0188", Add},
                     {80, OpSetFlag, "2015 0", Add},
                     {99, OpWait, "00002", Add},
                     {102, OpSetFlag, "2016 0", Add},
                     {103, OpWarp, "1409 012 005 0 2", Last}});
}

}  // namespace
}  // namespace qrzt
