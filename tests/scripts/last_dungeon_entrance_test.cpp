// The last dungeon's entrance: the corridor and its later version, the
// gatekeeper on each side of the key's flag, the cape's and the desert's
// versioned ways, the wrapping desert screens, the caves' chests and the
// general's ambush.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

class LastDungeonEntranceTest : public MapTest {};

TEST_F(LastDungeonEntranceTest, CorridorAndItsLaterVersion) {
  for (const int16_t id : {1274, 1279}) {
    SCOPED_TRACE(id);
    EnterMap(id);
    // 1279 adds commands 66..68 for its extra way at (14, 35), which pushes event 16's music
    // command from 66 to 69.
    const int music = id == 1274 ? 66 : 69;
    // The door at (17, 35) has no script until flag 8 brings in event 2, whose commands 1..3 warp
    // to 1275. The gatekeeper at (17, 36) has three forms: 12 and 13 with scripts at 8 and 37, and
    // 14 with no script under condition 2.
    ExpectEvents(g, {{1, 17, 35, 0, 1001, 2, 0, 0},
                     {2, 17, 35, 1, 1001, 2, 1, 1},
                     {3, 11, 6, 0, 1001, 2, 0, 4},
                     {11, 6, 16, 0, 1010, 2, 0, 7},
                     {12, 17, 36, 0, 91, 1, 0, 8},
                     {13, 17, 36, 1, 91, 1, 1, 37},
                     {14, 17, 36, 2, 1001, 2, 2, 0},
                     {16, 12, 37, 0, 1001, 2, 0, music}});
    EXPECT_EQ(g.field.EventTable.EventPassage(11), 2);
    ExpectConditions(g, {{1, CondFlagSet, "008"}, {2, CondFlagSet, "304"}});
    ExpectCommands(g, {{1, OpMusic, "223", Chain},
                       {2, OpCaption, Text(2), Add},
                       {3, OpWarp, "1275 022 074 1 1", Last},
                       {4, OpMusic, "191", Chain},
                       {5, OpCaption, Text(5), Add},
                       {6, OpWarp, "1270 018 018 1 1", Last},
                       {7, OpSound, "0134", Last},
                       {8, OpLockInput, "1", Add},
                       {36, OpLockInput, "0", Last},
                       {37, OpLockInput, "1", Add},
                       {65, OpLockInput, "0", Last},
                       {music, OpMusic, "113", Last}});
    // Both gatekeeper scripts blink flag 304 six times, at four commands a round. From 12 the
    // rounds fill 12..35 before the unlock at 36, and from 41 they fill 41..64 before the unlock
    // at 65.
    for (const int first : {12, 41}) {
      for (int k = 0; k < 6; ++k) {
        const int i = first + 4 * k;
        ExpectCommands(g, {{i, OpWait, "00003", Add},
                           {i + 1, OpSetFlag, "0304 0", Add},
                           {i + 2, OpWait, "00003", Add},
                           {i + 3, OpSetFlag, "0304 1", Add}});
      }
    }
    if (id == 1279) {
      ExpectEvents(g, {{15, 14, 35, 0, 1001, 2, 0, 66}});
      ExpectCommands(
          g,
          {{66, OpMusic, "059", Chain}, {67, OpCaption, Text(67), Add}, {68, OpWarp, "1336 009 007 1 1", Last}});
    } else {
      // The first corridor leaves the later way's cell empty.
      ExpectEmpty(g, {{14, 35, 0}});
    }
  }
}

TEST_F(LastDungeonEntranceTest, GatekeeperAndTheDoorFollowTheKeyAndHisVanishing) {
  struct Case {
    std::initializer_list<int> flags;
    int16_t door, gatekeeper;
  };
  // The door is 1 without flag 8 and 2 with it. The gatekeeper is 12 with no flags, 13 with flag 8
  // alone, and 14 whenever 304 is set, with or without 8.
  const Case cases[] = {{{}, 1, 12}, {{8}, 2, 13}, {{304}, 1, 14}, {{8, 304}, 2, 14}};
  for (const Case& c : cases) {
    EnterMap(1274, c.flags);
    EXPECT_EQ(GetActiveEventAt(g, 17, 35), c.door);
    EXPECT_EQ(GetActiveEventAt(g, 17, 36), c.gatekeeper);
  }
}

TEST_F(LastDungeonEntranceTest, CapeAndDesertLeadIntoTheCorridorsVersionByTheLastFloorsFlag) {
  EnterMap(1275);
  ExpectEvents(g, {{1, 22, 73, 0, 1001, 2, 0, 1},
                   {2, 22, 73, 1, 1001, 2, 1, 4},
                   {3, 13, 89, 0, 1001, 2, 0, 7},
                   {3, 30, 89, 0, 1001, 2, 0, 7}});
  // Event 3 spans row 89 from x 13 to x 30, which is 18 cells, leaving x 12 and x 31 empty.
  EXPECT_EQ(CellsOf(g, 3), 18);
  ExpectEmpty(g, {{12, 89, 0}, {31, 89, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "316"}});
  ExpectCommands(g, {{1, OpMusic, "113", Chain},
                     {3, OpWarp, "1274 017 036 1 1", Last},
                     {4, OpMusic, "113", Chain},
                     {6, OpWarp, "1279 017 036 1 1", Last},
                     {7, OpWarp, "0138 050 051 1 1", Last}});
  // Without flag 316 the cell gives event 1, which leads to 1274. With the flag it gives event 2,
  // which leads to 1279.
  EXPECT_EQ(ActiveWith(g, 22, 73, {}), 1);
  EXPECT_EQ(ActiveWith(g, 22, 73, {316}), 2);

  // The desert's way at (18, 17) splits the same way, with event 7 taking over under flag 316.
  EnterMap(1270);
  ExpectEvents(g, {{1, 18, 17, 0, 1001, 2, 0, 1}, {7, 18, 17, 1, 1001, 2, 1, 4}, {6, 18, 15, 0, 1000, 1, 0, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "316"}});
  ExpectCommands(
      g,
      {{1, OpMusic, "113", Chain}, {3, OpWarp, "1274 011 007 1 1", Last}, {6, OpWarp, "1279 011 007 1 1", Last}});
}

TEST_F(LastDungeonEntranceTest, DesertScreensWrapIntoEachOther) {
  struct Case {
    int16_t map;
    int first;  // the top row's command
    const char *up, *down, *left, *right;
  };
  // Up and down use 001, signed + on 1270 and 1272 and - on 1271 and 1273. Left and right use 002,
  // signed + on 1270 and 1271 and - on 1272 and 1273. Top and bottom rows send +93 and -93 in the
  // third field, and left and right columns send 093 and -93 in the second.
  const Case cases[] = {
      {1270, 7, "+001 000 +93 0 0", "+001 000 -93 0 0", "+002 093 000 0 0", "+002 -93 000 0 0"},
      {1271, 0, "-001 000 +93 0 0", "-001 000 -93 0 0", "+002 093 000 0 0", "+002 -93 000 0 0"},
      {1272, 0, "+001 000 +93 0 0", "+001 000 -93 0 0", "-002 093 000 0 0", "-002 -93 000 0 0"},
      {1273, 3, "-001 000 +93 0 0", "-001 000 -93 0 0", "-002 093 000 0 0", "-002 -93 000 0 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    EnterMap(c.map);
    // The columns are written last: the corners carry them.
    ExpectEvents(g, {{2, 40, 3, 0, 1001, 2, 0, c.first},
                     {3, 40, 97, 0, 1001, 2, 0, c.first + 1},
                     {4, 3, 3, 0, 1001, 2, 0, c.first + 2},
                     {4, 3, 97, 0, 1001, 2, 0, c.first + 2},
                     {5, 97, 3, 0, 1001, 2, 0, c.first + 3},
                     {5, 97, 50, 0, 1001, 2, 0, c.first + 3}});
    // With the corners on the columns, the row at y 3 holds x 4..96, which is 93 cells. The column
    // at x 3 holds y 3..97, which is 95 cells.
    EXPECT_EQ(CellsOf(g, 2), 93);
    EXPECT_EQ(CellsOf(g, 4), 95);
    ExpectCommands(g, {{c.first, OpWarp, c.up, Last},
                       {c.first + 1, OpWarp, c.down, Last},
                       {c.first + 2, OpWarp, c.left, Last},
                       {c.first + 3, OpWarp, c.right, Last}});
  }
  // 1273 also holds the caves' entrance at commands 1 and 2. Event 40 at (54, 24) gives item 1297
  // and sets flag 1030, which is condition 20 of event 41 on the same cell.
  EnterMap(1273);
  ExpectEvents(g, {{1, 29, 44, 0, 1001, 2, 0, 1},
                   {6, 29, 42, 0, 1000, 1, 0, 0},
                   {40, 54, 24, 0, 1000, 1, 0, 7},
                   {41, 54, 24, 1, 1001, 1, 20, 0}});
  ExpectCommands(g, {{1, OpCaption, Text(1), Add},
                     {2, OpWarp, "1276 011 015 0 1", Last},
                     {7, OpItem, "1297 1 0", Add},
                     {8, OpSetFlag, "1030 1", Add}});
  ExpectConditions(g, {{20, CondFlagSet, "1030"}});
}

TEST_F(LastDungeonEntranceTest, CavesPassageAndFiveChests) {
  EnterMap(1276);
  ExpectEvents(g, {{1, 11, 16, 0, 1001, 2, 0, 1}, {2, 8, 5, 0, 1001, 2, 0, 4}});
  ExpectCommands(
      g,
      {{1, OpMusic, "191", Chain}, {3, OpWarp, "1273 029 045 0 1", Last}, {4, OpWarp, "1277 024 054 0 1", Last}});

  EnterMap(1277);
  ExpectEvents(g, {{1, 24, 55, 0, 1001, 2, 0, 1}, {2, 21, 30, 0, 1001, 2, 0, 2}, {10, 25, 55, 0, 1000, 2, 0, 0}});
  ExpectCommands(g, {{1, OpWarp, "1276 008 006 0 1", Last}, {2, OpWarp, "1278 010 016 0 1", Last}});
  struct Chest {
    int e, x, y, item, flag, c, first;
  };
  // The chests take four commands each, starting at 3, 7, 11, 15 and 19. They have conditions
  // 20..24 and flags 411..415 in the same order.
  const Chest chests[] = {{20, 7, 30, 7, 411, 20, 3},
                          {22, 50, 9, 1113, 412, 21, 7},
                          {24, 38, 8, 57, 413, 22, 11},
                          {26, 39, 8, 59, 414, 23, 15},
                          {28, 10, 10, 36, 415, 24, 19}};
  for (const Chest& c : chests) {
    SCOPED_TRACE(c.e);
    ExpectEvents(g, {{c.e, c.x, c.y, 0, 1002, 1, 0, c.first}, {c.e + 1, c.x, c.y, 1, 1026, 1, c.c, 0}});
    // %04d pads the item and the flag to four digits, so item 7 gives "0007 1 0" and flag 411
    // gives "0411 1". The condition takes the flag bare, as "411".
    char item[16], flag[16], cond[8];
    std::snprintf(item, sizeof item, "%04d 1 0", c.item);
    std::snprintf(flag, sizeof flag, "%04d 1", c.flag);
    std::snprintf(cond, sizeof cond, "%d", c.flag);
    ExpectCommands(g, {{c.first, OpItem, item, Add}, {c.first + 1, OpSetFlag, flag, Add}});
    ExpectConditions(g, {{c.c, CondFlagSet, cond}});
  }
}

TEST_F(LastDungeonEntranceTest, TheGeneralsAmbushPlaysOnceAndHeStaysGone) {
  EnterMap(1278);
  // Event 10 at (10, 16) starts the ambush from 5 and yields to event 11, which has no script,
  // under flag 299. The general, event 20 at (10, 7), yields to 21 under condition 2, which is
  // flag 300.
  ExpectEvents(g, {{1, 10, 17, 0, 1001, 2, 0, 1},
                   {2, 10, 5, 0, 1001, 2, 0, 2},
                   {10, 10, 16, 0, 1001, 2, 0, 5},
                   {11, 10, 16, 1, 1001, 2, 1, 0},
                   {20, 10, 7, 0, 96, 1902, 0, 0},
                   {21, 10, 7, 1, 1001, 1902, 2, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "299"}, {2, CondFlagSet, "300"}});
  // Flag 299 is set at 20, before the battle at 32. Flag 300 follows at 58, just before input is
  // unlocked.
  ExpectCommands(g, {{1, OpWarp, "1277 021 031 0 1", Last},
                     {2, OpCaption, Text(2), Add},
                     {3, OpMusic, "126", Chain},
                     {4, OpWarp, "1280 020 036 0 1", Last},
                     {5, OpLockInput, "1", Add},
                     {7, OpFace, "02 1", Add},
                     {9, OpPanView, "0000 0128 000 002", Add},
                     {10, OpWait, "00064", Add},
                     {11, OpPanView, "0000 -128 000 -01", Add},
                     {12, OpWalkerStep, "1 00 0 0 02 01 1", Add},
                     {18, OpWalkerStep, "1 00 0 0 02 01 1", Add},
                     {20, OpSetFlag, "0299 1", Add},
                     {22, OpLeaderOverride, "01", Add},
                     {27, OpLeaderOverride, "04", Add},
                     {31, OpLeaderOverride, "00", Add},
                     {32, OpBattle, "00423", Add},
                     {35, OpWait, "00003", Add},
                     {58, OpSetFlag, "0300 1", Add},
                     {59, OpLockInput, "0", Last}});
  // The lines between 21 and 34 are bottom messages, while command 8 is the ordinary kind.
  for (const int i : {21, 23, 24, 25, 26, 28, 29, 30, 33, 34}) {
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessageBottom) << i;
  }
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(8), OpMessage);
  // Once 299 is set, the cell answers with 11 instead of the ambush.
  EXPECT_EQ(ActiveWith(g, 10, 16, {}), 10);
  EXPECT_EQ(ActiveWith(g, 10, 16, {299}), 11);
}

}  // namespace
}  // namespace qrzt
