// The two floors of the leaders: the revelation floor (737) with its save
// point, scene and covers, and the last floor (740) with its chest, first
// scene, the second leader's figure before the way on and the duel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "field/passability.h"
#include "frame/story_flags.h"
#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Fixture giving each test its own heap-allocated Game; g is declared after game_ so that, with
// members initialized in declaration order, it binds to an object that already exists.
class LeadersFloorsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Returns a copy of script text i, widening the int index to size_t for the table lookup.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  // Starts a map from a clean state: clears every event flag, makes id the current map, erases the
  // script tables and builds only the given blocks. The ASSERTs end only this helper, not the
  // calling test. The streamed front() is evaluated only when the fault list is non-empty.
  void EnterBlock(int16_t id, std::span<const MapBlock> blocks) {
    g.EventFlags.fill(0);
    g.play.CurrentMapId = id;
    ScriptWriter(g, id).EraseTables(true);
    ASSERT_TRUE(BuildMapBlock(g, id, blocks));
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
  // Counts the commands in the inclusive range first..last whose code equals code; for example,
  // Count(140, 164, ...) inspects 25 commands.
  int Count(int first, int last, int16_t code) const {
    int n = 0;
    for (int i = first; i <= last; ++i) n += g.events.ScriptTable.ScriptCode(i) == code ? 1 : 0;
    return n;
  }
};

// Checks the revelation floor's events against their conditions and commands. The seventh value of
// an event row is its condition index, and the eighth is its first command; 0 there means the
// event runs nothing.
TEST_F(LeadersFloorsTest, TheRevelationFloorsEventsAndCovers) {
  EnterBlock(737, RevelationFloorBlocks());
  ExpectEvents(g, {{1, 12, 27, 0, 1001, 2, 0, 1},
                   {2, 11, 5, 0, 1001, 2, 0, 2},
                   {2, 13, 5, 0, 1001, 2, 0, 2},
                   {11, 12, 10, 0, 1010, 2, 0, 3},
                   {20, 11, 23, 0, 1001, 2, 0, 4},
                   {20, 13, 23, 0, 1001, 2, 0, 4},
                   {22, 12, 23, 1, 1001, 1001, 2, 0},
                   {40, 12, 16, 0, 5, 1901, 0, 0},
                   {41, 12, 16, 1, 1001, 1901, 2, 0},
                   {42, 14, 16, 0, 63, 1902, 0, 0},
                   {43, 14, 16, 1, 1001, 1902, 2, 0}});
  // Event 11, the glint that plays sound 0134 through command 3, is expected to carry passage
  // value 2.
  EXPECT_EQ(g.field.EventTable.EventPassage(11), 2);
  // Only condition 2 (flag 206) is expected to be filled; condition 1 is checked to still have
  // kind 0.
  ExpectConditions(g, {{2, CondFlagSet, "206"}});
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(1), 0);
  // Each of these three scripts is one command marked Last: two warps, to maps 734 and 738, and
  // the glint's sound.
  ExpectCommands(
      g,
      {{1, OpWarp, "0734 021 015 0 1", Last}, {2, OpWarp, "0738 026 041 0 1", Last}, {3, OpSound, "0134", Last}});
  // Flags are cleared on each pass, so the flagless lookup starts from all-zero flags whatever the
  // previous pass left. Without flags event 20 answers on all three cells of row 23, and with flag
  // 206 event 22 answers.
  for (const int x : {11, 12, 13}) {
    g.EventFlags.fill(0);
    EXPECT_EQ(GetActiveEventAt(g, x, 23), 20);
    EXPECT_EQ(ActiveWith(g, x, 23, {206}), 22);
  }
}

// The scene is bracketed by a lock at command 4 and an unlock at 168. Command 167 sets flag 206,
// which condition 2 tests, so after the scene event 22 replaces event 20 on row 23.
TEST_F(LeadersFloorsTest, TheRevelationScene) {
  EnterBlock(737, RevelationFloorBlocks());
  ExpectCommands(g, {{4, OpLockInput, "1", Add},
                     {5, OpMusic, "038", Chain},
                     {8, OpWalkerStep, "1 01 0 0 01 01 1", Add},
                     {11, OpLeaderOverride, "03", Add},
                     {30, OpWalkerStep, "4 01 0 0 01 01 1", Add},
                     {48, OpWalkerStep, "1 01 0 0 01 01 1", Add},
                     {60, OpMusic, "160", Chain},
                     {63, OpWalkerStep, "2 01 0 0 02 16 1", Add},
                     {68, OpWalkerStep, "1 01 0 0 02 01 1", Add},
                     {74, OpWalkerStep, "2 01 0 0 02 01 0", Chain},
                     {75, OpWalkerStep, "3 01 0 0 01 01 0", Add},
                     {82, OpWalkerStep, "4 01 0 0 01 01 1", Chain},
                     {83, OpWalkerStep, "1 01 0 0 02 01 1", Add},
                     {91, OpWait, "00020", Add},
                     {100, OpWalkerStep, "1 01 0 0 02 01 1", Add},
                     {127, OpWalkerStep, "4 01 0 0 02 01 1", Add},
                     {136, OpWalkerStep, "4 01 0 0 01 01 1", Chain},
                     {137, OpWalkerStep, "4 01 0 0 02 01 1", Add},
                     {138, OpFace, "00 1", Add},
                     {165, OpLeaderOverride, "00", Add},
                     {166, OpMusic, "122", Chain},
                     {167, OpSetFlag, "0206 1", Add},
                     {168, OpLockInput, "0", Last}});
  // The leaders present: the bottom window; the party alone: the top.
  EXPECT_EQ(Count(9, 125, OpMessageBottom), 77);
  // 77 + 17 = 94, so the total on the next line also proves that neither message kind occurs
  // anywhere in 4..168 outside these two ranges.
  EXPECT_EQ(Count(140, 164, OpMessage), 17);
  EXPECT_EQ(Count(4, 168, OpMessage) + Count(4, 168, OpMessageBottom), 94);
  // Each pair is a command index and the speaker prefix its text must start with.
  ExpectSpeakers(
      g, {{12, "*3「"}, {18, "*2「"}, {22, "*1「"}, {94, "*3「"}, {99, "*4「"}, {140, "*1「"}, {161, "*4「"}});
}

// On the last floor, event 11 is the chest. Commands 4 and 5 give item 114 and set flag 836, and
// condition 1 tests flag 836, so event 12 on layer 1 covers the chest once it is opened.
TEST_F(LeadersFloorsTest, TheLastFloorsEventsAndTheWayOn) {
  EnterBlock(740, LeadersMeetingFloorBlocks());
  ExpectEvents(g, {{1, 24, 38, 0, 1001, 2, 0, 1},
                   {2, 30, 20, 0, 1001, 2, 0, 2},
                   {3, 24, 4, 0, 1001, 2, 0, 3},
                   {11, 18, 18, 0, 1002, 1, 0, 4},
                   {12, 18, 18, 1, 1026, 1, 1, 0},
                   {40, 23, 9, 0, 5, 1901, 0, 0},
                   {41, 23, 9, 1, 1001, 1901, 2, 0},
                   {42, 24, 10, 0, 63, 1902, 0, 0},
                   {45, 25, 5, 1, 1001, 1903, 2, 0},
                   {20, 24, 16, 0, 1001, 2, 0, 8},
                   {21, 25, 16, 1, 1001, 1001, 2, 0},
                   {46, 24, 5, 0, 5, 1, 0, 159},
                   {47, 24, 5, 1, 1001, 2, 4, 0},
                   {49, 24, 4, 1, 64, 1, 3, 0}});
  // Conditions 2 to 4 follow the story's three flags 211, 212 and 213. Each is set in turn by the
  // scene and the duel below.
  ExpectConditions(
      g, {{1, CondFlagSet, "836"}, {2, CondFlagSet, "211"}, {3, CondFlagSet, "212"}, {4, CondFlagSet, "213"}});
  ExpectCommands(g, {{1, OpWarp, "0739 010 010 0 1", Last},
                     {2, OpWarp, "0741 012 014 0 1", Last},
                     {3, OpWarp, "0742 023 040 0 1", Last},
                     {4, OpItem, "0114 1 0", Add},
                     {5, OpSetFlag, "0836 1", Add}});
  // The figure blocks the cell in front of the exit until the duel is done.
  EXPECT_EQ(GetActiveEventAt(g, 24, 5), 46);
  // A nonzero result means moving up from (24, 5) is refused while event 46 stands there.
  EXPECT_NE(IsBlocked(g, 24, 5, MoveUp), 0);
  // The flag is written straight into EventFlags without rebuilding the map, so the next lookup
  // shows the active event being chosen from the current flags. Event 47 carries condition 4 (flag
  // 213), so this switch holds only while kSecondLeaderGone indexes that flag.
  g.EventFlags[flags::kSecondLeaderGone] = 1;
  EXPECT_EQ(GetActiveEventAt(g, 24, 5), 47);
  // With flag 212 (condition 3), event 49 on layer 1 takes the exit cell (24, 4) from event 3's
  // warp to map 742.
  EXPECT_EQ(ActiveWith(g, 24, 4, {212}), 49);
}

// The floor holds two scripts. The first scene runs 8..158 and ends by setting flag 211 and
// unlocking. The duel, event 46's script, starts at 159, fights battle 129 at 175, sets flag 212
// at 179, clears it at 190 and sets flag 213 at 191. Flag 212 is therefore on only between those
// commands.
TEST_F(LeadersFloorsTest, TheLastFloorsSceneAndDuel) {
  EnterBlock(740, LeadersMeetingFloorBlocks());
  ExpectCommands(g, {{8, OpLockInput, "1", Add},
                     {11, OpMusic, "160", Chain},
                     {13, OpPanView, "0000 0064 000 002", Add},
                     {15, OpWarp, "0740 024 016 0 0", Add},
                     {16, OpLeaderOverride, "01", Add},
                     {19, OpWalkerStep, "1 01 0 0 01 01 1", Chain},
                     {24, OpWalkerStep, "1 01 0 0 02 01 1", Add},
                     {31, OpWalkerStep, "1 01 0 0 03 08 1", Add},
                     {43, OpWalkerStep, "1 01 0 0 03 01 1", Add},
                     {73, OpLeaderOverride, "00", Add},
                     {121, OpWalkerStep, "4 01 0 0 02 01 1", Add},
                     {140, OpWalkerStep, "4 01 0 0 02 01 1", Chain},
                     {141, OpWalkerStep, "4 01 0 0 03 01 1", Add},
                     {143, OpWalkerStep, "3 01 0 0 01 01 1", Add},
                     {154, OpWalkerStep, "4 01 0 0 01 01 1", Add},
                     {156, OpMusic, "122", Chain},
                     {157, OpSetFlag, "0211 1", Add},
                     {158, OpLockInput, "0", Last},
                     {159, OpLockInput, "1", Add},
                     {171, OpMusic, "096", Chain},
                     {175, OpBattle, "00129", Add},
                     {176, OpMusic, "038", Chain},
                     {179, OpSetFlag, "0212 1", Add},
                     {190, OpSetFlag, "0212 0", Add},
                     {191, OpSetFlag, "0213 1", Add},
                     {196, OpLockInput, "0", Last}});
  // 57 + 23 = 80 bottom-window messages across both scripts.
  EXPECT_EQ(Count(8, 158, OpMessageBottom), 57);
  EXPECT_EQ(Count(159, 196, OpMessageBottom), 23);
  EXPECT_EQ(Count(8, 196, OpMessage), 0);  // the chest's obtained message is its own
  ExpectSpeakers(g, {{17, "*1「"}, {30, "*3「"}, {48, "*4「"}, {50, "*2「"}, {183, "*2「"}, {193, "*1「"}});
}

}  // namespace
}  // namespace qrzt
