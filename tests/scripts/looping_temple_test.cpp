// The looping temple: the five maps' exits, the corridor's north end on
// each side of the two flags (each must be exactly 1), and the east hall's
// recipe gift with its cover.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/event_state.h"
#include "field/event_grid.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Fixture with one fresh heap-allocated Game per test; g is bound after game_ by declaration
// order.
class LoopingTempleTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

// In each row, the exit event is its own first command and that command is a lone Last warp. Map
// 1452's north exit is absent here because its target depends on the flags tested below.
TEST_F(LoopingTempleTest, TheExitsOfTheFiveMaps) {
  struct Row {
    int16_t map;
    int e, x, y;
    const char* warp;
  };
  constexpr Row kExits[] = {
      {1450, 1, 9, 18, "0139 032 047 1 1"}, {1450, 2, 9, 7, "1451 009 017 0 1"},
      {1451, 1, 9, 18, "1450 009 008 0 1"}, {1451, 2, 9, 6, "1452 008 094 0 1"},
      {1452, 1, 8, 95, "1451 009 007 0 1"}, {1453, 1, 9, 6, "1452 008 004 7 1"},
      {1453, 2, 9, 18, "1454 009 008 0 1"}, {1454, 1, 9, 7, "1453 009 017 0 1"},
      {1454, 2, 9, 18, "0139 037 047 0 1"},
  };
  // SCOPED_TRACE tags any failure inside the loop with the map id, because several rows share the
  // same event numbers.
  for (const Row& r : kExits) {
    SCOPED_TRACE(r.map);
    Enter(g, r.map);
    ExpectEvents(g, {{r.e, r.x, r.y, 0, 1001, 2, 0, r.e}});
    ExpectCommands(g, {{r.e, OpWarp, r.warp, Last}});
  }
  // The expected texts are read from the table itself, so these lines check only the placement,
  // opcode and chaining of the two messages, not their wording.
  Enter(g, 1450);
  ExpectEvents(g, {{3, 6, 12, 0, 95, 1001, 0, 3}});
  ExpectCommands(g, {{3, OpMessage, g.events.ScriptText[3], Add}, {6, OpMessage, g.events.ScriptText[6], Last}});
}

// Of the five cases, only (1, 1) sends the north end to map 1453. The case (2, 1) shows that a
// value above 1 does not count as set.
TEST_F(LoopingTempleTest, TheCorridorLeadsOnOnlyWithBothFlagsExactlyOne) {
  struct Case {
    int16_t first, second;
    const char* north;
  };
  constexpr Case kCases[] = {{0, 0, "1451 009 007 1 1"},
                             {1, 0, "1451 009 007 1 1"},
                             {0, 1, "1451 009 007 1 1"},
                             {2, 1, "1451 009 007 1 1"},
                             {1, 1, "1453 009 007 1 1"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.second));
    // EnterWithValue builds the map before the second flag is written. The tables are then erased
    // and the area script run again, so the build sees both values.
    EnterWithValue(g, 1452, flags::kTowerLandWayFirst, c.first);
    g.EventFlags[flags::kTowerLandWaySecond] = c.second;
    ScriptWriter(g, 1452).EraseTables(true);
    RunAreaScript(g, 1452);
    ExpectEvents(g, {{2, 8, 3, 0, 1001, 2, 0, 2}});
    ExpectCommands(g, {{2, OpWarp, c.north, Last}});
  }
}

// Event 55 runs commands 3 to 6: a sound, recipe 31, setting flag 1032 and a message. Condition 12
// tests flag 1032, so event 56 on layer 1, which has no commands, covers the spot afterwards. The
// four event-3 rows are covers on nearby cells with no script.
TEST_F(LoopingTempleTest, TheEastHallsRecipeGift) {
  Enter(g, 1454);
  ExpectEvents(g, {{55, 3, 11, 0, 1009, 1, 0, 3},
                   {56, 3, 11, 1, 1009, 2, 12, 0},
                   {3, 3, 12, 0, 1009, 1, 0, 0},
                   {3, 3, 14, 0, 1009, 1, 0, 0},
                   {3, 15, 11, 0, 1009, 1, 0, 0},
                   {3, 15, 14, 0, 1009, 1, 0, 0}});
  ExpectCommands(g, {{3, OpSound, "0806", Chain},
                     {4, OpLearnRecipe, "31", Add},
                     {5, OpSetFlag, "1032 1", Add},
                     {6, OpMessage, g.events.ScriptText[6], Last}});
  ExpectConditions(g, {{12, CondFlagSet, "1032"}});
  EXPECT_EQ(ActiveWith(g, 3, 11, {}), 55);
  EXPECT_EQ(ActiveWith(g, 3, 11, {1032}), 56);
}

// Both ids, one at each end of the checked range, must leave script 1 with code 0 and no cell
// holding event 1.
TEST_F(LoopingTempleTest, TheIdsAfterTheTempleRegisterNothing) {
  for (const int16_t id : {1455, 1479}) {
    Enter(g, id);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
    EXPECT_EQ(CellsOf(g, 1), 0) << id;
  }
}

}  // namespace
}  // namespace qrzt
