// The ancients' timed maze: the entrance hall that starts the clock, the
// floors' doors, the chests (some guarded by a monster, one of gold, seven
// open from the start), the healing chest, the stone with its trap, and the
// two closing scenes of map 684 chosen by where the clock's warp landed.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "field/event_grid.h"
#include "frame/state.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class TrialMazeTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Returns a copy of the built script text at row i, cast to size_t for indexing.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

TEST_F(TrialMazeTest, TheEntranceHallStartsTheClock) {
  Enter(g, 675);
  // Exits 1 and 2 lead back to 661. Event 3 at 9,7 starts the trial from row 3, and event 7 at
  // 9,10 runs only the sound in row 9.
  ExpectEvents(g, {{1, 6, 14, 0, 1001, 2, 0, 1},
                   {2, 12, 14, 0, 1001, 2, 0, 2},
                   {3, 9, 7, 0, 1001, 2, 0, 3},
                   {7, 9, 10, 0, 1010, 2, 0, 9}});
  EXPECT_EQ(g.field.EventTable.EventPassage(7), 2);
  EXPECT_EQ(g.field.EventTable.EventPassage(3), 0);
  // The trial run shows the caption, warps to 676, waits, starts music 048, runs special 02 and
  // ends by keeping the field music.
  ExpectCommands(g, {{1, OpWarp, "0661 012 009 0 1", Last},
                     {2, OpWarp, "0661 018 009 0 1", Last},
                     {3, OpCaption, Text(3), Add},
                     {4, OpWarp, "0676 013 034 0 1", Add},
                     {5, OpWait, "00010", Add},
                     {6, OpMusic, "048", Chain},
                     {7, OpSpecial, "02", Add},
                     {8, OpKeepFieldMusic, "1", Last},
                     {9, OpSound, "0134", Last}});
  // The caption must be non-empty text.
  EXPECT_FALSE(Text(3).empty());
}

TEST_F(TrialMazeTest, TheDoorsOfTheFloors) {
  struct Door {
    int16_t map;
    int e, x, y;
    const char* warp;
  };
  // Each door's event id doubles as its first command row. Arrivals land next to the destination's
  // door: 676's door at 5,6 sends the player to 677 at 3,26, beside that floor's door at 3,27.
  const Door doors[] = {
      {676, 1, 5, 6, "0677 003 026 0 1"},   {676, 2, 17, 5, "0677 015 026 0 1"},
      {677, 1, 3, 27, "0676 005 007 0 1"},  {677, 2, 15, 27, "0676 017 006 0 1"},
      {677, 3, 15, 4, "0678 019 036 0 1"},  {677, 4, 23, 4, "0678 029 036 0 1"},
      {678, 1, 11, 37, "0681 012 021 0 1"}, {678, 2, 19, 37, "0677 015 005 0 1"},
      {678, 3, 29, 37, "0677 023 005 0 1"}, {678, 4, 19, 15, "0679 021 023 0 1"},
      {678, 5, 16, 3, "0679 013 007 0 1"},  {678, 6, 25, 2, "0679 024 008 0 1"},
      {678, 7, 8, 9, "0679 005 014 0 1"},   {678, 8, 4, 19, "0681 009 008 0 1"},
      {679, 1, 13, 8, "0678 016 004 0 1"},  {679, 2, 24, 9, "0678 025 003 0 1"},
      {679, 3, 21, 24, "0678 019 016 0 1"}, {679, 4, 5, 15, "0678 008 010 0 1"},
      {681, 1, 9, 7, "0678 004 018 0 1"},   {681, 2, 12, 20, "0678 011 036 0 1"},
      {681, 3, 10, 18, "0682 004 006 0 1"}, {682, 1, 4, 5, "0681 010 017 0 1"},
      {682, 2, 14, 5, "0683 010 013 0 1"},  {683, 1, 10, 14, "0682 014 006 0 1"},
  };
  for (const Door& d : doors) {
    SCOPED_TRACE(std::to_string(d.map) + " event " + std::to_string(d.e));
    Enter(g, d.map);
    // A door is a single layer-0 tile starting at its own id, and its only row is the warp.
    ExpectEvents(g, {{d.e, d.x, d.y, 0, 1001, 2, 0, d.e}});
    ExpectCommands(g, {{d.e, OpWarp, d.warp, Last}});
  }
}

TEST_F(TrialMazeTest, TheChests) {
  struct Chest {
    int16_t map;
    int e, x, y, item, flag, c, first;
  };
  // Plain chests: the item-get run from `first`.
  const Chest plain[] = {
      {676, 22, 35, 30, 23, 885, 2, 11},  {677, 20, 11, 17, 5, 886, 1, 5},   {677, 26, 20, 14, 814, 889, 4, 25},
      {678, 20, 35, 9, 817, 890, 1, 9},   {678, 22, 9, 33, 171, 891, 2, 13}, {678, 26, 9, 32, 555, 893, 4, 21},
      {678, 28, 12, 33, 834, 894, 5, 25}, {679, 20, 3, 5, 16, 895, 1, 5},    {679, 22, 5, 6, 942, 896, 2, 9},
  };
  for (const Chest& c : plain) {
    SCOPED_TRACE(std::to_string(c.map) + " chest " + std::to_string(c.e));
    Enter(g, c.map);
    ExpectEvents(g, {{c.e, c.x, c.y, 0, 1002, 1, 0, c.first}, {c.e + 1, c.x, c.y, 1, 1026, 1, c.c, 0}});
    char item[16], flag[16], cond[8];
    // snprintf pads the item and flag to four digits but leaves the condition unpadded. Item 23
    // with flag 885 gives "0023 1 0", "0885 1" and "885".
    std::snprintf(item, sizeof item, "%04d 1 0", c.item);
    std::snprintf(flag, sizeof flag, "%04d 1", c.flag);
    std::snprintf(cond, sizeof cond, "%d", c.flag);
    ExpectCommands(g, {{c.first, OpItem, item, Add},
                       {c.first + 1, OpSetFlag, flag, Add},
                       {c.first + 2, OpSound, "0806", Add},
                       {c.first + 3, OpMessage, Text(c.first + 3), Last}});
    // Condition c tests the chest's flag, which the chest's own row c.first + 1 sets.
    ExpectConditions(g, {{c.c, CondFlagSet, cond}});
  }
  // The gold: its flag before the gold.
  Enter(g, 678);
  // Unlike the plain chests, the gold chest sets flag 892 before paying out 5000. Its opened layer
  // waits on condition 3.
  ExpectEvents(g, {{24, 15, 35, 0, 1002, 1, 0, 17}, {25, 15, 35, 1, 1026, 1, 3, 0}});
  ExpectCommands(g, {{17, OpSetFlag, "0892 1", Add},
                     {18, OpGold, "0 00005000", Add},
                     {19, OpSound, "0806", Add},
                     {20, OpMessage, Text(20), Last}});
  ExpectConditions(g, {{3, CondFlagSet, "892"}});
  // Seven chests lie open from the start and give nothing.
  for (const auto& [x, y] : std::initializer_list<std::pair<int, int>>{
           {15, 36}, {13, 34}, {14, 35}, {15, 33}, {10, 34}, {10, 35}, {10, 33}}) {
    // Each open chest is event 30 on layer 1 with condition 0 and no script. With no flags set,
    // GetActiveEventAt still returns 30.
    ExpectEvents(g, {{30, x, y, 1, 1026, 1, 0, 0}});
    EXPECT_EQ(GetActiveEventAt(g, x, y), 30);
  }
  // Event 30 covers exactly the seven listed tiles.
  EXPECT_EQ(CellsOf(g, 30), 7);
}

TEST_F(TrialMazeTest, TheChestsWithAMonsterInside) {
  struct Guarded {
    int16_t map;
    int e, x, y, c, first;
    bool message_first;
    const char* battle;
    const char* item;
    const char* flag;
  };
  // message_first swaps the first two rows. For 677's chest 24 the message comes before the input
  // lock; for the other three the lock comes first.
  const Guarded guarded[] = {
      {676, 20, 3, 38, 1, 3, false, "00101", "0007 1 0", "0884 1"},
      {677, 22, 10, 17, 2, 9, false, "00005", "0401 1 0", "0887 1"},
      {677, 24, 19, 19, 3, 17, true, "00100", "0037 1 0", "0888 1"},
      {681, 20, 17, 27, 1, 4, false, "00099", "0475 1 0", "0897 1"},
  };
  for (const Guarded& c : guarded) {
    SCOPED_TRACE(std::to_string(c.map) + " chest " + std::to_string(c.e));
    Enter(g, c.map);
    const int i = c.first;
    ExpectEvents(g, {{c.e, c.x, c.y, 0, 1002, 1, 0, i}, {c.e + 1, c.x, c.y, 1, 1026, 1, c.c, 0}});
    // After the swap, every guarded chest runs: battle, item, flag, sound, message, unlock.
    ExpectCommands(g,
                   {{i, c.message_first ? OpMessage : OpLockInput, c.message_first ? Text(i) : "1", Add},
                    {i + 1, c.message_first ? OpLockInput : OpMessage, c.message_first ? "1" : Text(i + 1), Add},
                    {i + 2, OpBattle, c.battle, Add},
                    {i + 3, OpItem, c.item, Add},
                    {i + 4, OpSetFlag, c.flag, Add},
                    {i + 5, OpSound, "0806", Add},
                    {i + 6, OpMessage, Text(i + 6), Add},  // runs on to the unlock
                    {i + 7, OpLockInput, "0", Last}});
    // The condition argument is the flag's digits after the leading zero: "0884 1".substr(1, 3) is
    // "884".
    ExpectConditions(g, {{c.c, CondFlagSet, std::string(c.flag).substr(1, 3)}});
  }
}

TEST_F(TrialMazeTest, TheHealingChestWorksOnce) {
  Enter(g, 682);
  // The healing chest sets flag 496 first, then plays the effects and heals the party.
  ExpectEvents(g, {{50, 4, 12, 0, 1002, 1, 0, 3}, {51, 4, 12, 1, 1026, 1, 21, 0}});
  ExpectCommands(g, {{3, OpSetFlag, "0496 1", Add},
                     {4, OpSound, "0806", Add},
                     {5, OpWait, "00005", Add},
                     {6, OpSound, "0134", Add},
                     {7, OpFlash, "009", Add},
                     {8, OpRecoverParty, "0", Add},
                     {9, OpMessage, Text(9), Last}});
  ExpectConditions(g, {{21, CondFlagSet, "496"}});
  // Once flag 496 is set, layer 1 event 51 with condition 21 stands on the tile, so the healing
  // run cannot start again.
  EXPECT_EQ(ActiveWith(g, 4, 12, {496}), 51);
}

TEST_F(TrialMazeTest, TheStoneAndTheTrap) {
  Enter(g, 683);
  // The stone at 10,8 waits on condition 1 (flag 134) for its opened layer, and its run sets that
  // flag in row 3.
  ExpectEvents(g, {{20, 10, 8, 0, 1002, 1, 0, 2}, {21, 10, 8, 1, 1026, 1, 1, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "134"}});
  // The run hands over key item 06, shakes the screen, fights battle 98 and ends by warping to map
  // 119. Rows 17, 19 and 30 are not checked.
  ExpectCommands(g, {{2, OpLockInput, "1", Add},
                     {3, OpSetFlag, "0134 1", Add},
                     {4, OpSound, "0806", Add},
                     {5, OpMessage, Text(5), Add},
                     {6, OpKeyItem, "06 0", Add},
                     {7, OpLeaderOverride, "01", Add},
                     {8, OpFace, "00 1", Add},
                     {9, OpMessage, Text(9), Add},
                     {10, OpSound, "0803", Add},
                     {11, OpShake, "035 035", Add},
                     {12, OpWait, "00040", Add},
                     {13, OpMessage, Text(13), Add},
                     {14, OpFace, "00 3", Add},
                     {15, OpFace, "00 5", Add},
                     {16, OpLeaderOverride, "02", Add},
                     {18, OpLeaderOverride, "04", Add},
                     {20, OpKeepFieldMusic, "0", Add},
                     {21, OpBattle, "00098", Add},
                     {22, OpMusic, "127", Chain},
                     {23, OpLeaderOverride, "01", Add},
                     {24, OpSpecial, "04", Add},
                     {25, OpMessage, Text(25), Add},
                     {26, OpLeaderOverride, "03", Add},
                     {27, OpMessage, Text(27), Add},
                     {28, OpMessage, Text(28), Add},
                     {29, OpLeaderOverride, "00", Add},
                     {31, OpMessage, Text(31), Add},
                     {32, OpLockInput, "0", Add},
                     {33, OpWarp, "0119 047 045 1 1", Last}});
  // Speaker rows 17 and 19 fall in the gaps between the leader overrides in rows 16, 18 and 20.
  ExpectSpeakers(g, {{9, "*1"}, {17, "*2"}, {19, "*4"}, {25, "*1"}, {27, "*3"}});
}

// The time-over scenes, by the x the countdown's warp carries.
class TimeOverTest : public TrialMazeTest {
 protected:
  void EnterWithWarpX(int16_t x) {
    // The warp's x is written into the game variables before entering 684, and the build chooses
    // its scene from it.
    g.GameVars[WarpX] = x;
    Enter(g, 684);
  }
};

TEST_F(TimeOverTest, TheMazeCollapses) {
  // With an x of 10, event 1 is one cell at 10,10.
  EnterWithWarpX(10);
  ExpectEvents(g, {{1, 10, 10, 0, 1001, 2, 0, 1}});
  EXPECT_EQ(CellsOf(g, 1), 1);
  ExpectCommands(g, {{1, OpLockInput, "1", Add},
                     {2, OpKeepFieldMusic, "0", Add},
                     {3, OpMusic, "017", Chain},
                     {4, OpMessage, Text(4), Add},
                     {9, OpMessage, Text(9), Add},
                     {10, OpWait, "040", Add},
                     {11, OpHideLeader, "1", Chain},
                     {12, OpWait, "040", Add},
                     {13, OpSpecial, "03", Add},
                     {14, OpLockInput, "0", Add},
                     {15, OpSpecial, "03", Last}});
  // Row 16 is empty, so nothing follows the final special in row 15.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(16), 0);
}

TEST_F(TimeOverTest, LostInTheVoid) {
  // With an x of 11, event 1 is one cell at 11,10 and runs the longer scene.
  EnterWithWarpX(11);
  ExpectEvents(g, {{1, 11, 10, 0, 1001, 2, 0, 1}});
  EXPECT_EQ(CellsOf(g, 1), 1);
  ExpectCommands(g, {{1, OpLockInput, "1", Add},         {3, OpMusic, "017", Chain},
                     {4, OpLeaderOverride, "1", Add},    {5, OpMessage, Text(5), Add},
                     {6, OpMessageBottom, Text(6), Add}, {7, OpLeaderOverride, "2", Add},
                     {9, OpMessageBottom, Text(9), Add}, {10, OpMessageBottom, Text(10), Add},
                     {11, OpLeaderOverride, "3", Add},   {13, OpMessageBottom, Text(13), Add},
                     {14, OpLeaderOverride, "4", Add},   {16, OpMessage, Text(16), Add},
                     {17, OpLeaderOverride, "1", Add},   {23, OpMessage, Text(23), Add},
                     {24, OpHoldMusic, "1", Add},        {25, OpMessage, Text(25), Add},
                     {37, OpMessage, Text(37), Add},     {38, OpWait, "040", Add},
                     {39, OpHideLeader, "1", Chain},     {40, OpWait, "040", Add},
                     {41, OpSpecial, "03", Add},         {42, OpLockInput, "0", Add},
                     {43, OpSpecial, "03", Last}});
  // Speakers 1 to 4 take turns, matching the leader overrides 1, 2, 3 and 4 before row 17 returns
  // to 1.
  ExpectSpeakers(g, {{5, "*1"}, {8, "*2"}, {12, "*3"}, {15, "*4"}, {18, "*1"}, {37, "*1"}});
}

TEST_F(TimeOverTest, AnyOtherArrivalBuildsNothing) {
  // Zero and the neighbours 9 and 12 of the two handled values build no cell of event 1 and no
  // script row 1.
  for (const int16_t x : {0, 9, 12}) {
    EnterWithWarpX(x);
    EXPECT_EQ(CellsOf(g, 1), 0) << x;
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << x;
  }
}

}  // namespace
}  // namespace qrzt
