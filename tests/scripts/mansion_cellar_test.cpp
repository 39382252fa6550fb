// The cellar under the mansion: the entrance hall's stairs and door by flags
// 18 and 17, the chests of the rooms, and the landing's stairs to the pet's
// room before and after the rescue.
#include <gtest/gtest.h>

#include <memory>

#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class MansionCellarTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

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
  ExpectConditions(g, {{1, CondFlagSet, " 710"}, {2, CondFlagSet, " 711"}});
  ExpectEvents(g, {{3, 3, 9, 0, 1002, 1, 0, 3}, {4, 3, 9, 1, 1026, 1, 1, 0}, {5, 27, 27, 0, 1002, 1, 0, 7},
                   {6, 27, 27, 1, 1026, 1, 2, 0}});
  ExpectCommands(g, {{1, OpWarp, "0525 009 005 2 1", Last}, {3, OpItem, "0802 1 0", Add}, {7, OpItem, "0008 1 0", Add},
                     {10, OpMessage, g.events.ScriptText[10], Last}});
  Enter(g, 527);
  ExpectConditions(g, {{1, CondFlagSet, "0712"}});
  ExpectEvents(g, {{4, 12, 28, 0, 1002, 1, 0, 4}, {5, 12, 28, 1, 1026, 1, 1, 0}});
  ExpectCommands(g, {{3, OpWarp, "0529 009 005 2 1", Last}, {4, OpGold, "0 00000800", Add},
                     {5, OpSetFlag, "0712 1", Add}, {6, OpSound, "0806", Add}, {7, OpMessage, "「800Ｇ」を手に入れた", Last}});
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

TEST_F(MansionCellarTest, TheProcedureErasesAllButTheShopRows) {
  g.field.EventGrid(3, 3, 0) = 497;
  g.events.ShopTable.ShopKind(9) = 3;
  RunAreaScript(g, 536);
  EXPECT_EQ(g.field.EventGrid(3, 3, 0), 0);
  EXPECT_EQ(g.events.ShopTable.ShopKind(9), 3);
}

}  // namespace
}  // namespace qrzt
