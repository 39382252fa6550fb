// The riverside house: the plot's border and its well in both versions, the
// main room's recipe spot, the second room's resident and finds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Checks the riverside house's three maps, 612 to 614, by entering each into a fresh Game and
// comparing its event rows, script commands and conditions with fixed expectations. The plot test
// also reads the item database to confirm the well's message names the item it gives. It then sets
// a learned spell directly to see which of the well's two rows a tile shows. The rooms test checks
// which row takes over a recipe spot once that spot's flag is set.
class RiversideHouseTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // Returns a reference into the game's script texts, so it stays tied to g.
  const std::string& Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

TEST_F(RiversideHouseTest, ThePlotsBorderAndWell) {
  Enter(g, 612);
  ExpectEvents(g, {{1, 1, 1, 0, 1001, 2, 0, 1},
                   {1, 17, 9, 0, 1001, 2, 0, 1},
                   {1, 9, 17, 0, 1001, 2, 0, 1},
                   {2, 9, 9, 0, 1001, 2, 0, 2},
                   {10, 5, 13, 0, 1000, 0, 0, 3},
                   {10, 6, 13, 0, 1000, 0, 0, 3},
                   {11, 5, 13, 1, 1000, 0, 1, 9},
                   {11, 6, 13, 1, 1000, 0, 1, 9}});
  // The border event 1 spreads over 64 tiles, of which only three are checked by position; the
  // corner and inner tiles below carry none.
  EXPECT_EQ(CellsOf(g, 1), 64);
  ExpectEmpty(g, {{0, 0, 0}, {18, 18, 0}, {2, 2, 0}});
  // The well's first talk runs from command 3 to 8 and gives item 906 at 6. The answer it gives
  // afterwards is the single message 9.
  ExpectCommands(g, {{1, OpWarp, "0109 035 034 1 1", Last},
                     {2, OpWarp, "0613 007 015 0 1", Last},
                     {3, OpMessage, Text(3), Add},
                     {5, OpMessage, Text(5), Add},
                     {6, OpItem, "0906 1 0", Add},
                     {7, OpSound, "0806", Add},
                     {8, OpMessage, Text(8), Last},
                     {9, OpMessage, Text(9), Last}});
  ExpectConditions(g, {{1, CondSpellLearned, "005"}});
  // Message 8 must contain the name of item 906, the item command 6 gives; the text is printed if
  // it does not.
  EXPECT_NE(Text(8).find(g.db.ItemTexts.MessageNameOr0(906)), std::string::npos) << Text(8);
  // Once spell 5 is known, wherever it was learned, the well only answers.
  EXPECT_EQ(GetActiveEventAt(g, 5, 13), 10);
  g.party.LearnedSpells[5] = 1;
  // Both well tiles carry the same pair of rows, so after the spell is set, either tile shows
  // event 11.
  EXPECT_EQ(GetActiveEventAt(g, 6, 13), 11);
}

TEST_F(RiversideHouseTest, TheTwoRooms) {
  Enter(g, 613);
  ExpectEvents(g, {{1, 7, 16, 0, 1001, 2, 0, 1},
                   {2, 14, 9, 0, 1001, 2, 0, 2},
                   {21, 6, 10, 0, 28, 1906, 0, 3},
                   {60, 4, 7, 0, 1000, 1, 0, 4},
                   {61, 4, 7, 1, 1001, 2, 12, 0}});
  ExpectCommands(g, {{1, OpWarp, "0612 009 010 0 1", Last},
                     {2, OpWarp, "0614 011 016 0 1", Last},
                     {3, OpMessage, Text(3), Last},
                     {4, OpSound, "0806", Chain},
                     {5, OpLearnRecipe, "36", Add},
                     {6, OpSetFlag, "0402 1", Add},
                     {7, OpMessage, Text(7), Last}});
  ExpectConditions(g, {{12, CondFlagSet, "0402"}});
  // Command 6 sets flag 402 after recipe 36, and that flag alone makes event 61 win at 4,7.
  EXPECT_EQ(ActiveWith(g, 4, 7, {402}), 61);

  Enter(g, 614);
  ExpectEvents(g, {{1, 11, 17, 0, 1001, 2, 0, 1},
                   {11, 3, 10, 0, 25, 1206, 0, 2},
                   {20, 4, 7, 0, 1000, 1, 0, 3},
                   {21, 4, 7, 1, 1001, 1, 20, 0},
                   {22, 2, 5, 0, 1002, 1, 0, 7},
                   {23, 2, 5, 1, 1026, 1, 22, 0}});
  ExpectCommands(g, {{1, OpWarp, "0613 014 010 0 1", Last},
                     {2, OpMessage, Text(2), Last},
                     {3, OpItem, "1536 1 0", Add},
                     {4, OpSetFlag, "0569 1", Add},
                     {7, OpItem, "1118 1 0", Add},
                     {8, OpSetFlag, "0495 1", Add},
                     {10, OpMessage, Text(10), Last}});
  // Here the conditions are numbered 20 and 22, matching the first event on each tile. They key on
  // flags 569 and 495, which commands 4 and 8 set after items 1536 and 1118.
  ExpectConditions(g, {{20, CondFlagSet, "569"}, {22, CondFlagSet, "495"}});
}

}  // namespace
}  // namespace qrzt
