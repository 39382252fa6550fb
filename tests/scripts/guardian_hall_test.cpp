// The fortress's inner part (1132..1139): the stairs, the hall's stairway
// before and after the keeper's scene, the guardian's scene with its two
// equal answers, the keeper's walk and gift, the cook's recipe, the chests
// with gold and with a monster, and the two ids without a block.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

// All setup comes from MapTest. EnterMap loads a map id into g, after which g.field holds that
// map's events.
class GuardianHallTest : public MapTest {};

TEST_F(GuardianHallTest, StairsAndDoorsLeadWhereTheWarpGraphSays) {
  // Each row describes one exit: the map, event e, its tile and layer, the command i the event
  // starts at, and the warp argument that command must carry.
  struct Row {
    int16_t map;
    int e, x, y, layer, i;
    const char* warp;
  } rows[] = {
      {1132, 1, 7, 21, 0, 1, "1131 007 024 0 1"},  {1132, 2, 21, 22, 0, 2, "1131 021 017 0 1"},
      {1132, 3, 34, 17, 0, 3, "1131 034 018 0 1"}, {1132, 4, 9, 1, 0, 4, "1133 009 011 0 1"},
      {1132, 5, 7, 23, 0, 5, "1133 007 030 0 1"},  {1132, 6, 34, 2, 0, 6, "1133 034 012 0 1"},
      {1132, 7, 34, 24, 0, 7, "1133 034 033 0 1"}, {1133, 1, 9, 12, 0, 1, "1132 009 002 0 1"},
      {1133, 2, 7, 31, 0, 2, "1132 007 024 0 1"},  {1133, 3, 34, 13, 0, 3, "1132 034 003 0 1"},
      {1133, 4, 34, 34, 0, 4, "1132 034 025 0 1"}, {1133, 5, 19, 12, 0, 5, "1135 013 026 0 1"},
      {1133, 6, 19, 12, 1, 6, "1136 013 026 0 1"}, {1133, 7, 34, 16, 0, 7, "1134 010 015 0 1"},
      {1134, 1, 10, 16, 0, 1, "1133 034 017 0 1"}, {1135, 1, 13, 27, 0, 1, "1133 019 013 0 1"},
      {1136, 1, 13, 27, 0, 1, "1133 019 013 0 1"}, {1136, 2, 5, 6, 0, 2, "1138 010 015 0 1"},
      {1138, 1, 10, 16, 0, 1, "1136 005 007 0 1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.map) + " event " + std::to_string(r.e));
    EnterMap(r.map);
    // The three checks chain together: the grid cell names e, e starts at i, and i is a lone warp.
    // On map 1133, events 5 and 6 share (19, 12) on layers 0 and 1 and warp to 1135 and 1136.
    EXPECT_EQ(g.field.EventGrid(r.x, r.y, r.layer), r.e);
    EXPECT_EQ(g.field.EventTable.EventScript(r.e), r.i);
    ExpectCommands(g, {{r.i, OpWarp, r.warp, Last}});
  }
  // The hall's stairway: before the keeper's scene, then after it.
  EnterMap(1133);
  // With no flags set, the stairway gives event 5 (to 1135). Once flag 2034 is set, which command
  // 51 of the keeper's walk on 1136 does, layer 1's event 6 sends the party to 1136 instead.
  EXPECT_EQ(GetActiveEventAt(g, 19, 12), 5);
  EXPECT_EQ(ActiveWith(g, 19, 12, {2034}), 6);
  for (const int16_t id : {1137, 1139}) {
    EnterMap(id);
    // On maps 1137 and 1139, CellsOf counts 100 × 100 × 10 cells that hold event 0.
    EXPECT_EQ(CellsOf(g, 0), 100 * 100 * 10) << id;
  }
}

TEST_F(GuardianHallTest, ChestsWithItemsGoldAndAMonster) {
  // Each row describes one chest: the map, closed event e at (x, y), its first command, the
  // condition c for opened event e + 1, and the item and flag arguments.
  struct Row {
    int16_t map;
    int e, x, y, first, c;
    const char* gain;
    const char* flag;
  } rows[] = {
      {1132, 20, 18, 17, 8, 21, "0003 1 0", "0623 1"},  {1132, 22, 17, 37, 12, 22, "0067 1 0", "0624 1"},
      {1132, 26, 26, 6, 21, 24, "0227 1 0", "0626 1"},  {1133, 20, 13, 19, 8, 21, "0003 1 0", "0627 1"},
      {1133, 24, 20, 37, 16, 23, "0162 1 0", "0629 1"}, {1133, 26, 7, 25, 20, 24, "0148 1 0", "0630 1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("chest " + std::to_string(r.e) + " of " + std::to_string(r.map));
    EnterMap(r.map);
    // The closed chest on layer 0 runs from first. The opened chest on layer 1 runs nothing and
    // shows once c holds. Note that c is not the flag number: chest 20 on 1132 waits on condition
    // 21 but sets flag 0623.
    ExpectEvents(g, {{r.e, r.x, r.y, 0, 1002, 1, 0, r.first}, {r.e + 1, r.x, r.y, 1, 1026, 1, r.c, 0}});
    ExpectCommands(g, {{r.first, OpItem, r.gain, Add}, {r.first + 1, OpSetFlag, r.flag, Add}});
  }
  EnterMap(1132);
  // The monster chest: event 31 starts at command 16, and its opened form 32 waits on condition
  // 23.
  ExpectEvents(g, {{31, 24, 17, 0, 1002, 1, 0, 16}, {32, 24, 17, 1, 1026, 1, 23, 0}});
  // Input stays locked through the battle at 18 and the flag at 19, and is released at 20, which
  // ends the script.
  ExpectCommands(g, {{16, OpLockInput, "1", Add},
                     {18, OpBattle, "00288", Add},
                     {19, OpSetFlag, "0625 1", Add},
                     {20, OpLockInput, "0", Last}});
  // Condition 23 reads flag 0625, the same flag command 19 sets, so the opened chest shows after
  // the fight.
  ExpectConditions(g, {{23, CondFlagSet, "0625"}});
  EnterMap(1133);
  ExpectEvents(g, {{22, 18, 37, 0, 1002, 1, 0, 12}, {23, 18, 37, 1, 1026, 1, 22, 0}});
  // The gold chest on 1133 gives 300 gold, sets flag 0628 and plays a sound, then shows a top
  // message that ends the script.
  ExpectCommands(g, {{12, OpGold, "0 00000300", Add},
                     {13, OpSetFlag, "0628 1", Add},
                     {14, OpSound, "0806", Add},
                     {15, OpMessage, Text(15), Last}});
  // The message text must mention the amount.
  EXPECT_NE(Text(15).find("300"), std::string::npos);
  // The condition spells the flag as 628 without a leading zero, while command 13 writes 0628.
  ExpectConditions(g, {{22, CondFlagSet, "628"}});
  EnterMap(1134);
  // Event 11 on 1134 at (10, 7) plays sound 0134 and ends.
  ExpectEvents(g, {{11, 10, 7, 0, 1010, 2, 0, 2}});
  ExpectCommands(g, {{2, OpSound, "0134", Last}});
}

TEST_F(GuardianHallTest, EitherAnswerShakesTheHallAndMovesThePartyOn) {
  EnterMap(1135);
  ExpectEvents(g, {{2, 13, 16, 0, 1001, 2, 0, 2}});
  // Event 2 at (13, 16) starts the guardian's scene at command 2 with input locked. Leader
  // overrides 01, 03, 00, 02 and 04 run through it, with battle 0500 at command 17 among them.
  ExpectCommands(g, {{2, OpLockInput, "1", Add},
                     {3, OpMessageBottom, Text(3), Add},
                     {4, OpFace, "00 3", Add},
                     {8, OpFace, "00 1", Add},
                     {9, OpLeaderOverride, "01", Add},
                     {14, OpLeaderOverride, "03", Add},
                     {16, OpLeaderOverride, "00", Add},
                     {17, OpBattle, "0500", Add},
                     {18, OpLeaderOverride, "02", Add},
                     {19, OpMessage, Text(19), Add},
                     {20, OpFace, "00 7", Add},
                     {21, OpPanView, "0000 0048 000 001", Add},
                     {23, OpLeaderOverride, "04", Add},
                     {26, OpFace, "00 1", Add}});
  // Command 27 must be a choice, and its text must begin with 100.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(27), OpChoice);
  EXPECT_EQ(Text(27).substr(0, 3), "100");
  // Both branches, the one starting at 28 and the one starting at 100, must hold the same ten
  // commands apart from their message text.
  for (const int first : {28, 100}) {
    SCOPED_TRACE(first);
    // Each branch runs a message, two rounds of sound 0803 and shake 020 020 around a wait and a
    // pan, sound 0807, wait 00001, and finally a warp with argument +001 000 000 0 0. Starting
    // from 28, the branch ends at 37; starting from 100, it ends at 109.
    ExpectCommands(g, {{first, OpMessage, Text(first), Add},
                       {first + 1, OpSound, "0803", Add},
                       {first + 2, OpShake, "020 020", Add},
                       {first + 3, OpWait, "00020", Add},
                       {first + 4, OpPanView, "0048 0000 001 000", Add},
                       {first + 5, OpSound, "0803", Add},
                       {first + 6, OpShake, "020 020", Add},
                       {first + 7, OpSound, "0807", Add},
                       {first + 8, OpWait, "00001", Add},
                       {first + 9, OpWarp, "+001 000 000 0 0", Last}});
  }
  // Commands 38 and 99 are empty, marking the gap between the first branch's end and the second
  // branch's start.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(38), 0);
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(99), 0);
}

TEST_F(GuardianHallTest, TheKeeperWalksInOnceAndVanishesWhereHisWalkEnds) {
  EnterMap(1136);
  // Events 5 and 6 share (13, 16): event 5 runs the walk from command 3, and event 6 on layer 1
  // under condition 1 runs nothing. Events 10 and 11 share (5, 7) in the same way.
  ExpectEvents(g, {{5, 13, 16, 0, 1001, 2, 0, 3},
                   {6, 13, 16, 1, 1001, 2, 1, 0},
                   {10, 5, 7, 0, 105, 1901, 0, 0},
                   {11, 5, 7, 1, 1001, 1901, 1, 0}});
  // The walk sets flag 2034 at 51 and only then releases input at 52. That one flag both shuts off
  // the trigger and brings up layer 1 at (5, 7).
  ExpectCommands(g, {{3, OpFace, "00 3", Add},
                     {4, OpFace, "01 1", Chain},
                     {5, OpWalkerStep, "1 01 0 0 01 01 0", Add},
                     {9, OpPanView, "-048 0000 -01 000", Add},
                     {10, OpWalkerStep, "3 01 0 0 01 01 0", Add},
                     {14, OpWalkerStep, "1 01 0 0 01 01 0", Add},
                     {15, OpFace, "00 7", Add},
                     {20, OpWalkerStep, "3 01 0 0 01 01 0", Add},
                     {21, OpFace, "01 1", Add},
                     {22, OpLeaderOverride, "01", Add},
                     {28, OpFace, "00 1", Add},
                     {29, OpLeaderOverride, "04", Add},
                     {31, OpFace, "00 7", Add},
                     {34, OpLeaderOverride, "03", Add},
                     {39, OpLeaderOverride, "00", Add},
                     {40, OpPanView, "0000 -048 000 -01", Add},
                     {41, OpWalkerStep, "2 01 0 0 01 01 0", Add},
                     {46, OpWalkerStep, "4 01 0 0 01 01 0", Add},
                     {48, OpWalkerStep, "2 01 0 0 01 01 0", Add},
                     {50, OpWalkerStep, "2 01 0 0 01 01 0", Add},
                     {51, OpSetFlag, "2034 1", Add},
                     {52, OpLockInput, "0", Last}});
  ExpectConditions(g, {{1, CondFlagSet, "2034"}});
  // Once 2034 is set, the trigger tile answers with event 6, which starts no command, so the walk
  // plays only once.
  EXPECT_EQ(ActiveWith(g, 13, 16, {2034}), 6);
}

TEST_F(GuardianHallTest, TheKeeperGivesTheEngineAndTheCookARecipeOnce) {
  EnterMap(1138);
  // Events 10 and 11 stack on (10, 10): event 10 starts the gift at 3, and event 11, under
  // condition 1, shows a lone message at 2. At (8, 6), event 14 starts the recipe at 32, and event
  // 15, under condition 2, shows a lone message at 39.
  ExpectEvents(g, {{11, 10, 10, 1, 105, 1, 1, 2},
                   {10, 10, 10, 0, 105, 1, 0, 3},
                   {14, 8, 6, 0, 107, 1002, 0, 32},
                   {15, 8, 6, 1, 107, 1002, 2, 39}});
  // The gift ends by setting flag 2035 at 30 and releasing input at 31. The recipe teaches recipe
  // 61 at 35, sets flag 2036 at 36, then plays a chained sound followed by a closing message.
  ExpectCommands(g, {{2, OpMessage, Text(2), Last},
                     {3, OpLockInput, "1", Add},
                     {5, OpLeaderOverride, "02", Add},
                     {13, OpSound, "0806", Add},
                     {14, OpKeyItem, "07 0", Add},
                     {15, OpMessage, Text(15), Add},
                     {16, OpLeaderOverride, "01", Add},
                     {22, OpFace, "00 1", Add},
                     {23, OpLeaderOverride, "04", Add},
                     {25, OpLeaderOverride, "02", Add},
                     {27, OpLeaderOverride, "01", Add},
                     {29, OpLeaderOverride, "00", Add},
                     {30, OpSetFlag, "2035 1", Add},
                     {31, OpLockInput, "0", Last},
                     {35, OpLearnRecipe, "61", Add},
                     {36, OpSetFlag, "2036 1", Add},
                     {37, OpSound, "0806", Chain},
                     {38, OpMessage, Text(38), Last},
                     {39, OpMessage, Text(39), Last}});
  // Each condition reads the flag its own script sets on the way out, so both the gift and the
  // recipe are given only once.
  ExpectConditions(g, {{1, CondFlagSet, "2035"}, {2, CondFlagSet, "2036"}});
  EXPECT_EQ(GetActiveEventAt(g, 10, 10), 10);
  // Traced: with no flags, layer 0 gives 10; with 2035 set, event 11 on layer 1 wins.
  EXPECT_EQ(ActiveWith(g, 10, 10, {2035}), 11);
}

}  // namespace
}  // namespace qrzt
