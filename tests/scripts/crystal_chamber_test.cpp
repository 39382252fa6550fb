// The tower's crystal chamber: the first arrival's scene with the creature,
// the shard and the jobs; the empty chamber; the seizure by the dragoons;
// and the departure outside the tower.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Owns its own Game and calls Enter rather than EnterMap; game_ is declared before g, so g binds
// to an object that already exists, and swapping the two lines would bind it to nothing.
class CrystalChamberTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // Returns the script text at index i as a new string, so callers may keep it while g changes.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  // Commands first..last are messages in the window, each going on.
  void ExpectMessages(int16_t window, int first, int last) {
    // first and last are inclusive, so a call with the same index twice checks one command.
    for (int i = first; i <= last; ++i) {
      SCOPED_TRACE("message " + std::to_string(i));
      // The window is given as the opcode itself, OpMessage or OpMessageBottom, and compared with
      // the command's code.
      EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), window);
      EXPECT_FALSE(Text(i).empty());
      // Each message must chain to the next command number, so a run checked here never ends a
      // script.
      EXPECT_EQ(g.events.ScriptTable.ScriptNext(i), i + 1);
    }
  }

  // The exit and the crystal every version of the chamber has.
  void ExpectExitAndCrystal(bool crystal) {
    // Event 1 on (21, 30) runs commands 1 and 2, the warp to 597 and the music; every chamber
    // version entered here shares it.
    ExpectEvents(g, {{1, 21, 30, 0, 1001, 2, 0, 1}});
    ExpectCommands(g, {{1, OpWarp, "0597 034 034 0 1", Add}, {2, OpMusic, "050", Last}});
    // The crystal's three tiles, (21, 18) to (21, 20), each carry their own sprite; the empty
    // chamber passes false and skips them.
    if (crystal) {
      ExpectEvents(g,
                   {{3, 21, 18, 0, 1031, 1, 0, 0}, {4, 21, 19, 0, 1056, 1, 0, 0}, {5, 21, 20, 0, 1081, 1, 0, 0}});
    }
  }
};

TEST_F(CrystalChamberTest, TheFirstArrivalsFiguresAndCovers) {
  Enter(g, 598);
  ExpectExitAndCrystal(true);
  // On (21, 22) event 6 starts the scene at command 3 and event 7 on layer 1 waits on condition 4;
  // on (21, 30) event 9 on condition 4 covers the exit. Event 20 on layer 0 of (21, 21) runs
  // nothing, while 21 and 22 above it wait on conditions 1 and 2.
  ExpectEvents(g, {{7, 21, 22, 1, 1001, 2, 4, 0},
                   {6, 21, 22, 0, 1001, 2, 0, 3},
                   {10, 23, 15, 0, 5, 1903, 0, 0},
                   {11, 23, 15, 1, 1001, 2, 3, 0},
                   {20, 21, 21, 0, 1001, 1904, 0, 0},
                   {21, 21, 21, 1, 42, 4, 1, 0},
                   {22, 21, 21, 2, 1012, 4, 2, 0},
                   {9, 21, 30, 1, 1001, 2, 4, 0}});
  // Conditions 1 to 4 test flags 075 to 078 in order; the scene sets 075 and 078, toggles 076 and
  // 077, and clears 075 and 076 near its end.
  ExpectConditions(
      g, {{1, CondFlagSet, "075"}, {2, CondFlagSet, "076"}, {3, CondFlagSet, "077"}, {4, CondFlagSet, "078"}});

  // The scene and the exit work until the shard is won; then the covers,
  // which run nothing, are the tiles' events.
  EXPECT_EQ(GetActiveEventAt(g, 21, 22), 6);
  EXPECT_EQ(GetActiveEventAt(g, 21, 30), 1);
  // Setting this named flag moves both tiles to their condition-4 events, so the test expects it
  // to be flag 078, which command 108 sets at the scene's end.
  g.EventFlags[flags::kSeaCalm] = 1;
  EXPECT_EQ(GetActiveEventAt(g, 21, 22), 7);
  EXPECT_EQ(GetActiveEventAt(g, 21, 30), 9);
}

TEST_F(CrystalChamberTest, TheFirstArrivalsScene) {
  Enter(g, 598);
  // Only a sample of the scene's commands is checked; the message runs and the flicker loops below
  // cover most of the rest.
  ExpectCommands(g, {{3, OpLockInput, "1", Add},
                     {4, OpLeaderOverride, "01", Add},
                     {8, OpMessage, Text(8), Add},
                     {9, OpLeaderOverride, "01", Add},
                     {11, OpWait, "00030", Chain},
                     {12, OpMusic, "038", Chain},
                     {13, OpWalkerStep, "1 01 0 0 03 02 1", Add},
                     {15, OpWalkerStep, "2 01 0 0 03 02 1", Add},
                     {16, OpWalkerStep, "1 01 0 0 03 02 1", Add},
                     {18, OpWalkerStep, "1 01 0 0 03 02 1", Add},
                     {20, OpLeaderOverride, "03", Add},
                     {25, OpLeaderOverride, "02", Add},
                     {28, OpLeaderOverride, "01", Add},
                     {31, OpWait, "00010", Chain},
                     {32, OpFace, "03 3", Add},
                     {34, OpWait, "00010", Chain},
                     {35, OpFace, "03 1", Add},
                     {37, OpLeaderOverride, "04", Add},
                     {40, OpWalkerStep, "1 01 0 0 03 02 1", Add},
                     {41, OpWalkerStep, "1 01 0 0 03 02 1", Add},
                     {42, OpFace, "03 3", Add},
                     {44, OpFace, "04 1", Add},
                     {45, OpSound, "0171", Add},
                     {46, OpWait, "00020", Chain},
                     {47, OpSetFlag, "0075 1", Add},
                     {48, OpFace, "03 1", Add},
                     {49, OpFace, "04 1", Add},
                     {50, OpLeaderOverride, "01", Add},
                     {52, OpLeaderOverride, "03", Add},
                     {54, OpBattle, "00057", Add},
                     {55, OpLeaderOverride, "01", Add},
                     {87, OpSound, "0808", Add},
                     {102, OpMusic, "184", Chain},
                     {104, OpLeaderOverride, "04", Add},
                     {106, OpSetFlag, "0075 0", Add},
                     {107, OpSetFlag, "0076 0", Add},
                     {108, OpSetFlag, "0078 1", Add},
                     {109, OpLeaderOverride, "00", Add},
                     {110, OpHoldMusic, "0", Chain},
                     {111, OpFace, "00 2", Add},
                     {114, OpFace, "00 4", Add},
                     {123, OpFace, "00 2", Add},
                     {124, OpSound, "0809", Chain},
                     {125, OpWait, "00100", Chain},
                     {126, OpMessageBottom, Text(126), Add},
                     {127, OpGrantJob, "99 011", Add},
                     {128, OpGrantJob, "99 021", Add},
                     {129, OpHoldMusic, "1", Add},
                     {130, OpLeaderOverride, "01", Add},
                     {131, OpMessage, Text(131), Add},
                     {132, OpLeaderOverride, "00", Add},
                     {133, OpWarp, "0599 021 022 7 0", Add}});
  // Each index here is a lone bottom-window message, checked as a run of one.
  for (const int i : {5, 7, 10, 17, 19, 21, 26, 29, 30, 33, 36, 38, 39, 43, 51, 53, 103, 105}) {
    ExpectMessages(OpMessageBottom, i, i);
  }
  ExpectMessages(OpMessageBottom, 22, 24);
  ExpectMessages(OpMessageBottom, 56, 57);
  // Commands 76 to 86 are one run of eleven bottom-window messages, each chaining to the next,
  // before the sound at 87.
  ExpectMessages(OpMessageBottom, 76, 86);
  // The shard flickers on nine times, the antagonist off seven: each flag
  // ends set.
  for (int k = 0; k < 9; ++k) {
    ExpectCommands(
        g, {{58 + 2 * k, OpWait, "00005", Chain}, {59 + 2 * k, OpSetFlag, k % 2 == 0 ? "0076 1" : "0076 0", Add}});
  }
  // The same shape for flag 0077 from 88: seven toggles, the last (k = 6) setting it at 101, just
  // before the music at 102.
  for (int k = 0; k < 7; ++k) {
    ExpectCommands(
        g, {{88 + 2 * k, OpWait, "00005", Chain}, {89 + 2 * k, OpSetFlag, k % 2 == 0 ? "0077 1" : "0077 0", Add}});
  }
  // Nothing follows the warp: the event runs into an empty command.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(134), 0);
}

// Entering 600 with flag 78 must leave nothing but the exit: any event id above 1 on any layer is
// counted.
TEST_F(CrystalChamberTest, TheEmptyChamberHoldsOnlyItsExit) {
  Enter(g, 600, {78});
  ExpectExitAndCrystal(false);
  int others = 0;
  for (int layer = 0; layer < kEventLayers; ++layer) {
    for (int y = 0; y < 100; ++y) {
      // Ids 0 and 1 are let through, so the count catches only events other than the empty one and
      // the exit.
      for (int x = 0; x < 100; ++x) others += g.field.EventGrid(x, y, layer) > 1 ? 1 : 0;
    }
  }
  EXPECT_EQ(others, 0);
  // Command 3 has code 0, so nothing follows the exit's two commands.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(3), 0);
}

TEST_F(CrystalChamberTest, TheSeizuresFigures) {
  Enter(g, 599, {78});
  // The commander stands on the exit's tile: the exit keeps its row and
  // commands but no tile.
  EXPECT_EQ(g.field.EventTable.EventSprite(1), 1001);
  EXPECT_EQ(g.field.EventTable.EventScript(1), 1);
  ExpectCommands(g, {{1, OpWarp, "0597 034 034 0 1", Add}, {2, OpMusic, "050", Last}});
  // The dragoons, events 20 and 21, take 30 cells each, of which two are sampled per event; event
  // 10, the commander, takes the exit's tile on layer 0.
  ExpectEvents(g, {{3, 21, 18, 0, 1031, 1, 0, 0},
                   {5, 21, 20, 0, 1081, 1, 0, 0},
                   {6, 21, 22, 0, 1001, 2, 0, 3},
                   {10, 21, 30, 0, 15, 1903, 0, 0},
                   {20, 11, 12, 0, 7, 5, 0, 0},
                   {20, 13, 21, 0, 7, 5, 0, 0},
                   {21, 29, 12, 0, 7, 3, 0, 0},
                   {21, 31, 21, 0, 7, 3, 0, 0}});
  EXPECT_EQ(CellsOf(g, 1), 0);
  EXPECT_EQ(CellsOf(g, 20), 30);
  EXPECT_EQ(CellsOf(g, 21), 30);
  // The tiles just beyond the dragoon samples, and layer 1 of the exit tile, must be empty.
  ExpectEmpty(g, {{11, 11, 0}, {11, 22, 0}, {10, 12, 0}, {14, 12, 0}, {28, 21, 0}, {32, 21, 0}, {21, 30, 1}});
  // Kind 0 for condition 4 means this map defines no fourth condition.
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(4), 0);
}

TEST_F(CrystalChamberTest, TheSeizuresScene) {
  // Three shakes of falling size, 010, 005 and 003, each followed by a wait of matching length at
  // 11, 14 and 17, then a fourth at full size with the sound again.
  Enter(g, 599);
  ExpectCommands(g, {{3, OpLockInput, "1", Add},
                     {5, OpLeaderOverride, "01", Add},
                     {9, OpSound, "0128", Chain},
                     {10, OpShake, "010 010", Add},
                     {11, OpWait, "00010", Add},
                     {13, OpShake, "005 005", Add},
                     {14, OpWait, "00005", Add},
                     {16, OpShake, "003 003", Add},
                     {17, OpWait, "00003", Add},
                     {18, OpSound, "0128", Chain},
                     {19, OpShake, "010 010", Add},
                     {20, OpWait, "00010", Add},
                     {21, OpMusic, "044", Chain},
                     {23, OpWait, "00005", Chain},
                     {24, OpFace, "00 3", Add},
                     {26, OpFace, "00 5", Add},
                     {28, OpFace, "00 1", Add},
                     {29, OpWait, "00005", Chain},
                     {30, OpFace, "00 7", Add},
                     {32, OpWait, "00003", Add},
                     {33, OpFace, "00 1", Add},
                     {40, OpFace, "00 1", Add},
                     {41, OpLeaderOverride, "04", Add},
                     {43, OpLeaderOverride, "03", Add},
                     {45, OpFace, "03 1", Add},
                     {48, OpFace, "03 7", Add},
                     {52, OpLeaderOverride, "02", Add},
                     {55, OpLeaderOverride, "03", Add},
                     {59, OpLeaderOverride, "01", Add},
                     {62, OpFace, "00 3", Add},
                     {63, OpPanView, "0064 0064 002 002", Add},
                     {64, OpWait, "00032", Add},
                     {65, OpPanView, "-064 0000 -02 000", Add},
                     {67, OpFace, "00 5", Add},
                     {68, OpPanView, "-064 0000 -02 000", Add},
                     {70, OpPanView, "0064 -064 002 -02", Add},
                     {71, OpWait, "00032", Add},
                     {72, OpFace, "00 1", Add},
                     {76, OpLeaderOverride, "00", Add},
                     {77, OpWait, "00030", Add},
                     {78, OpLeaderStep, "1 00 1 0 00 04 0", Add},
                     {79, OpWarp, "0601 010 080 1 1", Last}});
  // Commands 34 to 39 are six identical steps by the same walker; 49 and 50 are two more after the
  // dialogue.
  for (int i = 34; i <= 39; ++i) ExpectCommands(g, {{i, OpWalkerStep, "4 01 0 0 03 02 1", Add}});
  ExpectCommands(g, {{49, OpWalkerStep, "4 01 0 0 03 02 1", Add}, {50, OpWalkerStep, "4 01 0 0 03 02 1", Add}});
  ExpectMessages(OpMessageBottom, 4, 4);
  ExpectMessages(OpMessageBottom, 6, 8);
  ExpectMessages(OpMessageBottom, 22, 22);
  ExpectMessages(OpMessageBottom, 31, 31);
  // From 42 on the lines checked are in the normal window, OpMessage, unlike the bottom-window
  // lines before.
  for (const int i : {42, 44, 46, 47, 51, 53, 54, 56, 57, 58, 60, 61, 73, 74, 75}) ExpectMessages(OpMessage, i, i);
}

TEST_F(CrystalChamberTest, TheDeparture) {
  // Event 1 on (10, 80) starts the departure at command 1, and event 10 stands just above it on
  // (10, 79).
  Enter(g, 601, {78});
  ExpectEvents(g, {{1, 10, 80, 0, 1001, 2, 0, 1}, {10, 10, 79, 0, 57, 1903, 0, 0}});
  ExpectCommands(g, {{1, OpLockInput, "1", Add},
                     {2, OpFace, "03 3", Add},
                     {3, OpWait, "00016", Add},
                     {4, OpSound, "0813", Add},
                     {5, OpWait, "00032", Add},
                     {25, OpLeaderOverride, "01", Add},
                     {27, OpLeaderOverride, "03", Add},
                     {29, OpLeaderOverride, "01", Add},
                     {34, OpLeaderOverride, "02", Add},
                     {36, OpLeaderOverride, "03", Add},
                     {38, OpLeaderOverride, "04", Add},
                     {40, OpLeaderOverride, "01", Add},
                     {42, OpLeaderOverride, "03", Add},
                     {43, OpMessageBottom, Text(43), Add},
                     {44, OpPlaceKnown, "032", Add},
                     {45, OpLeaderOverride, "02", Add},
                     {49, OpLeaderOverride, "00", Add},
                     {50, OpLockInput, "0", Add},
                     {51, OpWarp, "0108 010 080 1 0", Last}});
  // The captain's way off: 3 left, 4 down, 4 left, 2 down, 3 right, 3 down.
  const std::string route = "LLLDDDDLLLLDDRRRDDD";
  // Command 6 + k is the k-th step: L maps to direction 2, D to 1, and any other letter, here R,
  // to 3. Worked: k = 0 is L, so command 6 is "2 01 0 0 03 04 1"; k = 18 is D, so command 24 is "1
  // 01 0 0 03 04 1", just before the override at 25.
  for (int k = 0; k < 19; ++k) {
    const char d = route[static_cast<size_t>(k)];
    const std::string dir = d == 'L' ? "2" : d == 'D' ? "1" : "3";
    ExpectCommands(g, {{6 + k, OpWalkerStep, dir + " 01 0 0 03 04 1", Add}});
  }
  // The lines between the overrides are single normal-window messages, and 46 to 48 a
  // bottom-window run before the last override at 49.
  for (const int i : {26, 28, 30, 31, 32, 33, 35, 37, 39, 41}) ExpectMessages(OpMessage, i, i);
  ExpectMessages(OpMessageBottom, 46, 48);
}

}  // namespace
}  // namespace qrzt
