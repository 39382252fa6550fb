// The switch-door dungeon, the passage and the fortress's first floors
// (1120..1131): every stairway and door by its cell, the floor switches
// and the doors they open, the side room's chest that a switch brings out,
// the throne's scene and job, the corridor's order, the ambush and its
// cover, and the chests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Adds nothing to MapTest. EnterMap takes a map id and, optionally, a list of flags to set.
class SwitchDoorDungeonTest : public MapTest {};

TEST_F(SwitchDoorDungeonTest, EveryExitLeadsWhereTheWarpGraphSays) {
  // One row per stair or door gives the map and cell to read, the flags that must be set for it to
  // lead on, and the warp expected there.
  struct Row {
    int16_t map;
    int x, y;
    std::initializer_list<int> flags;
    const char* warp;
  } rows[] = {
      {1120, 19, 6, {}, "1001 075 035 1 1"},    {1120, 3, 3, {31}, "1121 010 017 0 1"},
      {1120, 3, 4, {31}, "1121 010 017 0 1"},   {1120, 18, 27, {}, "1122 016 003 0 1"},
      {1121, 10, 18, {}, "1120 003 005 0 1"},   {1122, 16, 2, {}, "1120 018 026 0 1"},
      {1122, 16, 17, {33}, "1127 011 016 0 1"}, {1122, 47, 9, {34}, "1123 011 017 0 1"},
      {1122, 34, 48, {}, "1124 011 002 0 1"},   {1122, 35, 48, {}, "1124 012 002 0 1"},
      {1123, 11, 18, {}, "1122 047 011 0 1"},   {1124, 11, 1, {}, "1122 034 047 0 1"},
      {1124, 12, 1, {}, "1122 035 047 0 1"},    {1124, 30, 32, {45}, "1128 018 018 0 1"},
      {1124, 36, 47, {46}, "1126 010 016 0 1"}, {1125, 17, 48, {}, "1127 011 016 0 1"},
      {1126, 10, 17, {}, "1124 036 049 0 1"},   {1127, 11, 17, {}, "1122 016 018 0 1"},
      {1127, 11, 17, {56}, "1125 017 049 0 1"}, {1127, 3, 13, {}, "1127 018 013 0 0"},
      {1127, 19, 12, {}, "1127 004 012 0 0"},   {1128, 10, 19, {}, "1129 004 011 0 1"},
      {1128, 18, 19, {}, "1124 030 033 0 1"},   {1129, 4, 10, {}, "1128 010 018 0 1"},
      {1129, 17, 2, {}, "1130 018 020 0 1"},    {1130, 18, 21, {}, "1129 017 003 0 1"},
      {1130, 6, 2, {}, "1131 006 009 0 1"},     {1130, 7, 14, {}, "1131 007 020 0 1"},
      {1130, 35, 2, {}, "1131 035 012 0 1"},    {1131, 6, 10, {}, "1130 006 003 0 1"},
      {1131, 7, 21, {}, "1130 007 015 0 1"},    {1131, 35, 13, {}, "1130 035 003 0 1"},
      {1131, 7, 23, {}, "1132 007 020 0 1"},    {1131, 21, 16, {}, "1132 021 021 0 1"},
      {1131, 34, 17, {}, "1132 034 016 0 1"},
  };
  // Cell (11,17) of 1127 appears twice: with no flag it leads back to 1122, and with flag 56 it
  // leads to 1125. The rows ending in "0 0" warp within 1127 itself.
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.map) + " (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")");
    EnterMap(r.map, r.flags);
    // Both sides are compared in CanonicalCommandArg's form of a warp argument.
    EXPECT_EQ(WarpAt(g, r.x, r.y), CanonicalCommandArg(OpWarp, r.warp));
  }
}

TEST_F(SwitchDoorDungeonTest, ASwitchRumblesSetsItsFlagAndOpensItsDoorForGood) {
  // Each row has the switch event sw at (x,y) and its first script, the flag it sets and its cover
  // under condition c. It also has the door halves upper and lower at (door_x,door_y) and the cell
  // below, plus way, the layer-1 event on both door cells. For 1120, switch 5 at (10,7) runs
  // scripts 3..7, sets flag 31 and opens halves 2 and 3 at (3,3)-(3,4) into way 4.
  struct Row {
    int16_t map;
    int sw, x, y, first, flag, cover, upper, lower, way, door_x, door_y, c;
  } rows[] = {
      {1120, 5, 10, 7, 3, 31, 6, 2, 3, 4, 3, 3, 1},        {1122, 5, 21, 34, 9, 33, 6, 2, 3, 4, 16, 16, 1},
      {1122, 10, 42, 13, 15, 34, 11, 7, 8, 9, 47, 9, 2},   {1124, 6, 5, 40, 4, 45, 7, 3, 4, 5, 30, 31, 1},
      {1124, 11, 33, 48, 10, 46, 12, 8, 9, 10, 36, 47, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("switch " + std::to_string(r.sw) + " of " + std::to_string(r.map));
    EnterMap(r.map);
    ExpectEvents(g, {{r.sw, r.x, r.y, 0, 1001, 0, 0, r.first},
                     {r.cover, r.x, r.y, 1, 1001, 0, r.c, 0},
                     {r.upper, r.door_x, r.door_y, 0, 1157, 2, 0, 0},
                     {r.lower, r.door_x, r.door_y + 1, 0, 1182, 2, 0, 0}});
    EXPECT_EQ(g.field.EventGrid(r.door_x, r.door_y, 1), r.way);
    EXPECT_EQ(g.field.EventGrid(r.door_x, r.door_y + 1, 1), r.way);
    const std::string flag = std::to_string(r.flag) + " 1";
    ExpectCommands(g, {{r.first, OpSound, "0803", Add},
                       {r.first + 1, OpShake, "035 035", Add},
                       {r.first + 2, OpWait, "00035", Add},
                       {r.first + 3, OpSetFlag, (r.flag < 100 ? "00" : "0") + flag, Add},
                       {r.first + 4, OpSound, "0807", Last}});
    ExpectConditions(g, {{r.c, CondFlagSet, std::to_string(r.flag)}});
    // Shut, the door blocks with its halves; open, the way runs on both.
    EXPECT_EQ(GetActiveEventAt(g, r.door_x, r.door_y), r.upper);
    // Before the flag is set, the switch cell gives the switch itself.
    EXPECT_EQ(GetActiveEventAt(g, r.x, r.y), r.sw);
    // ActiveWith leaves the flag set, so the next read of the switch cell returns the cover and
    // the switch cannot run twice.
    EXPECT_EQ(ActiveWith(g, r.door_x, r.door_y + 1, {r.flag}), r.way);
    EXPECT_EQ(GetActiveEventAt(g, r.x, r.y), r.cover);
  }
}

TEST_F(SwitchDoorDungeonTest, TheSideRoomsSwitchBringsOutAChestAndRumblesAgain) {
  EnterMap(1121);
  ExpectEvents(g, {{2, 10, 7, 0, 1001, 0, 0, 2},
                   {3, 10, 11, 0, 1001, 1, 0, 0},
                   {4, 10, 11, 1, 1002, 1, 1, 7},
                   {5, 10, 11, 2, 1026, 1, 2, 0},
                   {20, 7, 8, 0, 1002, 1, 0, 11},
                   {22, 13, 8, 0, 1002, 1, 0, 15}});
  // Script 5 sets flag 32, which brings chest event 4 out at (10,11). Scripts 7 and 8 give item
  // 573 and set flag 594, which brings cover 5.
  ExpectCommands(g, {{5, OpSetFlag, "0032 1", Add},
                     {7, OpItem, "0573 1 0", Add},
                     {8, OpSetFlag, "0594 1", Add},
                     {10, OpMessage, Text(10), Last},
                     {11, OpItem, "0070 1 0", Add},
                     {15, OpItem, "0003 1 0", Add}});
  ExpectConditions(g, {{1, CondFlagSet, "32"}, {2, CondFlagSet, "594"}, {21, CondFlagSet, "592"}});
  EXPECT_EQ(GetActiveEventAt(g, 10, 11), 3);  // nothing to examine yet
  EXPECT_EQ(ActiveWith(g, 10, 11, {32}), 4);
  EXPECT_EQ(GetActiveEventAt(g, 10, 7), 2);  // no cover: it runs again
  // Flag 32 is still set here, so with both flags set the layer-2 cover 5 is returned.
  EXPECT_EQ(ActiveWith(g, 10, 11, {594}), 5);
}

TEST_F(SwitchDoorDungeonTest, TheThronesMasterIsFoughtOnceAndLeavesJob32) {
  EnterMap(1125);
  // Event 30 runs the whole scene from script 2. Events 31 and 32 on layers 1 and 2 wait on
  // conditions 5 and 6, that is flags 47 and 51, which scripts 10 and 13 set.
  ExpectEvents(g, {{30, 24, 8, 0, 1000, 5, 0, 2}, {31, 24, 8, 1, 1012, 3, 5, 0}, {32, 24, 8, 2, 1001, 3, 6, 0}});
  ExpectCommands(g, {{2, OpLockInput, "1", Add},
                     {7, OpMessage, Text(7), Add},
                     {8, OpBattle, "00329", Add},
                     {10, OpSetFlag, "0047 1", Add},
                     {13, OpSetFlag, "0051 1", Add},
                     {14, OpLeaderOverride, "00", Add},
                     {15, OpHoldMusic, "0", Chain},
                     {16, OpFace, "00 2", Add},
                     {17, OpFace, "00 6", Add},
                     {28, OpFace, "00 2", Add},
                     {29, OpSound, "0809", Chain},
                     {30, OpWait, "00100", Chain},
                     {31, OpMessage, Text(31), Add},
                     {32, OpGrantJob, "99 032", Add},
                     {33, OpHoldMusic, "1", Add},
                     {34, OpLockInput, "0", Last}});
  ExpectConditions(g, {{5, CondFlagSet, "47"}, {6, CondFlagSet, "51"}});
  EXPECT_EQ(ActiveWith(g, 24, 8, {47}), 31);
  // Flag 47 is still set, so with both flags set the layer-2 event 32 is the one returned.
  EXPECT_EQ(ActiveWith(g, 24, 8, {51}), 32);
}

TEST_F(SwitchDoorDungeonTest, TheCorridorCountsFourNorthAndTwoSouthSteps) {
  EnterMap(1127);
  ExpectEvents(g, {{6, 11, 8, 0, 1001, 2, 0, 36},
                   {7, 11, 8, 1, 1001, 2, 1, 43},
                   {9, 11, 8, 3, 1001, 2, 3, 57},
                   {10, 11, 17, 1, 1001, 2, 4, 64},
                   {11, 11, 17, 2, 1001, 2, 5, 71},
                   {21, 3, 12, 0, 1001, 2, 0, 8},
                   {40, 11, 12, 0, 1002, 1, 0, 76}});
  // The step scripts clear or set flags 52..57 in chains and each ends on a warp: 49 back into
  // (11,16), 70 to (11,9) and 75 out to 1125.
  ExpectCommands(g, {{1, OpSetFlag, "0052 0", Chain},
                     {6, OpSetFlag, "0057 0", Chain},
                     {7, OpWarp, "1122 016 018 0 1", Last},
                     {43, OpSetFlag, "0052 0", Chain},
                     {44, OpSetFlag, "0053 1", Chain},
                     {45, OpSetFlag, "0054 0", Chain},
                     {49, OpWarp, "1127 011 016 0 0", Last},
                     {68, OpSetFlag, "0056 1", Chain},
                     {70, OpWarp, "1127 011 009 0 0", Last},
                     {71, OpSetFlag, "0052 0", Chain},
                     {74, OpSetFlag, "0055 0", Chain},
                     {75, OpWarp, "1125 017 049 0 1", Last},
                     {76, OpItem, "0710 1 0", Add}});
  // The north tile by state: none, 55 and 56 mark 52; 52 marks 53 ...
  struct State {
    int flag;  // 0 none
    int north, south;
  } states[] = {{0, 6, 1}, {52, 7, 1}, {53, 8, 1}, {54, 9, 1}, {55, 6, 10}, {56, 6, 11}};
  for (const State& s : states) {
    SCOPED_TRACE("state " + std::to_string(s.flag));
    EnterMap(1127, {});
    // The "none" row sets no flag, so both cells fall back to events 6 and 1.
    if (s.flag != 0) g.EventFlags[static_cast<size_t>(s.flag)] = 1;
    EXPECT_EQ(GetActiveEventAt(g, 11, 8), s.north);
    EXPECT_EQ(GetActiveEventAt(g, 11, 17), s.south);
  }
}

TEST_F(SwitchDoorDungeonTest, TheAmbushPlaysOnceAndTheFigureShowsByItsFlags) {
  EnterMap(1128);
  // Event 3 at (12,7) and (12,9) starts the ambush at script 6, and event 4 on layer 1 under
  // condition 3 covers it. The figure at (18,17) has events on layers 0..2, the upper two under
  // conditions 1 and 2.
  ExpectEvents(g, {{3, 12, 7, 0, 1001, 2, 0, 6},
                   {3, 12, 9, 0, 1001, 2, 0, 6},
                   {4, 12, 8, 1, 1001, 2, 3, 0},
                   {20, 18, 17, 0, 1001, 1901, 0, 0},
                   {21, 18, 17, 1, 64, 1901, 1, 0},
                   {22, 18, 17, 2, 31, 1901, 2, 0}});
  // Flag 2031 is set at script 8 and cleared at 59, 2032 is toggled at 29, 31, 60 and 78, and 2033
  // is set at 87, just before input unlocks.
  ExpectCommands(g, {{1, OpCaption, Text(1), Add},
                     {2, OpMusic, "219", Chain},
                     {4, OpMusic, "147", Chain},
                     {8, OpSetFlag, "2031 1", Add},
                     {9, OpFace, "00 5", Add},
                     {10, OpWalkerStep, "4 01 0 0 01 01 1", Add},
                     {19, OpWalkerStep, "4 01 0 0 01 01 1", Add},
                     {20, OpWalkerStep, "2 01 0 0 01 01 1", Add},
                     {23, OpLeaderOverride, "01", Add},
                     {27, OpLeaderOverride, "03", Add},
                     {29, OpSetFlag, "2032 0", Add},
                     {30, OpWait, "00005", Add},
                     {31, OpSetFlag, "2032 1", Add},
                     {48, OpWait, "00005", Add},
                     {49, OpLeaderOverride, "04", Add},
                     {51, OpLeaderOverride, "00", Add},
                     {55, OpBattle, "00499", Add},
                     {56, OpFace, "01 1", Add},
                     {59, OpSetFlag, "2031 0", Add},
                     {60, OpSetFlag, "2032 1", Add},
                     {61, OpWait, "00003", Add},
                     {78, OpSetFlag, "2032 0", Add},
                     {80, OpWait, "00010", Add},
                     {81, OpFace, "00 1", Add},
                     {82, OpLeaderOverride, "02", Add},
                     {86, OpLeaderOverride, "00", Add},
                     {87, OpSetFlag, "2033 1", Add},
                     {88, OpLockInput, "0", Last}});
  EXPECT_FALSE(Text(1).empty());
  EXPECT_EQ(GetActiveEventAt(g, 18, 17), 20);
  EXPECT_EQ(ActiveWith(g, 18, 17, {2031}), 21);
  // Flag 2031 is still set from the previous call, so with both flags set the layer-2 figure 22 is
  // returned.
  EXPECT_EQ(ActiveWith(g, 18, 17, {2032}), 22);
  // Event 4 is listed at (12,8), yet (12,9) also answers with it once 2033 is set, so the ambush
  // cannot start again from that cell.
  EXPECT_EQ(ActiveWith(g, 12, 9, {2033}), 4);
}

TEST_F(SwitchDoorDungeonTest, ChestsAndTheMonsterChest) {
  // One row per chest: event e and its cover e+1 share a cell, script first gives the item and
  // first+1 sets the flag, and the cover waits on condition c.
  struct Row {
    int16_t map;
    int e, x, y, first, c;
    const char* item;
    const char* flag;
  } rows[] = {
      {1121, 20, 7, 8, 11, 21, "0070 1 0", "0592 1"},   {1121, 22, 13, 8, 15, 22, "0003 1 0", "0593 1"},
      {1122, 20, 21, 36, 22, 21, "0004 1 0", "0614 1"}, {1122, 22, 14, 27, 26, 22, "0041 1 0", "0615 1"},
      {1123, 20, 11, 6, 2, 21, "0038 1 0", "0616 1"},   {1124, 20, 16, 8, 15, 21, "0008 1 0", "0617 1"},
      {1124, 22, 5, 15, 19, 22, "0180 1 0", "0618 1"},  {1124, 24, 18, 41, 23, 23, "0009 1 0", "0619 1"},
      {1127, 40, 11, 12, 76, 21, "0710 1 0", "0620 1"}, {1131, 20, 3, 34, 12, 22, "0181 1 0", "0622 1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("chest " + std::to_string(r.e) + " of " + std::to_string(r.map));
    EnterMap(r.map);
    ExpectEvents(g, {{r.e, r.x, r.y, 0, 1002, 1, 0, r.first}, {r.e + 1, r.x, r.y, 1, 1026, 1, r.c, 0}});
    ExpectCommands(g, {{r.first, OpItem, r.item, Add}, {r.first + 1, OpSetFlag, r.flag, Add}});
  }
  // The monster chest on 1131 keeps the chest layout, but its scripts lock input, show a message,
  // fight battle 288 and set flag 621, with no item.
  EnterMap(1131);
  ExpectEvents(g, {{31, 35, 7, 0, 1002, 1, 0, 7}, {32, 35, 7, 1, 1026, 1, 21, 0}});
  ExpectCommands(g, {{7, OpLockInput, "1", Add},
                     {8, OpMessage, Text(8), Add},
                     {9, OpBattle, "00288", Add},
                     {10, OpSetFlag, "0621 1", Add},
                     {11, OpLockInput, "0", Last}});
  ExpectConditions(g, {{21, CondFlagSet, "621"}});
}

}  // namespace
}  // namespace qrzt
