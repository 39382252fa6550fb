// The castle town and its buildings: the doors, the two finds, the
// townspeople of both worlds, the builder's scene at the castle gate and the
// stacks that play it once, the shops with their rows, the mansion's finds,
// maid, father and renaming service, and the house.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/event_state.h"
#include "field/event_grid.h"
#include "frame/story_flags.h"
#include "map_rows.h"
#include "scripts/proper_names.h"

namespace qrzt {
namespace {

using namespace map_rows;

class CastleTownTest : public ::testing::Test {
 protected:
  // Built before g, which binds to it, so the declaration order must stay.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  const std::string& Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

TEST_F(CastleTownTest, TheTownInTheFirstWorld) {
  Enter(g, 552);
  // Conditions 2 and 3 test flag 48 set and clear, so exactly one of them holds; conditions 1 and
  // 4 test the flags that the two finds set.
  ExpectConditions(
      g,
      {{1, CondFlagSet, " 721"}, {2, CondFlagSet, "0048"}, {3, CondFlagClear, "0048"}, {4, CondFlagSet, " 561"}});
  // Each find stacks a scriptless level-1 event on its own flag: 10/11 at (13,19) on condition 4,
  // 18/19 at (8,48) on condition 1. The gate cell (36,10) stacks 30 to 32 on conditions 2 and 3,
  // and the walker cell (35,10) does the same with 41 to 43.
  ExpectEvents(
      g, {{1, 35, 57, 0, 1001, 2, 0, 1},    {1, 37, 57, 0, 1001, 2, 0, 1},    {2, 9, 23, 0, 1001, 2, 0, 2},
          {7, 10, 43, 0, 1001, 2, 0, 7},    {8, 36, 9, 0, 1001, 2, 0, 8},     {10, 13, 19, 0, 1000, 0, 0, 9},
          {11, 13, 19, 1, 1001, 2, 4, 0},   {12, 4, 19, 0, 26, 1004, 0, 13},  {13, 34, 49, 0, 36, 1001, 0, 15},
          {17, 24, 17, 0, 38, 1006, 0, 16}, {14, 15, 43, 0, 36, 1002, 0, 18}, {15, 43, 18, 0, 36, 1003, 0, 19},
          {16, 17, 30, 0, 33, 1005, 0, 20}, {18, 8, 48, 0, 1009, 1, 0, 23},   {19, 8, 48, 1, 1009, 2, 1, 0},
          {20, 7, 48, 0, 1009, 2, 0, 0},    {20, 9, 49, 0, 1009, 2, 0, 0},    {30, 36, 10, 0, 1001, 2, 0, 27},
          {31, 36, 10, 1, 1001, 2, 2, 27},  {32, 36, 10, 2, 1001, 2, 3, 0},   {41, 35, 10, 0, 1001, 1909, 0, 0},
          {42, 35, 10, 1, 40, 1909, 2, 0},  {43, 35, 10, 2, 1001, 1909, 3, 0}});
  // Events 1 and 20 cover more cells than the rows named above: three and five.
  EXPECT_EQ(CellsOf(g, 1), 3);
  EXPECT_EQ(CellsOf(g, 20), 5);
  // Commands 1 to 8 are the eight doors, one Last each; the find at (13,19) runs 9 to 10, giving
  // item 0822 and setting flag 561, and the one at (8,48) runs 23 to 24, setting flag 721.
  ExpectCommands(g, {{1, OpWarp, "0113 074 061 2 1", Last}, {2, OpWarp, "0557 010 016 0 1", Last},
                     {3, OpWarp, "0559 019 027 0 1", Last}, {4, OpWarp, "0558 007 016 0 1", Last},
                     {5, OpWarp, "0562 009 015 0 1", Last}, {6, OpWarp, "0561 017 026 0 1", Last},
                     {7, OpWarp, "0560 010 016 0 1", Last}, {8, OpWarp, "0553 020 037 0 1", Last},
                     {9, OpItem, "0822 1 0", Add},          {10, OpSetFlag, "0561 1", Add},
                     {12, OpMessage, Text(12), Last},       {14, OpMessage, Text(14), Last},
                     {15, OpMessage, Text(15), Last},       {17, OpMessage, Text(17), Last},
                     {18, OpMessage, Text(18), Last},       {19, OpMessage, Text(19), Last},
                     {20, OpMessage, Text(20), Add},        {21, OpPlaceKnown, "021", Add},
                     {22, OpMessage, Text(22), Last},       {23, OpItem, "0021 1 0", Add},
                     {24, OpSetFlag, "0721 1", Add},        {26, OpMessage, Text(26), Last}});
}

TEST_F(CastleTownTest, TheBuildersSceneAtTheGate) {
  Enter(g, 552);
  // The scene runs from the lock at 27 to the unlock at 80; clearing flag 48 at 79, before input
  // returns, is what lets level 2's scriptless event 32 take the gate cell.
  ExpectCommands(g, {{27, OpLockInput, "1", Add},
                     {28, OpWait, "00025", Add},
                     {29, OpFace, "00 4", Chain},
                     {30, OpLeaderOverride, "01", Add},
                     {32, OpFace, "09 6", Chain},
                     {34, OpLeaderOverride, "04", Add},
                     {36, OpFace, "09 2", Chain},
                     {39, OpLeaderOverride, "01", Add},
                     {41, OpWalkerStep, "1 01 0 0 09 02 1", Add},
                     {42, OpFace, "00 2", Chain},
                     {46, OpFace, "09 8", Chain},
                     {48, OpWalkerStep, "4 01 0 0 09 02 1", Add},
                     {49, OpFace, "09 6", Chain},
                     {50, OpFace, "00 4", Chain},
                     {56, OpMessage, Text(56), Add},
                     {57, OpLeaderOverride, "03", Add},
                     {61, OpLeaderOverride, "00", Add},
                     {63, OpPlaceKnown, "010", Add},
                     {65, OpWalkerStep, "1 01 0 0 09 02 1", Add},
                     {66, OpFace, "00 2", Chain},
                     {67, OpWalkerStep, "1 01 0 0 09 02 1", Add},
                     {74, OpWalkerStep, "1 01 0 0 09 02 1", Add},
                     {75, OpLeaderOverride, "01", Add},
                     {77, OpLeaderOverride, "00", Add},
                     {78, OpMusic, "070", Chain},
                     {79, OpSetFlag, "0048 0", Add},
                     {80, OpLockInput, "0", Last}});
  // The first world's script table ends at command 80.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(81), 0);
  const std::string builder = names::kShipBuilder;
  // Speakers alternate between the builder and the labels *1, *3 and *4; several *N lines follow a
  // leader override to that member, as 30 then 31 or 57 then 58.
  ExpectSpeakers(g, {{31, "*1"},
                     {33, builder},
                     {35, "*4"},
                     {37, builder},
                     {40, "*1"},
                     {43, builder},
                     {45, "*1"},
                     {51, builder},
                     {53, "*1"},
                     {58, "*3"},
                     {59, builder},
                     {60, "*3"},
                     {62, builder},
                     {76, "*1"}});

  // The builder waits by the gate while flag 48 is set, and the gate tile
  // plays her scene; once the scene clears the flag, she is gone and the
  // tile does nothing.
  g.EventFlags[flags::kBuilderAtGate] = 1;
  // Level 1 is on top at both cells: 31 starts the scene at 27, and 42 carries a different look
  // from the base level.
  EXPECT_EQ(GetActiveEventAt(g, 36, 10), 31);
  EXPECT_EQ(GetActiveEventAt(g, 35, 10), 42);
  g.EventFlags[flags::kBuilderAtGate] = 0;
  // Level 2 now wins at both cells: 32 has no script, and 43 has the same look as the base event
  // 41.
  EXPECT_EQ(GetActiveEventAt(g, 36, 10), 32);
  EXPECT_EQ(GetActiveEventAt(g, 35, 10), 43);
}

TEST_F(CastleTownTest, TheTownInTheSecondWorld) {
  // The tower's townsperson has one line and no place marker, so the
  // commands after him come two earlier.
  Enter(g, 552, {flags::kSecondWorld, 48});
  // Event 18's find moves from 23 to 21 and the gate scene from 27 to 25; event 16 still starts at
  // 20.
  ExpectEvents(g, {{16, 17, 30, 0, 33, 1005, 0, 20},
                   {18, 8, 48, 0, 1009, 1, 0, 21},
                   {30, 36, 10, 0, 1001, 2, 0, 25},
                   {31, 36, 10, 1, 1001, 2, 2, 25},
                   {32, 36, 10, 2, 1001, 2, 3, 0}});
  // Command 20 is now Last, where the first world chained it into a place marker at 21; every
  // later command sits two earlier, so the scene's marker is at 61 and its unlock at 78.
  ExpectCommands(g, {{18, OpMessage, Text(18), Last},
                     {19, OpMessage, Text(19), Last},
                     {20, OpMessage, Text(20), Last},
                     {21, OpItem, "0021 1 0", Add},
                     {25, OpLockInput, "1", Add},
                     {61, OpPlaceKnown, "010", Add},
                     {78, OpLockInput, "0", Last}});
  // The table now ends at 78, two short of the first world's 80.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(79), 0);
  // A value other than 0 counts as the changed world here.
  EnterWithValue(g, 552, flags::kSecondWorld, 2);
  // Maps read a value of 2 for the changed-world flag differently: here it counts, in the west
  // room it does not, and the inn's item shop changes its stock only for 1, so check each map's
  // own test before changing how the flag is read.
  EXPECT_EQ(g.field.EventTable.EventScript(18), 21);
}

TEST_F(CastleTownTest, TheMagicShops) {
  Enter(g, 557);
  // Condition 1 tests flag 722; events 5 and 6 stack at (3,16), with level 1 on that condition and
  // no script.
  ExpectConditions(g, {{1, CondFlagSet, " 722"}});
  ExpectEvents(g, {{1, 10, 17, 0, 1001, 2, 0, 1},
                   {2, 15, 15, 0, 1051, 2, 0, 0},
                   {2, 5, 7, 0, 1051, 2, 0, 0},
                   {3, 10, 10, 0, 4, 1, 0, 0},
                   {4, 10, 11, 0, 1001, 0, 0, 2},
                   {5, 3, 16, 0, 1009, 1, 0, 3},
                   {6, 3, 16, 1, 1009, 1, 1, 0}});
  // Event 2 covers six cells though only two rows name it, and its passage value is 2.
  EXPECT_EQ(CellsOf(g, 2), 6);
  EXPECT_EQ(g.field.EventTable.EventPassage(2), 2);
  // Command 2 opens shop 3, whose rows ExpectShop checks below; the find at command 3 gives item
  // 0812.
  ExpectCommands(g, {{1, OpWarp, "0552 009 024 0 1", Last},
                     {2, OpOpenShop, "003", Last},
                     {3, OpItem, "0812 1 0", Add},
                     {6, OpMessage, Text(6), Last}});
  ExpectShop(g, 3, ShopKindMagic, {955, 956});

  Enter(g, 558);
  ExpectEvents(g, {{1, 7, 17, 0, 1001, 2, 0, 1},
                   {3, 7, 8, 0, 23, 1, 0, 0},
                   {4, 3, 13, 0, 23, 5, 0, 0},
                   {5, 11, 13, 0, 23, 3, 0, 0},
                   {6, 7, 9, 0, 1001, 0, 0, 2},
                   {7, 4, 13, 0, 1001, 0, 0, 3},
                   {8, 10, 13, 0, 1001, 0, 0, 4}});
  // Event 2 had six cells on the previous map and has none here, so entering 558 leaves nothing of
  // 557's table behind.
  EXPECT_EQ(CellsOf(g, 2), 0);
  // Three counters, events 6 to 8, open shops 3, 4 and 5 from commands 2, 3 and 4, each a
  // one-command script.
  ExpectCommands(g, {{1, OpWarp, "0552 043 033 0 1", Last},
                     {2, OpOpenShop, "003", Last},
                     {3, OpOpenShop, "004", Last},
                     {4, OpOpenShop, "005", Last}});
  ExpectShop(g, 3, ShopKindMagic, {919, 920, 921, 922, 923});
  ExpectShop(g, 4, ShopKindMagic, {901, 902, 903, 904, 905});
  ExpectShop(g, 5, ShopKindMagic, {937, 938, 939, 940, 941});
}

TEST_F(CastleTownTest, TheMansionOfTheBuildersFather) {
  Enter(g, 559);
  // Conditions 1 to 3 test the flags of the three finds, and condition 12 tests the recipe's flag
  // 562, which is set at command 16.
  ExpectConditions(
      g,
      {{1, CondFlagSet, " 723"}, {2, CondFlagSet, " 724"}, {3, CondFlagSet, " 725"}, {12, CondFlagSet, "0562"}});
  // Four stacked pairs put a scriptless level-1 event over a level-0 find on conditions 1, 2, 3
  // and 12 in turn, and the finds' scripts start four apart, at 2, 6, 10 and 14.
  ExpectEvents(g, {{1, 19, 28, 0, 1001, 2, 0, 1},
                   {99, 16, 11, 0, 1009, 2, 0, 0},
                   {99, 26, 11, 0, 1009, 2, 0, 0},
                   {18, 15, 11, 0, 1009, 1, 0, 2},
                   {19, 15, 11, 1, 1009, 2, 1, 0},
                   {20, 21, 11, 0, 1009, 12, 0, 6},
                   {21, 21, 11, 1, 1009, 2, 2, 0},
                   {22, 3, 10, 0, 1009, 1, 0, 10},
                   {23, 3, 10, 1, 1009, 2, 3, 0},
                   {24, 24, 11, 0, 1009, 1, 0, 14},
                   {25, 24, 11, 1, 1009, 2, 12, 0},
                   {2, 21, 25, 0, 35, 1004, 0, 18},
                   {3, 17, 14, 0, 28, 1003, 0, 21},
                   {4, 3, 6, 0, 82, 3, 0, 23}});
  EXPECT_EQ(CellsOf(g, 99), 9);  // twelve cells, three taken by the finds
  const std::string father = names::kBuildersFather;
  // Event 2's script runs from 18 to 20 and sets flag 2048 between its lines, the flag that
  // changes member 4's line in the throne room; the father's script runs from 21 to 22 and event
  // 4's from 23 to 27.
  ExpectCommands(g, {{1, OpWarp, "0552 026 031 0 1", Last},
                     {2, OpItem, "0002 1 0", Add},
                     {6, OpItem, "0046 1 0", Add},
                     {10, OpItem, "0172 1 0", Add},
                     {14, OpSound, "0806", Chain},
                     {15, OpLearnRecipe, "13", Add},
                     {16, OpSetFlag, "0562 1", Add},
                     {17, OpMessage, Text(17), Last},
                     {18, OpMessage, Text(18), Add},
                     {19, OpSetFlag, "2048 1", Add},
                     {20, OpMessage, Text(20), Last},
                     {21, OpMessage, Text(21), Add},
                     {22, OpMessage, Text(22), Last},
                     {23, OpMessage, Text(23), Add},
                     {25, OpSpecial, "18", Add},
                     {26, OpSetFlag, "0268 1", Add},
                     {27, OpMessage, Text(27), Last}});
  ExpectSpeakers(g, {{21, father}, {22, father}});

  // The builder safe, in the first world: the father's one line.
  Enter(g, 559, {499});
  // Flag 499 shortens the father's script to the single command 21, so event 4 starts at 22 and
  // its special moves from 25 to 24.
  ExpectEvents(g, {{3, 17, 14, 0, 28, 1003, 0, 21}, {4, 3, 6, 0, 82, 3, 0, 22}});
  ExpectCommands(g, {{21, OpMessage, Text(21), Last}, {24, OpSpecial, "18", Add}});
  // The second world speaks the same two lines as the first whatever flag 499 holds.
  Enter(g, 559, {flags::kSecondWorld, 499, 261});
  ExpectEvents(g, {{3, 17, 14, 0, 28, 1003, 0, 21}});
  // The father's script keeps both lines here, ending at 22 as in the first world.
  ExpectCommands(g, {{22, OpMessage, Text(22), Last}});
  // The renaming person has left.
  ExpectEmpty(g, {{3, 6, 0}});
  // Event 4 has no script here, where the first world started it at 23.
  EXPECT_EQ(g.field.EventTable.EventScript(4), 0);
}

TEST_F(CastleTownTest, TheHouseTheInnAndTheEquipmentShop) {
  Enter(g, 560);
  ExpectEvents(g, {{1, 10, 17, 0, 1001, 2, 0, 1}, {2, 8, 7, 0, 37, 1901, 0, 2}});
  ExpectCommands(g, {{1, OpWarp, "0552 010 044 0 1", Last}, {3, OpMessage, Text(3), Last}});
  Enter(g, 560, {flags::kSecondWorld});
  // In the changed world the house's person has a second line: 3 now runs on into 4.
  ExpectCommands(g, {{3, OpMessage, Text(3), Add}, {4, OpMessage, Text(4), Last}});

  Enter(g, 561);
  ExpectEvents(g, {{1, 17, 27, 0, 1001, 2, 0, 1},
                   {2, 17, 23, 0, 1001, 0, 0, 2},
                   {3, 15, 19, 0, 1001, 0, 0, 3},
                   {4, 17, 22, 0, 23, 1, 0, 0},
                   {5, 16, 19, 0, 23, 3, 0, 0}});
  // Commands 2 and 3 open shops 1 and 3 for the counters at (17,23) and (15,19).
  ExpectCommands(
      g, {{1, OpWarp, "0552 028 048 0 1", Last}, {2, OpOpenShop, "001", Last}, {3, OpOpenShop, "003", Last}});
  ExpectShop(g, 1, ShopKindInn, {200});
  ExpectShop(g, 3, ShopKindItems, {1, 2, 4, 8, 9, 10, 11, 1206});
  Enter(g, 561, {flags::kSecondWorld});
  // The changed world swaps 9, 11 and 1206 for 14, 15 and 23 and keeps the other five.
  ExpectShop(g, 3, ShopKindItems, {1, 2, 4, 8, 10, 14, 15, 23});
  // Only exactly 1 is the changed world's stock.
  EnterWithValue(g, 561, flags::kSecondWorld, 2);
  ExpectShop(g, 3, ShopKindItems, {1, 2, 4, 8, 9, 10, 11, 1206});

  Enter(g, 562);
  ExpectEvents(g, {{1, 9, 16, 0, 1001, 2, 0, 1},
                   {2, 13, 10, 0, 23, 1, 0, 0},
                   {3, 5, 11, 0, 1001, 0, 0, 2},
                   {3, 6, 10, 0, 1001, 0, 0, 2},
                   {4, 8, 10, 0, 1001, 0, 0, 3},
                   {4, 9, 11, 0, 1001, 0, 0, 3},
                   {5, 13, 11, 0, 1001, 0, 0, 4}});
  // Events 2 and 4 each cover three cells, more than the rows named above.
  EXPECT_EQ(CellsOf(g, 2), 3);
  EXPECT_EQ(CellsOf(g, 4), 3);
  ExpectCommands(g, {{1, OpWarp, "0552 044 046 0 1", Last},
                     {2, OpOpenShop, "001", Last},
                     {3, OpOpenShop, "002", Last},
                     {4, OpOpenShop, "003", Last}});
  ExpectShop(g, 1, ShopKindWeapons, {103, 133, 160, 172, 191, 206});
  ExpectShop(g, 2, ShopKindAccessories, {803, 810, 811, 812, 835});
  ExpectShop(g, 3, ShopKindArmour, {403, 423, 453, 472, 473, 583, 570, 704});
}

}  // namespace
}  // namespace qrzt
