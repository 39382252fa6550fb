// The houses (694, 695) and the library (697) of the military kingdom's
// town: residents of both worlds, the chest, the hidden find and recipes,
// the memo and the renamer, whose commands keep the indices after him
// whether or not he is placed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/story_flags.h"
#include "map_rows.h"
#include "scripts/proper_names.h"

namespace qrzt {
namespace {

using namespace map_rows;

class KingdomHousesTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // A hidden recipe: the find's four commands from c and its cover.
  void ExpectHiddenRecipe(int e, int x, int y, int recipe, int flag, int c, int condition) {
    SCOPED_TRACE("recipe " + std::to_string(recipe));
    // The find is a layer-0 row with sprite 1000 that runs from c; its cover e + 1 sits on layer 1
    // under the given condition.
    ExpectEvents(g, {{e, x, y, 0, 1000, 1, 0, c}, {e + 1, x, y, 1, 1001, 2, condition, 0}});
    ExpectCommands(g, {{c, OpSound, "0806", Chain},
                       {c + 1, OpLearnRecipe, std::to_string(recipe), Add},
                       {c + 2, OpSetFlag, std::to_string(10000 + flag).substr(1) + " 1", Add},
                       {c + 3, OpMessage, g.events.ScriptText[static_cast<size_t>(c + 3)], Last}});
    ExpectConditions(g, {{condition, CondFlagSet, " " + std::to_string(flag)}});
  }
};

TEST_F(KingdomHousesTest, TheHouseOfThreeResidentsItsFloorMarksAndItsChest) {
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed);
    // Both branches are spelled std::initializer_list<int> so the conditional has one type,
    // because a bare braced list cannot be an operand of ?:.
    Enter(g, 694, changed ? std::initializer_list<int>{flags::kSecondWorld} : std::initializer_list<int>{});
    ExpectEvents(g, {{1, 9, 20, 0, 1001, 2, 0, 1},
                     {3, 12, 13, 0, 28, 1901, 0, 2},
                     {4, 14, 13, 0, 35, 1902, 0, 5},
                     {5, 27, 8, 0, 33, 1903, 0, 8},
                     {6, 22, 10, 0, 1051, 2, 0, 0},
                     {6, 22, 28, 0, 1051, 2, 0, 0},
                     {6, 30, 28, 0, 1051, 2, 0, 0},
                     {6, 18, 9, 0, 1051, 2, 0, 0},
                     {6, 25, 9, 0, 1051, 2, 0, 0},
                     {26, 27, 26, 0, 1002, 1, 0, 9},
                     {27, 27, 26, 1, 1026, 1, 1, 0}});
    // Event 6, the floor marks with sprite 1051, fills many cells; the rows above list only five
    // of them.
    EXPECT_EQ(g.field.EventTable.EventPassage(6), 2);
    ExpectCommands(g, {{1, OpWarp, "0690 034 042 0 1", Last},
                       {4, OpMessage, g.events.ScriptText[4], Last},
                       {8, OpMessage, g.events.ScriptText[8], Last},
                       {9, OpItem, "0800 1 0", Add},
                       {10, OpSetFlag, "0837 1", Add},
                       {11, OpSound, "0806", Add},
                       {12, OpMessage, g.events.ScriptText[12], Last}});
    ExpectConditions(g, {{1, CondFlagSet, " 837"}});
    EXPECT_EQ(CellsOf(g, 6), 19 + 9 + 8 - 1);  // (22, 28) is shared by the column and the row
  }
  // The open chest is found once its flag is set.
  EXPECT_EQ(ActiveWith(g, 27, 26, {}), 26);
  // Command 10 sets flag 837, which condition 1 tests, so the cover, event 27, takes the chest's
  // cell.
  EXPECT_EQ(ActiveWith(g, 27, 26, {837}), 27);
}

TEST_F(KingdomHousesTest, TheGirlsThreeSecondWorldLinesMoveTheRecipeAndTheFind) {
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed);
    Enter(g, 695, changed ? std::initializer_list<int>{flags::kSecondWorld} : std::initializer_list<int>{});
    // In the second world the girl's script runs 10..12 instead of 10 alone. This moves the recipe
    // (four commands) and the find after her two commands later: 11 becomes 13 and 15 becomes 17.
    const int recipe = changed ? 13 : 11;
    const int find = changed ? 17 : 15;
    ExpectEvents(g, {{1, 8, 15, 0, 1001, 2, 0, 1},
                     {3, 7, 11, 0, 33, 1103, 0, 2},
                     {4, 11, 12, 0, 31, 1101, 0, 6},
                     {5, 13, 7, 0, 26, 1102, 0, 10},
                     {20, 7, 8, 0, 1000, 1, 0, find},
                     {21, 7, 8, 1, 1001, 1, 21, 0}});
    ExpectCommands(g, {{1, OpWarp, "0690 020 046 0 1", Last},
                       {9, OpMessage, g.events.ScriptText[9], Last},
                       {find, OpItem, "0003 1 0", Add},
                       {find + 1, OpSetFlag, "0573 1", Add},
                       {find + 3, OpMessage, g.events.ScriptText[static_cast<size_t>(find + 3)], Last}});
    ExpectHiddenRecipe(60, 4, 8, 42, 572, recipe, 12);
    ExpectConditions(g, {{21, CondFlagSet, " 573"}});
    if (changed) {
      ExpectSpeakers(g, {{10, names::kHouseGirl}});
      // Her script ending here is what shifts everything after it by two.
      EXPECT_EQ(g.events.ScriptTable.ScriptNext(12), 0);
    } else {
      EXPECT_EQ(g.events.ScriptTable.ScriptNext(10), 0);
    }
  }
}

TEST_F(KingdomHousesTest, TheLibraryInBothWorlds) {
  Enter(g, 697);
  ExpectEvents(g, {{1, 21, 12, 0, 1001, 2, 0, 1},
                   {2, 9, 32, 0, 1001, 2, 0, 2},
                   {5, 10, 11, 0, 4, 1201, 0, 3},
                   {6, 6, 24, 0, 4, 1203, 0, 6},
                   {7, 14, 19, 0, 3, 1204, 0, 8},
                   {8, 16, 9, 0, 4, 7, 0, 10},
                   {9, 10, 17, 0, 1000, 1, 0, 15},
                   {11, 14, 25, 0, 82, 1, 0, 19}});
  ExpectCommands(g, {{1, OpWarp, "0696 005 020 0 1", Last},
                     {2, OpWarp, "0690 002 032 0 1", Last},
                     {5, OpMessage, g.events.ScriptText[5], Last},
                     {9, OpMessage, g.events.ScriptText[9], Last},
                     {14, OpMessage, g.events.ScriptText[14], Last},
                     {15, OpSetFlag, "0098 1", Add},
                     {18, OpMessage, g.events.ScriptText[18], Last},
                     {21, OpSpecial, "18", Add},
                     {22, OpSetFlag, "0272 1", Add},
                     {23, OpMessage, g.events.ScriptText[23], Last}});
  ExpectSpeakers(g, {{19, names::kRenamer}, {23, names::kRenamer}});
  ExpectHiddenRecipe(60, 12, 8, 69, 1035, 24, 12);
  ExpectHiddenRecipe(62, 9, 27, 79, 1036, 28, 13);

  Enter(g, 697, {flags::kSecondWorld});
  // In the second world events 6, 7, 9 and 11 start at 5, 7, 12 and 16 instead of 6, 8, 15 and 19.
  // So the renamer's special command is at 18 and the recipes at 21 and 25, three earlier than in
  // the first world.
  ExpectEvents(g, {{5, 10, 11, 0, 4, 1201, 0, 3},
                   {6, 6, 24, 0, 4, 1203, 0, 5},
                   {7, 14, 19, 0, 3, 1204, 0, 7},
                   {8, 16, 9, 0, 4, 7, 0, 10},
                   {9, 10, 17, 0, 1000, 1, 0, 12},
                   {11, 14, 25, 0, 82, 1, 0, 16}});
  ExpectCommands(g, {{4, OpMessage, g.events.ScriptText[4], Last},
                     {8, OpPlaceKnown, "046", Add},
                     {9, OpMessage, g.events.ScriptText[9], Last},
                     {11, OpMessage, g.events.ScriptText[11], Last},
                     {12, OpSetFlag, "0098 1", Add},
                     {18, OpSpecial, "18", Add}});
  ExpectHiddenRecipe(60, 12, 8, 69, 1035, 21, 12);
  ExpectHiddenRecipe(62, 9, 27, 79, 1036, 25, 13);
}

TEST_F(KingdomHousesTest, OnceTheRenamerHasLeftHisTileIsEmptyButTheRecipesKeepTheirCommands) {
  // With the renamer gone his cell is empty. Command 21 and the recipes at 24 and 28 still keep
  // the first world's indices, so his commands are still written.
  Enter(g, 697, {flags::kRenamerGone});
  ExpectEmpty(g, {{14, 25, 0}});
  ExpectCommands(g, {{21, OpSpecial, "18", Add}});
  ExpectHiddenRecipe(60, 12, 8, 69, 1035, 24, 12);
  ExpectHiddenRecipe(62, 9, 27, 79, 1036, 28, 13);
}

}  // namespace
}  // namespace qrzt
