// The caravan's camp: its border exit on every edge cell, the pots with the
// recipe and the find, the walkers' hints, the eight shop rows, and the ids
// of the bonus range that hold no map.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/event_state.h"
#include "field/event_grid.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// The Game sits behind a pointer that is declared before g, and g is bound after it, as in the
// other fixtures.
class CaravanTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Copies a registered script line so message commands can be compared against what the script
  // stored.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

// On the 30 by 30 map, four edges of 30 cells give 120, less the 4 corners counted twice, which is
// 116; so if event 1 has 116 cells and every border cell holds it, no inner cell can.
TEST_F(CaravanTest, EveryBorderCellAndNoInnerCellLeadsBackToTheWorldMap) {
  Enter(g, 1430);
  EXPECT_EQ(CellsOf(g, 1), 116);
  for (int i = 0; i < 30; ++i) {
    // For each i the loop visits the top, bottom, left and right edges; each corner is therefore
    // checked twice, which is harmless.
    for (const auto& [x, y] : {std::pair{i, 0}, {i, 29}, {0, i}, {29, i}}) {
      EXPECT_EQ(g.field.EventGrid(x, y, 0), 1) << "(" << x << ", " << y << ")";
    }
  }
  // The two opposite corners also have to carry the full exit row with its command 1.
  ExpectEvents(g, {{1, 0, 0, 0, 1001, 2, 0, 1}, {1, 29, 29, 0, 1001, 2, 0, 1}});
  ExpectCommands(g, {{1, OpWarp, "0138 020 067 1 1", Last}});
}

TEST_F(CaravanTest, ThePotsTheRecipeAndTheFind) {
  Enter(g, 1430);
  // Event 5's pots start command 0; the pot at (21,9) holds the recipe under condition 1, and the
  // pot at (21,10) holds the find under condition 25.
  ExpectEvents(g, {{5, 20, 9, 0, 1009, 1, 0, 0},
                   {5, 20, 10, 0, 1009, 1, 0, 0},
                   {6, 21, 9, 0, 1009, 1, 0, 3},
                   {7, 21, 9, 1, 1009, 1, 1, 0},
                   {8, 21, 10, 0, 1009, 1, 0, 7},
                   {9, 21, 10, 1, 1009, 1, 25, 0},
                   {26, 13, 4, 0, 1000, 1, 0, 0},
                   {26, 15, 4, 0, 1000, 1, 0, 0}});
  // Command 9 is not checked; both pot chains end at their Last message.
  ExpectCommands(g, {{3, OpSound, "0806", Chain},
                     {4, OpLearnRecipe, "51", Add},
                     {5, OpSetFlag, "0733 1", Add},
                     {6, OpMessage, Text(6), Last},
                     {7, OpItem, "0008 1 0", Add},
                     {8, OpSetFlag, "1014 1", Add},
                     {10, OpMessage, Text(10), Last}});
  // The flag strings are compared exactly, so the two different paddings, "0733" and " 1014", are
  // both part of what this test expects.
  ExpectConditions(g, {{1, CondFlagSet, "0733"}, {25, CondFlagSet, " 1014"}});
  // Nothing is registered at command 0: the silent pots start nothing.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(0), 0);
  // Once the recipe is taken its pot gives nothing more.
  EXPECT_EQ(ActiveWith(g, 21, 9, {}), 6);
  // Flag 733, set by command 5, brings up event 7 on layer 1, which starts no command.
  EXPECT_EQ(ActiveWith(g, 21, 9, {733}), 7);
}

TEST_F(CaravanTest, TheTalkersAndTheWalkersHints) {
  Enter(g, 1430);
  // Each talker's eighth value is the command its chain begins at, which the commands below check.
  ExpectEvents(g, {{2, 8, 24, 0, 23, 1, 0, 2},
                   {10, 7, 11, 0, 23, 1, 0, 11},
                   {11, 15, 20, 0, 23, 1, 0, 12},
                   {12, 18, 25, 0, 37, 1001, 0, 13},
                   {23, 22, 13, 0, 29, 1002, 0, 23},
                   {24, 2, 10, 0, 23, 1003, 0, 26},
                   {25, 3, 15, 0, 4, 1004, 0, 28}});
  // Chains run with Add until their Last: 13–14, 23–25, 26–27 and 28–31; the others say a single
  // line.
  ExpectCommands(g, {{2, OpMessage, Text(2), Last},
                     {11, OpMessage, Text(11), Last},
                     {12, OpMessage, Text(12), Last},
                     {13, OpPlaceKnown, "012", Add},
                     {14, OpMessage, Text(14), Last},
                     {23, OpMessage, Text(23), Add},
                     {25, OpMessage, Text(25), Last},
                     {26, OpMessage, Text(26), Add},
                     {27, OpMessage, Text(27), Last},
                     {28, OpMessage, Text(28), Add},
                     {31, OpMessage, Text(31), Last}});
  // An empty command 32 marks the end of the talkers' chains.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(32), 0);
}

TEST_F(CaravanTest, TheShopsAndTheInn) {
  Enter(g, 1430);
  // Eight sellers each start a single OpenShop command, and the argument of commands 15 to 22
  // names shops 1 to 8 in order.
  ExpectEvents(g, {{13, 4, 9, 0, 19, 1, 0, 15},
                   {14, 5, 9, 0, 3, 1, 0, 16},
                   {15, 6, 9, 0, 4, 1, 0, 17},
                   {17, 17, 20, 0, 23, 1, 0, 18},
                   {18, 18, 10, 0, 23, 1, 0, 19},
                   {20, 9, 9, 0, 23, 1, 0, 20},
                   {21, 10, 9, 0, 23, 1, 0, 21},
                   {22, 11, 9, 0, 23, 1, 0, 22}});
  ExpectCommands(g, {{15, OpOpenShop, "001", Last},
                     {16, OpOpenShop, "002", Last},
                     {17, OpOpenShop, "003", Last},
                     {18, OpOpenShop, "004", Last},
                     {19, OpOpenShop, "005", Last},
                     {20, OpOpenShop, "006", Last},
                     {21, OpOpenShop, "007", Last},
                     {22, OpOpenShop, "008", Last}});
  // Shops 1–3 sell magic, shop 4 is the inn with a single entry, shop 5 sells accessories, shops 6
  // and 7 sell weapons and shop 8 sells armour.
  ExpectShop(g, 1, ShopKindMagic, {910, 911, 912, 913, 914, 915});
  ExpectShop(g, 2, ShopKindMagic, {928, 929, 930, 931, 932, 933});
  ExpectShop(g, 3, ShopKindMagic, {946, 947, 948, 949, 950, 951});
  ExpectShop(g, 4, ShopKindInn, {500});
  ExpectShop(g, 5, ShopKindAccessories, {805, 817, 818, 819, 837, 850, 855, 856});
  ExpectShop(g, 6, ShopKindWeapons, {107, 143, 177, 196, 210, 261});
  ExpectShop(g, 7, ShopKindWeapons, {223, 244, 281, 298, 312});
  ExpectShop(g, 8, ShopKindArmour, {426, 585, 707, 458, 476, 477, 556, 572});
}

// The ids of the bonus range without a map leave the loader's erased tables.
TEST_F(CaravanTest, TheIdsWithoutAMapRegisterNothing) {
  // For each of these ids, command 1, event 1's sprite and event 1's cells must all stay empty
  // after Enter.
  for (const int16_t id : {1431, 1444, 1449}) {
    SCOPED_TRACE(id);
    Enter(g, id);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0);
    EXPECT_EQ(g.field.EventTable.EventSprite(1), 0);
    EXPECT_EQ(CellsOf(g, 1), 0);
  }
}

}  // namespace
}  // namespace qrzt
