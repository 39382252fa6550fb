// The dial-locked dungeon (940..959): its stairs and doors, the four dials'
// turns and the six settings that send the stairway elsewhere, the reset
// row, the two rematches, the dragon, the invisible walls, the hidden path,
// the master's scene and the chests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "frame/story_flags.h"
#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

class DialDungeonTest : public MapTest {};

// Each row names a map and a tile on it, and gives the warp argument expected there. The expected
// string goes through CanonicalCommandArg for OpWarp before it is compared with WarpAt's result.
// Rows often come in pairs: 940's stair at (32,26) gives "0941 007 027 …" and 941's stair at
// (7,26) gives "0940 032 025 …". The five stairs on 947 to 951 and the one at 952 (22,15) all
// expect the same "0946 016 004" argument.
TEST_F(DialDungeonTest, StairsLeadWhereTheWarpGraphSays) {
  struct Row {
    int16_t map;
    int x, y;
    const char* warp;
  } rows[] = {
      {940, 32, 14, "0132 033 034 7 1"}, {940, 32, 26, "0941 007 027 0 1"}, {941, 7, 26, "0940 032 025 0 1"},
      {941, 9, 4, "0942 013 026 0 1"},   {942, 13, 27, "0941 009 005 0 1"}, {942, 12, 3, "0944 022 019 0 1"},
      {942, 14, 3, "0944 022 019 0 1"},  {944, 21, 20, "0942 013 004 0 1"}, {944, 23, 20, "0942 013 004 0 1"},
      {944, 22, 5, "0946 016 029 0 1"},  {946, 16, 30, "0944 022 006 0 1"}, {947, 10, 17, "0946 016 004 0 1"},
      {948, 11, 27, "0946 016 004 0 1"}, {949, 17, 17, "0946 016 004 0 1"}, {950, 10, 15, "0946 016 004 0 1"},
      {951, 13, 22, "0946 016 004 0 1"}, {951, 23, 14, "0943 011 010 0 1"}, {943, 11, 11, "0951 023 015 0 1"},
      {943, 11, 1, "0952 028 039 0 1"},  {952, 28, 40, "0943 011 002 0 1"}, {952, 28, 2, "0953 020 032 0 1"},
      {952, 22, 15, "0946 016 004 0 1"}, {953, 19, 33, "0952 028 003 0 1"}, {953, 22, 33, "0952 028 003 0 1"},
  };
  for (const Row& r : rows) {
    // Every row shares one loop, so the trace names the map and tile of a failing row.
    SCOPED_TRACE(std::to_string(r.map) + " (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")");
    EnterMap(r.map);
    EXPECT_EQ(WarpAt(g, r.x, r.y), CanonicalCommandArg(OpWarp, r.warp));
  }
  // After the table, 940 is checked for its OpSpecial command 1 and its one event at (32,13), just
  // above the stair at (32,14).
  EnterMap(940);
  ExpectCommands(g, {{1, OpSpecial, "17", Add}});
  ExpectEvents(g, {{10, 32, 13, 0, 56, 3, 0, 0}});
  EnterMap(942);
  // Only commands 2, 8, 9 and 10 of map 942 are pinned. Flags 0380, 0386 and 0387 are cleared
  // before the warp. In the dial table below these are the first flag of dial A and both flags of
  // dial D.
  ExpectCommands(g, {{2, OpSetFlag, "0380 0", Chain},
                     {8, OpSetFlag, "0386 0", Chain},
                     {9, OpSetFlag, "0387 0", Add},
                     {10, OpWarp, "0944 022 019 0 1", Last}});
  // For 945, 954 and 959, CellsOf(g, 0) must equal the product 100 * 100 * 10 = 100000. The id is
  // streamed so that a failure names the map.
  for (const int16_t id : {945, 954, 959}) {
    EnterMap(id);
    EXPECT_EQ(CellsOf(g, 0), 100 * 100 * 10) << id;
  }
}

TEST_F(DialDungeonTest, TheDialsSettingChoosesTheStairwaysDestination) {
  // Settings of A, B, C, D (0, 1 or 2) and where the stairway leads.
  struct Row {
    int a, b, c, d;
    const char* warp;
  } rows[] = {
      {0, 0, 0, 0, "0944 022 019 0 1"}, {1, 0, 2, 2, "0947 010 016 0 1"}, {1, 1, 1, 1, "0948 011 026 0 1"},
      {2, 1, 2, 0, "0949 017 016 0 1"}, {0, 2, 2, 2, "0950 010 014 0 1"}, {0, 1, 2, 0, "0951 013 021 0 1"},
      {1, 2, 0, 1, "0952 022 014 0 1"}, {2, 2, 2, 2, "0944 022 019 0 1"}, {1, 0, 2, 1, "0944 022 019 0 1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.a) + std::to_string(r.b) + std::to_string(r.c) + std::to_string(r.d));
    // Map 946 is entered again for each row before that row's flags are set.
    EnterMap(946);
    const int settings[4] = {r.a, r.b, r.c, r.d};
    for (int d = 0; d < 4; ++d) {
      // Each dial owns two consecutive flags from kFirstDial: setting 1 sets the first, setting 2
      // the second, and setting 0 sets neither. For example, C (d = 2) at 2 sets kFirstDial + 4 +
      // 2 - 1 = kFirstDial + 5.
      if (settings[d] > 0) g.EventFlags[static_cast<size_t>(flags::kFirstDial + 2 * d + settings[d] - 1)] = 1;
    }
    // The stairway is the warp at (16,3). The last three rows (0000, 2222, 1021) expect the same
    // argument as the stairs at 942 (12,3) and (14,3).
    EXPECT_EQ(WarpAt(g, 16, 3), CanonicalCommandArg(OpWarp, r.warp));
  }
}

// The four dials share one layout. For dial A, state0 = 10 gives events 10, 13, 14, 15, 20, 27 and
// 22, and first = 2 gives commands 2 through 11. Each next dial sits 5 columns right, its event
// ids are 20 higher, its commands 10 later and its conditions 4 later.
TEST_F(DialDungeonTest, ADialTurnsThroughItsThreeStates) {
  EnterMap(946);
  struct Dial {
    int x0, state0, first, c;  // c: the condition of state 1, then of 2, then of 0
    const char* f1;
    const char* f2;
  } dials[] = {{8, 10, 2, 1, "0380", "0381"},
               {13, 30, 12, 5, "0382", "0383"},
               {18, 50, 22, 9, "0384", "0385"},
               {23, 70, 32, 13, "0386", "0387"}};
  for (const Dial& d : dials) {
    SCOPED_TRACE(d.x0);
    // The fourth field of each tuple takes the values 0, 1 and 2. The condition field follows the
    // struct's comment: d.c + 2 for the 0 rows, d.c for the 1 row and d.c + 1 for the 2 rows.
    ExpectEvents(g, {{d.state0, d.x0, 15, 0, 1151, 1, d.c + 2, 0},
                     {d.state0 + 3, d.x0 + 1, 16, 0, 1177, 1, d.c + 2, 0},
                     {d.state0 + 4, d.x0, 17, 0, 1201, 1, d.c + 2, d.first},
                     {d.state0 + 5, d.x0 + 1, 17, 0, 1202, 1, d.c + 2, d.first},
                     {d.state0 + 10, d.x0, 17, 1, 1203, 1, d.c, d.first + 3},
                     {d.state0 + 17, d.x0 + 1, 17, 2, 1206, 1, d.c + 1, d.first + 7},
                     {d.state0 + 12, d.x0, 15, 2, 1155, 1, d.c + 1, 0}});
    // Three runs, each ending Last on sound 806. The run from first sets f1. The run from first +
    // 3 sets f2 and clears f1. The run from first + 7 clears f2, which brings the dial back to no
    // flags set.
    ExpectCommands(g, {{d.first, OpSetFlag, std::string(d.f1) + " 1", Add},
                       {d.first + 1, OpWait, "00003", Add},
                       {d.first + 2, OpSound, "806", Last},
                       {d.first + 3, OpSetFlag, std::string(d.f2) + " 1", Add},
                       {d.first + 4, OpSetFlag, std::string(d.f1) + " 0", Add},
                       {d.first + 6, OpSound, "806", Last},
                       {d.first + 7, OpSetFlag, std::string(d.f2) + " 0", Add},
                       {d.first + 9, OpSound, "806", Last}});
  }
  // The conditions of the states: 3 and 4 chained for state 0 of A.
  EXPECT_EQ(g.field.EventTable.EventCondition(10), 3);
  // Condition 3 (A's d.c + 2) chains to condition 4, which is a CondFlagClear.
  EXPECT_EQ(g.field.ConditionTable.ConditionNext(3), 4);
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(4), CondFlagClear);
  // Events 16 and 22 get A's conditions 1 and 2. Event 82 is D's state0 + 12, so it gets 13 + 1 =
  // 14.
  EXPECT_EQ(g.field.EventTable.EventCondition(16), 1);
  EXPECT_EQ(g.field.EventTable.EventCondition(22), 2);
  EXPECT_EQ(g.field.EventTable.EventCondition(82), 14);
  // With no flag set, tile (8,17) resolves to 14 (state0 + 4). With 380 it resolves to 20 (state0
  // + 10).
  EXPECT_EQ(GetActiveEventAt(g, 8, 17), 14);
  EXPECT_EQ(ActiveWith(g, 8, 17, {380}), 20);
  // Index kFirstDial is cleared so that only 381 is set when the tile is asked again; the result
  // is 26.
  g.EventFlags[flags::kFirstDial] = 0;
  EXPECT_EQ(ActiveWith(g, 8, 17, {381}), 26);
}

TEST_F(DialDungeonTest, TheRematchesAndTheMasterBlinkOutForGood) {
  EnterMap(941);
  ExpectEvents(g, {{40, 32, 25, 0, 104, 1, 0, 3}, {41, 32, 25, 1, 1001, 2, 1, 0}});
  ExpectCommands(g, {{3, OpLockInput, "1", Add},
                     {7, OpBattle, "00516", Add},
                     {10, OpSetFlag, "2055 0", Add},
                     {13, OpWait, "00003", Add},
                     {20, OpSetFlag, "2055 1", Add},
                     {22, OpLockInput, "0", Last}});
  // Commands 10 and 20 clear and set flag 2055. With it set, (32,25) resolves to event 41 rather
  // than event 40.
  EXPECT_EQ(ActiveWith(g, 32, 25, {2055}), 41);
  EnterMap(952);
  ExpectEvents(g, {{40, 28, 34, 0, 31, 1, 0, 32}, {41, 28, 34, 2, 1001, 2, 2, 0}, {21, 27, 11, 0, 1000, 1, 0, 0}});
  ExpectCommands(g, {{34, OpLeaderOverride, "04", Add},
                     {36, OpLeaderOverride, "00", Add},
                     {39, OpBattle, "00517", Add},
                     {43, OpSetFlag, "2057 0", Add},
                     {54, OpWait, "00003", Add},
                     {55, OpLockInput, "0", Last}});
  // Event 20 fills 11 cells on 952, and three of them are spot-checked.
  EXPECT_EQ(CellsOf(g, 20), 11);
  for (const auto& [x, y] : {std::pair{31, 25}, std::pair{31, 29}, std::pair{37, 29}}) {
    EXPECT_EQ(g.field.EventGrid(x, y, 0), 20);
  }
  EXPECT_EQ(g.field.EventTable.EventSprite(20), 1051);
  EXPECT_EQ(g.field.EventTable.EventPassage(20), 2);
  EnterMap(953);
  ExpectEvents(g, {{10, 20, 10, 0, 64, 1, 0, 2}, {11, 20, 10, 1, 1001, 2, 1, 0}});
  ExpectCommands(g, {{2, OpLockInput, "1", Add},
                     {4, OpLeaderOverride, "01", Add},
                     {10, OpLeaderOverride, "03", Add},
                     {12, OpLeaderOverride, "02", Add},
                     {17, OpMusic, "182", Chain},
                     {22, OpLeaderOverride, "00", Add},
                     {24, OpBattle, "0308", Add},
                     {25, OpMusic, "108", Chain},
                     {37, OpKeyItem, "05 0", Add},
                     {40, OpLeaderOverride, "00", Add},
                     {49, OpSetFlag, "0013 0", Add},
                     {92, OpWait, "0003", Add},
                     {93, OpSound, "806", Add},
                     {94, OpMessage, Text(94), Add},
                     {95, OpLockInput, "0", Last}});
  // Event 11 of 953 uses condition 1, which needs flag 0013 set; command 49 clears that flag.
  ExpectConditions(g, {{1, CondFlagSet, "0013"}});
}

TEST_F(DialDungeonTest, TheDragonAndTheInvisibleWalls) {
  // The same map is entered with two flag lists. Adding flag 200 changes command 10 from part of
  // the battle run to a message, with the run ending at 33 instead of 10.
  EnterMap(947, {2058, 358, 370, 302, 362, 198});
  ExpectEvents(g, {{43, 6, 13, 0, 72, 1101, 0, 6}, {44, 6, 13, 1, 1001, 1, 7, 0}});
  ExpectCommands(g, {{8, OpBattle, "00348", Add}, {9, OpSetFlag, "2056 1", Add}, {10, OpLockInput, "0", Last}});
  EnterMap(947, {2058, 358, 370, 302, 362, 198, 200});
  ExpectCommands(g,
                 {{10, OpMessage, Text(10), Add}, {31, OpGrantJob, "99 036", Add}, {33, OpLockInput, "0", Last}});
  EnterMap(949);
  // On 949, event 10 covers 13 cells, including (4,16) and (16,16), while the tiles just outside
  // them, (3,16) and (17,16), stay empty. Event 11 covers 4 cells.
  EXPECT_EQ(CellsOf(g, 10), 13);
  ExpectEvents(g, {{10, 4, 16, 0, 1000, 0, 0, 0}, {10, 16, 16, 0, 1000, 0, 0, 0}, {11, 13, 5, 0, 1000, 0, 0, 0}});
  ExpectEmpty(g, {{3, 16, 0}, {17, 16, 0}});
  EXPECT_EQ(CellsOf(g, 11), 4);
}

TEST_F(DialDungeonTest, Chests) {
  struct Row {
    int16_t map;
    int e, x, y, first, c;
    const char* item;
    const char* flag;
  } rows[] = {
      {940, 3, 26, 31, 4, 21, "0005 1 0", "0744 1"},   {940, 5, 37, 31, 8, 22, "0058 1 0", "0745 1"},
      {947, 3, 10, 10, 2, 21, "0252 1 0", "0746 1"},   {948, 3, 11, 5, 2, 21, "1290 1 0", "0747 1"},
      {949, 3, 5, 5, 2, 21, "1291 1 0", "0748 1"},     {950, 3, 10, 12, 2, 21, "0007 1 0", "0749 1"},
      {943, 3, 7, 5, 3, 21, "0003 1 0", "0750 1"},     {943, 5, 15, 5, 7, 22, "0004 1 0", "0751 1"},
      {952, 4, 11, 42, 4, 21, "0180 1 0", "0752 1"},   {952, 6, 46, 36, 8, 22, "0002 1 0", "0753 1"},
      {952, 8, 50, 31, 12, 23, "0060 1 0", "0754 1"},  {952, 10, 38, 28, 16, 24, "0302 1 0", "0755 1"},
      {952, 12, 20, 13, 20, 25, "0007 1 0", "0756 1"}, {952, 14, 24, 13, 24, 26, "0008 1 0", "0757 1"},
      {952, 16, 11, 15, 28, 27, "0038 1 0", "0758 1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("chest " + std::to_string(r.e) + " of " + std::to_string(r.map));
    EnterMap(r.map);
    // Each chest is a pair of events on one tile. Event e (1002) runs the item and flag commands
    // at first, and event e + 1 (1026) uses condition c. On 952, consecutive chests step e by 2,
    // first by 4 and c by 1.
    ExpectEvents(g, {{r.e, r.x, r.y, 0, 1002, 1, 0, r.first}, {r.e + 1, r.x, r.y, 1, 1026, 1, r.c, 0}});
    ExpectCommands(g, {{r.first, OpItem, r.item, Add}, {r.first + 1, OpSetFlag, r.flag, Add}});
  }
  // Map 951 holds one event at (18,18) with fields 1010 and 2 and command 3.
  EnterMap(951);
  ExpectEvents(g, {{11, 18, 18, 0, 1010, 2, 0, 3}});
}

}  // namespace
}  // namespace qrzt
