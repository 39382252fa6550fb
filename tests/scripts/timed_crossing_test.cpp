// The timed crossing's gate and corridors: the guardian's scene on each side
// of its two flags, the choice's two ways, the corridors' refusing rows and
// exits, and the ids of the range that stay empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

class TimedCrossingTest : public MapTest {};

// Entering map 1251 with no flags set, so the rows checked here are the ones shown before flag 295
// or 298 is set.
TEST_F(TimedCrossingTest, TheGuardiansFirstAnswerStartsTheCrossing) {
  EnterMap(1251);
  // Events 1 and 2 are each given at two x values on one row. They are strips running from x 13 to
  // x 30. Events 10 and 11 share the guardian's tile at 22,73: event 10 on layer 0 starts at
  // command 3, and event 11 on layer 1 waits on condition 2.
  ExpectEvents(g, {{1, 13, 89, 0, 1001, 2, 0, 1},
                   {1, 30, 89, 0, 1001, 2, 0, 1},
                   {2, 13, 88, 0, 1001, 2, 0, 2},
                   {2, 30, 88, 0, 1001, 2, 0, 2},
                   {10, 22, 73, 0, 87, 1901, 1, 3},
                   {11, 22, 73, 1, 1001, 2, 2, 0}});
  // The strips are counted inclusively: 30 - 13 + 1 = 18 cells each.
  EXPECT_EQ(CellsOf(g, 1), 18);
  EXPECT_EQ(CellsOf(g, 2), 18);
  // The tile just past each strip's end must be empty, so each strip stops exactly at 13 or at 30.
  ExpectEmpty(g, {{12, 89, 0}, {31, 88, 0}});
  // Condition 2 tests flag 298. Command 14 sets that flag during the scene, which moves the
  // guardian's tile over to event 11 on later visits.
  ExpectConditions(g, {{1, CondFlagSet, "295"}, {2, CondFlagSet, "298"}});
  // Command 13's warp is relative, "+001" rather than a map id. Commands 4 to 8 are left out here
  // because they are checked by opcode alone just below.
  ExpectCommands(g, {{1, OpWarp, "0138 050 051 1 1", Last},
                     {2, OpFace, "01 1", Last},
                     {3, OpLockInput, "1", Add},
                     {9, OpSound, "0134", Add},
                     {10, OpFace, "00 7", Add},
                     {11, OpStartEffect, "02 2 034", Add},
                     {12, OpWait, "00070", Add},
                     {13, OpWarp, "+001 000 000 0 0", Add},
                     {14, OpSetFlag, "0298 1", Add},
                     {15, OpMapDrawMode, "02", Add},
                     {16, OpMapDrawMode, "00", Add},
                     {17, OpSpecial, "25", Add},
                     {18, OpMusic, "237", Chain},
                     {19, OpKeepFieldMusic, "1", Add},
                     {20, OpLockInput, "0", Last},
                     {50, OpMessage, Text(50), Add},
                     {51, OpLockInput, "0", Last}});
  // The dialogue's texts are not compared, only that these rows are messages and row 6 is a
  // choice.
  for (const int i : {4, 5, 7, 8}) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage) << i;
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(6), OpChoice);
  // Only the choice text's first three characters are pinned, as the literal prefix shown.
  EXPECT_EQ(Text(6).substr(0, 3), "050");
  // Row 21 is empty, so the guardian's run ends with the unlock in row 20.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(21), 0);
}

TEST_F(TimedCrossingTest, TheGuardianStandsOnlyBetweenTheTowerSceneAndTheCrossing) {
  struct Case {
    std::initializer_list<int> flags;
    int16_t active;  // the event on the guardian's tile
  };
  // No flags gives no event. Flag 295 alone gives event 10. Once 298 is set, event 11 stands on
  // the tile whether or not 295 is also set.
  const Case cases[] = {{{}, 0}, {{295}, 10}, {{295, 298}, 11}, {{298}, 11}};
  for (const Case& c : cases) {
    EnterMap(1251, c.flags);
    EXPECT_EQ(GetActiveEventAt(g, 22, 73), c.active);
  }
}

TEST_F(TimedCrossingTest, CorridorsRefuseTheWayBackAndLeadIntoTheirRescueRooms) {
  struct Case {
    int16_t map;
    int row_x1, row_x2, row_y;
    const char* warp;
    int warp_index;
  };
  // Map 1252's strip spans 13 to 30 on row 89 and its warp is row 2. The other three maps span 21
  // to 23 on row 84 with their warp at row 8, leaving rows 2 to 7 for the flag clears checked
  // below.
  const Case cases[] = {{1252, 13, 30, 89, "1260 013 025 7 1", 2},
                        {1253, 21, 23, 84, "1261 013 025 7 1", 8},
                        {1254, 21, 23, 84, "1262 013 025 7 1", 8},
                        {1255, 21, 23, 84, "1263 013 025 7 1", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    EnterMap(c.map);
    ExpectEvents(g, {{1, c.row_x1, c.row_y, 0, 1000, 1, 0, 1},
                     {1, c.row_x2, c.row_y, 0, 1000, 1, 0, 1},
                     {2, 22, 15, 0, 1001, 2, 0, 2}});
    // Inclusive width: 30 - 13 + 1 = 18 for map 1252 and 23 - 21 + 1 = 3 for the rest.
    EXPECT_EQ(CellsOf(g, 1), c.row_x2 - c.row_x1 + 1);
    ExpectCommands(g, {{1, OpMessage, Text(1), Last}, {c.warp_index, OpWarp, c.warp, Last}});
    // rfind searching from position 0 only succeeds when the text begins with the full-width
    // parenthesis.
    EXPECT_EQ(Text(1).rfind("（", 0), 0u) << "a thought: " << Text(1);
    // After the first corridor the exit clears the rooms' stage flags in the
    // same frame as the warp.
    for (int i = 2; i < c.warp_index; ++i) {
      // Row i clears flag 246 + i. For maps 1253 to 1255, rows 2 to 7 clear flags 248 to 253, for
      // example "0248 0". For map 1252, warp_index 2 leaves the loop empty.
      ExpectCommands(g, {{i, OpSetFlag, "0" + std::to_string(246 + i) + " 0", Chain}});
    }
  }
}

TEST_F(TimedCrossingTest, UnbuiltIdsOfTheRangeHaveNoEvents) {
  // Each listed id is entered in turn and must leave every event slot from 1 to 498 with sprite 0
  // and script row 1 empty.
  for (const int16_t id : {1250, 1259, 1264, 1267, 1268, 1269}) {
    EnterMap(id);
    for (int e = 1; e < 499; ++e) EXPECT_EQ(g.field.EventTable.EventSprite(e), 0) << id << " event " << e;
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
  }
}

}  // namespace
}  // namespace qrzt
