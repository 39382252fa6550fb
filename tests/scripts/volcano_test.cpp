// The volcano's caves: the exits and chests, the three versions of the
// central cavern, the levers that cycle their flags and choose the version
// the side caves lead into, and the heart with its shard and boss.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "field/event_grid.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Each test gets its own Game on the heap. game_ is declared before g, so g binds to an object
// that already exists.
class VolcanoTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Returns a copy of script string i from the game's events.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

TEST_F(VolcanoTest, TheEntranceAndTheFirstHall) {
  // Exit 2 at (16, 4) leads to 632 at (13, 15), and 632's exit 1 at (13, 16) leads back to (16,
  // 5). Event 3 has two script-less cells at (15, 24) and (17, 24), beside the entrance's column.
  Enter(g, 631);
  ExpectEvents(g, {{1, 16, 25, 0, 1001, 2, 0, 1},
                   {2, 16, 4, 0, 1001, 2, 0, 2},
                   {3, 15, 24, 0, 1000, 0, 0, 0},
                   {3, 17, 24, 0, 1000, 0, 0, 0}});
  ExpectCommands(g, {{1, OpWarp, "0106 027 022 1 1", Last}, {2, OpWarp, "0632 013 015 0 1", Last}});

  // The second argument lists 80 and 81, the flags that exit 2 clears at 2 and 3 before its warp
  // to 634 and that the lever scripts set and clear.
  Enter(g, 632, {80, 81});
  ExpectEvents(g, {{1, 13, 16, 0, 1001, 2, 0, 1},
                   {2, 14, 4, 0, 1001, 2, 0, 2},
                   {8, 8, 9, 0, 1002, 1, 0, 5},
                   {9, 8, 9, 1, 1026, 1, 3, 0}});
  ExpectCommands(g, {{1, OpWarp, "0631 016 005 1 1", Last},
                     {2, OpSetFlag, "0080 0", Add},
                     {3, OpSetFlag, "0081 0", Add},
                     {4, OpWarp, "0634 022 026 0 1", Last},
                     {5, OpItem, "0255 1 0", Add},
                     {6, OpSetFlag, "0869 1", Add},
                     {7, OpSound, "0806", Add},
                     {8, OpMessage, Text(8), Last}});
  // Condition 3 tests 869, the flag set at 6, and the opened row 9 names condition 3. These chest
  // conditions carry a leading space where the lever ones carry a zero.
  ExpectConditions(g, {{3, CondFlagSet, " 869"}});
}

TEST_F(VolcanoTest, TheThreeCavernsShareExitsAndChestsAndOnlyTheLaterOnesBlock) {
  for (const int16_t id : {634, 635, 636}) {
    SCOPED_TRACE(id);
    Enter(g, id);
    // Exits 1 to 4 lead to the heart 639, the cave 638, the cave 637 and back to 632. Exit 4 at
    // (22, 27) lies one tile below where 632's exit 2 lands, and it lands one below that exit at
    // (14, 4).
    ExpectEvents(g, {{1, 17, 8, 0, 1001, 2, 0, 1},
                     {2, 2, 21, 0, 1001, 2, 0, 2},
                     {3, 8, 35, 0, 1001, 2, 0, 3},
                     {4, 22, 27, 0, 1001, 2, 0, 4},
                     {8, 29, 21, 0, 1002, 1, 0, 5},
                     {9, 29, 21, 1, 1026, 1, 2, 0},
                     {10, 9, 25, 0, 1002, 1, 0, 9},
                     {11, 9, 25, 1, 1026, 1, 3, 0}});
    ExpectCommands(g, {{1, OpWarp, "0639 009 024 0 1", Last},
                       {2, OpWarp, "0638 013 006 0 1", Last},
                       {3, OpWarp, "0637 009 006 0 1", Last},
                       {4, OpWarp, "0632 014 005 0 1", Last},
                       {5, OpItem, "0861 1 0", Add},
                       {6, OpSetFlag, "0870 1", Add},
                       {9, OpItem, "0825 1 0", Add},
                       {10, OpSetFlag, "0871 1", Add},
                       {12, OpMessage, Text(12), Last}});
    ExpectConditions(g, {{2, CondFlagSet, " 870"}, {3, CondFlagSet, " 871"}});
    // The blocking event 20 has no cells in 634 and two each in 635 and 636; the checks below show
    // the two versions place them differently.
    EXPECT_EQ(CellsOf(g, 20), id == 634 ? 0 : 2);
  }
  Enter(g, 635);
  ExpectEvents(g, {{20, 19, 26, 0, 1000, 1, 0, 0}, {20, 21, 26, 0, 1000, 1, 0, 0}});
  Enter(g, 636);
  ExpectEvents(g, {{20, 20, 26, 0, 1000, 1, 0, 0}, {20, 24, 26, 0, 1000, 1, 0, 0}});
  // In 636 the cells at x = 19 and x = 21 of row 26 are empty, because its blocks sit at x = 20
  // and x = 24.
  ExpectEmpty(g, {{19, 26, 0}, {21, 26, 0}});
}

// The lever's three positions and the cavern the way back leads to, as the
// lever flags stand when the party steps on it.
TEST_F(VolcanoTest, TheLeverCyclesItsFlagsAndTheWayBackFollowsThem) {
  struct Case {
    bool f80, f81;
    int lever, way_back_map;
  };
  // (0, 0) first position, cavern 634; (1, 0) second, 635; (1, 1) and
  // (0, 1) third, 636.
  const Case cases[] = {
      {false, false, 4, 634}, {true, false, 5, 635}, {true, true, 6, 636}, {false, true, 6, 636}};
  for (const int16_t id : {637, 638}) {
    // Each cave has a lever tile (lx, ly), a way-back tile (wx, 5) and a landing in the cavern
    // (to_x, to_y). 637 lands at (8, 34), one above the cavern's exit 3 at (8, 35); 638 lands at
    // (2, 20), one above exit 2 at (2, 21).
    const int lx = id == 637 ? 4 : 13, ly = id == 637 ? 7 : 16, wx = id == 637 ? 9 : 13, wy = 5;
    const int to_x = id == 637 ? 8 : 2, to_y = id == 637 ? 34 : 20;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(id) + " with flags " + std::to_string(c.f80) + std::to_string(c.f81));
      Enter(g, id);
      // The flags are set after Enter, so the expected rows depend on the flag values at lookup
      // time.
      g.EventFlags[flags::kVolcanoLeverOne] = c.f80;
      g.EventFlags[flags::kVolcanoLeverTwo] = c.f81;
      EXPECT_EQ(GetActiveEventAt(g, lx, ly), c.lever);
      const int way = GetActiveEventAt(g, wx, wy);
      char warp[32];
      // For 637 with flags (1, 0) this gives "0635 008 034 0 1", which is 16 characters and fits
      // the buffer.
      std::snprintf(warp, sizeof warp, "%04d %03d %03d 0 1", c.way_back_map, to_x, to_y);
      // The way-back event's script text must equal the canonical form of that warp argument.
      EXPECT_EQ(Text(g.field.EventTable.EventScript(way)), CanonicalCommandArg(OpWarp, warp));
    }
    Enter(g, id);
    ExpectConditions(g, {{1, CondFlagSet, "080"}, {2, CondFlagSet, "081"}});
    // The lever rows stack on one tile: 4 with no condition, 5 under condition 1 (flag 80) and 6
    // under condition 2 (flag 81). The cases above show that 6 wins whenever 81 is set.
    ExpectEvents(g,
                 {{4, lx, ly, 0, 1043, 1, 0, 4}, {5, lx, ly, 1, 1044, 1, 1, 9}, {6, lx, ly, 2, 1045, 1, 2, 14}});
    // Row 4's script (4 to 8) sets 80, row 5's (9 to 13) sets 81, and row 6's (14 to 19) clears
    // both. Stepping on the lever therefore cycles (0, 0), then (1, 0), then (1, 1), then back to
    // (0, 0).
    ExpectCommands(g, {{4, OpSound, "0803", Add},
                       {5, OpShake, "035 035", Add},
                       {6, OpWait, "00020", Add},
                       {7, OpSound, "0807", Add},
                       {8, OpSetFlag, "0080 1", Last},
                       {9, OpSound, "0803", Add},
                       {13, OpSetFlag, "0081 1", Last},
                       {14, OpSound, "0803", Add},
                       {18, OpSetFlag, "0080 0", Add},
                       {19, OpSetFlag, "0081 0", Last}});
  }
}

TEST_F(VolcanoTest, TheSavePointAndTheChestOfTheLeverCaves) {
  Enter(g, 637);
  // Save point 7 starts at 20, and event 20 at (8, 16) has two cells' worth of blocking with no
  // script; here it is one row with script 0.
  ExpectEvents(g, {{7, 10, 13, 0, 1010, 2, 0, 20}, {20, 8, 16, 0, 1000, 1, 0, 0}});
  EXPECT_EQ(g.field.EventTable.EventPassage(7), 2);
  ExpectCommands(g, {{20, OpSound, "0134", Last}});
  Enter(g, 638);
  ExpectEvents(g, {{10, 17, 17, 0, 1002, 1, 0, 20}, {11, 17, 17, 1, 1026, 1, 3, 0}});
  ExpectCommands(g,
                 {{20, OpItem, "0173 1 0", Add}, {21, OpSetFlag, "0872 1", Add}, {23, OpMessage, Text(23), Last}});
  // The chest in 638 sets 872, and its opened row 11 names condition 3, the one tested here.
  ExpectConditions(g, {{3, CondFlagSet, " 872"}});
}

TEST_F(VolcanoTest, TheHeartItsShardAndItsBossInBothWorlds) {
  // Both passes build 639 on the same fixture. Only the second adds flags::kSecondWorld, and the
  // battle id is the only expected difference.
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second ? "second world" : "first world");
    if (second) {
      Enter(g, 639, {flags::kSecondWorld});
    } else {
      Enter(g, 639);
    }
    // Event 2 at (9, 7) holds the boss scene from 4. Row 3 on the same tile names condition 1,
    // flag 86, which the scene sets at 31, after the battle at 23.
    ExpectEvents(g, {{1, 9, 25, 0, 1001, 2, 0, 1}, {2, 9, 7, 0, 1012, 1904, 0, 4}, {3, 9, 7, 1, 1001, 2, 1, 0}});
    ExpectConditions(g, {{1, CondFlagSet, "086"}});
    // The heart's exit clears 80 and sets 81 before warping to 636 at (17, 9), one below the
    // cavern's exit 1 at (17, 8). The state (0, 1) shows the lever's third position, the one the
    // cases above pair with 636.
    ExpectCommands(g, {{1, OpSetFlag, "0080 0", Add},
                       {2, OpSetFlag, "0081 1", Add},
                       {3, OpWarp, "0636 017 009 0 1", Last},
                       {4, OpLockInput, "1", Add},
                       {5, OpLeaderOverride, "01", Add},
                       {6, OpMessageBottom, Text(6), Add},
                       {7, OpLeaderOverride, "02", Add},
                       {11, OpLeaderOverride, "03", Add},
                       {12, OpWait, "00010", Chain},
                       {13, OpFace, "00 4", Add},
                       {14, OpWait, "00010", Chain},
                       {15, OpFace, "00 6", Add},
                       {16, OpWait, "00010", Chain},
                       {17, OpMessage, Text(17), Add},
                       {18, OpFace, "00 2", Add},
                       {19, OpLeaderOverride, "00", Add},
                       {20, OpMessageBottom, Text(20), Add},
                       {22, OpFace, "00 7", Add},
                       {23, OpBattle, second ? "00498" : "00073", Add},
                       {24, OpMessage, Text(24), Add},
                       {25, OpLeaderOverride, "01", Add},
                       {26, OpFace, "00 2", Add},
                       {27, OpMessageBottom, Text(27), Add},
                       {28, OpLeaderOverride, "04", Add},
                       {29, OpFace, "00 7", Add},
                       {30, OpMessage, Text(30), Add},
                       {31, OpSetFlag, "0086 1", Add},
                       {32, OpLeaderOverride, "00", Add},
                       {33, OpHoldMusic, "0", Chain},
                       {34, OpFace, "00 2", Add},
                       {37, OpFace, "00 4", Add},
                       {46, OpFace, "00 2", Add},
                       {47, OpSound, "0809", Chain},
                       {48, OpWait, "00100", Chain},
                       {49, OpMessage, Text(49), Add},
                       {50, OpGrantJob, "99 015", Add},
                       {51, OpHoldMusic, "1", Add},
                       {52, OpLockInput, "0", Last}});
    ExpectSpeakers(g, {{6, "*1"}, {8, "*2"}, {17, "*3"}, {27, "*1"}, {30, "*4"}});
  }
}

TEST_F(VolcanoTest, TheEmptyIdsOfTheRangeBuildNothing) {
  // 633 and 640 are the unbuilt ids around the volcano's maps 631 to 639. Each must have an empty
  // first script and no cells for event 1.
  for (const int16_t id : {633, 640}) {
    Enter(g, id);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
    EXPECT_EQ(CellsOf(g, 1), 0) << id;
  }
}

}  // namespace
}  // namespace qrzt
