// The sealed dragon's space: the magic circle and its way back, the doors
// and their switches with the resets, the eight switches' door and hidden
// chest, the seven toggling switches, the five switches shown in turn, the
// chests, and the dragon's scene with its covers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/event_grid.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Same fixture shape as the tower's, but EnterClean clears ScriptFaults first, so each entry is
// judged on its own faults.
class SealedDragonSpaceTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  void EnterClean(int16_t id, std::initializer_list<int> flags = {}) {
    g.events.ScriptFaults.clear();
    Enter(g, id, flags);
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
  // Zeroes every event flag and then sets only the listed ones, so the answer never depends on
  // flags left by Enter or by earlier calls.
  int16_t ActiveWithOnly(int x, int y, const std::vector<int>& flags) {
    g.EventFlags.fill(0);
    for (const int f : flags) g.EventFlags[static_cast<size_t>(f)] = 1;
    return GetActiveEventAt(g, x, y);
  }
};

// Six events ring cell (15,26), and event 16 there runs commands 2 and 3. Command 2, music 036, is
// linked as Chain to the Last command 3, the warp to 0534.
TEST_F(SealedDragonSpaceTest, TheMagicCircleAndTheExits) {
  EnterClean(881);
  ExpectEvents(g, {{12, 14, 25, 0, 1013, 2, 0, 0},
                   {14, 16, 25, 0, 1015, 2, 0, 0},
                   {16, 15, 26, 0, 1039, 2, 0, 2},
                   {17, 16, 26, 0, 1040, 2, 0, 0},
                   {18, 14, 27, 0, 1063, 2, 0, 0},
                   {20, 16, 27, 0, 1065, 2, 0, 0}});
  EXPECT_EQ(g.field.EventTable.EventPassage(19), 2);
  ExpectCommands(g, {{2, OpMusic, "036", Chain}, {3, OpWarp, "0534 011 012 2 1", Last}});
  struct Exit {
    int16_t map;
    int e, x, y, first;
    std::string warp;
  };
  // Each exit's warp lands next to the matching exit of the map before it. For example, 882 event
  // 1 at (10,4) sends the player to 881 at (15,36), one row above 881's exit at (15,37).
  const Exit exits[] = {
      {881, 1, 15, 37, 1, "0882 010 005 0 1"}, {882, 1, 10, 4, 1, "0881 015 036 0 1"},
      {883, 1, 26, 34, 1, "0882 017 009 0 1"}, {884, 1, 7, 15, 1, "0883 027 007 0 1"},
      {885, 1, 12, 18, 1, "0883 026 019 0 1"}, {886, 1, 29, 47, 1, "0885 015 007 0 1"},
      {887, 1, 19, 37, 1, "0886 029 011 0 1"}, {888, 1, 10, 16, 1, "0887 017 007 0 1"},
  };
  for (const Exit& x : exits) {
    SCOPED_TRACE(std::to_string(x.map));
    EnterClean(x.map);
    ExpectEvents(g, {{x.e, x.x, x.y, 0, 1001, 2, 0, x.first}});
    ExpectCommands(g, {{x.first, OpWarp, x.warp, Last}});
  }
  // Maps 880 and 889 have no cells for event 1.
  for (const int16_t id : {880, 889}) {
    EnterClean(id);
    EXPECT_EQ(CellsOf(g, 1), 0);
  }
}

// Each door is two stacked events, top at (x,y) and top+1 at (x,y+1), plus top+2 on layer 1 at the
// top cell under condition c. For example, on 882's door at (17,7), the lower cell (17,8) gives 12
// without flag 320 and 14 (top+3) with it.
TEST_F(SealedDragonSpaceTest, DoorsOpenByTheirSwitchesAndResetTheRoomsBeyond) {
  struct Door {
    int16_t map;
    int top, x, y, c, flag, first;
    std::string warp;
  };
  const Door doors[] = {{882, 11, 17, 7, 1, 320, 2, "0883 026 033 0 1"},
                        {883, 11, 26, 17, 1, 321, 10, "0885 012 017 0 1"},
                        {883, 17, 27, 5, 2, 322, 13, "0884 007 014 0 1"}};
  for (const Door& d : doors) {
    SCOPED_TRACE(std::to_string(d.map) + " door " + std::to_string(d.top));
    EnterClean(d.map);
    ExpectEvents(g, {{d.top, d.x, d.y, 0, 1116, 1, 0, 0},
                     {d.top + 1, d.x, d.y + 1, 0, 1117, 1, 0, 0},
                     {d.top + 2, d.x, d.y, 1, 1001, 2, d.c, 0}});
    ExpectCommands(g, {{d.first, OpWarp, d.warp, Last}});
    // The condition text is compared without padding, e.g. "320", while SetFlag arguments carry a
    // leading zero, as in "0320 1".
    ExpectConditions(g, {{d.c, CondFlagSet, std::to_string(d.flag)}});
    EXPECT_EQ(ActiveWithOnly(d.x, d.y + 1, {}), d.top + 1);
    EXPECT_EQ(ActiveWithOnly(d.x, d.y + 1, {d.flag}), d.top + 3);
  }
  struct Switch {
    int16_t map;
    int e, x, y, flag, first, c;
  };
  const Switch switches[] = {
      {882, 21, 19, 21, 320, 3, 1}, {883, 15, 27, 8, 321, 11, 1}, {883, 21, 2, 5, 322, 14, 2}};
  // Each switch sets its door's flag and then plays sound 0807. Its layer-1 twin uses the door's
  // own condition, e.g. 882 switch 21 at (19,21) sets 320, which condition 1 tests.
  for (const Switch& s : switches) {
    EnterClean(s.map);
    ExpectEvents(g, {{s.e, s.x, s.y, 0, 1115, 2, 0, s.first}, {s.e + 1, s.x, s.y, 1, 1118, 2, s.c, 0}});
    ExpectCommands(
        g, {{s.first, OpSetFlag, "0" + std::to_string(s.flag) + " 1", Add}, {s.first + 1, OpSound, "0807", Last}});
  }
  // Through the first door of 883 the eight switches are released.
  EnterClean(883);
  // Commands 2–8 clear flags 323–329 as a chain, and command 9 clears 330. These are the eight
  // flags the switches of 885 set.
  for (int k = 0; k < 7; ++k) ExpectCommands(g, {{2 + k, OpSetFlag, "0" + std::to_string(323 + k) + " 0", Chain}});
  ExpectCommands(g, {{9, OpSetFlag, "0330 0", Add}});
  EXPECT_EQ(g.field.EventTable.EventPassage(16), 2);
  // Event 50 spans 14 cells; three are sampled here.
  ExpectEvents(g, {{50, 2, 6, 0, 1051, 2, 0, 0}, {50, 2, 12, 0, 1051, 2, 0, 0}, {50, 9, 12, 0, 1051, 2, 0, 0}});
  EXPECT_EQ(CellsOf(g, 50), 14);
  // Through the door of 885 the seven switches of 886 are released.
  EnterClean(885);
  // Flags 331–337 are cleared before the warp, so the switches of 886 start unset on arrival.
  for (int k = 0; k < 7; ++k) ExpectCommands(g, {{2 + k, OpSetFlag, "0" + std::to_string(331 + k) + " 0", Chain}});
  ExpectCommands(g, {{9, OpWarp, "0886 029 046 0 1", Last}});
}

// Switch k is event 15+2k. Its command 10+2k sets flag 323+k, and its twin 16+2k waits on
// condition 11+k. For example, k=3 is event 21 at (3,15), whose command 16 sets "0326 1".
TEST_F(SealedDragonSpaceTest, TheEightSwitchesAndTheHiddenChest) {
  EnterClean(885);
  constexpr int kCells[8][2] = {{4, 8}, {11, 7}, {17, 15}, {3, 15}, {5, 13}, {13, 11}, {3, 5}, {11, 15}};
  for (int k = 0; k < 8; ++k) {
    const int e = 15 + 2 * k, first = 10 + 2 * k;
    ExpectEvents(g, {{e, kCells[k][0], kCells[k][1], 0, 1115, 2, 0, first},
                     {e + 1, kCells[k][0], kCells[k][1], 1, 1118, 2, 11 + k, 0}});
    ExpectCommands(g, {{first, OpSetFlag, "0" + std::to_string(323 + k) + " 1", Add}});
  }
  // Three layers share cell (17,5). Event 32, under condition 21, runs command 26 for item 839 and
  // command 27 for flag 811; event 33 is under condition 20.
  ExpectEvents(g,
               {{31, 17, 5, 0, 1001, 3, 0, 0}, {32, 17, 5, 1, 1002, 1, 21, 26}, {33, 17, 5, 2, 1026, 1, 20, 0}});
  ExpectCommands(g, {{26, OpItem, "0839 1 0", Add}, {27, OpSetFlag, "0811 1", Add}});
  struct Case {
    std::vector<int> flags;
    int door, chest;
  };
  // The door cell gives 14 only with all eight flags 323–330. The chest gives 32 with exactly
  // 323–326, and 33 once 811 is added. Adding 327 returns it to 31 even with 811.
  const Case cases[] = {{{}, 12, 31},
                        {{323, 324, 325}, 12, 31},
                        {{323, 324, 325, 326}, 12, 32},
                        {{323, 324, 325, 326, 811}, 12, 33},
                        {{323, 324, 325, 326, 327}, 12, 31},
                        {{323, 324, 325, 326, 327, 811}, 12, 31},
                        {{323, 324, 325, 326, 327, 328, 329, 330}, 14, 31}};
  for (const Case& c : cases) {
    // Streaming the flag count shows which case failed.
    EXPECT_EQ(ActiveWithOnly(15, 6, c.flags), c.door) << c.flags.size();
    EXPECT_EQ(ActiveWithOnly(17, 5, c.flags), c.chest) << c.flags.size();
  }
}

TEST_F(SealedDragonSpaceTest, TheSevenSwitchesToggleTheirNeighbours) {
  EnterClean(886);
  struct Row {
    int i;
    std::string text;
    Link link;
  };
  // Each switch writes 1 to its own flag and 2 to its neighbours' flags. For example, commands
  // 9–13 write 1 to 333 and 2 to 331, 332, 334 and 336; command 14 plays 0807.
  ExpectCommands(g, {{2, OpWarp, "0887 019 036 0 1", Last},
                     {3, OpSetFlag, "0331 1", Add},
                     {4, OpSetFlag, "0333 2", Add},
                     {5, OpSound, "0807", Last},
                     {6, OpSetFlag, "0332 1", Chain},
                     {7, OpSetFlag, "0333 2", Add},
                     {9, OpSetFlag, "0333 1", Chain},
                     {10, OpSetFlag, "0331 2", Chain},
                     {11, OpSetFlag, "0332 2", Chain},
                     {12, OpSetFlag, "0334 2", Chain},
                     {13, OpSetFlag, "0336 2", Add},
                     {14, OpSound, "0807", Last},
                     {15, OpSetFlag, "0334 1", Chain},
                     {18, OpSetFlag, "0335 1", Chain},
                     {19, OpSetFlag, "0336 2", Add},
                     {21, OpSetFlag, "0336 1", Chain},
                     {22, OpSetFlag, "0333 2", Chain},
                     {23, OpSetFlag, "0335 2", Chain},
                     {24, OpSetFlag, "0337 2", Add},
                     {26, OpSetFlag, "0337 1", Chain},
                     {27, OpSetFlag, "0336 2", Add},
                     {28, OpSound, "0807", Last},
                     {29, OpSound, "0134", Last},
                     {30, OpItem, "0022 1 0", Add},
                     {33, OpItem, "0022 1 0", Add},
                     {34, OpSetFlag, "0812 1", Add},
                     {35, OpSound, "0806", Add},
                     {36, OpMessage, Text(36), Last},
                     {37, OpItem, "0032 1 0", Add}});
  // The chest at (12,21) has twin event 32 under condition 21, which tests flag 812, set by
  // command 34.
  ExpectEvents(g, {{19, 29, 30, 0, 1115, 2, 0, 9},
                   {20, 29, 30, 1, 1118, 2, 13, 0},
                   {27, 35, 21, 0, 1115, 2, 0, 26},
                   {9, 29, 14, 0, 1010, 2, 0, 29},
                   {31, 12, 21, 0, 1002, 1, 0, 30},
                   {32, 12, 21, 1, 1026, 1, 21, 0},
                   {34, 46, 21, 1, 1026, 1, 22, 0}});
  ExpectConditions(
      g, {{11, CondFlagSet, "331"}, {17, CondFlagSet, "337"}, {21, CondFlagSet, "812"}, {22, CondFlagSet, "813"}});
  // A switch toggled back is live again; the door needs all seven.
  EXPECT_EQ(ActiveWithOnly(29, 36, {331}), 16);
  // Only 333 set leaves cell (29,36) with event 15, not its layer-1 twin 16.
  EXPECT_EQ(ActiveWithOnly(29, 36, {333}), 15);
  // Door cell (29,10) stays at event 12 with six of the seven flags and turns to 14 only when 337
  // is added.
  EXPECT_EQ(ActiveWithOnly(29, 10, {331, 332, 333, 334, 335, 336}), 12);
  EXPECT_EQ(ActiveWithOnly(29, 10, {331, 332, 333, 334, 335, 336, 337}), 14);
}

TEST_F(SealedDragonSpaceTest, TheFiveSwitchesShowOneAfterTheOther) {
  EnterClean(887);
  // Cell (24,24) stacks a plain event, a switch under condition 1 (flag 339) and its twin under
  // condition 2. Event 18's command 5 sets 340.
  ExpectEvents(g, {{15, 3, 26, 0, 1115, 2, 0, 3},
                   {16, 3, 26, 1, 1118, 2, 1, 0},
                   {17, 24, 24, 0, 1001, 2, 0, 0},
                   {18, 24, 24, 1, 1115, 2, 1, 5},
                   {19, 24, 24, 2, 1118, 2, 2, 0},
                   {27, 18, 16, 1, 1115, 2, 4, 11},
                   {28, 18, 16, 2, 1118, 2, 5, 0},
                   {13, 17, 5, 1, 1001, 2, 5, 0},
                   {14, 17, 6, 1, 1001, 2, 5, 2}});
  EXPECT_EQ(g.field.EventTable.EventPassage(26), 2);
  ExpectCommands(g, {{2, OpWarp, "0888 010 015 0 1", Last},
                     {5, OpSetFlag, "0340 1", Add},
                     {11, OpSetFlag, "0343 1", Add},
                     {12, OpSound, "0807", Last}});
  ExpectConditions(g, {{1, CondFlagSet, "339"}, {5, CondFlagSet, "343"}});
  struct Chest {
    int e, x, y, item, flag, first, c;
  };
  const Chest chests[] = {{31, 3, 28, 57, 814, 13, 21},
                          {33, 5, 14, 6, 815, 17, 22},
                          {35, 5, 26, 16, 816, 21, 23},
                          {37, 54, 15, 72, 817, 25, 24}};
  // Only each chest's flag command, first+1, is checked here.
  for (const Chest& c : chests) {
    ExpectEvents(g, {{c.e, c.x, c.y, 0, 1002, 1, 0, c.first}, {c.e + 1, c.x, c.y, 1, 1026, 1, c.c, 0}});
    ExpectCommands(g, {{c.first + 1, OpSetFlag, "0" + std::to_string(c.flag) + " 1", Add}});
  }
  // Each switch appears only after the one before it is pressed: no flags gives 17, 339 gives 18,
  // and 339 with 340 gives 19.
  EXPECT_EQ(ActiveWithOnly(24, 24, {}), 17);
  EXPECT_EQ(ActiveWithOnly(24, 24, {339}), 18);
  EXPECT_EQ(ActiveWithOnly(24, 24, {339, 340}), 19);

  EnterClean(884);
  // Three chests on 884 run commands starting at 2, 6 and 10. Command 10 gives 20000 gold and
  // command 11 sets 810, which condition 3 tests.
  ExpectEvents(g, {{21, 15, 8, 0, 1002, 1, 0, 2}, {23, 14, 9, 0, 1002, 1, 0, 6}, {25, 13, 11, 0, 1002, 1, 0, 10}});
  ExpectCommands(g, {{2, OpItem, "0242 1 0", Add},
                     {6, OpItem, "0084 1 0", Add},
                     {10, OpGold, "0 00020000", Add},
                     {11, OpSetFlag, "0810 1", Add},
                     {13, OpMessage, Text(13), Last}});
  ExpectConditions(g, {{1, CondFlagSet, "808"}, {2, CondFlagSet, "809"}, {3, CondFlagSet, "810"}});
}

TEST_F(SealedDragonSpaceTest, TheDragonsSceneAndItsCovers) {
  EnterClean(888);
  // Event 41 at (10,9) starts the scene at command 2. Events 51–53 stack on (10,7) under
  // conditions 1 and 2, and 42 replaces 41 under condition 2.
  ExpectEvents(g, {{51, 10, 7, 0, 1140, 1901, 0, 0},
                   {52, 10, 7, 1, 1012, 1, 1, 0},
                   {53, 10, 7, 2, 1001, 2, 2, 0},
                   {42, 10, 9, 1, 1001, 2, 2, 0},
                   {41, 10, 9, 0, 1001, 21, 0, 2}});
  ExpectConditions(g, {{1, CondFlagSet, "344"}, {2, CondFlagSet, "345"}});
  // Flag 344 is set and cleared several times during the scene. Flag 345 is set near the end,
  // before the job grant and the final unlock.
  ExpectCommands(g, {{2, OpLockInput, "1", Add},
                     {10, OpBattle, "00207", Add},
                     {14, OpWait, "00003", Add},
                     {15, OpSetFlag, "0344 1", Add},
                     {17, OpSetFlag, "0344 0", Add},
                     {25, OpSetFlag, "0344 0", Add},
                     {26, OpLeaderOverride, "03", Add},
                     {32, OpSetFlag, "0344 0", Add},
                     {42, OpSetFlag, "0344 1", Add},
                     {43, OpLeaderOverride, "04", Add},
                     {46, OpLeaderOverride, "00", Add},
                     {47, OpSetFlag, "0345 1", Add},
                     {48, OpSound, "0807", Add},
                     {50, OpGrantJob, "99 016", Add},
                     {51, OpWait, "00030", Add},
                     {52, OpLockInput, "0", Last}});
  // The speaker tags at commands 27 and 44 follow the leader overrides 03 at command 26 and 04 at
  // command 43.
  ExpectSpeakers(g, {{27, "*3「"}, {44, "*4「"}});
  EXPECT_EQ(ActiveWithOnly(10, 9, {}), 41);
  EXPECT_EQ(ActiveWithOnly(10, 9, {345}), 42);
  // Flag 344 alone brings out layer-1 event 52 at (10,7), and adding 345 moves it to 53.
  EXPECT_EQ(ActiveWithOnly(10, 7, {344}), 52);
  EXPECT_EQ(ActiveWithOnly(10, 7, {344, 345}), 53);
}

}  // namespace
}  // namespace qrzt
