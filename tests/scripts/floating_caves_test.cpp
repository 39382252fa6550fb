// The caves of the floating land (730..736, 738, 739, 741; 733 empty): the
// landing with the airship, the chests of three, the beast in the chest,
// the hub and its side rooms, the guardian who rises again, the treasure
// floor and the save room.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Each test gets its own Game on the heap, so no state carries over between tests. The reference g
// lets the test bodies write g.events rather than game_->events.
class FloatingCavesTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order. game_ must therefore stay above g, so that g
  // binds to an object that already exists.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

// Table-driven check of the caves' exit events. Each row names the map and the event id, the cell,
// the script line the event starts at, and the exact text of the single warp command stored on
// that line.
TEST_F(FloatingCavesTest, TheExits) {
  const struct {
    int map, e, x, y, first;
    const char* warp;
  } kExits[] = {
      {730, 2, 13, 20, 3, "0731 019 027 0 1"}, {731, 1, 19, 28, 1, "0730 013 021 0 1"},
      {731, 2, 6, 8, 2, "0732 015 024 0 1"},   {732, 1, 15, 25, 1, "0731 006 009 0 1"},
      {732, 2, 26, 10, 2, "0734 021 035 0 1"}, {734, 1, 20, 36, 1, "0732 026 011 0 1"},
      {734, 1, 22, 36, 1, "0732 026 011 0 1"}, {734, 2, 37, 8, 2, "0736 014 017 0 1"},
      {734, 3, 12, 4, 3, "0735 007 017 0 1"},  {734, 4, 21, 14, 4, "0737 012 026 0 1"},
      {735, 1, 8, 18, 1, "0734 013 005 0 1"},  {736, 1, 13, 18, 1, "0734 036 009 0 1"},
      {738, 1, 26, 42, 1, "0737 012 006 0 1"}, {738, 2, 26, 27, 2, "0739 022 033 0 1"},
      {739, 1, 22, 34, 1, "0738 026 028 0 1"}, {739, 2, 10, 9, 2, "0740 024 037 0 1"},
      {741, 1, 12, 15, 1, "0740 030 021 0 1"},
  };
  // Enter runs again for every row, so each row is compared against the tables of its own map. The
  // two rows for map 734 at (20, 36) and (22, 36) share event 1 and one warp, so one exit event
  // covers two cells.
  for (const auto& x : kExits) {
    // SCOPED_TRACE tags any failure in this iteration with the map id, since the rows do not
    // otherwise say which one failed.
    SCOPED_TRACE("map " + std::to_string(x.map));
    Enter(g, static_cast<int16_t>(x.map));
    // The map field is an int, so it is narrowed to int16_t for Enter. The row expects layer 0 and
    // the fixed values 1001 and 2 for every exit listed.
    ExpectEvents(g, {{x.e, x.x, x.y, 0, 1001, 2, 0, x.first}});
    // Last marks the warp as the closing command of its script, so nothing is expected to run
    // after the party leaves.
    ExpectCommands(g, {{x.first, OpWarp, x.warp, Last}});
  }
}

// The landing's exit at (31, 26) runs special 08 before warping to map 123. Event 11 at (32, 26)
// has 0 as its first line, so it starts no script.
TEST_F(FloatingCavesTest, TheLandingBoardsTheAirshipOnTheWayOut) {
  Enter(g, 730);
  ExpectEvents(g, {{1, 31, 26, 0, 1001, 2, 0, 1}, {11, 32, 26, 0, 1054, 1, 0, 0}});
  ExpectCommands(g, {{1, OpSpecial, "08", Add}, {2, OpWarp, "0123 051 031 1 1", Last}});
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(4), 0);
}

// Each chest is a pair of rows on one cell: a layer-0 event that runs the script and a layer-1
// event with no script that carries condition c.
TEST_F(FloatingCavesTest, TheChestsOfThreeLockInputAndEndWithTheirMessage) {
  Enter(g, 731);
  for (const auto& [e, x, y, first, item, flag, c] :
       {std::array{11, 9, 21, 3, 2, 825, 1}, std::array{13, 25, 6, 11, 8, 826, 2}}) {
    SCOPED_TRACE("chest " + std::to_string(e));
    ExpectEvents(g, {{e, x, y, 0, 1002, 1, 0, first}, {e + 1, x, y, 1, 1026, 1, c, 0}});
    // The buffers fit the formatted text with room to spare. Item 2 gives "0002 1 0" (8 characters
    // plus the terminator), and flag 825 gives "0825 1".
    char give[16], set[16], cond[8];
    std::snprintf(give, sizeof give, "%04d 1 0", item);
    std::snprintf(set, sizeof set, "%04d 1", flag);
    // The condition text is not padded: flag 825 becomes "825", while the set-flag argument is
    // written "0825 1".
    std::snprintf(cond, sizeof cond, "%d", flag);
    // The same item command sits on three lines in a row, so each chest gives three of its item.
    // The message is compared with ScriptText itself, so only its opcode and its position are
    // checked, not its wording.
    ExpectCommands(g, {{first, OpLockInput, "1", Add},
                       {first + 1, OpItem, give, Add},
                       {first + 2, OpItem, give, Add},
                       {first + 3, OpItem, give, Add},
                       {first + 4, OpSetFlag, set, Add},
                       {first + 5, OpSound, "0806", Add},
                       {first + 6, OpLockInput, "0", Add},
                       {first + 7, OpMessage, g.events.ScriptText[static_cast<size_t>(first + 7)], Last}});
    // Condition c tests the same flag the script sets on first + 4, which ties the empty layer-1
    // row to the chest having been opened.
    ExpectConditions(g, {{c, CondFlagSet, cond}});
  }
}

TEST_F(FloatingCavesTest, TheBeastInTheChestIsFoughtBeforeItsGift) {
  Enter(g, 732);
  ExpectEvents(g, {{11, 13, 8, 0, 1002, 1, 0, 3}, {12, 13, 8, 1, 1026, 1, 1, 0}});
  ExpectCommands(g, {{3, OpLockInput, "1", Add},
                     {4, OpMessage, g.events.ScriptText[4], Add},
                     {5, OpBattle, "00145", Add},
                     {6, OpItem, "0964 1 0", Add},
                     {7, OpSetFlag, "0827 1", Add},
                     {9, OpMessage, g.events.ScriptText[9], Add},
                     {10, OpHoldMusic, "0", Chain},
                     {11, OpSound, "0809", Chain},
                     {12, OpFace, "00 2", Add},
                     {13, OpFace, "00 6", Add},
                     {24, OpFace, "00 2", Add},
                     {25, OpWait, "00100", Chain},
                     {26, OpMessage, g.events.ScriptText[26], Add},
                     {27, OpHoldMusic, "1", Add},
                     {28, OpLockInput, "0", Last}});
  ExpectConditions(g, {{1, CondFlagSet, "827"}});
}

TEST_F(FloatingCavesTest, TheHubAndItsSideRoomsHoldAChestEach) {
  const struct {
    int map, e, x, y, first, item, flag;
  } kChests[] = {{734, 11, 5, 12, 5, 867, 828}, {735, 11, 6, 5, 2, 7, 829}, {736, 11, 17, 5, 2, 143, 830}};
  for (const auto& c : kChests) {
    SCOPED_TRACE("map " + std::to_string(c.map));
    Enter(g, static_cast<int16_t>(c.map));
    ExpectEvents(g, {{c.e, c.x, c.y, 0, 1002, 1, 0, c.first}, {c.e + 1, c.x, c.y, 1, 1026, 1, 1, 0}});
    char give[16];
    std::snprintf(give, sizeof give, "%04d 1 0", c.item);
    ExpectCommands(g, {{c.first, OpItem, give, Add},
                       {c.first + 3, OpMessage, g.events.ScriptText[static_cast<size_t>(c.first + 3)], Last}});
    // std::to_string gives the flag without padding, for example "828", to match the stored
    // condition text.
    ExpectConditions(g, {{1, CondFlagSet, std::to_string(c.flag)}});
  }
  Enter(g, 734);
  ExpectEvents(g, {{1, 21, 36, 0, 1001, 2, 0, 1}, {2, 36, 8, 0, 1001, 2, 0, 2}, {3, 13, 4, 0, 1001, 2, 0, 3}});
  Enter(g, 735);
  ExpectEvents(g, {{1, 6, 18, 0, 1001, 2, 0, 1}, {1, 7, 18, 0, 1001, 2, 0, 1}});
  Enter(g, 736);
  ExpectEvents(g, {{1, 14, 18, 0, 1001, 2, 0, 1}, {1, 15, 18, 0, 1001, 2, 0, 1}});
}

// Events 23..27 are pages 0..4 of one cell, (22, 26). They share the value 1903 and carry
// conditions 3..6 (flags 207..210). Events 30 and 31 on (22, 27) start the second fight and then
// stand empty.
TEST_F(FloatingCavesTest, TheGuardianIsFoughtTwiceAndLeavesAFragment) {
  Enter(g, 738);
  ExpectEvents(g, {{8, 26, 41, 0, 1001, 2, 0, 3},
                   {11, 12, 23, 0, 1002, 1, 0, 4},
                   {12, 12, 23, 1, 1026, 1, 1, 0},
                   {13, 18, 22, 0, 1002, 1, 0, 8},
                   {14, 18, 22, 1, 1026, 1, 2, 0},
                   {23, 22, 26, 0, 62, 1903, 0, 12},
                   {24, 22, 26, 1, 1001, 1903, 3, 0},
                   {25, 22, 26, 2, 62, 1903, 4, 0},
                   {26, 22, 26, 3, 1012, 1903, 5, 0},
                   {27, 22, 26, 4, 1001, 1903, 6, 0},
                   {30, 22, 27, 0, 1001, 2, 0, 36},
                   {31, 22, 27, 1, 1001, 3, 6, 0}});
  // Event 23 is expected to face direction 1 when the map loads.
  EXPECT_EQ(g.field.EventTable.EventFacing(23), 1);
  ExpectCommands(g, {{3, OpFace, "03 1", Last},
                     {4, OpItem, "0565 1 0", Add},
                     {9, OpSetFlag, "0832 1", Add},
                     {12, OpLockInput, "1", Add},
                     {14, OpBattle, "00143", Add},
                     {32, OpWait, "00002", Add},
                     {33, OpMessage, g.events.ScriptText[33], Add},
                     {35, OpLockInput, "0", Last},
                     {36, OpLockInput, "1", Add},
                     {37, OpMessage, g.events.ScriptText[37], Add},
                     {38, OpMessageBottom, g.events.ScriptText[38], Add},
                     {39, OpFace, "03 1", Add},
                     {40, OpSetFlag, "0208 1", Add},
                     {41, OpFace, "03 1", Add},
                     {54, OpWait, "00002", Add},
                     {55, OpFace, "03 3", Add},
                     {57, OpMessageBottom, g.events.ScriptText[57], Add},
                     {58, OpBattle, "00144", Add},
                     {59, OpFace, "00 7", Add},
                     {60, OpSetFlag, "0209 1", Add},
                     {62, OpSetFlag, "0210 1", Add},
                     {63, OpHoldMusic, "0", Chain},
                     {77, OpSound, "0809", Chain},
                     {78, OpWait, "00100", Chain},
                     {80, OpGrantJob, "99 019", Add},
                     {81, OpHoldMusic, "1", Add},
                     {82, OpLockInput, "0", Last}});
  // Flag kFloatingGuardianFaded is set five times and cleared four times: it ends set.
  int sets = 0, clears = 0;
  for (int i = 15; i <= 32; ++i) {
    if (g.events.ScriptTable.ScriptCode(i) != OpSetFlag) continue;
    (g.events.ScriptText[static_cast<size_t>(i)] == "0207 1" ? sets : clears) += 1;
  }
  EXPECT_EQ(sets, 5);
  EXPECT_EQ(clears, 4);
  ExpectCommands(g, {{31, OpSetFlag, "0207 1", Add}});
  // The loop takes i = 42, 46 and 50; 54 fails the bound. Each block of four lines holds a wait, a
  // turn to 3, one unchecked line and a turn back to 1. The block at 54..55 is checked in the list
  // above.
  for (int i = 42; i <= 53; i += 4) {
    ExpectCommands(g, {{i, OpWait, "00002", Add}, {i + 1, OpFace, "03 3", Add}, {i + 3, OpFace, "03 1", Add}});
  }
  // Conditions 3..6 test flags 207..210 in order, matching the pages of events 24..27.
  ExpectConditions(g, {{1, CondFlagSet, "831"},
                       {2, CondFlagSet, "832"},
                       {3, CondFlagSet, "207"},
                       {4, CondFlagSet, "208"},
                       {5, CondFlagSet, "209"},
                       {6, CondFlagSet, "210"}});
  // The second fight waits on (22, 27) whatever the first left, until flag kFloatingGuardianGone.
  EXPECT_EQ(ActiveWith(g, 22, 27, {207}), 30);
  // With flag 210 set, the cell (22, 27) resolves to event 31, which starts no script, so the
  // second fight cannot be started again.
  EXPECT_EQ(ActiveWith(g, 22, 27, {210}), 31);
  // With all four flags set, event 27, the page whose condition tests 210, is the one active on
  // (22, 26).
  EXPECT_EQ(ActiveWith(g, 22, 26, {207, 208, 209, 210}), 27);
}

TEST_F(FloatingCavesTest, TheTreasureFloorAndTheSaveRoom) {
  Enter(g, 739);
  ExpectEvents(g, {{11, 22, 10, 0, 1002, 1, 0, 3},
                   {12, 22, 10, 1, 1026, 1, 1, 0},
                   {13, 16, 7, 0, 1002, 1, 0, 7},
                   {14, 16, 7, 1, 1026, 1, 2, 0},
                   {15, 4, 7, 0, 1002, 1, 0, 11},
                   {16, 4, 7, 1, 1026, 1, 3, 0}});
  ExpectCommands(g, {{3, OpItem, "0023 1 0", Add},
                     {7, OpItem, "0564 1 0", Add},
                     {11, OpItem, "0007 1 0", Add},
                     {12, OpSetFlag, "0835 1", Add},
                     {14, OpMessage, g.events.ScriptText[14], Last}});
  // Conditions 1..3 test flags 833..835, one for each chest in the same order as the events.
  ExpectConditions(g, {{1, CondFlagSet, "833"}, {2, CondFlagSet, "834"}, {3, CondFlagSet, "835"}});
  Enter(g, 741);
  ExpectEvents(g, {{11, 12, 10, 0, 1010, 2, 0, 2}});
  EXPECT_EQ(g.field.EventTable.EventPassage(11), 2);
  ExpectCommands(g, {{2, OpSound, "0134", Last}});
  Enter(g, 733);
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0);
  EXPECT_EQ(CellsOf(g, 1), 0);
}

}  // namespace
}  // namespace qrzt
