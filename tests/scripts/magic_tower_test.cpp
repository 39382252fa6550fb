// The magic tower: the floors' stairs, chests and save point, and the top
// floor's master on each side of flag 70, whose scene gives the seal token
// once and leaves him gone.
#include <gtest/gtest.h>

#include "field/event_grid.h"
#include "past_world_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// The fixture adds nothing: Build, g and ExpectNothingBuilt all come from PastWorldTest.
class MagicTowerTest : public PastWorldTest {};

// On map 1112, each chest gives an item and then sets its own flag in the next command: 642, 648
// and 649. Chest event 25 uses condition 23 and covers event 24, whose script starts at command
// 12.
TEST_F(MagicTowerTest, TheFloorsStairsChestsAndSavePoint) {
  Build(1110);
  ExpectEvents(g, {{1, 26, 56, 0, 1001, 2, 0, 1}, {2, 25, 10, 0, 1001, 2, 0, 2}, {2, 25, 15, 0, 1001, 2, 0, 2}});
  ExpectCommands(g, {{1, OpWarp, "1001 030 052 1 1", Last}, {2, OpWarp, "1111 022 012 0 1", Last}});
  Build(1111);
  ExpectCommands(g, {{1, OpWarp, "1110 025 016 0 1", Last}, {2, OpWarp, "1112 023 034 0 1", Last}});
  Build(1112);
  ExpectCommands(g, {{1, OpWarp, "1111 022 030 0 1", Last},
                     {2, OpWarp, "1113 021 013 0 1", Last},
                     {3, OpWarp, "1113 021 024 0 1", Last},
                     {4, OpItem, "0185 1 0", Add},
                     {5, OpSetFlag, "0642 1", Add},
                     {8, OpItem, "0007 1 0", Add},
                     {9, OpSetFlag, "0648 1", Add},
                     {12, OpItem, "0037 1 0", Add},
                     {13, OpSetFlag, "0649 1", Add}});
  ExpectEvents(g, {{24, 37, 4, 0, 1002, 1, 0, 12}, {25, 37, 4, 1, 1026, 1, 23, 0}});
  // Command 16 on map 1112 stays empty, leaving a gap after the chest scripts.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(16), 0);
  Build(1113);
  ExpectCommands(g, {{1, OpWarp, "1112 023 005 0 1", Last},
                     {2, OpWarp, "1112 023 017 0 1", Last},
                     {3, OpWarp, "1114 021 028 0 1", Last},
                     {4, OpWarp, "1114 007 033 0 1", Last}});
  Build(1114);
  ExpectEvents(g, {{3, 21, 1, 0, 1001, 2, 0, 3}, {11, 7, 26, 0, 1010, 2, 0, 20}, {26, 32, 17, 0, 1002, 1, 0, 16}});
  // Event 11 on map 1114 is the glint, with passage value 2; its script is the single sound at
  // command 20.
  EXPECT_EQ(g.field.EventTable.EventPassage(11), 2);
  ExpectCommands(g, {{1, OpWarp, "1113 003 029 0 1", Last},
                     {3, OpWarp, "1115 011 016 0 1", Last},
                     {4, OpItem, "0023 1 0", Add},
                     {8, OpItem, "1113 1 0", Add},
                     {12, OpItem, "0003 1 0", Add},
                     {16, OpItem, "0006 1 0", Add},
                     {17, OpSetFlag, "0646 1", Add},
                     {20, OpSound, "0134", Last}});
}

// The master is event 3 on (11, 12). His scene runs commands 6 to 32 and fights battle 307 at 12.
// Event 2 on layer 1 uses condition 25 (flag 70) and has no commands, so it replaces him once the
// flag is set.
TEST_F(MagicTowerTest, TheMasterIsFoughtOnceAndStaysGone) {
  Build(1115);
  ExpectEvents(g, {{1, 11, 17, 0, 1001, 2, 0, 1},
                   {20, 11, 7, 0, 1002, 1, 0, 2},
                   {21, 11, 7, 1, 1026, 1, 20, 0},
                   {2, 11, 12, 1, 1001, 2, 25, 0},
                   {3, 11, 12, 0, 1168, 1, 0, 6}});
  ExpectCommands(g, {{1, OpWarp, "1114 021 002 0 1", Last},
                     {2, OpItem, "0095 1 0", Add},
                     {3, OpSetFlag, "0647 1", Add},
                     {6, OpLockInput, "1", Add},
                     {12, OpBattle, "00307", Add},
                     {13, OpSpecial, "14", Add},
                     {14, OpKeyItem, "11 0", Add},
                     {32, OpLockInput, "0", Last}});
  // Commands 19 to 30 toggle flag 70 off and on three times with waits of 3. The last pair, at k =
  // 2, sets the flag at 29, so the scene leaves flag 70 set.
  for (int k = 0; k < 3; ++k) {
    ExpectCommands(g, {{19 + 4 * k, OpSetFlag, "0070 0", Add},
                       {20 + 4 * k, OpWait, "00003", Add},
                       {21 + 4 * k, OpSetFlag, "0070 1", Add},
                       {22 + 4 * k, OpWait, "00003", Add}});
  }
  for (const int i : {7, 8, 9, 10, 11, 15, 16, 17, 18, 31}) {
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage) << i;
  }
  // The two conditions store their flag text differently, "0070" and "647", and each is matched as
  // written.
  ExpectConditions(g, {{25, CondFlagSet, "0070"}, {20, CondFlagSet, "647"}});
  // Nothing follows the unlock at 32.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(33), 0);
  EXPECT_EQ(GetActiveEventAt(g, 11, 12), 3);
  EXPECT_EQ(ActiveWith(g, 11, 12, {70}), 2);
  // The chest does not depend on the master.
  g.EventFlags.fill(0);
  EXPECT_EQ(ActiveWith(g, 11, 7, {70}), 20);
}

// Each of these four ids must build nothing.
TEST_F(MagicTowerTest, IdsWithoutABlockStayEmpty) {
  for (const int16_t id : {1116, 1117, 1118, 1119}) ExpectNothingBuilt(id);
}

}  // namespace
}  // namespace qrzt
