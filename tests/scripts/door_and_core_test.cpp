// The end of the timed crossing: the door room's pushing and flicker loops
// and its battle between the countdown's pauses, the core's two scenes
// chosen by the arrival tile, the blasts, and the door room after the
// door's guardian fell, with the doorway that stops the countdown.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

class DoorAndCoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  // Wraps the shared Enter with a check that the build left no script faults; front() in the
  // message is read only when the vector holds an entry, and the ASSERT leaves only this helper.
  void EnterMap(int16_t id, std::initializer_list<int> flags = {}) {
    Enter(g, id, flags);
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
  // Gives the command code stored for command i; the window checks below compare it with OpMessage
  // or OpMessageBottom.
  int16_t Code(int i) const { return g.events.ScriptTable.ScriptCode(i); }
};

TEST_F(DoorAndCoreTest, DoorRoomTheGuardianFlickersIntoViewAndIsFoughtWithTheClockRunning) {
  EnterMap(1256);
  // Event 1 is listed at two cells, (21, 84) and (23, 84), and CellsOf is expected to report three
  // for it. Event 3 at (22, 34) is layer 1 under condition 1, flag 258, which the flicker loop
  // toggles.
  ExpectEvents(g, {{1, 21, 84, 0, 1000, 1, 0, 1},
                   {1, 23, 84, 0, 1000, 1, 0, 1},
                   {2, 22, 35, 0, 1001, 2, 0, 2},
                   {3, 22, 34, 0, 1091, 1, 1, 0}});
  EXPECT_EQ(CellsOf(g, 1), 3);
  ExpectConditions(g, {{1, CondFlagSet, "258"}});
  ExpectCommands(g, {{1, OpMessage, Text(1), Last},
                     {2, OpLockInput, "1", Add},
                     {3, OpSpecial, "26", Add},
                     {4, OpFace, "00 7", Add},
                     {5, OpLeaderOverride, "01", Add},
                     {48, OpFace, "00 1", Add},
                     {51, OpLeaderOverride, "02", Add},
                     {54, OpFace, "00 7", Add},
                     {79, OpLeaderOverride, "03", Add},
                     {83, OpKeepFieldMusic, "0", Add},
                     {84, OpSpecial, "26", Add},
                     {85, OpBattle, "00406", Add},
                     {86, OpSpecial, "26", Add},
                     {89, OpLeaderOverride, "01", Add},
                     {92, OpFace, "00 1", Add},
                     {93, OpLeaderOverride, "04", Add},
                     {98, OpLeaderOverride, "03", Add},
                     {101, OpLeaderOverride, "04", Add},
                     {103, OpFace, "00 3", Add},
                     {105, OpFace, "00 5", Add},
                     {107, OpFace, "00 1", Add},
                     {108, OpWait, "00010", Add},
                     {109, OpLeaderOverride, "02", Add},
                     {111, OpFace, "00 7", Add},
                     {112, OpLeaderOverride, "01", Add},
                     {114, OpLeaderOverride, "03", Add},
                     {115, OpPanView, "0000 0464 000 008", Add},
                     {116, OpWait, "00060", Add},
                     {117, OpHideLeader, "1", Add},
                     {118, OpWarp, "1265 010 062 0 0", Last}});
  // The pushing loop: ten rounds of the two upward frames, the message after
  // the fifth; the flicker loop: six rounds on flag kCrossingDoorGuardianShown.
  for (int k = 0; k < 10; ++k) {
    // The extra 1 from round 5 on leaves room for the message at command 27: rounds 0 to 4 fill 7
    // to 26, rounds 5 to 9 fill 28 to 47, and the face at 48 follows.
    const int i = 7 + 4 * k + (k >= 5 ? 1 : 0);
    ExpectCommands(g, {{i, OpFace, "00 7", Add},
                       {i + 1, OpWait, "00004", Add},
                       {i + 2, OpFace, "00 8", Add},
                       {i + 3, OpWait, "00004", Add}});
  }
  ExpectCommands(g, {{27, OpMessage, Text(27), Add}});
  for (int k = 0; k < 6; ++k) {
    // Rounds start at 55, 59 and so on up to 75, filling 55 to 78; the last round leaves flag 258
    // set before the leader change at 79.
    const int i = 55 + 4 * k;
    ExpectCommands(g, {{i, OpSetFlag, "0258 0", Add},
                       {i + 1, OpWait, "00003", Add},
                       {i + 2, OpSetFlag, "0258 1", Add},
                       {i + 3, OpWait, "00003", Add}});
  }
  // The gate guardian speaks at the bottom, everyone else at the top.
  for (const int i : {91, 96, 97, 100}) EXPECT_EQ(Code(i), OpMessageBottom) << i;
  for (const int i : {6, 27, 49, 50, 52, 53, 80, 81, 82, 87, 88, 90, 94, 95, 99, 102, 110, 113}) {
    EXPECT_EQ(Code(i), OpMessage) << i;
  }
  ExpectSpeakers(g, {{6, "*1"}, {52, "*2"}, {80, "*3"}, {94, "*4"}, {110, "*2"}, {113, "*1"}});
}

TEST_F(DoorAndCoreTest, CoreMapPlaysTheShotsOnTheFirstVisitAndTheRammingOnTheSecond) {
  EnterMap(1265);
  // The two scenes are picked by where the party lands: the door room's command 118 lands on (10,
  // 62), whose event 10 starts the shots at command 1, and map 1257's command 13 lands on (31,
  // 35), whose event 11 starts the ramming at 47.
  ExpectEvents(g, {{1, 10, 18, 0, 1169, 2, 0, 0},
                   {2, 19, 18, 0, 100, 1901, 0, 0},
                   {3, 31, 34, 0, 40, 1902, 0, 0},
                   {10, 10, 62, 0, 1001, 0, 0, 1},
                   {11, 31, 35, 0, 1001, 0, 0, 47}});
  ExpectCommands(g, {{1, OpPanView, "0000 0272 000 008", Add},
                     {7, OpLeaderOverride, "04", Add},
                     {10, OpPanView, "-080 0000 -02 000", Add},
                     {11, OpLeaderOverride, "03", Add},
                     {13, OpPanView, "-272 -128 000 000", Add},
                     {14, OpPanView, "0000 -160 000 -02", Add},
                     {16, OpMessageBottom, Text(16), Add},
                     {17, OpWalkerStep, "4 00 1 1 02 08 1", Add},
                     {18, OpWalkerStep, "1 00 1 1 02 08 1", Add},
                     {22, OpPanView, "0272 0288 000 000", Add},
                     {24, OpStartEffect, "01 1 037", Add},
                     {26, OpPanView, "-272 -288 000 000", Add},
                     {31, OpStartEffect, "01 1 038", Add},
                     {35, OpWalkerStep, "4 00 1 1 02 08 1", Add},
                     {39, OpStartEffect, "01 1 039", Add},
                     {43, OpFace, "02 3", Add},
                     {46, OpWarp, "1257 022 014 0 0", Last},
                     {47, OpFace, "02 3", Add},
                     {48, OpMessageBottom, Text(48), Add},
                     {51, OpMessage, Text(51), Add},
                     {64, OpPanView, "0272 0288 000 000", Add},
                     {65, OpHoldMusic, "0", Chain},
                     {67, OpWalkerStep, "3 00 1 1 01 01 1", Add},
                     {68, OpWalkerStep, "3 00 1 1 01 01 1", Add},
                     {70, OpHoldMusic, "1", Chain},
                     {71, OpMusic, "107", Chain},
                     {73, OpWalkerStep, "2 00 0 0 01 08 1", Add},
                     {76, OpWalkerStep, "2 00 0 0 01 08 1", Add},
                     {77, OpWalkerStep, "2 00 0 0 01 16 1", Add},
                     {79, OpWalkerStep, "2 00 0 0 01 16 1", Add},
                     {80, OpWalkerStep, "2 00 0 0 01 04 1", Add},
                     {81, OpWalkerStep, "2 00 0 0 01 02 1", Add},
                     {82, OpWalkerStep, "2 00 0 0 01 01 1", Add},
                     {83, OpWarp, "1266 031 030 0 0", Last}});
  for (const int i : {57, 58, 60, 61, 62}) EXPECT_EQ(Code(i), OpMessageBottom) << i;
  ExpectSpeakers(g, {{5, "*3"}, {8, "*4"}, {59, "*1"}, {63, "*2"}});
}

TEST_F(DoorAndCoreTest, TheDoorAgainAndTheBlasts) {
  EnterMap(1257);
  // Map 1257 is reached by the core's command 46 at (22, 14), where event 10 starts command 1; its
  // command 13 sends the party back to the core at (31, 35) for the second scene.
  ExpectEvents(g, {{3, 22, 13, 0, 1091, 1, 0, 0}, {10, 22, 14, 0, 1001, 1, 0, 1}});
  ExpectCommands(g, {{1, OpHideLeader, "0", Chain},
                     {2, OpPanView, "0000 0000 000 000", Add},
                     {5, OpLeaderOverride, "01", Add},
                     {6, OpFace, "00 1", Add},
                     {8, OpLeaderOverride, "04", Add},
                     {10, OpLeaderOverride, "02", Add},
                     {12, OpHideLeader, "1", Add},
                     {13, OpWarp, "1265 031 035 0 0", Last}});

  EnterMap(1266);
  // Command 23 sets flag 259, condition 1 of event 4, layer 1 over event 2 at (10, 18). Command 31
  // clears flag 260 before the warp to 1258 at (22, 35), so on arrival that tile's mourning layer
  // is the one that answers.
  ExpectEvents(g, {{2, 10, 18, 0, 57, 1901, 0, 0},
                   {4, 10, 18, 1, 1000, 1901, 1, 0},
                   {3, 31, 34, 0, 99, 1902, 0, 0},
                   {10, 31, 30, 0, 1001, 0, 0, 1}});
  ExpectConditions(g, {{1, CondFlagSet, "259"}});
  ExpectCommands(g, {{1, OpSpecial, "27", Chain},
                     {2, OpPanView, "0000 0000 000 000", Chain},
                     {3, OpShake, "999 999", Chain},
                     {4, OpFace, "01 3", Chain},
                     {5, OpFace, "02 1", Add},
                     {6, OpPanView, "0000 -080 000 -02", Add},
                     {7, OpStartEffect, "01 1 040", Add},
                     {17, OpStartEffect, "01 1 040", Add},
                     {20, OpPanView, "0272 0288 000 000", Add},
                     {21, OpStartEffect, "01 1 041", Add},
                     {23, OpSetFlag, "0259 1", Add},
                     {24, OpStartEffect, "01 1 042", Add},
                     {26, OpSpecial, "28", Add},
                     {28, OpPanView, "-272 0000 000 000", Add},
                     {29, OpStartEffect, "02 2 000", Add},
                     {31, OpSetFlag, "0260 0", Add},
                     {32, OpShake, "000 000", Chain},
                     {33, OpWarp, "1258 022 035 0 0", Last}});
  for (const int i : {9, 16, 19}) EXPECT_EQ(Code(i), OpMessageBottom) << i;
}

TEST_F(DoorAndCoreTest, AfterTheFallTheMourningPlaysOnceAndTheDoorwayStopsTheCountdown) {
  EnterMap(1258);
  // The warp from 1266 lands on (22, 35): event 2 starts the mourning at command 2 and sets flag
  // 260 at 17, after which event 3, layer 1 under condition 1, starts no script, so the mourning
  // plays once.
  ExpectEvents(g, {{1, 22, 84, 0, 1000, 1, 0, 1},
                   {2, 22, 35, 0, 1001, 2, 0, 2},
                   {3, 22, 35, 1, 1001, 2, 1, 0},
                   {10, 22, 34, 0, 1001, 2, 0, 21}});
  ExpectConditions(g, {{1, CondFlagSet, "260"}});
  // Event 10 at (22, 34), one row above the arrival tile, starts at command 21 and runs the
  // caption at 23 before the warp to 1274 at 24.
  ExpectCommands(g, {{1, OpMessage, Text(1), Last},
                     {2, OpPanView, "0000 0000 000 000", Add},
                     {4, OpHideLeader, "0", Add},
                     {6, OpLeaderOverride, "3", Add},
                     {11, OpLeaderOverride, "4", Add},
                     {13, OpLeaderOverride, "1", Add},
                     {16, OpMusic, "237", Chain},
                     {17, OpSetFlag, "0260 1", Add},
                     {18, OpLeaderOverride, "0", Add},
                     {19, OpSpecial, "26", Add},
                     {20, OpLockInput, "0", Last},
                     {21, OpSpecial, "04", Add},
                     {22, OpMusic, "113", Chain},
                     {23, OpCaption, Text(23), Add},
                     {24, OpWarp, "1274 012 041 1 1", Last}});
  // The doorway's caption at command 23 must carry text, as the region's caption does on map 765.
  EXPECT_FALSE(Text(23).empty());
  ExpectSpeakers(g, {{9, "*3"}, {12, "*4"}, {14, "*1"}, {15, "*1"}});
  EXPECT_EQ(ActiveWith(g, 22, 35, {}), 2);
  EXPECT_EQ(ActiveWith(g, 22, 35, {260}), 3);
}

}  // namespace
}  // namespace qrzt
