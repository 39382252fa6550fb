// The researcher's town and its buildings: doors, edge and mansion door, the
// two worlds' townspeople, the young man's three states and his gift to a
// master of job 8, the renaming service, the sea objects, the hidden recipe,
// every shop row and the house with the hidden chest.
#include <gtest/gtest.h>

#include <memory>

#include "events/event_state.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Checks the researcher's town, map 537, and its buildings, maps 538 to 541. Each test calls Enter
// with an optional flag list, sometimes after setting job levels on g.party, and then compares
// events, conditions, cell counts, commands and shop rows. JobLevels values written before an
// Enter decide which rows are expected after it, so each level change comes just before the Enter
// it is meant for. ExpectShop is a fixture helper that reads g.events.ShopTable for the most
// recently entered map.
class ResearcherTownTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // Compares a shop row's kind and its goods slot by slot, in the listed order, then checks that
  // the slot after the last listed good is empty, unless the list already fills eight slots.
  void ExpectShop(int row, int16_t kind, std::initializer_list<int16_t> goods) {
    // Every failure inside this helper is tagged with the row number, so a failure in one of
    // several calls shows which row it came from.
    SCOPED_TRACE("shop row " + std::to_string(row));
    EXPECT_EQ(g.events.ShopTable.ShopKind(row), kind);
    int k = 0;
    // k is the slot index being compared, so when the loop ends it equals the number of goods
    // listed.
    for (const int16_t item : goods) EXPECT_EQ(g.events.ShopTable.ShopGoods(row, k++), item);
    // Row 1 of map 538 lists five goods, so k ends at 5 and slot 5 must be 0. Map 540's
    // second-world row 3 lists eight goods, so k ends at 8 and no slot is read past the end.
    if (k < 8) {
      EXPECT_EQ(g.events.ShopTable.ShopGoods(row, k), 0);
    }
  }
};

// First-world town with no master in the party: the doors, the ring of edge cells, the townspeople
// and the young man's recipe gift.
TEST_F(ResearcherTownTest, TheTownInTheFirstWorldWithoutAMaster) {
  Enter(g, 537);
  ExpectConditions(
      g,
      {{12, CondFlagSet, "0595"}, {15, CondFlagSet, "078"}, {31, CondFlagSet, "237"}, {32, CondFlagSet, "238"}});
  ExpectEvents(
      g, {{1, 39, 0, 0, 1001, 2, 0, 1},     {1, 0, 39, 0, 1001, 2, 0, 1},     {1, 39, 17, 0, 1001, 2, 0, 1},
          {2, 18, 29, 0, 1001, 2, 0, 2},    {5, 17, 18, 0, 1001, 2, 0, 5},    {6, 24, 8, 0, 1001, 2, 0, 6},
          {7, 27, 35, 0, 29, 2, 0, 8},      {8, 21, 23, 0, 26, 1001, 0, 10},  {9, 32, 35, 0, 33, 1003, 0, 12},
          {10, 27, 22, 0, 28, 1005, 0, 14}, {11, 9, 23, 0, 27, 1004, 0, 16},  {12, 9, 23, 1, 27, 1004, 15, 17},
          {15, 36, 27, 0, 2, 1906, 0, 18},  {16, 36, 27, 1, 2, 1906, 31, 22}, {17, 36, 27, 2, 2, 1006, 32, 23},
          {19, 17, 10, 0, 82, 1007, 0, 26}, {20, 4, 28, 0, 1034, 1000, 0, 0}, {20, 33, 8, 0, 1034, 1000, 0, 0},
          {21, 15, 37, 0, 1000, 1, 0, 31},  {22, 15, 37, 1, 1001, 2, 12, 0}});
  EXPECT_EQ(CellsOf(g, 1), 156);  // the whole ring; the field's own event takes (0, 0) later
  // Event 20 has two listed rows but must cover 18 cells.
  EXPECT_EQ(CellsOf(g, 20), 18);
  ExpectCommands(g, {{1, OpWarp, "0112 087 073 2 1", Last},
                     {3, OpWarp, "0540 004 017 0 1", Last},
                     {4, OpWarp, "0541 010 023 0 1", Last},
                     {6, OpWarp, "0542 010 016 0 1", Add},
                     {7, OpMusic, "034", Last},
                     {9, OpMessage, g.events.ScriptText[9], Last},
                     {11, OpMessage, g.events.ScriptText[11], Last},
                     {16, OpMessage, g.events.ScriptText[16], Last},
                     {17, OpMessage, g.events.ScriptText[17], Last},
                     {20, OpSetFlag, "0237 1", Add},
                     {21, OpMessage, g.events.ScriptText[21], Last},
                     {22, OpMessage, g.events.ScriptText[22], Last},
                     {25, OpMessage, g.events.ScriptText[25], Last},
                     {28, OpSpecial, "18", Add},
                     {29, OpSetFlag, "0267 1", Add},
                     {30, OpMessage, g.events.ScriptText[30], Last},
                     {31, OpSound, "0806", Chain},
                     {32, OpLearnRecipe, "26", Add},
                     {33, OpSetFlag, "0595 1", Add},
                     {34, OpMessage, g.events.ScriptText[34], Last}});
}

// Runs three setups on one Game, each with its own job levels and flags: a master in slot 3 in the
// second world, level 7 in the second world, then a master in slot 0 in the first world.
TEST_F(ResearcherTownTest, TheSecondWorldAMasterTheCalmSeaAndTheRenamerGone) {
  // A master of job 8 in the last member slot is enough for the gift.
  g.party.JobLevels(3, 8) = 8;
  // Flag 78 is passed here, and condition 15 in the first test reads "078".
  Enter(g, 537, {flags::kSecondWorld, 78, 261});
  // With these flags, condition 15's kind must be 0.
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(15), 0);
  // Events 12, 19 and 20 must occupy no cells with these flags and this party.
  EXPECT_EQ(CellsOf(g, 12), 0);
  EXPECT_EQ(CellsOf(g, 19), 0);
  EXPECT_EQ(CellsOf(g, 20), 0);
  // The last values shift from the first-world test: row 9 ends in 11 here against 12 there, row
  // 10 in 13 against 14, and row 17 in 27 against 23.
  ExpectEvents(g, {{8, 21, 23, 0, 26, 1001, 0, 10},
                   {9, 32, 35, 0, 33, 1003, 0, 11},
                   {10, 27, 22, 0, 28, 1005, 0, 13},
                   {11, 9, 23, 0, 27, 1004, 0, 15},
                   {15, 36, 27, 0, 2, 1906, 0, 16},
                   {16, 36, 27, 1, 2, 1906, 31, 20},
                   {17, 36, 27, 2, 2, 1006, 32, 27},
                   {21, 15, 37, 0, 1000, 1, 0, 35}});
  // Commands 22 to 26 give the gift: a message, a sound, recipe "88", flag "0238" and a closing
  // message. This is the same pattern as the first world's 31 to 34 with recipe "26".
  ExpectCommands(g, {{10, OpMessage, g.events.ScriptText[10], Last},
                     {15, OpMessage, g.events.ScriptText[15], Last},
                     {22, OpMessage, g.events.ScriptText[22], Add},
                     {23, OpSound, "0806", Chain},
                     {24, OpLearnRecipe, "88", Add},
                     {25, OpSetFlag, "0238 1", Add},
                     {26, OpMessage, g.events.ScriptText[26], Last},
                     {32, OpSpecial, "18", Add},
                     {34, OpMessage, g.events.ScriptText[34], Last}});

  // Level 7 is no master: the plain line, and the first commands as without one.
  g.party.JobLevels(3, 8) = 7;
  // Only the second-world flag is passed this time, and slot 3's level is 7.
  Enter(g, 537, {flags::kSecondWorld});
  ExpectEvents(
      g, {{17, 36, 27, 2, 2, 1006, 32, 21}, {19, 17, 10, 0, 82, 1007, 0, 24}, {21, 15, 37, 0, 1000, 1, 0, 29}});
  // Command 20 is now a single closing message where the master case ran a longer script.
  ExpectCommands(g, {{20, OpMessage, g.events.ScriptText[20], Last}});
  // A master on the first side of the world: the table's first row.
  g.party.JobLevels(0, 8) = 8;
  Enter(g, 537);
  // Compared with the first-world test without a master, row 16 still ends in 22, while rows 17,
  // 19 and 21 each move up by 6: 23 to 29, 26 to 32 and 31 to 37.
  ExpectEvents(g, {{16, 36, 27, 1, 2, 1906, 31, 22},
                   {17, 36, 27, 2, 2, 1006, 32, 29},
                   {19, 17, 10, 0, 82, 1007, 0, 32},
                   {21, 15, 37, 0, 1000, 1, 0, 37}});
}

// Checks the shops and inn in maps 538, 539 and 540, including the item row that changes in the
// second world.
TEST_F(ResearcherTownTest, TheShopsAndTheInn) {
  Enter(g, 538);
  ExpectEvents(g, {{1, 8, 16, 0, 1001, 2, 0, 1},
                   {2, 5, 8, 0, 23, 1, 0, 0},
                   {2, 11, 8, 0, 23, 1, 0, 0},
                   {3, 8, 9, 0, 1001, 0, 0, 2},
                   {4, 5, 9, 0, 1001, 0, 0, 3},
                   {5, 11, 9, 0, 1001, 0, 0, 4}});
  ExpectCommands(g, {{1, OpWarp, "0537 018 030 0 1", Last}, {3, OpOpenShop, "002", Last}});
  // The goods are compared in the listed order, so reordering a row's slots fails even if the set
  // of goods is unchanged.
  ExpectShop(1, ShopKindWeapons, {132, 160, 172, 191, 205});
  ExpectShop(2, ShopKindArmour, {403, 422, 452, 472, 553, 582, 703});
  ExpectShop(3, ShopKindAccessories, {801, 802, 810, 811});

  Enter(g, 539);
  ExpectEvents(g, {{1, 9, 17, 0, 1001, 2, 0, 1}, {2, 9, 7, 0, 23, 1, 0, 0}, {5, 11, 8, 0, 1001, 0, 0, 4}});
  ExpectCommands(g, {{1, OpWarp, "0537 017 019 0 1", Last}, {4, OpOpenShop, "005", Last}});
  ExpectShop(1, ShopKindMagic, {901, 902, 903, 904, 905});
  ExpectShop(2, ShopKindMagic, {919, 920, 921, 922, 923});
  ExpectShop(5, ShopKindMagic, {937, 938, 939});

  Enter(g, 540);
  ExpectEvents(g, {{1, 4, 18, 0, 1001, 2, 0, 1},
                   {2, 4, 11, 0, 23, 1, 0, 0},
                   {3, 4, 12, 0, 1001, 0, 0, 2},
                   {4, 9, 6, 0, 1009, 1, 0, 0},
                   {5, 2, 11, 0, 14, 1, 0, 0},
                   {6, 2, 12, 0, 1001, 0, 0, 3},
                   {8, 6, 12, 0, 1001, 0, 0, 5}});
  ExpectCommands(g, {{1, OpWarp, "0537 035 033 0 1", Last},
                     {2, OpOpenShop, "001", Last},
                     {3, OpMessageBottom, g.events.ScriptText[3], Add},
                     {4, OpOpenShop, "005", Last},
                     {5, OpOpenShop, "003", Last}});
  ExpectShop(1, ShopKindInn, {100});
  // The synthesis goods are not ascending (1728, 1729, 1709), and that order is what is expected.
  ExpectShop(5, ShopKindSynthesis, {1728, 1729, 1709});
  ExpectShop(3, ShopKindItems, {1, 9, 10, 8, 21, 1206});
  Enter(g, 540, {flags::kSecondWorld});
  // Re-entering 540 in the second world replaces row 3's six goods with eight, which fill the row,
  // so the empty-slot check is skipped.
  ExpectShop(3, ShopKindItems, {1, 2, 4, 8, 9, 10, 11, 23});
}

// Checks the house, map 541: its door, two states of one person, a chest with its flag "0715", and
// event 6 at two positions.
TEST_F(ResearcherTownTest, TheHouseWithTheHiddenChest) {
  Enter(g, 541);
  ExpectConditions(g, {{1, CondFlagSet, " 715"}});
  ExpectEvents(g, {{1, 10, 24, 0, 1001, 2, 0, 1},
                   {2, 8, 17, 0, 28, 2, 0, 2},
                   {3, 8, 17, 1, 28, 2, 1, 3},
                   {4, 27, 12, 0, 1002, 1, 0, 4},
                   {5, 27, 12, 1, 1026, 1, 1, 0},
                   {6, 15, 14, 0, 1051, 2, 0, 0},
                   {6, 25, 14, 0, 1051, 2, 0, 0},
                   {7, 10, 14, 0, 1009, 2, 0, 0}});
  // Event 6 has two listed rows, but its passage value and its 11 cells are checked separately.
  EXPECT_EQ(g.field.EventTable.EventPassage(6), 2);
  EXPECT_EQ(CellsOf(g, 6), 11);
  ExpectCommands(g, {{1, OpWarp, "0537 034 018 0 1", Last},
                     {2, OpMessage, g.events.ScriptText[2], Last},
                     {3, OpMessage, g.events.ScriptText[3], Last},
                     {4, OpItem, "0823 1 0", Add},
                     {5, OpSetFlag, "0715 1", Add},
                     {6, OpSound, "0806", Add},
                     {7, OpMessage, g.events.ScriptText[7], Last}});
}

}  // namespace
}  // namespace qrzt
