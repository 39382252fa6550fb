// The forest kingdom's castle: the hall with and without the renaming
// clerk, its container and hidden switch; the throne room's four kings and
// the two audiences' fixed rows; the garden's dish, visitor and hidden
// finds; the chest room's three states.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/script_text.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class ForestCastleTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // Returns a reference into ScriptText rather than a copy. Messages are compared against these
  // same entries, so only their opcode and position are checked.
  const std::string& Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

TEST_F(ForestCastleTest, TheHallWithAndWithoutTheClerk) {
  // The hall is loaded twice, without and then with kRenamerGone. The same rows must hold in both
  // loads; only the clerk event 17 at (7, 28) differs.
  for (const bool gone : {false, true}) {
    SCOPED_TRACE(gone ? "the clerk gone" : "the clerk there");
    if (gone) {
      Enter(g, 608, {flags::kRenamerGone});
    } else {
      Enter(g, 608);
    }
    ExpectEvents(g, {{1, 17, 38, 0, 1001, 2, 0, 1},
                     {1, 19, 38, 0, 1001, 2, 0, 1},
                     {2, 18, 14, 0, 1001, 2, 0, 2},
                     {3, 35, 21, 0, 1001, 2, 0, 3},
                     {4, 3, 33, 0, 1001, 2, 0, 4},
                     {5, 11, 19, 0, 1001, 2, 0, 5},
                     {10, 16, 34, 0, 30, 5, 0, 6},
                     {11, 20, 34, 0, 30, 3, 0, 6},
                     {12, 29, 32, 0, 30, 1001, 0, 7},
                     {13, 8, 34, 0, 4, 1002, 0, 9},
                     {14, 36, 28, 0, 30, 1003, 0, 11},
                     {15, 2, 35, 0, 31, 1004, 0, 12},
                     {16, 11, 21, 0, 4, 1005, 0, 14},
                     {20, 9, 37, 0, 1009, 1, 0, 0},
                     {20, 26, 37, 0, 1009, 1, 0, 0},
                     {21, 24, 37, 0, 1009, 1, 0, 21},
                     {22, 24, 37, 1, 1009, 1, 11, 0},
                     {23, 9, 26, 0, 1000, 1, 0, 25},
                     {24, 9, 26, 1, 1000, 1, 12, 0}});
    // Event 20 has no script and covers five cells; two of them are listed above.
    EXPECT_EQ(CellsOf(g, 20), 5);
    // The grid entry for (7, 28) holds event 17 while the clerk is present and 0 once kRenamerGone
    // is set.
    EXPECT_EQ(g.field.EventGrid(7, 28, 0), gone ? 0 : 17);
    if (!gone) {
      ExpectEvents(g, {{17, 7, 28, 0, 82, 1, 0, 16}});
    }
    ExpectCommands(g, {{1, OpWarp, "0602 029 010 0 1", Last},
                       {2, OpWarp, "0609 015 026 0 1", Last},
                       {3, OpWarp, "0611 011 026 0 1", Last},
                       {4, OpWarp, "0610 009 015 0 1", Last},
                       {5, OpWarp, "1086 010 013 0 1", Last},
                       {6, OpMessage, Text(6), Last},
                       {8, OpMessage, Text(8), Last},
                       {15, OpMessage, Text(15), Last},
                       {16, OpMessage, Text(16), Add},
                       {18, OpSpecial, "18", Add},
                       {19, OpSetFlag, "0270 1", Add},
                       {20, OpMessage, Text(20), Last},
                       {21, OpItem, "0004 1 0", Add},
                       {22, OpSetFlag, "0874 1", Add},
                       {24, OpMessage, Text(24), Last},
                       {25, OpSetFlag, "0114 1", Add},
                       {26, OpSound, "0807", Add},
                       {27, OpMessage, Text(27), Last}});
    // The texts are compared exactly as stored, including the leading space in " 874".
    ExpectConditions(g, {{11, CondFlagSet, " 874"}, {12, CondFlagSet, "114"}});
  }
  // After the loop, g holds the hall loaded with kRenamerGone. The chest cell turns to page 22
  // once flag 874 is set, and the switch cell turns to page 24 once kHallSwitch is set.
  EXPECT_EQ(ActiveWith(g, 24, 37, {874}), 22);
  EXPECT_EQ(ActiveWith(g, 9, 26, {flags::kHallSwitch}), 24);
}

TEST_F(ForestCastleTest, TheThroneRoomsKingsAndPeople) {
  Enter(g, 609);
  ExpectEvents(g, {{1, 14, 27, 0, 1001, 2, 0, 1},
                   {1, 16, 27, 0, 1001, 2, 0, 1},
                   {2, 13, 8, 0, 1000, 0, 0, 0},
                   {2, 15, 8, 0, 1000, 0, 0, 0},
                   {10, 14, 8, 0, 20, 1, 0, 2},
                   {11, 14, 8, 1, 20, 1, 1, 76},
                   {12, 14, 8, 2, 20, 1, 2, 77},
                   {13, 14, 8, 3, 20, 1, 3, 118},
                   {20, 13, 23, 0, 1001, 1902, 0, 0},
                   {21, 13, 23, 1, 30, 1902, 1, 119},
                   {22, 13, 25, 0, 30, 6, 0, 120},
                   {23, 18, 25, 0, 30, 4, 0, 123},
                   {24, 18, 11, 0, 30, 1, 0, 124},
                   {25, 23, 20, 0, 30, 1, 0, 125},
                   {26, 12, 17, 0, 30, 1, 0, 126}});
  ExpectConditions(g, {{1, CondFlagSet, "79"}, {2, CondFlagSet, "103"}, {3, CondFlagSet, "116"}});
  ExpectCommands(g, {{1, OpWarp, "0608 018 015 0 1", Last},
                     {76, OpMessage, Text(76), Last},
                     {118, OpMessage, Text(118), Last},
                     {119, OpMessage, Text(119), Last},
                     {122, OpMessage, Text(122), Last},
                     {123, OpMessage, Text(123), Last},
                     {128, OpMessage, Text(128), Last}});
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(129), 0);
  const struct {
    std::initializer_list<int> flags;
    int e;
  } kings[] = {{{}, 10}, {{79}, 11}, {{79, 103}, 12}, {{103}, 12}, {{79, 103, 116}, 13}};
  for (const auto& k : kings) {
    // All flags are cleared before each row, so no flag from an earlier row leaks into this one.
    g.EventFlags.fill(0);
    EXPECT_EQ(ActiveWith(g, 14, 8, k.flags), k.e);
  }
  // Walker 2 is the invisible event until the audience brings the soldier.
  g.EventFlags.fill(0);
  EXPECT_EQ(ActiveWith(g, 13, 23, {}), 20);
  EXPECT_EQ(ActiveWith(g, 13, 23, {flags::kForestWelcome}), 21);
}

TEST_F(ForestCastleTest, TheTwoAudiences) {
  Enter(g, 609);
  ExpectCommands(g, {{2, OpLockInput, "1", Add},
                     {3, OpMessage, Text(3), Add},
                     {4, OpWait, "00010", Add},
                     {5, OpWalkerStep, "3 01 0 0 02 02 1", Add},
                     {6, OpSetFlag, "0079 1", Add},
                     {8, OpFace, "00 1", Add},
                     {9, OpFace, "03 1", Add},
                     {10, OpPanView, "0000 -160 000 -08", Add},
                     {11, OpWalkerStep, "4 01 0 0 02 02 1", Add},
                     {14, OpPanView, "0000 0176 000 002", Add},
                     {21, OpWalkerStep, "4 01 0 0 02 02 1", Add},
                     {27, OpLeaderOverride, "04", Add},
                     {29, OpLeaderOverride, "01", Add},
                     {31, OpFace, "00 7", Add},
                     {42, OpLeaderOverride, "02", Add},
                     {48, OpWalkerStep, "4 01 0 0 02 02 1", Add},
                     {52, OpLeaderOverride, "03", Add},
                     {60, OpLeaderOverride, "01", Add},
                     {70, OpLeaderOverride, "04", Add},
                     {71, OpFace, "00 1", Add},
                     {73, OpLeaderOverride, "00", Add},
                     {74, OpPanView, "0000 -016 000 -04", Add},
                     {75, OpLockInput, "0", Last},
                     {77, OpLockInput, "1", Add},
                     {78, OpPanView, "0000 0016 000 004", Add},
                     {81, OpLeaderOverride, "02", Add},
                     {90, OpLeaderOverride, "01", Add},
                     {97, OpMusic, "022", Add},
                     {104, OpMessage, Text(104), Add},
                     {105, OpMusic, "060", Add},
                     {106, OpLeaderOverride, "04", Add},
                     {109, OpLeaderOverride, "03", Add},
                     {111, OpFace, "00 1", Add},
                     {112, OpLeaderOverride, "01", Add},
                     {114, OpLeaderOverride, "00", Add},
                     {115, OpPanView, "0000 -016 000 -04", Add},
                     {116, OpSetFlag, "0116 1", Add},
                     {117, OpLockInput, "0", Last}});
  // The pans of each audience bring the view back where it started, and
  // every other command of the two is a message, a turn or a step.
  for (const auto& [first, last] : {std::pair{2, 75}, std::pair{77, 117}}) {
    int pan = 0, messages = 0;
    for (int i = first; i <= last; ++i) {
      // Among the pans listed above, the first audience sums -160 + 176 - 16 = 0, and the second
      // 16 - 16 = 0. The loop adds every pan in the range, listed or not.
      if (g.events.ScriptTable.ScriptCode(i) == OpPanView) pan += ArgField(Text(i), 6, 4);
      messages += g.events.ScriptTable.ScriptCode(i) == OpMessage ? 1 : 0;
    }
    EXPECT_EQ(pan, 0) << first;
    // Only messages are counted here: 39 in the first audience and 27 in the second.
    EXPECT_EQ(messages, first == 2 ? 39 : 27) << first;
  }
}

TEST_F(ForestCastleTest, TheGardenAndTheChestRoom) {
  Enter(g, 610);
  // Events 10 and 12 are pages of the gardener at (10, 10), with event 12 gated by condition 12 on
  // flag 169. Events 20..23 are two hidden finds, each with a scriptless second page on flags 567
  // and 568.
  ExpectEvents(g, {{1, 9, 16, 0, 1001, 2, 0, 1},
                   {1, 16, 27, 0, 1001, 2, 0, 1},
                   {10, 10, 10, 0, 31, 3, 0, 2},
                   {12, 10, 10, 1, 31, 3, 12, 9},
                   {11, 3, 10, 0, 3, 5, 0, 11},
                   {20, 6, 7, 0, 1000, 1, 0, 15},
                   {21, 6, 7, 1, 1001, 1, 21, 0},
                   {22, 8, 7, 0, 1000, 1, 0, 19},
                   {23, 8, 7, 1, 1001, 1, 22, 0}});
  ExpectCommands(g, {{1, OpWarp, "0608 003 034 0 1", Last},
                     {4, OpMessage, Text(4), Add},
                     {5, OpSound, "0806", Chain},
                     {6, OpLearnRecipe, "60", Add},
                     {7, OpSetFlag, "0169 1", Add},
                     {8, OpMessage, Text(8), Last},
                     {10, OpMessage, Text(10), Last},
                     {13, OpPlaceKnown, "043", Add},
                     {14, OpMessage, Text(14), Last},
                     {15, OpItem, "1511 1 0", Add},
                     {16, OpSetFlag, "0567 1", Add},
                     {19, OpItem, "1512 1 0", Add},
                     {22, OpMessage, Text(22), Last}});
  // Condition 12 is compared as "0169", while 21 and 22 are compared without padding.
  ExpectConditions(g, {{12, CondFlagSet, "0169"}, {21, CondFlagSet, "567"}, {22, CondFlagSet, "568"}});
  // The dish served elsewhere (flag 169): only the second gardener answers.
  Enter(g, 610, {169});
  // Entering with flag 169 already set loads event 12 as the active page without the dish being
  // served here.
  EXPECT_EQ(GetActiveEventAt(g, 10, 10), 12);

  Enter(g, 611);
  ExpectEvents(g, {{1, 10, 27, 0, 1001, 2, 0, 1},
                   {1, 12, 27, 0, 1001, 2, 0, 1},
                   {11, 11, 9, 0, 1001, 2, 0, 0},
                   {12, 11, 9, 1, 1002, 1, 1, 2},
                   {13, 11, 9, 2, 1026, 1, 2, 0}});
  ExpectCommands(g, {{1, OpWarp, "0608 034 022 0 1", Last},
                     {2, OpSetFlag, "0115 1", Add},
                     {3, OpSound, "0807", Add},
                     {8, OpMessage, Text(8), Add},
                     {9, OpSound, "0806", Add},
                     {10, OpKeyItem, "10 0", Add},
                     {11, OpMessage, Text(11), Last}});
  ExpectConditions(g, {{1, CondFlagSet, "114"}, {2, CondFlagSet, "115"}});
  // No flags give event 11, kHallSwitch gives 12 and flag 115 gives 13. These match the chest
  // room's three states, from hidden to opened.
  EXPECT_EQ(ActiveWith(g, 11, 9, {}), 11);
  EXPECT_EQ(ActiveWith(g, 11, 9, {flags::kHallSwitch}), 12);
  EXPECT_EQ(ActiveWith(g, 11, 9, {115}), 13);
}

}  // namespace
}  // namespace qrzt
