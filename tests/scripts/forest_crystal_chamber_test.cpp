// The forest's crystal chamber: its events (with the older way south that
// the scene's tile takes over), the three parts of the scene chosen by the
// flags, their fixed rows, the jobs, and every message in the bottom window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/script_text.h"
#include "frame/story_flags.h"
#include "map_rows.h"
#include "scripts/proper_names.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Each test starts with map 629 already entered in SetUp, so the chamber's rows are built fresh
// for every test. game_ is declared before g, and members are initialised in declaration order, so
// g can safely bind to *game_.
class ForestCrystalChamberTest : public ::testing::Test {
 protected:
  void SetUp() override { Enter(g, 629); }
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // Returns the text argument of command i by reference, so no string is copied. i must be an
  // index inside the command table.
  const std::string& Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

TEST_F(ForestCrystalChamberTest, TheChambersEvents) {
  // Each row gives an event id, its tile's x and y, and its layer in that tile's stack, followed
  // by further values. The seventh value is the condition number and the last is the first command
  // run. So event 22 starts part two at 79 and event 23 starts part three at 104, matching
  // PartsTwoAndThree. Events 1 and 2 each appear twice because they stand on two tiles.
  ExpectEvents(g, {{1, 9, 18, 0, 1001, 2, 0, 1},
                   {1, 11, 18, 0, 1001, 2, 0, 1},
                   {2, 9, 17, 0, 1000, 0, 0, 0},
                   {2, 11, 16, 0, 1000, 0, 0, 0},
                   {3, 10, 11, 0, 1031, 1, 0, 0},
                   {4, 10, 12, 0, 1056, 1, 0, 0},
                   {5, 10, 13, 0, 1081, 1, 0, 0},
                   {10, 10, 14, 0, 1001, 1902, 0, 0},
                   {11, 10, 14, 1, 5, 1902, 1, 0},
                   {12, 10, 15, 0, 1001, 3, 0, 0},
                   {13, 10, 15, 1, 1012, 3, 2, 0},
                   {21, 10, 16, 0, 1001, 2, 0, 4},
                   {22, 10, 16, 1, 1001, 2, 3, 79},
                   {23, 10, 16, 2, 1001, 2, 4, 104}});
  // Conditions 1 to 4 each test one flag, 100 to 103. The table below relies on this: flag 100
  // makes event 11 answer over 10, flag 101 makes 13 answer over 12, flag 102 gives 22 and flag
  // 103 gives 23.
  ExpectConditions(
      g, {{1, CondFlagSet, "100"}, {2, CondFlagSet, "101"}, {3, CondFlagSet, "102"}, {4, CondFlagSet, "103"}});
  // Event 20 keeps its row and command but stands on no tile.
  EXPECT_EQ(CellsOf(g, 20), 0);
  // Event 20's row still names command 3, which repeats command 1's warp word for word.
  EXPECT_EQ(g.field.EventTable.EventScript(20), 3);
  // Commands 1 and 3 share the same warp argument. Command 2 sets music 209.
  ExpectCommands(
      g, {{1, OpWarp, "0628 005 026 0 1", Add}, {2, OpMusic, "209", Last}, {3, OpWarp, "0628 005 026 0 1", Last}});
  // Commands 0 and 139 are empty. The chamber's commands therefore lie between them, which is the
  // range the message test scans from 4 to 138.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(0), 0);
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(139), 0);

  // Each case sets only its listed flags at one tile and names the event that must answer. With
  // 102 and 103 both set, event 23 wins because it sits higher in the stack. With 103 alone it
  // still wins, because its condition checks only flag 103.
  const struct {
    int x, y;
    std::initializer_list<int> flags;
    int e;
  } rows[] = {{10, 16, {}, 21}, {10, 16, {102}, 22}, {10, 16, {102, 103}, 23}, {10, 16, {103}, 23},
              {10, 14, {}, 10}, {10, 14, {100}, 11}, {10, 15, {}, 12},         {10, 15, {101}, 13}};
  for (const auto& r : rows) {
    // Clearing every flag first keeps each case independent of the flags left by the case before.
    g.EventFlags.fill(0);
    // The streamed coordinates identify which case failed.
    EXPECT_EQ(ActiveWith(g, r.x, r.y, r.flags), r.e) << r.x << ", " << r.y;
  }
}

TEST_F(ForestCrystalChamberTest, PartOne) {
  // Part one runs from command 4 to the warp at 78. On the way it sets flag 101 at 40 and flag 102
  // at 75. Because of flag 102, event 22 rather than 21 answers at 10,16 afterwards. Commands not
  // listed in the gaps are not checked here.
  ExpectCommands(g, {{4, OpLockInput, "1", Add},
                     {5, OpPanView, "0000 0064 000 002", Add},
                     {6, OpWait, "00020", Add},
                     {7, OpLeaderOverride, "01", Add},
                     {9, OpPanView, "0000 -048 000 -02", Add},
                     {10, OpWait, "00026", Add},
                     {12, OpMusic, "038", Chain},
                     {13, OpFace, "02 1", Add},
                     {40, OpSetFlag, "0101 1", Add},
                     {42, OpLeaderOverride, "02", Add},
                     {44, OpFlash, "009", Add},
                     {45, OpWait, "00015", Add},
                     {47, OpLeaderOverride, "00", Add},
                     {48, OpBattle, "00082", Add},
                     {51, OpLeaderOverride, "03", Add},
                     {55, OpLeaderOverride, "01", Add},
                     {59, OpLeaderOverride, "02", Add},
                     {65, OpLeaderOverride, "01", Add},
                     {70, OpFace, "02 5", Add},
                     {71, OpWait, "00005", Add},
                     {73, OpFace, "00 5", Add},
                     {75, OpSetFlag, "0102 1", Add},
                     {76, OpLeaderOverride, "00", Add},
                     {77, OpHideLeader, "1", Chain},
                     {78, OpWarp, "0623 017 018 0 0", Last}});
  // The stranger flickers in: eleven values of flag kForestAntagonistShown from set to set.
  int i = 14;
  // The loop checks pairs from command 14 on, each a flag command chained to a wait. Since i steps
  // by 2, (i - 14) % 4 is 0 at 14, 18, 22 and so on, so set and clear alternate. Across the eleven
  // values the sequence starts set and ends set at 34, giving six sets and five clears.
  for (const char* wait :
       {"00005", "00003", "00004", "00002", "00002", "00002", "00002", "00002", "00002", "00002", "00002"}) {
    // The ternary picks the set text when the pair's offset from 14 is a multiple of 4 and the
    // clear text otherwise. For example, 16 gives "0100 0".
    ExpectCommands(g,
                   {{i, OpSetFlag, (i - 14) % 4 == 0 ? "0100 1" : "0100 0", Chain}, {i + 1, OpWait, wait, Add}});
    i += 2;
  }
  // After eleven pairs i is 14 + 2 * 11 = 36. This confirms the flicker fills commands 14 to 35
  // exactly.
  EXPECT_EQ(i, 36);
  // Only a substring search is done, so message 74 may word the sentence freely as long as the
  // kingdom's name appears.
  EXPECT_NE(Text(74).find(names::kDragoonKingdom), std::string::npos) << Text(74);
}

TEST_F(ForestCrystalChamberTest, PartsTwoAndThree) {
  // Part two runs from 79 to the warp into map 622 at 103. Part three runs from 104 to the warp
  // into 621 at 138. Part three clears flag 101, which part one set at 40, so event 13 stops
  // answering at 10,15.
  ExpectCommands(g, {{79, OpHideLeader, "0", Add},
                     {80, OpFace, "02 5", Add},
                     {81, OpFace, "00 5", Add},
                     {82, OpLeaderOverride, "01", Add},
                     {87, OpFace, "02 1", Add},
                     {88, OpFace, "00 1", Add},
                     {89, OpShowOverlay, "003-100,200-000,270-100,085", Add},
                     {90, OpMoveOverlay, "0000 -360 000 -15", Add},
                     {91, OpSound, "0166", Add},
                     {92, OpWait, "00050", Add},
                     {95, OpFace, "00 7", Add},
                     {96, OpLeaderOverride, "02", Add},
                     {97, OpMusic, "086", Chain},
                     {101, OpLeaderOverride, "00", Add},
                     {102, OpHideLeader, "1", Chain},
                     {103, OpWarp, "0622 026 018 0 0", Last},
                     {104, OpHideLeader, "0", Add},
                     {105, OpFace, "02 1", Add},
                     {106, OpFace, "00 7", Add},
                     {109, OpLeaderOverride, "04", Add},
                     {111, OpLeaderOverride, "01", Add},
                     {114, OpFace, "01 7", Add},
                     {115, OpLeaderOverride, "03", Add},
                     {118, OpLeaderOverride, "02", Add},
                     {126, OpLeaderOverride, "01", Add},
                     {128, OpLeaderOverride, "04", Add},
                     {130, OpSetFlag, "0101 0", Add},
                     {131, OpSound, "0806", Chain},
                     {133, OpGrantJob, "99 026", Add},
                     {134, OpGrantJob, "99 011", Add},
                     {135, OpLeaderOverride, "00", Add},
                     {138, OpWarp, "0621 017 017 1 1", Last}});
  // Both overlay commands after the pass name picture 0: the overlay is off.
  for (const int i : {93, 94}) {
    // Commands 93 and 94 use the same opcode as command 89.
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpShowOverlay) << i;
    // Command 89's argument begins 003, but the field read here must be 0 in both commands.
    EXPECT_EQ(ArgField(Text(i), 1, 3), 0) << i;
  }
  // The job message names both jobs.
  EXPECT_NE(Text(132).find(g.db.JobTexts.NameOr0(26)), std::string::npos) << Text(132);
  // Jobs 26 and 11 are the ids granted by commands 133 and 134. Looking the names up in the job
  // table keeps this check in step with that table rather than with a copied string.
  EXPECT_NE(Text(132).find(g.db.JobTexts.NameOr0(11)), std::string::npos) << Text(132);
}

TEST_F(ForestCrystalChamberTest, EveryMessageIsInTheBottomWindow) {
  // The scan covers commands 4 to 138, which spans all three parts and leaves out the warps at 1
  // to 3. No command may use the plain message opcode. Bottom-window messages are counted, with
  // the bool added as 0 or 1.
  int bottom = 0;
  for (int i = 4; i <= 138; ++i) {
    EXPECT_NE(g.events.ScriptTable.ScriptCode(i), OpMessage) << i;
    bottom += g.events.ScriptTable.ScriptCode(i) == OpMessageBottom ? 1 : 0;
  }
  // Adding or removing a message line in any part changes this count.
  EXPECT_EQ(bottom, 54);
}

}  // namespace
}  // namespace qrzt
