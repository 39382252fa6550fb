// The laboratory's corridor (707) and the doctor's room (708) with its
// walkers' stacks and the doctor's scene; the back passage (709) and the
// castle's back garden (710).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "map_rows.h"
#include "scripts/proper_names.h"

namespace qrzt {
namespace {

using namespace map_rows;

class DoctorsRoomTest : public ::testing::Test {
 protected:
  // g binds to *game_, so game_ has to stay declared above it to be built first.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

TEST_F(DoctorsRoomTest, TheCorridorAndItsChest) {
  Enter(g, 707);
  // Command 4 sets flag 847, the flag condition 5 of event 46 tests; event 46 is the chest's layer
  // 1 on the same tile and starts no script, so the item at command 3 is given once.
  ExpectEvents(g, {{1, 12, 28, 0, 1001, 2, 0, 1},
                   {2, 12, 3, 0, 1001, 2, 0, 2},
                   {45, 23, 6, 0, 1002, 1, 0, 3},
                   {46, 23, 6, 1, 1026, 1, 5, 0}});
  ExpectCommands(g, {{1, OpWarp, "0705 020 008 0 1", Last},
                     {2, OpWarp, "0708 010 017 0 1", Last},
                     {3, OpItem, "0260 1 0", Add},
                     {4, OpSetFlag, "0847 1", Add},
                     {5, OpSound, "0806", Add},
                     {6, OpMessage, Text(6), Last}});
  ExpectConditions(g, {{5, CondFlagSet, " 847"}});
}

TEST_F(DoctorsRoomTest, TheRoomsWalkersAndTheSoldiersLine) {
  Enter(g, 708);
  // Tile (10, 14) holds the doctor's scene: event 31 starts at command 3, and event 32, under
  // condition 1 (flag 142), starts none. Event 29 on (10, 17) is the soldier's line at command 132
  // under condition 4, flag 145.
  ExpectEvents(g, {{1, 10, 18, 0, 1001, 2, 0, 1},
                   {2, 10, 5, 0, 1001, 2, 0, 2},
                   {31, 10, 14, 0, 1001, 2, 0, 3},
                   {32, 10, 14, 1, 1001, 2, 1, 0},
                   {21, 10, 7, 0, 48, 1901, 0, 0},
                   {22, 10, 7, 1, 1001, 1901, 1, 0},
                   {23, 6, 11, 0, 1001, 1902, 0, 0},
                   {24, 6, 11, 1, 47, 1902, 2, 0},
                   {26, 11, 11, 0, 1001, 1903, 0, 0},
                   {27, 11, 11, 1, 47, 1903, 3, 0},
                   {28, 10, 17, 0, 1001, 1904, 0, 0},
                   {29, 10, 17, 1, 30, 1904, 4, 132}});
  ExpectConditions(
      g, {{1, CondFlagSet, " 142"}, {2, CondFlagSet, " 143"}, {3, CondFlagSet, " 144"}, {4, CondFlagSet, " 145"}});
  ExpectCommands(g, {{1, OpWarp, "0707 012 004 0 1", Last},
                     {2, OpWarp, "0709 009 015 0 1", Last},
                     {132, OpMessageBottom, Text(132), Last}});
  EXPECT_EQ(ActiveWith(g, 10, 14, {142}), 32);
}

TEST_F(DoctorsRoomTest, TheDoctorsScene) {
  Enter(g, 708);
  // Flag 142 is set at 57, cleared at 59 and set again at 69 around two-frame waits; command 118
  // sets flag 145, which brings up the soldier's line at (10, 17) and turns the back passage's
  // exit on 709 toward the garden.
  ExpectCommands(g, {{3, OpLockInput, "1", Add},
                     {4, OpFace, "01 1", Add},
                     {7, OpFace, "04 7", Add},
                     {8, OpPanView, "0000 0064 000 002", Add},
                     {10, OpWait, "00032", Add},
                     {11, OpPanView, "0000 -064 000 -02", Add},
                     {12, OpWalkerStep, "1 00 0 0 01 02 0", Add},
                     {15, OpWalkerStep, "1 00 0 0 01 02 0", Add},
                     {26, OpBattle, "00119", Add},
                     {49, OpSetFlag, "0143 1", Add},
                     {50, OpWalkerStep, "3 00 1 1 02 08 0", Add},
                     {53, OpSetFlag, "0143 0", Add},
                     {54, OpSound, "0129", Add},
                     {55, OpSetFlag, "0144 1", Add},
                     {57, OpSetFlag, "0142 1", Add},
                     {58, OpWait, "00002", Add},
                     {59, OpSetFlag, "0142 0", Add},
                     {69, OpSetFlag, "0142 1", Add},
                     {70, OpWait, "00002", Add},
                     {71, OpFace, "03 1", Add},
                     {78, OpWalkerStep, "1 00 0 0 03 01 0", Add},
                     {79, OpWalkerStep, "2 00 0 0 03 01 0", Add},
                     {114, OpWalkerStep, "4 00 0 0 01 01 0", Add},
                     {115, OpWalkerStep, "2 00 0 0 01 01 0", Add},
                     {118, OpSetFlag, "0145 1", Add},
                     {119, OpMessage, Text(119), Add},
                     {123, OpWalkerStep, "4 00 0 0 03 01 0", Add},
                     {129, OpWalkerStep, "4 00 0 0 03 01 0", Add},
                     {130, OpSetFlag, "0144 0", Add},
                     {131, OpLockInput, "0", Last}});
  // No command of the scene is chained, and only the soldier's cry is in
  // the top window.
  int bottom = 0;
  // The loop spans all 129 commands from 3 to 131, checking that each one's ScriptContinue is 0
  // and counting the bottom-window messages.
  for (int i = 3; i <= 131; ++i) {
    EXPECT_EQ(g.events.ScriptTable.ScriptContinue(i), 0) << i;
    bottom += g.events.ScriptTable.ScriptCode(i) == OpMessageBottom ? 1 : 0;
  }
  EXPECT_EQ(bottom, 65);
  ExpectSpeakers(g, {{16, names::kLabDoctor}, {19, "*1"}, {39, "*4"}, {75, names::kAntagonist}});
  EXPECT_NE(Text(36).find(names::kAntagonist), std::string::npos);  // the doctor lets the name slip
}

TEST_F(DoctorsRoomTest, TheBackPassageLeadsToTheGardenWhileTheSoldierStands) {
  Enter(g, 709);
  ExpectEvents(g, {{1, 9, 16, 0, 1001, 2, 0, 1}, {2, 9, 1, 0, 1001, 2, 0, 2}, {3, 9, 1, 1, 1001, 2, 1, 3}});
  ExpectCommands(g, {{1, OpWarp, "0708 010 006 0 1", Last},
                     {2, OpWarp, "0118 056 039 7 1", Last},
                     {3, OpWarp, "0710 010 010 1 1", Last}});
  ExpectConditions(g, {{1, CondFlagSet, " 145"}});
  // With no flag the exit at (9, 1) gives event 2, back to map 118 at (56, 39); with flag 145, set
  // by the doctor's scene, it gives event 3, into the garden at (10, 10), where the garden's only
  // event sits.
  EXPECT_EQ(ActiveWith(g, 9, 1, {}), 2);
  EXPECT_EQ(ActiveWith(g, 9, 1, {145}), 3);
}

TEST_F(DoctorsRoomTest, TheBackGardensLookAboutAndWayOut) {
  Enter(g, 710);
  ExpectEvents(g, {{1, 10, 10, 0, 1001, 2, 0, 1}});
  // Command 19 clears flag 145 before the warp at 21, so the back passage leads to 118 at (56, 39)
  // again, the same tile this warp reaches.
  ExpectCommands(g, {{1, OpLockInput, "1", Add},
                     {2, OpWait, "00015", Chain},
                     {3, OpFace, "00 3", Add},
                     {5, OpFace, "00 5", Add},
                     {7, OpFace, "00 7", Add},
                     {8, OpWait, "00015", Chain},
                     {9, OpFace, "00 1", Add},
                     {10, OpLeaderOverride, "01", Add},
                     {11, OpMessage, Text(11), Add},
                     {12, OpLeaderOverride, "04", Add},
                     {13, OpMessageBottom, Text(13), Add},
                     {14, OpLeaderOverride, "03", Add},
                     {15, OpMessageBottom, Text(15), Add},
                     {16, OpLeaderOverride, "00", Add},
                     {17, OpWait, "00015", Chain},
                     {18, OpFace, "00 7", Add},
                     {19, OpSetFlag, "0145 0", Add},
                     {20, OpLockInput, "0", Add},
                     {21, OpWarp, "0118 056 039 7 1", Last}});
}

}  // namespace
}  // namespace qrzt
