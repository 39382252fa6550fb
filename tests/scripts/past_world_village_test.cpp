// The past world's field and the village by the well: the field's ring and
// entrances and the airship parked on it, the village's renaming voice on
// each side of the renamer's flag, its guard, merchant, finds and recipes,
// the shops, the warehouse's wall and guard, and the prisoner's ring.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "field/event_grid.h"
#include "past_world_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Adds to the past world's fixture a way to fill in parked vehicles before a map is built, so the
// field's boarding events can be checked.
class PastWorldVillageTest : public PastWorldTest {
 protected:
  // Writes map, x and y into slots 0, 1 and 2 of one copy's entry. The vehicle is counted from 1,
  // so Park(4, 0, 1001, 86, 39) fills row 3, copy 0 with 1001, 86, 39. Calls come before Build,
  // since only a build made after them shows the boarding events.
  void Park(int vehicle, int copy, int map, int x, int y) {
    g.field.ParkedVehicles(vehicle - 1, copy, 0) = static_cast<int16_t>(map);
    g.field.ParkedVehicles(vehicle - 1, copy, 1) = static_cast<int16_t>(x);
    g.field.ParkedVehicles(vehicle - 1, copy, 2) = static_cast<int16_t>(y);
  }
};

TEST_F(PastWorldVillageTest, TheFieldsRingAndItsTenEntrances) {
  Build(1001);
  // Six ring cells, corners and edge middles among them, each carry event 1 on layer 0 with
  // command 1.
  for (const auto& [x, y] : {std::pair{1, 1}, {98, 98}, {1, 50}, {98, 2}, {50, 98}, {37, 1}}) {
    ExpectEvents(g, {{1, x, y, 0, 1081, 2, 0, 1}});
  }
  // The outermost column and the cell (2, 2) stay empty, so the ring sits on the cells at 1 and
  // 98, not on the map's edge or further in.
  ExpectEmpty(g, {{0, 50, 0}, {99, 50, 0}, {2, 2, 0}});
  // The ring can be walked onto: a party on foot is not shut in.
  EXPECT_EQ(g.field.EventTable.EventPassage(1), 2);
  ExpectCommands(g, {{1, OpWarp, "0150 062 045 1 1", Last}});
  struct Entrance {
    int e, x, y, first;
    const char* warp;
    const char* music;
  };
  // Each entrance takes three commands, so first steps by 3 from 2 to 29. Event 4 is listed twice
  // with command 8: one event on two cells.
  constexpr Entrance kEntrances[] = {
      {2, 13, 28, 2, "1021 012 037 7 1", "075"},   {3, 24, 74, 5, "1040 019 035 7 1", "063"},
      {4, 46, 91, 8, "1062 021 035 7 1", "151"},   {4, 20, 63, 8, "1062 021 035 7 1", "151"},
      {6, 75, 34, 11, "1120 019 007 1 1", "147"},  {7, 84, 50, 14, "1015 005 006 1 1", "116"},
      {8, 85, 59, 17, "1002 040 055 7 1", "023"},  {9, 75, 57, 20, "1050 040 055 7 1", "011"},
      {10, 30, 51, 23, "1110 026 055 7 1", "198"}, {11, 86, 48, 26, "1019 020 003 1 1", "116"},
      {12, 39, 64, 29, "1419 012 038 7 1", "176"}};
  for (const Entrance& r : kEntrances) {
    SCOPED_TRACE("entrance " + std::to_string(r.e));
    ExpectEvents(g, {{r.e, r.x, r.y, 0, 1001, 2, 0, r.first}});
    // The warp is followed by a caption at first + 1, and the music at first + 2 ends the event.
    ExpectCommands(g, {{r.first, OpWarp, r.warp, Add}, {r.first + 2, OpMusic, r.music, Last}});
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(r.first + 1), OpCaption);
  }
  // Both ways into the guardian's cave show the same caption.
  EXPECT_EQ(g.events.ScriptText[15], g.events.ScriptText[27]);
  // Event number 5 goes unused among the entrances, and event 50 covers four cells.
  EXPECT_EQ(CellsOf(g, 5), 0);
  EXPECT_EQ(CellsOf(g, 50), 4);
  // The last entrance uses commands 29 to 31, so 32 is the first unwritten one.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(32), 0);
}

TEST_F(PastWorldVillageTest, TheAirshipParkedOnTheFieldBoardsFromEachCopy) {
  Build(1001);
  // No copy here: no boarding event, the vehicle conditions all the same.
  EXPECT_EQ(CellsOf(g, 104), 0);
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(915), 0);
  ExpectConditions(g, {{99, CondVehicle, "0001"},
                       {98, CondVehicle, "0002"},
                       {97, CondVehicle, "0003"},
                       {96, CondVehicle, "0004"}});

  // Of these four entries only copies 0 and 3 of vehicle 4 lie on map 1001; the copy on map 150
  // and vehicle 1's entry must add no boarding cell.
  Park(4, 0, 1001, 86, 39);
  Park(4, 3, 1001, 20, 20);
  Park(4, 1, 150, 30, 30);   // on another map
  Park(1, 0, 1001, 40, 40);  // another vehicle on this map
  Build(1001);
  for (const auto& [x, y] : {std::pair{86, 39}, {20, 20}}) {
    // Each copy on this map gets boarding event 104 on layer 0, and event 124 on layer 1 under
    // condition 96, the vehicle-4 condition checked above.
    ExpectEvents(g, {{104, x, y, 0, 1054, 3, 0, 915}, {124, x, y, 1, 1001, 2, 96, 0}});
  }
  EXPECT_EQ(g.field.EventTable.EventPassage(104), 3);
  ExpectCommands(g, {{915, OpBoardVehicle, "004", Last}});
  // Two cells, one per copy on this map; copy 1 on map 150 adds none.
  EXPECT_EQ(CellsOf(g, 104), 2);
  // Vehicle 1 is parked on this map, yet event 101 stays absent.
  EXPECT_EQ(CellsOf(g, 101), 0);
}

TEST_F(PastWorldVillageTest, TheWellsVoiceOnEachSideOfTheRenamersFlag) {
  Build(1002);
  // Without flag 261 the voice is event 10 on two cells, starting at command 6; its later commands
  // run through the special call and the flag to message 11, which ends it.
  ExpectEvents(g, {{10, 52, 52, 0, 1001, 1, 0, 6}, {10, 53, 52, 0, 1001, 1, 0, 6}});
  ExpectCommands(g, {{9, OpSpecial, "18", Add}, {10, OpSetFlag, "0273 1", Add}});
  ExpectLastMessages({11});
  // The flag goes to the build itself, so the block is laid out with 261 already set.
  Build(1002, {261});
  ExpectEmpty(g, {{52, 52, 0}, {53, 52, 0}});
  // The voice's commands stay, so the villagers and finds keep their places.
  ExpectCommands(g, {{9, OpSpecial, "18", Add}, {10, OpSetFlag, "0273 1", Add}});
  // These events keep their command numbers with the flag set, e.g. the villager on (26, 46) still
  // starts at command 12.
  ExpectEvents(
      g, {{11, 26, 46, 0, 37, 1001, 0, 12}, {23, 53, 25, 0, 69, 1006, 0, 25}, {30, 50, 23, 0, 1000, 1, 0, 28}});
}

TEST_F(PastWorldVillageTest, TheVillagesExitsPeopleGuardAndFinds) {
  Build(1002);
  // Five exit cells share event 1 and command 1, the warp back to the field.
  for (const auto& [x, y] : {std::pair{20, 8}, {55, 56}, {20, 30}, {55, 8}, {40, 56}}) {
    ExpectEvents(g, {{1, x, y, 0, 1001, 2, 0, 1}});
  }
  // Commands 1 to 5 each warp out and end; events 2 and 5 below use commands 2 and 5.
  ExpectCommands(g, {{1, OpWarp, "1001 084 060 1 1", Last},
                     {2, OpWarp, "1003 010 015 0 1", Last},
                     {3, OpWarp, "1004 013 016 0 1", Last},
                     {4, OpWarp, "1005 014 025 0 1", Last},
                     {5, OpWarp, "1006 007 012 0 1", Last}});
  // The guard is two stacked pairs: 19 and 20 share (28, 20), 21 and 22 share (26, 20), each upper
  // one on layer 1 under a condition.
  ExpectEvents(g, {{2, 33, 49, 0, 1001, 2, 0, 2},
                   {5, 28, 19, 0, 1001, 2, 0, 5},
                   {6, 41, 23, 0, 1051, 2, 0, 0},
                   {12, 30, 41, 0, 26, 1002, 0, 14},
                   {13, 42, 48, 0, 28, 1003, 0, 16},
                   {14, 37, 26, 0, 27, 1004, 0, 18},
                   {15, 39, 49, 0, 35, 1005, 0, 19},
                   {19, 28, 20, 0, 49, 1, 0, 23},
                   {20, 28, 20, 1, 1001, 2, 1, 0},
                   {21, 26, 20, 0, 49, 1, 1, 24},
                   {22, 26, 20, 1, 1001, 2, 2, 0},
                   {55, 23, 44, 0, 1000, 1, 0, 44},
                   {56, 23, 44, 1, 1001, 2, 12, 0},
                   {57, 48, 55, 0, 1000, 1, 0, 48},
                   {58, 48, 55, 1, 1001, 2, 13, 0}});
  // The guard's place by flags 71 and 72.
  struct Case {
    std::initializer_list<int> flags;
    int at_door, aside;
  };
  // Traced from the table above: with no flags only 19 shows; flag 71 meets condition 1, raising
  // 20 over 19 and showing 21 beside it; adding 72 meets condition 2, so 22 covers 21.
  const Case cases[] = {{{}, 19, 0}, {{71}, 20, 21}, {{71, 72}, 20, 22}};
  for (const Case& c : cases) {
    // Cleared so each row starts from no flags at all.
    g.EventFlags.fill(0);
    EXPECT_EQ(ActiveWith(g, 28, 20, c.flags), c.at_door);
    EXPECT_EQ(GetActiveEventAt(g, 26, 20), c.aside);
  }
  // The guard's two talking commands, 23 and 24, hold the same words.
  EXPECT_EQ(g.events.ScriptText[23], g.events.ScriptText[24]);
  // The villager written on (50, 23) is replaced by the hidden find there.
  EXPECT_EQ(CellsOf(g, 18), 0);
  // Each find is an item followed by its flag; each recipe is a chained sound, the recipe, then
  // its flag, so 44 to 46 and 48 to 50 form the two recipe blocks.
  ExpectCommands(g, {{26, OpOpenShop, "001", Add},
                     {28, OpItem, "0002 1 0", Add},
                     {29, OpSetFlag, "0410 1", Add},
                     {32, OpItem, "0007 1 0", Add},
                     {33, OpSetFlag, "0409 1", Add},
                     {36, OpItem, "0010 1 0", Add},
                     {37, OpSetFlag, "0408 1", Add},
                     {40, OpItem, "0553 1 0", Add},
                     {41, OpSetFlag, "0407 1", Add},
                     {44, OpSound, "0806", Chain},
                     {45, OpLearnRecipe, "11", Add},
                     {46, OpSetFlag, "0584 1", Add},
                     {48, OpSound, "0806", Chain},
                     {49, OpLearnRecipe, "80", Add},
                     {50, OpSetFlag, "0596 1", Add}});
  ExpectEvents(
      g, {{32, 27, 54, 0, 1000, 1, 0, 32}, {35, 46, 12, 1, 1001, 1, 23, 0}, {36, 23, 23, 0, 1000, 1, 0, 40}});
  // Condition numbers belong to this map: 1 and 2 are flags 71 and 72 for the guard, 12 and 13 the
  // recipe flags that raise events 56 and 58.
  ExpectConditions(g, {{1, CondFlagSet, "071"},
                       {2, CondFlagSet, "072"},
                       {12, CondFlagSet, "0584"},
                       {13, CondFlagSet, "0596"},
                       {21, CondFlagSet, "410"},
                       {24, CondFlagSet, "407"}});
  ExpectLastMessages({13, 15, 17, 18, 20, 22, 23, 24, 27, 47, 51});
  ExpectShop(g, 1, ShopKindIngredients, {1501, 1513, 1516, 1521, 1551, 1564, 1571, 1580});
  // With flag 584, the one command 46 sets, condition 12 holds and event 56 covers event 55.
  EXPECT_EQ(ActiveWith(g, 23, 44, {584}), 56);
  // The village's commands stop after message 51.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(52), 0);
}

TEST_F(PastWorldVillageTest, TheHouseTheInnAndTheShopsHall) {
  Build(1003);
  ExpectEvents(g, {{1, 10, 16, 0, 1001, 2, 0, 1},
                   {10, 10, 12, 0, 34, 1, 0, 2},
                   {11, 7, 13, 0, 31, 5, 0, 5},
                   {12, 13, 13, 0, 33, 3, 0, 6}});
  ExpectCommands(g, {{1, OpWarp, "1002 033 050 0 1", Last}});
  ExpectLastMessages({4, 5, 7});

  // Shop numbers restart on each map: shop 1 is the ingredients in 1002, the inn here and
  // accessories in 1005, so each ExpectShop reads the table of the latest Build.
  Build(1004);
  // Events 5, 6 and 7 are the counters, each opening shops 1 to 3 through commands 2 to 4, which
  // end at once.
  ExpectEvents(g, {{1, 13, 17, 0, 1001, 2, 0, 1},
                   {4, 16, 9, 0, 23, 1, 0, 0},
                   {5, 12, 10, 0, 1001, 0, 0, 2},
                   {6, 14, 10, 0, 1001, 0, 0, 3},
                   {7, 16, 10, 0, 1001, 0, 0, 4}});
  ExpectCommands(g, {{1, OpWarp, "1002 045 050 0 1", Last},
                     {2, OpOpenShop, "001", Last},
                     {3, OpOpenShop, "002", Last},
                     {4, OpOpenShop, "003", Last}});
  ExpectShop(g, 1, ShopKindInn, {500});
  ExpectShop(g, 2, ShopKindItems, {1, 2, 8, 9, 10, 11, 12, 13});
  ExpectShop(g, 3, ShopKindItems, {14, 15, 1206, 4, 21, 22, 23});

  Build(1005);
  // Event 30 on (26, 13) gives item 1670 and sets flag 585; event 31 above it waits on condition
  // 21.
  ExpectEvents(g, {{1, 14, 26, 0, 1001, 2, 0, 1},
                   {4, 4, 18, 0, 23, 1, 0, 0},
                   {5, 12, 6, 0, 23, 1, 0, 0},
                   {10, 21, 7, 0, 1001, 1, 0, 2},
                   {14, 5, 18, 0, 1001, 1, 0, 6},
                   {17, 12, 7, 0, 1001, 1, 0, 9},
                   {30, 26, 13, 0, 1009, 1, 0, 10},
                   {31, 26, 13, 1, 1009, 1, 21, 0}});
  ExpectCommands(g, {{1, OpWarp, "1002 035 041 0 1", Last},
                     {2, OpOpenShop, "001", Last},
                     {9, OpOpenShop, "008", Last},
                     {10, OpItem, "1670 1 0", Add},
                     {11, OpSetFlag, "0585 1", Add}});
  ExpectShop(g, 1, ShopKindAccessories, {812, 813, 814, 815, 816, 817, 818, 819});
  ExpectShop(g, 2, ShopKindAccessories, {801, 835, 834, 836, 837, 838, 871});
  ExpectShop(g, 3, ShopKindAccessories, {840, 841, 842, 843, 844, 849, 850});
  ExpectShop(g, 4, ShopKindAccessories, {855, 856, 857, 858, 846, 847, 848});
  ExpectShop(g, 5, ShopKindWeapons, {230, 249, 266, 286, 304, 319, 331});
  ExpectShop(g, 6, ShopKindWeapons, {116, 145, 150, 155, 161, 184, 217});
  ExpectShop(g, 7, ShopKindArmour, {587, 431, 713, 807, 407, 428});
  ExpectShop(g, 8, ShopKindArmour, {568, 576, 577, 459, 463, 481});
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(14), 0);
}

TEST_F(PastWorldVillageTest, TheWarehouseWallAndTheGuardsQuestionOnBothViews) {
  Build(1006);
  ExpectEvents(g, {{1, 7, 13, 0, 1001, 2, 0, 1},
                   {2, 32, 16, 0, 1001, 2, 0, 2},
                   {3, 12, 6, 0, 1000, 1, 0, 3},
                   {21, 7, 8, 0, 49, 1, 0, 8}});
  // The wall's event 3 runs a sound, a shake, a wait of 35 and another sound, then warps into
  // 1007.
  ExpectCommands(g, {{1, OpWarp, "1002 028 020 0 1", Last},
                     {2, OpWarp, "1008 015 006 0 1", Last},
                     {3, OpSound, "0803", Add},
                     {4, OpShake, "035 035", Add},
                     {5, OpWait, "00035", Add},
                     {6, OpSound, "0807", Add},
                     {7, OpWarp, "1007 012 007 0 0", Last}});
  ExpectLastMessages({9, 50});
  // The guard's talk opens with a choice at command 8 whose text begins with 050; messages 9 and
  // 50 end it.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(8), OpChoice);
  EXPECT_EQ(g.events.ScriptText[8].rfind("050", 0), 0u);
  // The guard is always there, whatever the flags.
  EXPECT_EQ(ActiveWith(g, 7, 8, {71, 72}), 21);

  // In 1007 the wall's event 3 is gone and the same guard starts at command 3, with messages 4 and
  // 50 ending and command 5 unwritten.
  Build(1007);
  EXPECT_EQ(CellsOf(g, 3), 0);
  ExpectEvents(g, {{21, 7, 8, 0, 49, 1, 0, 3}});
  ExpectCommands(g, {{2, OpWarp, "1008 015 006 0 1", Last}});
  ExpectLastMessages({4, 50});
  EXPECT_EQ(g.events.ScriptText[3].rfind("050", 0), 0u);
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(5), 0);

  // The two exits link 1007 and 1009.
  Build(1008);
  ExpectCommands(g, {{1, OpWarp, "1007 032 015 0 1", Last}, {2, OpWarp, "1009 011 005 0 1", Last}});
  ExpectEvents(g, {{1, 15, 5, 0, 1001, 2, 0, 1}, {2, 5, 21, 0, 1001, 2, 0, 2}});
}

TEST_F(PastWorldVillageTest, ThePrisonersRingIsGivenOnceAndTheCratesHideTwoFinds) {
  Build(1009);
  // Events 2 and 3 on (25, 11) are the prisoner: 3 sits on layer 1 under condition 1, flag 72.
  ExpectEvents(g, {{1, 11, 4, 0, 1001, 2, 0, 1},
                   {2, 25, 11, 0, 16, 1, 0, 2},
                   {3, 25, 11, 1, 1001, 2, 1, 0},
                   {4, 14, 6, 0, 1009, 1, 0, 0},
                   {4, 20, 6, 0, 1009, 1, 0, 0},
                   {30, 27, 7, 0, 1000, 1, 0, 15},
                   {32, 16, 6, 0, 1009, 1, 0, 19},
                   {34, 17, 6, 0, 1009, 1, 0, 23},
                   {35, 17, 6, 1, 1009, 1, 23, 0},
                   {50, 27, 9, 0, 1000, 1, 0, 27},
                   {51, 27, 9, 1, 1001, 2, 12, 0}});
  // Crate event 4 covers five cells; events 32 and 34 share its graphic 1009 but give the two
  // finds.
  EXPECT_EQ(CellsOf(g, 4), 5);
  // Command 14 sets flag 72 and ends the ring's event; the same flag is the village guard's
  // condition 2.
  ExpectCommands(g, {{8, OpSound, "0806", Add},
                     {10, OpItem, "0898 1 0", Add},
                     {14, OpSetFlag, "0072 1", Last},
                     {15, OpItem, "0090 1 0", Add},
                     {16, OpSetFlag, "0406 1", Add},
                     {19, OpItem, "0011 1 0", Add},
                     {20, OpSetFlag, "0405 1", Add},
                     {23, OpItem, "0021 1 0", Add},
                     {24, OpSetFlag, "0404 1", Add},
                     {27, OpSound, "0806", Chain},
                     {28, OpLearnRecipe, "20", Add},
                     {29, OpSetFlag, "0583 1", Add}});
  ExpectConditions(g, {{1, CondFlagSet, "072"}, {12, CondFlagSet, "0583"}, {21, CondFlagSet, "406"}});
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(31), 0);
  // With flag 72 the prisoner's upper event 3 covers event 2, so the ring is given only once.
  EXPECT_EQ(ActiveWith(g, 25, 11, {72}), 3);
}

TEST_F(PastWorldVillageTest, IdsWithoutABlockStayEmpty) {
  // Each of these ids builds no events on any layer and writes no commands.
  for (const int16_t id : {1000, 1010, 1011, 1012, 1013, 1014}) ExpectNothingBuilt(id);
}

}  // namespace
}  // namespace qrzt
