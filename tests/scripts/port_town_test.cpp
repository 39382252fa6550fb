// The port town and its shops: the mansion door by flags 16 and 18, the
// scream scene once, the sea objects and later lines by flag 78, the two
// worlds' townspeople, the finds, and every shop row.
#include <gtest/gtest.h>

#include <memory>

#include "events/event_state.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Every test gets a new Game, and the several Enter calls inside one test all reuse it.
class PortTownTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

TEST_F(PortTownTest, TheTownsDoorsSceneAndSea) {
  Enter(g, 516);
  // Conditions 1 and 2 test flag 0015 set and clear, the flag that command 9 of the scene clears.
  // Condition 15 tests 0078, one of the flags entered with below.
  ExpectConditions(g, {{1, CondFlagSet, "0015"},
                       {2, CondFlagClear, "0015"},
                       {3, CondFlagSet, "0016"},
                       {4, CondFlagSet, "0018"},
                       {12, CondFlagSet, "0556"},
                       {15, CondFlagSet, "0078"}});
  // Rows 2, 92 and 93 share 17, 9, and rows 94 and 95 share 17, 10. Each row's last field is the
  // command it starts at, as event 2 at the warp into 0517.
  ExpectEvents(g, {{1, 49, 30, 0, 1001, 2, 0, 1},
                   {2, 17, 9, 0, 1001, 2, 0, 2},
                   {92, 17, 9, 1, 1001, 2, 3, 3},
                   {93, 17, 9, 2, 1001, 2, 4, 4},
                   {94, 17, 10, 0, 1001, 2, 2, 0},
                   {95, 17, 10, 1, 1001, 2, 1, 6},
                   {3, 31, 9, 0, 1001, 2, 0, 12},
                   {7, 35, 37, 0, 1001, 2, 0, 15},
                   {17, 18, 24, 0, 1001, 2, 0, 16},
                   {8, 26, 45, 0, 33, 1002, 0, 19},
                   {9, 25, 13, 0, 26, 1004, 0, 20},
                   {29, 25, 13, 1, 26, 1004, 15, 21},
                   {11, 10, 28, 0, 25, 1005, 0, 22},
                   {12, 41, 26, 0, 27, 6, 0, 25},
                   {32, 41, 26, 1, 27, 6, 15, 26},
                   {10, 6, 35, 0, 27, 6, 0, 27},
                   {22, 5, 11, 0, 1000, 1, 0, 29},
                   {23, 5, 11, 1, 1001, 2, 12, 0},
                   {20, 45, 45, 0, 1034, 1000, 0, 0}});
  // Event 1 covers 196 cells and event 20 covers twelve; the entry below with the second world
  // expects event 20 to cover none.
  EXPECT_EQ(CellsOf(g, 1), 196);
  EXPECT_EQ(CellsOf(g, 20), 12);
  // Commands 2, 3 and 5 warp to 0517, 0523 and 0524, the maps of the mansion test, with music
  // chained in before 5. From 6 to 11 the scene locks input, waits, shakes, clears 0015 and frees
  // input.
  ExpectCommands(g, {{1, OpWarp, "0112 066 037 2 1", Last},
                     {2, OpWarp, "0517 012 020 8 1", Last},
                     {3, OpWarp, "0523 012 020 8 1", Last},
                     {4, OpMusic, "159", Chain},
                     {5, OpWarp, "0524 012 020 8 1", Last},
                     {6, OpLockInput, "1", Add},
                     {7, OpWait, "00030", Add},
                     {8, OpShake, "008 008", Add},
                     {9, OpSetFlag, "0015 0", Add},
                     {11, OpLockInput, "0", Last},
                     {16, OpMusic, "125", Chain},
                     {17, OpWarp, "1084 011 014 8 1", Add},
                     {18, OpCaption, g.events.ScriptText[18], Last},
                     {31, OpSound, "0806", Chain},
                     {32, OpLearnRecipe, "23", Add},
                     {33, OpSetFlag, "0556 1", Add},
                     {34, OpMessage, g.events.ScriptText[34], Last}});

  // Under the second world and flag 78, events 20, 29 and 32 lose their cells and later events
  // start elsewhere: recipe 23 is learned at 30 and its message is shown at 32, two commands
  // earlier than 32 and 34.
  Enter(g, 516, {flags::kSecondWorld, 78});
  EXPECT_EQ(CellsOf(g, 20), 0);
  EXPECT_EQ(CellsOf(g, 29) + CellsOf(g, 32), 0);
  ExpectEvents(g, {{8, 26, 45, 0, 33, 1002, 0, 19},
                   {9, 25, 13, 0, 26, 1004, 0, 21},
                   {12, 41, 26, 0, 27, 6, 0, 24},
                   {10, 6, 35, 0, 27, 6, 0, 25},
                   {22, 5, 11, 0, 1000, 1, 0, 27}});
  ExpectCommands(g, {{30, OpLearnRecipe, "23", Add}, {32, OpMessage, g.events.ScriptText[32], Last}});
}

TEST_F(PortTownTest, TheShopsRestHouseAndInn) {
  Enter(g, 518);
  ExpectEvents(g, {{1, 10, 17, 0, 1001, 2, 0, 1}, {4, 10, 11, 0, 1001, 0, 0, 2}, {5, 10, 10, 0, 23, 1, 0, 0}});
  ExpectShop(g, 1, ShopKindMagic, {901, 902, 903, 919, 920, 921});

  Enter(g, 520);
  // Events 5 and 7 are stacked over 4 and 6 and carry conditions 11 and 12. Command 6 sets 0708,
  // the flag condition 11 tests, right after the 500 gold at 5.
  ExpectConditions(g, {{11, CondFlagSet, "0708"}, {12, CondFlagSet, "0557"}});
  ExpectEvents(g, {{2, 11, 13, 0, 29, 1802, 0, 2},
                   {3, 16, 13, 0, 1009, 1, 0, 0},
                   {4, 2, 10, 0, 1009, 1, 0, 4},
                   {5, 2, 10, 1, 1009, 1, 11, 0},
                   {6, 17, 14, 0, 1009, 1, 0, 8},
                   {7, 17, 14, 1, 1009, 1, 12, 0}});
  EXPECT_EQ(CellsOf(g, 3), 17);
  ExpectCommands(g,
                 {{5, OpGold, "0 00000500", Add}, {6, OpSetFlag, "0708 1", Add}, {9, OpLearnRecipe, "35", Add}});

  Enter(g, 521);
  // Condition 26's text is compared as stored, with a space before 709.
  ExpectConditions(g, {{13, CondFlagSet, "2022"}, {26, CondFlagSet, " 709"}});
  ExpectEvents(g, {{2, 23, 21, 0, 1001, 0, 0, 2},
                   {4, 23, 19, 0, 1001, 0, 0, 3},
                   {5, 23, 22, 0, 1000, 0, 0, 0},
                   {7, 7, 9, 0, 1000, 0, 0, 4},
                   {12, 7, 9, 1, 1000, 0, 13, 14},
                   {20, 23, 18, 0, 1001, 0, 0, 12},
                   {8, 2, 16, 0, 1009, 1, 0, 0},
                   {10, 2, 17, 0, 1009, 1, 0, 17},
                   {11, 2, 17, 1, 1009, 1, 26, 0},
                   {19, 12, 10, 0, 82, 1, 0, 21}});
  EXPECT_EQ(CellsOf(g, 8), 12);
  // Commands 14 and 16 show texts 4 and 6 rather than their own, and command 10 sets 2022, the
  // flag condition 13 tests.
  ExpectCommands(g, {{2, OpOpenShop, "001", Last},
                     {3, OpOpenShop, "007", Last},
                     {8, OpSound, "0806", Chain},
                     {9, OpLearnRecipe, "66", Add},
                     {10, OpSetFlag, "2022 1", Add},
                     {13, OpOpenShop, "003", Last},
                     {14, OpMessageBottom, g.events.ScriptText[4], Add},
                     {16, OpMessageBottom, g.events.ScriptText[6], Last},
                     {17, OpItem, "0009 1 0", Add},
                     {24, OpSetFlag, "0266 1", Add},
                     {25, OpSpecial, "18", Add},
                     {26, OpMessage, g.events.ScriptText[26], Last}});
  ExpectShop(g, 1, ShopKindInn, {50});
  ExpectShop(g, 7, ShopKindItems, {1, 9, 10, 8, 21, 1206});
  ExpectShop(g, 3, ShopKindSynthesis, {1707, 1708});
  // With the second world and 261, event 19 has no cells and text 14 no longer matches text 4,
  // while command 25 stays.
  Enter(g, 521, {flags::kSecondWorld, 261});
  EXPECT_EQ(CellsOf(g, 19), 0);
  EXPECT_NE(g.events.ScriptText[14], g.events.ScriptText[4]);
  ExpectCommands(g, {{25, OpSpecial, "18", Add}});

  Enter(g, 522);
  ExpectEvents(g, {{2, 12, 9, 0, 1001, 0, 0, 2}, {4, 9, 7, 0, 1001, 0, 0, 4}, {10, 12, 12, 0, 1000, 1, 0, 0}});
  ExpectShop(g, 1, ShopKindWeapons, {102, 130, 131, 170, 190});
  ExpectShop(g, 2, ShopKindArmour, {421, 451, 471, 472, 552, 581, 702});
  ExpectShop(g, 3, ShopKindAccessories, {801, 802});
}

TEST_F(PortTownTest, TheProcedureErasesTheTablesForEveryIdItIsSent) {
  // What the loader placed in between (a marker object) does not survive.
  for (const int16_t id : {516, 519}) {
    // Each pass plants a grid cell, an event sprite and a shop kind, runs only the area script,
    // and expects all three at zero, for 516 and for 519 alike.
    g.field.EventGrid(3, 3, 0) = 497;
    g.field.EventTable.EventSprite(497) = 1040;
    g.events.ShopTable.ShopKind(9) = 3;
    RunAreaScript(g, id);
    EXPECT_EQ(g.field.EventGrid(3, 3, 0), 0) << id;
    EXPECT_EQ(g.field.EventTable.EventSprite(497), 0) << id;
    EXPECT_EQ(g.events.ShopTable.ShopKind(9), 0) << id;
  }
}

}  // namespace
}  // namespace qrzt
