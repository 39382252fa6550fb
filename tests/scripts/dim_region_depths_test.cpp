// The depths of the dim region: the researcher's room and its blinks, the
// corridor's entry event and north exit on each side of flags 217 and 218,
// the last memory's stacked walkers and its breaking up, the falling lights,
// and the way out with its barrier, battle and glint.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "map_rows.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"

namespace qrzt {
namespace {

using namespace map_rows;

class DimRegionDepthsTest : public ::testing::Test {
 protected:
  // game_ is declared before g, so the Game exists before g is bound to it; swapping the two
  // members would bind g to a null pointer.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  void EnterMap(int16_t id) {
    // ASSERT_TRUE returns from this helper only, not from the calling test. front() is evaluated
    // only when the assertion fails, that is, when ScriptFaults is not empty.
    Enter(g, id);
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
  // Passes of four commands from first: a wait, the flag the other way, a
  // wait, the flag as the run ends.
  void ExpectBlink(int first, int passes, const char* flag, int ends) {
    // With ends = 1 the pass clears the flag and then sets it; with ends = 0 it sets it and then
    // clears it. ExpectBlink(45, 4, "0218", 1) checks commands 45 through 60: 46, 50, 54 and 58
    // give "0218 0", and 48, 52, 56 and 60 give "0218 1".
    const std::string off = std::string(flag) + (ends ? " 0" : " 1"),
                      on = std::string(flag) + (ends ? " 1" : " 0");
    for (int k = 0; k < passes; ++k) {
      const int i = first + 4 * k;
      ExpectCommands(g, {{i, OpWait, "00003", Add},
                         {i + 1, OpSetFlag, off, Add},
                         {i + 2, OpWait, "00003", Add},
                         {i + 3, OpSetFlag, on, Add}});
    }
  }
};

TEST_F(DimRegionDepthsTest, TheResearcherShowsHimselfAndFades) {
  EnterMap(773);
  ExpectEvents(g, {{1, 10, 15, 0, 1001, 2, 0, 1},
                   {31, 10, 12, 0, 65, 1901, 0, 0},
                   {32, 9, 13, 0, 13, 1902, 0, 0},
                   {33, 10, 13, 0, 39, 1903, 0, 0},
                   {34, 11, 13, 0, 6, 1904, 0, 0},
                   {35, 10, 8, 0, 1001, 1905, 0, 0},
                   {36, 10, 8, 1, 5, 1905, 1, 0}});
  // Condition 1 (flag 218) belongs to event 36, the second event on the tile (10,8).
  ExpectConditions(g, {{1, CondFlagSet, "218"}});
  ExpectCommands(g, {{1, OpLockInput, "1", Add},
                     {2, OpFace, "01 7", Chain},
                     {4, OpFace, "03 7", Chain},
                     {5, OpFace, "04 7", Add},
                     {19, OpWalkerStep, "1 01 0 0 01 01 1", Chain},
                     {26, OpWalkerStep, "4 01 0 0 01 01 1", Add},
                     {43, OpPanView, "0000 0048 000 002", Add},
                     {61, OpFace, "02,7", Chain},
                     {62, OpFace, "03,7", Chain},
                     {63, OpFace, "04,7", Add},
                     {66, OpWalkerStep, "1 01 0 0 05 01 1", Add},
                     {96, OpWalkerStep, "4 01 0 0 05 01 1", Add},
                     {98, OpWalkerStep, "4 01 0 0 03 01 1", Add},
                     {137, OpWalkerStep, "4 01 0 0 01 01 1", Add},
                     {138, OpWalkerStep, "4 01 0 0 01 01 1", Add},
                     {139, OpMessageBottom, Text(139), Add},
                     {141, OpSetFlag, "0217 0", Add},
                     {142, OpLockInput, "0", Add},
                     {143, OpWarp, "0774 010 015 7 1", Last}});
  // The first blink leaves 218 set and the second leaves it clear. Command 141 then clears 217
  // before the warp to 774 (10,15), where that flag chooses between events 1 and 2.
  ExpectBlink(45, 4, "0218", 1);
  ExpectBlink(120, 4, "0218", 0);
  // Member 3 answers member 2 by name; the unseen voice has no name yet.
  ExpectSpeakers(
      g, {{8, "*1「"}, {18, "*3「*2"}, {37, "*4「"}, {40, "「"}, {67, std::string(names::kAntagonist) + "「"}});
  EXPECT_EQ(GetActiveEventAt(g, 10, 8), 35);
  EXPECT_EQ(ActiveWith(g, 10, 8, {218}), 36);
}

TEST_F(DimRegionDepthsTest, TheCorridorsEntryRunsOnceAndItsNorthExitFollowsTheMemory) {
  // Each exit tile on 774 holds a pair of events. Events 1 and 2 at (10,15) depend on condition 1
  // (217). Events 3 and 4 at (10,3) depend on condition 2 (218) and warp to 775 or to 777 through
  // commands 7 and 8.
  EnterMap(774);
  ExpectEvents(g, {{1, 10, 15, 0, 1001, 2, 0, 1},
                   {2, 10, 15, 1, 1001, 3, 1, 0},
                   {3, 10, 3, 0, 1001, 2, 0, 7},
                   {4, 10, 3, 1, 1001, 2, 2, 8},
                   {5, 10, 16, 0, 1001, 2, 0, 9},
                   {11, 10, 10, 0, 1010, 2, 0, 10}});
  EXPECT_EQ(g.field.EventTable.EventPassage(11), 2);
  ExpectConditions(g, {{1, CondFlagSet, "217"}, {2, CondFlagSet, "218"}});
  // The leader is shown for the walk through the corridor (the scene before
  // drew the members as walkers and hid it).
  ExpectCommands(g, {{1, OpHideLeader, "0", Chain},
                     {2, OpSetFlag, "0217 1", Add},
                     {3, OpPanView, "0000 0000 000 000", Add},
                     {4, OpSetFlag, "0217 1", Add},
                     {5, OpSetFlag, "0218 0", Add},
                     {6, OpLockInput, "0", Last},
                     {7, OpWarp, "0775 016 024 0 1", Last},
                     {8, OpWarp, "0777 016 024 0 1", Last},
                     {9, OpWarp, "0771 010 003 0 1", Last},
                     {10, OpSound, "0134", Last}});
  // From the researcher's room (217 clear) the entry runs; from the forest
  // corridor (217 set) the arrival tile holds the cover.
  EXPECT_EQ(GetActiveEventAt(g, 10, 15), 1);
  EXPECT_EQ(ActiveWith(g, 10, 15, {217}), 2);
  EXPECT_EQ(GetActiveEventAt(g, 10, 3), 3);
  // With 218 set the north exit leads to 777, not 775. The memory's blink at 118 ends with 218
  // set, so returning through 774 after it skips the memory.
  EXPECT_EQ(ActiveWith(g, 10, 3, {218}), 4);
}

TEST_F(DimRegionDepthsTest, TheLastMemory) {
  EnterMap(775);
  // The memory has two tiles with more than one event. Events 40 and 41 at (16,19) are split by
  // condition 2 (218). Events 48, 49 and 50 at (16,14) are split by conditions 1 (219) and 2
  // (218).
  ExpectEvents(g, {{1, 16, 24, 0, 1001, 2, 0, 1},
                   {40, 16, 19, 0, 5, 1901, 0, 0},
                   {41, 16, 19, 1, 1001, 1901, 2, 0},
                   {42, 16, 11, 0, 63, 1902, 0, 0},
                   {44, 12, 15, 0, 64, 1903, 0, 0},
                   {46, 20, 15, 0, 47, 1904, 0, 0},
                   {48, 16, 14, 0, 1001, 1905, 0, 0},
                   {49, 16, 14, 1, 70, 1905, 1, 0},
                   {50, 16, 14, 2, 1001, 1905, 2, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "219"}, {2, CondFlagSet, "218"}});
  ExpectCommands(g, {{2, OpLockInput, "1", Chain},
                     {5, OpFace, "03 7", Chain},
                     {6, OpFace, "04 7", Add},
                     {7, OpPanView, "0000 0160 000 002", Add},
                     {10, OpMessageBottom, Text(10), Add},
                     {11, OpWalkerStep, "3 01 0 0 03 01 1", Add},
                     {30, OpMessageBottom, Text(30), Add},
                     {31, OpPanView, "0000 0048 000 001", Add},
                     {36, OpWalkerStep, "4 01 0 0 01 01 1", Add},
                     {38, OpFace, "04 3", Chain},
                     {46, OpMessage, Text(46), Add},
                     {47, OpMessage, Text(47), Add},
                     {52, OpHoldMusic, "0", Add},
                     {54, OpWalkerStep, "1 01 1 1 01 01 1", Add},
                     {59, OpPanView, "0000 -016 000 -01", Chain},
                     {67, OpWalkerStep, "1 01 0 0 02 01 1", Chain},
                     {68, OpWalkerStep, "1 01 1 1 01 01 1", Add},
                     {75, OpStartEffect, "01 1 031", Add},
                     {80, OpSound, "0144", Add},
                     {81, OpHoldMusic, "1", Chain},
                     {82, OpMusic, "138", Chain},
                     {83, OpSetFlag, "0219 1", Add},
                     {106, OpStartEffect, "01 1 000", Add},
                     {115, OpStartEffect, "01 1 032", Add},
                     {136, OpMusic, "140", Chain},
                     {149, OpFace, "03 5", Chain},
                     {158, OpFace, "03 7", Chain},
                     {174, OpMessage, Text(174), Add},
                     {183, OpFace, "04 3", Add},
                     {203, OpFace, "03 5", Add},
                     {220, OpMessage, Text(220), Add},
                     {241, OpMessage, Text(241), Add},
                     {258, OpFace, "00 1", Add},
                     {261, OpPanView, "0000 -176 000 -02", Add},
                     {262, OpWait, "00088", Add},
                     {268, OpLockInput, "0", Add},
                     {269, OpSetFlag, "0219 0", Add},
                     {270, OpWarp, "0777 016 024 7 1", Last}});
  ExpectBlink(84, 4, "0219", 1);
  ExpectBlink(118, 4, "0218", 1);
  // The 21 passes of the breaking up, with the extras after passes 1, 3, 7,
  // 11 and 16.
  int i = 166;
  // Each pass is four commands that warp within 775, to (16,24) and then to (50,50). The extras
  // skip 1 + 1 + 1 (passes 1, 11, 16) + 3 + 2 = 8 indices. So i ends at 166 + 21 * 4 + 8 = 258,
  // the OpFace command checked above.
  for (int pass = 0; pass <= 20; ++pass) {
    ExpectCommands(g, {{i, OpWait, "00003", Add},
                       {i + 1, OpWarp, "0775 016 024 0 0", Add},
                       {i + 2, OpWait, "00003", Add},
                       {i + 3, OpWarp, "0775 050 050 0 0", Add}});
    i += 4;
    if (pass == 1 || pass == 11 || pass == 16) i += 1;
    if (pass == 3) i += 3;
    if (pass == 7) i += 2;
  }
  EXPECT_EQ(i, 258);
  ExpectSpeakers(g, {{185, "*1「"}, {220, "*2「"}, {264, "*3「"}, {266, "*1「"}});
  // The researcher goes with flag 218; the woman shows with 219 and goes
  // with 218.
  EXPECT_EQ(ActiveWith(g, 16, 19, {218}), 41);
  // All flags are cleared so that (16,14) is checked with no flags, then with 219 alone, then with
  // 218 alone.
  g.EventFlags.fill(0);
  EXPECT_EQ(GetActiveEventAt(g, 16, 14), 48);
  EXPECT_EQ(ActiveWith(g, 16, 14, {219}), 49);
  EXPECT_EQ(ActiveWith(g, 16, 14, {218}), 50);
}

TEST_F(DimRegionDepthsTest, TheFallingLightsAndThePlainCorridor) {
  EnterMap(776);
  // Map 776 has one event. Its run sets 217 and ends with a warp to 772.
  ExpectEvents(g, {{1, 11, 11, 0, 1001, 2, 0, 1}});
  ExpectCommands(g, {{1, OpSetFlag, "0217 1", Add},
                     {7, OpFlash, "010", Add},
                     {9, OpMapDrawMode, "01", Add},
                     {10, OpStartEffect, "01 1 030", Add},
                     {12, OpShake, "999 999", Add},
                     {13, OpMapDrawMode, "00", Add},
                     {14, OpWait, "00080", Add},
                     {15, OpWarp, "0772 012 014 7 0", Last}});
  EnterMap(777);
  // 777's south exit lands on 774 (10,4), one row from that map's north exit at (10,3). Its north
  // exit leads on to 778.
  ExpectEvents(g, {{1, 16, 25, 0, 1001, 2, 0, 1}, {2, 16, 6, 0, 1001, 2, 0, 2}});
  ExpectCommands(g, {{1, OpWarp, "0774 010 004 0 1", Last}, {2, OpWarp, "0778 009 016 0 1", Last}});
}

TEST_F(DimRegionDepthsTest, TheWayOutItsGuardianAndTheGlint) {
  EnterMap(778);
  // The three paired tiles use conditions 1, 2 and 3. Event 6 at (9,5) and event 8 at (5,3) have
  // no commands of their own here.
  ExpectEvents(g, {{1, 9, 17, 0, 1001, 2, 0, 1},
                   {2, 9, 4, 0, 1001, 2, 0, 2},
                   {3, 9, 6, 0, 1001, 2, 0, 3},
                   {4, 9, 6, 1, 1001, 2, 1, 0},
                   {5, 9, 5, 0, 1001, 2, 0, 0},
                   {6, 9, 5, 1, 1091, 2, 2, 0},
                   {7, 5, 3, 0, 1001, 2, 0, 0},
                   {8, 5, 3, 1, 1169, 2, 3, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "225"}, {2, CondFlagSet, "233"}, {3, CondFlagSet, "257"}});
  ExpectCommands(g, {{1, OpWarp, "0777 016 007 0 1", Last},
                     {2, OpWarp, "0779 007 010 1 1", Last},
                     {3, OpLockInput, "1", Add},
                     {25, OpWait, "00004", Add},
                     {26, OpMessage, Text(26), Add},
                     {27, OpFace, "00 7", Add},
                     {46, OpWait, "00004", Add},
                     {47, OpMessage, Text(47), Add},
                     {71, OpWait, "00003", Add},
                     {72, OpMessageBottom, Text(72), Add},
                     {77, OpBattle, "00152", Add},
                     {78, OpSpecial, "14", Add},
                     {79, OpKeyItem, "11 0", Add},
                     {105, OpWait, "00003", Add},
                     {111, OpSetFlag, "0225 1", Add},
                     {112, OpSetFlag, "0257 1", Add},
                     {119, OpSetFlag, "0257 0", Add},
                     {130, OpLeaderOverride, "00", Add},
                     {131, OpLockInput, "0", Last}});
  for (int pass = 0; pass < 6; ++pass) {
    // Commands 48 through 70 pulse 233 clear then set, six times. Commands 82 through 104 pulse it
    // set then clear, so the barrier ends down after the second run.
    ExpectCommands(g, {{48 + 4 * pass, OpSetFlag, "0233 0", Add}, {50 + 4 * pass, OpSetFlag, "0233 1", Add}});
    ExpectCommands(g, {{82 + 4 * pass, OpSetFlag, "0233 1", Add}, {84 + 4 * pass, OpSetFlag, "0233 0", Add}});
  }
  // The key item's message names it.
  EXPECT_NE(Text(106).find(names::kGuardiansSeal), std::string::npos);
  ExpectSpeakers(g, {{5, "*1「"}, {72, "？？？「"}, {116, "*2「"}, {124, "*4「"}});
  // The scene runs until flag 225; the barrier stands with 233; the glint
  // shows with 257.
  EXPECT_EQ(ActiveWith(g, 9, 6, {225}), 4);
  EXPECT_EQ(GetActiveEventAt(g, 9, 5), 5);
  EXPECT_EQ(ActiveWith(g, 9, 5, {233}), 6);
  EXPECT_EQ(ActiveWith(g, 5, 3, {257}), 8);
}

TEST_F(DimRegionDepthsTest, TheWholeRangeIsLiveAndTheSameAtEveryEntry) {
  // Enter is called directly, so script faults are not asserted here. Each map is entered with no
  // flags and again with 217, 218, 219, 225 and 233. Each time, text 1 must be non-empty and the
  // whole text must be identical.
  for (int16_t id = 765; id <= 778; ++id) {
    Enter(g, id);
    // auto deduces a non-reference type, so first is a copy. It keeps the first entry's text after
    // the second Enter replaces g.events.ScriptText.
    const auto first = g.events.ScriptText;
    EXPECT_FALSE(first[1].empty()) << id;
    Enter(g, id, {217, 218, 219, 225, 233});
    EXPECT_EQ(g.events.ScriptText, first) << id;
  }
}

}  // namespace
}  // namespace qrzt
