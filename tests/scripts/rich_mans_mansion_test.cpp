// The rich man's mansion: the hall's people before and after the treasure,
// the side rooms' rows of crates with their finds and recipes, the master's
// four talks by their layers and the first talk's length by the airship
// flag, the inner part's chests, gold and save point, and the treasure's
// guardian with its two blinks.
#include <gtest/gtest.h>

#include <string>

#include "field/event_grid.h"
#include "past_world_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Checks what building maps 1040 to 1049 leaves in the shared game g: event rows, command chains,
// flag conditions, and which event a cell shows under a given set of flags. All helpers and g are
// inherited from PastWorldTest. Each test calls Build first, and every check that follows applies
// to the map built most recently. Tests clear g.EventFlags before GetActiveEventAt or ActiveWith,
// so the event chosen at a cell depends only on the flags the test passes in.
class RichMansMansionTest : public PastWorldTest {};

TEST_F(RichMansMansionTest, TheHallsPeopleBeforeAndAfterTheTreasure) {
  Build(1040);
  // Events 11 and 21 share cell (26,24) on layers 0 and 1, and event 21's row points at condition
  // 1. The ActiveWith checks below rely on that pairing.
  ExpectEvents(g, {{1, 19, 36, 0, 1001, 2, 0, 1},
                   {5, 25, 4, 0, 1001, 2, 0, 5},
                   {10, 23, 30, 0, 35, 3, 0, 6},
                   {11, 26, 24, 0, 28, 1, 0, 8},
                   {12, 27, 24, 0, 28, 1, 0, 13},
                   {13, 14, 20, 0, 29, 1002, 0, 18},
                   {14, 8, 26, 0, 35, 1003, 0, 21},
                   {15, 35, 20, 0, 28, 1004, 0, 25},
                   {21, 26, 24, 1, 28, 1, 1, 27},
                   {22, 27, 24, 1, 28, 1, 1, 31},
                   {23, 26, 26, 0, 27, 7, 1, 35},
                   {24, 27, 26, 0, 4, 7, 1, 38}});
  ExpectCommands(g, {{1, OpWarp, "1001 024 075 1 1", Last},
                     {2, OpWarp, "1041 014 006 0 1", Last},
                     {3, OpWarp, "1042 005 006 0 1", Last},
                     {4, OpWarp, "1043 008 018 0 1", Last},
                     {5, OpWarp, "1043 021 018 0 1", Last}});
  ExpectLastMessages({7, 12, 17, 20, 24, 26, 30, 34, 37, 40});
  // Flag 023 is the flag that the treasure command at index 3 of map 1049 sets, so condition 1
  // ties the hall's later layer to taking the treasure.
  ExpectConditions(g, {{1, CondFlagSet, "023"}});
  // The brothers tell the same story.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Text(10 + k), Text(15 + k));
  // Index 41 holds no command, which shows that the hall's script ends at 40, the last index
  // passed to ExpectLastMessages.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(41), 0);
  g.EventFlags.fill(0);
  EXPECT_EQ(GetActiveEventAt(g, 26, 24), 11);
  EXPECT_EQ(GetActiveEventAt(g, 26, 26), 0);
  // With flag 23 set, the layer-1 event 21 replaces event 11 at the same cell.
  EXPECT_EQ(ActiveWith(g, 26, 24, {23}), 21);
  // Cell (26,26) gives 0 with the same cleared flags, while (27,26) gives 24, so the two
  // neighbouring rows behave differently.
  EXPECT_EQ(GetActiveEventAt(g, 27, 26), 24);
}

TEST_F(RichMansMansionTest, TheSideRoomsRowsHideTheirFinds) {
  Build(1041);
  ExpectEvents(g, {{1, 14, 5, 0, 1001, 2, 0, 1},
                   {10, 7, 11, 0, 28, 1, 0, 2},
                   {11, 7, 11, 1, 28, 1, 1, 15},
                   {20, 4, 6, 0, 1009, 1, 0, 0},
                   {20, 13, 6, 0, 1009, 1, 0, 0},
                   {22, 5, 6, 0, 1009, 1, 0, 16},
                   {23, 5, 6, 1, 1009, 1, 22, 0},
                   {24, 15, 6, 0, 1009, 1, 0, 20}});
  // Only two cells of event 20 are listed above, but the event covers nine cells in total.
  EXPECT_EQ(CellsOf(g, 20), 9);
  ExpectEmpty(g, {{14, 6, 0}});
  ExpectCommands(g, {{1, OpWarp, "1040 014 010 0 1", Last},
                     {11, OpSetFlag, "0026 1", Add},
                     {12, OpSound, "0806", Chain},
                     {13, OpLearnRecipe, "82", Add},
                     {16, OpItem, "1655 1 0", Add},
                     {17, OpSetFlag, "0791 1", Add},
                     {20, OpItem, "0009 1 0", Add},
                     {21, OpSetFlag, "0792 1", Add}});
  ExpectLastMessages({14, 15});
  // Condition 23 tests flag 792, which command 21 sets right after the item at command 20, so
  // layer-1 event 23 at (5,6) appears once that find is taken.
  ExpectConditions(g, {{1, CondFlagSet, "026"}, {23, CondFlagSet, "792"}});

  // The second side room follows the same pattern: item 1582 then flag 793 from event 22, and a
  // recipe row 55 whose layer-1 twin 56 waits on condition 12 (flag 587, set by command 11).
  Build(1042);
  ExpectEvents(g, {{1, 5, 5, 0, 1001, 2, 0, 1},
                   {11, 13, 12, 0, 35, 1201, 0, 2},
                   {20, 6, 6, 0, 1009, 1, 0, 0},
                   {20, 15, 6, 0, 1009, 1, 0, 0},
                   {22, 11, 6, 0, 1009, 1, 0, 5},
                   {55, 4, 6, 0, 1009, 1, 0, 9},
                   {56, 4, 6, 1, 1009, 1, 12, 0}});
  EXPECT_EQ(CellsOf(g, 20), 9);
  ExpectEmpty(g, {{5, 6, 0}});
  ExpectCommands(g, {{1, OpWarp, "1040 024 010 0 1", Last},
                     {5, OpItem, "1582 1 0", Add},
                     {6, OpSetFlag, "0793 1", Add},
                     {9, OpSound, "0806", Chain},
                     {10, OpLearnRecipe, "77", Add},
                     {11, OpSetFlag, "0587 1", Add}});
  ExpectLastMessages({4, 12});
  ExpectConditions(g, {{12, CondFlagSet, "0587"}});
}

TEST_F(RichMansMansionTest, TheMastersTalksByLayerAndByTheAirshipFlag) {
  struct Case {
    std::initializer_list<int> flags;
    int waiting, confession, afterwards;
  };
  // With flag 95 set, every talk starts 11 indices earlier (36 to 25, 37 to 26, 71 to 60), which
  // is the difference in length of the first talk.
  const Case cases[] = {{{}, 36, 37, 71}, {{95}, 25, 26, 60}};
  for (const Case& c : cases) {
    Build(1043, c.flags);
    // The trace prints the number of flags, 0 or 1, to tell the two cases apart.
    SCOPED_TRACE("airship flag " + std::to_string(c.flags.size()));
    ExpectEvents(g, {{11, 14, 11, 0, 59, 1, 0, 5},
                     {12, 14, 11, 1, 59, 1, 1, c.waiting},
                     {13, 14, 11, 2, 59, 1, 2, c.confession},
                     {14, 14, 11, 3, 59, 1, 3, c.afterwards}});
    // Worked through without the flag: flag 29 is set at 34 and input unlocks at 35; the
    // confession locks at 37, sets flag 30 at 69 and unlocks at 70. The last talk's messages end
    // at 73, and index 74 is empty.
    ExpectCommands(g, {{c.waiting - 2, OpSetFlag, "0029 1", Add},
                       {c.waiting - 1, OpLockInput, "0", Last},
                       {c.confession, OpLockInput, "1", Add},
                       {c.confession + 32, OpSetFlag, "0030 1", Add},
                       {c.confession + 33, OpLockInput, "0", Last}});
    ExpectLastMessages({c.waiting, c.afterwards + 2});
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(c.afterwards + 3), 0);
  }
  // The long first talk asks after the ship.
  Build(1043);
  ExpectCommands(g, {{8, OpLeaderOverride, "01", Add},
                     {14, OpLeaderOverride, "02", Add},
                     {17, OpLeaderOverride, "03", Add},
                     {21, OpLeaderOverride, "01", Add},
                     {28, OpLeaderOverride, "04", Add},
                     {30, OpLeaderOverride, "00", Add}});
  ExpectCommands(g, {{3, OpMusic, "020", Chain}, {4, OpWarp, "1044 032 030 0 1", Last}});
  // Conditions 1 to 3 test flags 29, 23 and 30, matching the layer-1, layer-2 and layer-3 talks
  // checked above.
  ExpectConditions(g, {{1, CondFlagSet, "029"}, {2, CondFlagSet, "023"}, {3, CondFlagSet, "030"}});
  // The topmost set flag answers: a party that took the treasure first
  // meets the confession.
  struct Layer {
    std::initializer_list<int> flags;
    int event;
  };
  // Flags 29 and 23 together still give event 13, so the condition on 23 outranks the condition on
  // 29. Event 14 needs all three flags.
  const Layer layers[] = {{{}, 11}, {{29}, 12}, {{23}, 13}, {{29, 23}, 13}, {{29, 23, 30}, 14}};
  for (const Layer& l : layers) {
    // Cleared on every pass so each layer case starts from no flags.
    g.EventFlags.fill(0);
    EXPECT_EQ(ActiveWith(g, 14, 11, l.flags), l.event);
  }
}

TEST_F(RichMansMansionTest, TheInnerPartsWaysChestsGoldAndSavePoint) {
  Build(1044);
  ExpectCommands(
      g,
      {{1, OpMusic, "063", Chain}, {2, OpWarp, "1043 014 006 0 1", Last}, {3, OpWarp, "1045 020 016 0 1", Last}});
  ExpectEvents(g, {{1, 32, 31, 0, 1001, 2, 0, 1}, {2, 16, 33, 0, 1001, 2, 0, 3}});

  Build(1045);
  // Event 26 is a chest, and its layer-1 twin 27 waits on condition 4, flag 797, which command 16
  // sets right after the gold at 15.
  ExpectEvents(g, {{20, 20, 29, 0, 1002, 1, 0, 3},
                   {24, 5, 23, 0, 1002, 1, 0, 11},
                   {26, 36, 38, 0, 1002, 1, 0, 15},
                   {27, 36, 38, 1, 1026, 1, 4, 0}});
  ExpectCommands(g, {{2, OpWarp, "1046 002 004 0 1", Last},
                     {3, OpItem, "0451 1 0", Add},
                     {7, OpItem, "0006 1 0", Add},
                     {11, OpItem, "0162 1 0", Add},
                     {12, OpSetFlag, "0796 1", Add},
                     {15, OpGold, "0 00010000", Add},
                     {16, OpSetFlag, "0797 1", Add},
                     {17, OpSound, "0806", Add}});
  ExpectLastMessages({18});
  ExpectConditions(g, {{4, CondFlagSet, "797"}});

  Build(1046);
  ExpectCommands(g, {{2, OpWarp, "1047 010 015 0 1", Last},
                     {3, OpWarp, "1048 011 035 0 1", Last},
                     {4, OpItem, "0427 1 0", Add},
                     {8, OpItem, "0065 1 0", Add}});
  Build(1047);
  ExpectEvents(g, {{11, 10, 9, 0, 1010, 2, 0, 2}});
  ExpectCommands(g, {{1, OpWarp, "1046 003 028 0 1", Last}, {2, OpSound, "0134", Last}});
  Build(1048);
  // In map 1048 the item at 3 is followed by flag 600 in the same chain.
  ExpectCommands(
      g, {{2, OpWarp, "1049 014 022 0 1", Last}, {3, OpItem, "0283 1 0", Add}, {4, OpSetFlag, "0600 1", Add}});
}

TEST_F(RichMansMansionTest, TheTreasureWakesItsGuardian) {
  Build(1049);
  // Event 11 covers the treasure's cell (14,13) under condition 21 (flag 0023). Event 12 sits two
  // rows up at (14,11) under condition 22 (flag 0025).
  ExpectEvents(g, {{1, 14, 23, 0, 1001, 2, 0, 1},
                   {10, 14, 13, 0, 1113, 1, 0, 2},
                   {11, 14, 13, 1, 1026, 1, 21, 0},
                   {12, 14, 11, 1, 1144, 1, 22, 0}});
  // Flag 23 is set once right after the item at 2 and again at 52 later in the scene.
  ExpectCommands(g, {{1, OpWarp, "1048 011 006 0 1", Last},
                     {2, OpItem, "0873 1 0", Add},
                     {3, OpSetFlag, "0023 1", Add},
                     {6, OpLockInput, "1", Add},
                     {7, OpLeaderOverride, "01", Add},
                     {34, OpFace, "00 7", Add},
                     {39, OpLeaderOverride, "03", Add},
                     {41, OpLeaderOverride, "00", Add},
                     {44, OpBattle, "0280", Add},
                     {45, OpSpecial, "14", Add},
                     {46, OpKeyItem, "11 0", Add},
                     {52, OpSetFlag, "0023 1", Add},
                     {78, OpLockInput, "0", Last}});
  // Command 5 links on to 6, where input is locked, so the scene's chain runs on from the
  // treasure's commands.
  EXPECT_EQ(g.events.ScriptTable.ScriptNext(5), 6);
  // It shows itself with six blinks, and leaves with six more.
  for (int k = 0; k < 6; ++k) {
    // Worked for k = 5: a wait at 30, flag 25 cleared at 31 and set at 33, and on leaving, flag 25
    // set at 74 and cleared at 76.
    ExpectCommands(g, {{10 + 4 * k, OpWait, "0003", Add},
                       {11 + 4 * k, OpSetFlag, "0025 0", Add},
                       {13 + 4 * k, OpSetFlag, "0025 1", Add},
                       {54 + 4 * k, OpSetFlag, "0025 1", Add},
                       {56 + 4 * k, OpSetFlag, "0025 0", Add}});
  }
  for (const int i : {9, 35, 36, 37, 38, 40, 42, 43, 47, 48, 49, 50, 51, 77}) {
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessageBottom) << i;
  }
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(8), OpMessage);
  ExpectConditions(g, {{21, CondFlagSet, "0023"}, {22, CondFlagSet, "0025"}});
  // With flag 23 set, the treasure's cell shows layer-1 event 11.
  EXPECT_EQ(ActiveWith(g, 14, 13, {23}), 11);
  g.EventFlags.fill(0);
  // With no flags, the guardian's cell shows nothing, because event 12 needs flag 25.
  EXPECT_EQ(GetActiveEventAt(g, 14, 11), 0);
}

}  // namespace
}  // namespace qrzt
