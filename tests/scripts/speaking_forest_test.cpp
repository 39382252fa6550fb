// The forest of speaking trees: the outer forest's ways out, its ambush row
// and the shard; the inner grove's trees in both worlds and the elder
// tree's four events, whose indexes move with the world.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Each test gets its own Game; game_ is declared before g so that g refers to a Game that already
// exists.
class SpeakingForestTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Copies script text entry i; i is expected to be a non-negative index.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

TEST_F(SpeakingForestTest, TheOuterForestsWaysOutAndItsRows) {
  // Builds the outer forest in the first world and checks its rows.
  Enter(g, 670);
  ExpectEvents(g, {{1, 21, 48, 0, 1001, 2, 0, 1},
                   {1, 27, 48, 0, 1001, 2, 0, 1},
                   {2, 23, 1, 0, 1001, 2, 0, 2},
                   {2, 27, 1, 0, 1001, 2, 0, 2},
                   {10, 21, 32, 0, 1001, 0, 0, 0},
                   {11, 29, 32, 1, 1001, 0, 1, 3},
                   {12, 25, 32, 2, 1001, 0, 3, 0},
                   {13, 25, 33, 0, 1001, 0, 0, 0},
                   {14, 25, 33, 1, 1012, 1904, 2, 0}});
  // The ways out cover more cells than are listed: 7 for event 1 and 5 for event 2. The ambush
  // row's event 11 covers the 9 cells from x 21 to x 29 at y 32.
  EXPECT_EQ(CellsOf(g, 1), 7);
  EXPECT_EQ(CellsOf(g, 2), 5);
  EXPECT_EQ(CellsOf(g, 11), 9);
  // The cells just past each end of the row, (20, 32) and (30, 32), must stay empty in the row's
  // slot.
  ExpectEmpty(g, {{20, 32, 1}, {30, 32, 1}});
  // Command 2 warps to 0671, the grove entered in the tests below.
  ExpectCommands(g, {{1, OpWarp, "0102 082 074 1 1", Last}, {2, OpWarp, "0671 015 021 0 1", Last}});
  ExpectConditions(g, {{1, CondFlagSet, "118"}, {2, CondFlagSet, "398"}, {3, CondFlagSet, "399"}});
  // Every tile of the row starts the ambush once the elder has spoken, until
  // the beast is beaten; the shard is never a walker.
  for (int x = 21; x <= 29; ++x) {
    Enter(g, 670);
    // With no flags the inert event 10 is found, with flag 118 the ambush event 11, and with flag
    // 399 event 12.
    EXPECT_EQ(GetActiveEventAt(g, x, 32), 10) << x;
    EXPECT_EQ(ActiveWith(g, x, 32, {118}), 11) << x;
    EXPECT_EQ(ActiveWith(g, x, 32, {399}), 12) << x;
  }
  // In the second world the way out warps to the same place.
  Enter(g, 670, {flags::kSecondWorld});
  ExpectCommands(g, {{1, OpWarp, "0102 082 074 1 1", Last}});
}

TEST_F(SpeakingForestTest, TheAmbush) {
  Enter(g, 670);
  // The ambush is event 11's script, from command 3 to command 49; flag 398 is set at command 22
  // and cleared again at 27, just before 399 is set.
  ExpectCommands(g, {{3, OpLockInput, "1", Add},
                     {4, OpSound, "0113", Add},
                     {5, OpWait, "00020", Add},
                     {6, OpMapDrawMode, "1", Add},
                     {7, OpWait, "00010", Chain},
                     {8, OpFace, "00 4", Add},
                     {11, OpWait, "00010", Chain},
                     {12, OpFace, "00 2", Add},
                     {13, OpLeaderOverride, "01", Add},
                     {14, OpMessage, Text(14), Add},
                     {15, OpSound, "0113", Add},
                     {16, OpMessageBottom, Text(16), Add},
                     {18, OpMessageBottom, Text(18), Add},
                     {19, OpBattle, "00481", Add},
                     {20, OpMapDrawMode, "0", Add},
                     {21, OpMessage, Text(21), Add},
                     {22, OpSetFlag, "0398 1", Add},
                     {23, OpLeaderOverride, "04", Add},
                     {24, OpMessage, Text(24), Add},
                     {25, OpLeaderOverride, "02", Add},
                     {26, OpMessage, Text(26), Add},
                     {27, OpSetFlag, "0398 0", Add},
                     {28, OpSetFlag, "0399 1", Add},
                     {29, OpLeaderOverride, "00", Add},
                     {30, OpHoldMusic, "0", Chain},
                     {31, OpFace, "00 2", Add},
                     {32, OpFace, "00 6", Add},
                     {33, OpFace, "00 8", Add},
                     {34, OpFace, "00 4", Add},
                     {43, OpFace, "00 2", Add},
                     {44, OpSound, "0809", Chain},
                     {45, OpWait, "00100", Chain},
                     {46, OpMessage, Text(46), Add},
                     {47, OpGrantJob, "99 020", Add},
                     {48, OpHoldMusic, "1", Add},
                     {49, OpLockInput, "0", Last}});
  // Only commands 14, 24 and 26 have their speaker marks checked.
  ExpectSpeakers(g, {{14, "*1"}, {24, "*4"}, {26, "*2"}});
}

// The grove in both worlds: the trees' indexes and the elder's events from
// F = 23 (first world) or 21 (second).
TEST_F(SpeakingForestTest, TheGroveInBothWorlds) {
  // Commands start at f for the elder's first event, and each treeN field is the first command of
  // tree event N.
  struct Version {
    bool second;
    int f;
    int tree13, tree14, tree15, last_tree;
  };
  // Between the worlds f drops by 2, tree14 and tree15 by 1 and last_tree by 2, while tree13 stays
  // at 10; so the second world has one command fewer before tree 14 and another between tree 15
  // and the last tree.
  for (const Version v : {Version{false, 23, 10, 15, 18, 22}, Version{true, 21, 10, 14, 17, 20}}) {
    SCOPED_TRACE(v.second ? "second world" : "first world");
    if (v.second) {
      Enter(g, 671, {flags::kSecondWorld});
    } else {
      Enter(g, 671);
    }
    const int f = v.f;
    // The elder's four events share cell (15, 11) in slots 0 to 3, and their first commands are f,
    // f + 53, f + 54 and f + 60, so 23, 76, 77 and 83 in the first world.
    ExpectEvents(g, {{1, 13, 22, 0, 1001, 2, 0, 1},
                     {1, 17, 22, 0, 1001, 2, 0, 1},
                     {11, 8, 14, 0, 1000, 0, 2, 2},
                     {12, 22, 15, 0, 1000, 0, 2, 7},
                     {13, 12, 12, 0, 1000, 0, 2, v.tree13},
                     {14, 11, 16, 0, 1000, 0, 2, v.tree14},
                     {15, 19, 17, 0, 1000, 0, 2, v.tree15},
                     {16, 15, 11, 0, 1000, 0, 1, f},
                     {17, 15, 11, 1, 1000, 0, 2, f + 53},
                     {18, 15, 11, 2, 1000, 0, 3, f + 54},
                     {19, 15, 11, 3, 1000, 0, 4, f + 60}});
    ExpectConditions(
        g, {{1, CondFlagSet, "117"}, {2, CondFlagSet, "118"}, {3, CondFlagSet, "218"}, {4, CondFlagSet, "2063"}});
    // treeN - 1 is the last command of the tree before N, so each tree's script must end on a Last
    // message.
    ExpectCommands(g, {{1, OpWarp, "0670 025 002 0 1", Last},
                       {6, OpMessageBottom, Text(6), Last},
                       {9, OpMessageBottom, Text(9), Last},
                       {v.tree14 - 1, OpMessageBottom, Text(v.tree14 - 1), Last},
                       {v.tree15 - 1, OpMessageBottom, Text(v.tree15 - 1), Last},
                       {v.last_tree, OpMessageBottom, Text(v.last_tree), Last},
                       {f, OpSetFlag, "0118 1", Add},
                       {f + 1, OpMessageBottom, Text(f + 1), Add},
                       {f + 2, OpLeaderOverride, "01", Add},
                       {f + 7, OpFace, "00 1", Add},
                       {f + 9, OpFace, "00 7", Add},
                       {f + 16, OpLeaderOverride, "02", Add},
                       {f + 23, OpLeaderOverride, "03", Add},
                       {f + 33, OpFace, "00 7", Add},
                       {f + 38, OpLeaderOverride, "01", Add},
                       {f + 41, OpSound, "0806", Add},
                       {f + 42, OpMessageBottom, Text(f + 42), Add},
                       {f + 43, OpKeyItem, "02 0", Add},
                       {f + 44, OpLeaderOverride, "04", Add},
                       {f + 51, OpMessageBottom, Text(f + 51), Add},
                       {f + 52, OpLeaderOverride, "00", Add},  // runs on into the next event's line
                       {f + 53, OpMessageBottom, Text(f + 53), Last},
                       {f + 55, OpMessageBottom, Text(f + 55), Add},
                       {f + 56, OpSound, "0806", Chain},
                       {f + 57, OpLearnRecipe, "24", Add},
                       {f + 58, OpSetFlag, "2063 1", Add},
                       {f + 59, OpMessage, Text(f + 59), Last},
                       {f + 60, OpMessageBottom, Text(f + 60), Last}});
    // Speaker marks are checked at five commands inside the elder's first event.
    ExpectSpeakers(g, {{f + 3, "*1"}, {f + 18, "*2"}, {f + 25, "*3"}, {f + 32, "*3"}, {f + 46, "*4"}});
    // Every tree opens with the same narration line.
    for (const int first : {2, 7, v.tree13, v.tree14, v.tree15}) EXPECT_EQ(Text(first), Text(2)) << first;
  }
}

TEST_F(SpeakingForestTest, WhichOfTheEldersEventsIsFound) {
  // Without flags nothing is found on the elder's cell; flag 117 brings event 16, and flag 118
  // brings event 17.
  Enter(g, 671);
  EXPECT_EQ(GetActiveEventAt(g, 15, 11), 0);
  EXPECT_EQ(ActiveWith(g, 15, 11, {117}), 16);
  EXPECT_EQ(ActiveWith(g, 15, 11, {118}), 17);
  // In the second world the gift comes first, whatever 117 and 118 say.
  Enter(g, 671, {flags::kSecondWorld, 117, 118});
  // With the world flag, event 18 is found even though 117 and 118 are set, and flag 2063 moves
  // the result on to event 19.
  EXPECT_EQ(GetActiveEventAt(g, 15, 11), 18);
  EXPECT_EQ(ActiveWith(g, 15, 11, {2063}), 19);
}

TEST_F(SpeakingForestTest, TheEmptyIdsOfTheRangeBuildNothing) {
  // Six ids between 672 and 689 must build no cells for event 1 and an empty command 1.
  for (const int16_t id : {672, 673, 674, 680, 685, 689}) {
    Enter(g, id);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
    EXPECT_EQ(CellsOf(g, 1), 0) << id;
  }
}

}  // namespace
}  // namespace qrzt
