// The guardians' trial: the exits back to the inner hall, the trial's step
// covered once it is passed, its fixed rows (the blink cycles, the two
// battles, the flags cleared, the spells given), and the guardians hidden
// until their flags show them.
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

// Checks the guardians' trial on map 1442 by entering it fresh in each test and comparing its
// event rows, command rows and flag conditions against fixed tables. The fixture owns one Game and
// reads stored script text through it. ExpectBlinks expands the hide-wait-show-wait pattern into
// four commands per cycle, so each guardian's flicker is checked as one run rather than row by
// row. The second test also counts message commands over the whole trial span 4..160, so an extra
// or missing message anywhere is caught, not only at the listed indices.
class GuardiansTrialTest : public ::testing::Test {
 protected:
  // g is initialised from game_, so game_ must stay declared first; swapping the two members would
  // bind g to a Game that does not exist yet.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Returns the text the loader stored for command i, so message rows are compared against the
  // map's own text rather than literals copied into the test.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  // Each cycle takes four consecutive commands from c: flag to 0, wait, flag to 1, wait. It ends
  // on a show, so the guardian is left visible; e.g. c=84 with 3 cycles checks commands 84..95.
  void ExpectBlinks(int c, const std::string& flag, const std::string& wait, int cycles) {
    for (int k = 0; k < cycles; ++k) {
      // Cycle k starts four commands after cycle k-1, e.g. c=12 gives 12, 16, 20 and 24, so four
      // cycles end at 27.
      const int i = c + 4 * k;
      ExpectCommands(g, {{i, OpSetFlag, flag + " 0", Add},
                         {i + 1, OpWait, wait, Add},
                         {i + 2, OpSetFlag, flag + " 1", Add},
                         {i + 3, OpWait, wait, Add}});
    }
  }
};

// Covers the map's exits, the step that starts the trial, and the guardians that each stack a
// flag-gated top event over a plain one.
TEST_F(GuardiansTrialTest, TheRoomItsExitsAndItsGuardians) {
  Enter(g, 1442);
  ExpectEvents(g, {{1, 12, 26, 0, 1001, 2, 0, 1},
                   {2, 13, 26, 0, 1001, 2, 0, 2},
                   {3, 14, 26, 0, 1001, 2, 0, 3},
                   {5, 13, 15, 1, 1001, 2, 5, 0},
                   {4, 13, 15, 0, 1001, 2, 0, 4},
                   {10, 13, 12, 0, 1001, 1901, 0, 0},
                   {11, 13, 12, 1, 86, 1901, 1, 0},
                   {12, 17, 13, 0, 1001, 1902, 0, 0},
                   {13, 17, 13, 1, 1159, 1902, 2, 0},
                   {14, 9, 17, 0, 1001, 1903, 0, 0},
                   {15, 9, 17, 1, 1159, 1903, 3, 0},
                   {16, 17, 17, 0, 1001, 1903, 0, 0},
                   {17, 17, 17, 1, 1159, 1903, 4, 0}});
  // The three exit steps each run a single warp marked Last, back to three neighbouring cells of
  // map 1438.
  ExpectCommands(g, {{1, OpWarp, "1438 017 003 0 1", Last},
                     {2, OpWarp, "1438 018 003 0 1", Last},
                     {3, OpWarp, "1438 019 003 0 1", Last}});
  // Conditions 1..5 are flag checks; the guardians use 066..069, and the trial's step uses 227.
  ExpectConditions(g, {{1, CondFlagSet, "066"},
                       {2, CondFlagSet, "067"},
                       {3, CondFlagSet, "068"},
                       {4, CondFlagSet, "069"},
                       {5, CondFlagSet, "227"}});
  // Once the trial is passed (here or in the fortress) the step runs
  // nothing; a shown guardian is the tile's top event.
  EXPECT_EQ(ActiveWith(g, 13, 15, {}), 4);
  // Giving flag 66, which the first guardian's blinks end by setting to 1, brings event 11 in
  // front of event 10 at 13,12.
  EXPECT_EQ(ActiveWith(g, 13, 12, {66}), 11);
  // With the passed flag set, event 5 replaces event 4, the step that runs the trial script.
  EXPECT_EQ(ActiveWith(g, 13, 15, {flags::kGuardiansTrialPassed}), 5);
}

TEST_F(GuardiansTrialTest, TheTrial) {
  Enter(g, 1442);
  ExpectCommands(g, {{4, OpLockInput, "1", Add},
                     {5, OpMessageBottom, Text(5), Add},
                     {6, OpFace, "00 3", Add},
                     {7, OpWait, "00005", Add},
                     {10, OpFace, "00 1", Add},
                     {28, OpFace, "00 7", Add},
                     {33, OpLeaderOverride, "01", Add},
                     {34, OpMessageBottom, Text(34), Add},
                     {35, OpPanView, "0000 0048 000 001", Chain},
                     {36, OpWalkerStep, "1 01 0 0 01 01 0", Add},
                     {38, OpWalkerStep, "1 01 0 0 01 01 0", Add},
                     {39, OpMessage, Text(39), Add},
                     {41, OpLeaderOverride, "02", Add},
                     {42, OpFace, "00 1", Add},
                     {49, OpLeaderOverride, "00", Add},
                     {53, OpMessage, Text(53), Add},
                     {54, OpBattle, "00338", Add},
                     {55, OpWalkerStep, "4 01 0 0 01 08 0", Add},
                     {57, OpWalkerStep, "4 01 0 0 01 08 0", Add},
                     {64, OpLeaderOverride, "01", Add},
                     {65, OpFace, "00 3", Add},
                     {75, OpLeaderOverride, "00", Add},
                     {77, OpWalkerStep, "1 01 0 0 01 01 0", Add},
                     {78, OpFace, "00 3", Add},
                     {79, OpWalkerStep, "2 01 1 1 01 01 1", Add},
                     {83, OpWalkerStep, "1 01 1 1 01 01 1", Add},
                     {96, OpFace, "00 5", Add},
                     {110, OpFace, "00 3", Add},
                     {124, OpFace, "00 5", Add},
                     {125, OpMessage, Text(125), Add},
                     {126, OpBattle, "00339", Add},
                     {127, OpSetFlag, "0227 1", Chain},
                     {128, OpSetFlag, "0066 0", Chain},
                     {130, OpSetFlag, "0068 0", Chain},
                     {131, OpSetFlag, "0069 0", Add},
                     {132, OpFace, "00 1", Add},
                     {133, OpPanView, "0000 -048 000 -01", Chain},
                     {137, OpLeaderOverride, "04", Add},
                     {139, OpLeaderOverride, "00", Add},
                     {140, OpHoldMusic, "0", Chain},
                     {141, OpFace, "00 2", Add},
                     {153, OpFace, "00 2", Add},
                     {154, OpSound, "0809", Chain},
                     {155, OpWait, "00100", Chain},
                     {156, OpMessage, Text(156), Add},
                     {157, OpItem, "0917 1 0", Add},
                     {158, OpItem, "0935 1 0", Add},
                     {159, OpHoldMusic, "1", Add},
                     {160, OpLockInput, "0", Last}});
  // Reading command 161 as code 0 confirms that nothing follows the Last row at 160.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(161), 0);
  // The first guardian flickers in (a look up after the fourth cycle), the
  // other three quicker; each is left shown.
  ExpectBlinks(12, "0066", "00010", 4);
  // The first guardian's fifth cycle sits at 29..32, after the face command at 28.
  ExpectBlinks(29, "0066", "00010", 1);
  // Each of the last three guardians takes 12 commands: 84..95, 98..109 and 112..123. The gaps at
  // 96, 110 and 124 are the face commands listed in the rows above.
  ExpectBlinks(84, "0067", "00003", 3);
  ExpectBlinks(98, "0068", "00003", 3);
  ExpectBlinks(112, "0069", "00003", 3);
  // The speaker marks fall on the leader overrides' lines, e.g. 34 follows the override to 01 at
  // 33.
  ExpectSpeakers(g, {{34, "*1"}, {43, "*2"}, {46, "*4"}, {48, "*1"}, {71, "*1"}, {73, "*2"}, {138, "*4"}});
  // Twenty-seven messages, two of them at the bottom.
  int top = 0, bottom = 0;
  // Scans from the input lock at 4 to the unlock at 160, the trial script's full span.
  for (int i = 4; i <= 160; ++i) {
    top += g.events.ScriptTable.ScriptCode(i) == OpMessage ? 1 : 0;
    bottom += g.events.ScriptTable.ScriptCode(i) == OpMessageBottom ? 1 : 0;
  }
  // The two bottom messages are commands 5 and 34; all the others use the top box.
  EXPECT_EQ(top, 25);
  EXPECT_EQ(bottom, 2);
}

}  // namespace
}  // namespace qrzt
