// The riding birds' ruins: the outer area's way out in both worlds, the
// halls' doors, the nine chests, the chiming tile, and the king's chamber
// with its doors, its meeting, its send-off and the second world's arrival.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "field/event_grid.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// There is no SetUp: each test enters the maps it needs, sometimes several in turn. Text copies
// the loaded text at index i.
class BirdRuinsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

TEST_F(BirdRuinsTest, TheOuterAreasWayOutFollowsTheWorld) {
  // In the first world, the outer area's event 1 covers four cells and warps to map 119. The other
  // two events lead into maps 651 and 662.
  Enter(g, 650);
  ExpectEvents(g, {{1, 15, 26, 0, 1001, 2, 0, 1},
                   {1, 18, 26, 0, 1001, 2, 0, 1},
                   {2, 13, 15, 0, 1001, 2, 0, 2},
                   {3, 22, 12, 0, 1001, 2, 0, 3}});
  EXPECT_EQ(CellsOf(g, 1), 4);
  ExpectCommands(g, {{1, OpWarp, "0119 047 045 1 1", Last},
                     {2, OpWarp, "0651 015 026 0 1", Last},
                     {3, OpWarp, "0662 009 012 0 1", Last}});
  // With kSecondWorld set, the same script 1 warps to map 142 instead.
  Enter(g, 650, {flags::kSecondWorld});
  ExpectCommands(g, {{1, OpWarp, "0142 026 044 1 1", Last}});
}

TEST_F(BirdRuinsTest, TheDoorsOfTheHalls) {
  // Each door gives its map, event id, tile and expected warp parameter. Every door's script index
  // equals its event id.
  struct Door {
    int16_t map;
    int e, x, y;
    const char* warp;
  };
  const Door doors[] = {
      {651, 1, 15, 27, "0650 013 016 0 1"}, {651, 2, 5, 4, "0652 009 012 0 1"},
      {651, 3, 24, 4, "0655 013 036 0 1"},  {652, 1, 9, 13, "0651 005 005 0 1"},
      {653, 1, 9, 13, "0655 005 025 0 1"},  {654, 1, 9, 13, "0655 016 020 0 1"},
      {655, 1, 13, 37, "0651 024 005 0 1"}, {655, 2, 5, 24, "0653 009 012 0 1"},
      {655, 3, 16, 19, "0654 009 012 0 1"}, {655, 4, 4, 9, "0656 009 012 0 1"},
      {655, 5, 37, 18, "0657 009 012 0 1"}, {655, 6, 23, 22, "0658 011 023 0 1"},
      {655, 7, 30, 16, "0658 026 010 0 1"}, {656, 1, 9, 13, "0655 004 010 0 1"},
      {657, 1, 9, 13, "0655 037 019 0 1"},  {657, 2, 9, 4, "0659 013 017 0 1"},
      {658, 1, 11, 24, "0655 023 023 0 1"}, {658, 2, 26, 9, "0655 030 015 0 1"},
      {659, 1, 13, 18, "0657 009 005 0 1"}, {659, 2, 8, 2, "0660 015 027 0 1"},
      {660, 1, 15, 28, "0659 008 003 0 1"}, {660, 2, 16, 2, "0661 015 027 0 1"},
      {662, 1, 9, 13, "0650 022 013 0 1"},
  };
  for (const Door& d : doors) {
    SCOPED_TRACE(std::to_string(d.map) + " event " + std::to_string(d.e));
    Enter(g, d.map);
    ExpectEvents(g, {{d.e, d.x, d.y, 0, 1001, 2, 0, d.e}});
    ExpectCommands(g, {{d.e, OpWarp, d.warp, Last}});
  }
  // Some doors are wider than one tile: event 2 on 659, and events 1 and 2 on 660, each cover
  // three cells.
  Enter(g, 659);
  EXPECT_EQ(CellsOf(g, 2), 3);
  Enter(g, 660);
  EXPECT_EQ(CellsOf(g, 1), 3);
  EXPECT_EQ(CellsOf(g, 2), 3);
}

TEST_F(BirdRuinsTest, TheNineChests) {
  // closed and opened are the two event ids on the chest's tile. c is the opened event's condition
  // index, and first is the closed event's script index.
  struct Chest {
    int16_t map;
    int x, y, closed, opened, item, flag, c, first;
  };
  const Chest chests[] = {
      {651, 24, 14, 11, 12, 454, 875, 3, 4}, {652, 9, 6, 11, 12, 8, 879, 3, 2},
      {653, 5, 5, 11, 12, 12, 880, 3, 2},    {653, 14, 6, 13, 14, 10, 881, 4, 6},
      {655, 21, 17, 11, 12, 815, 876, 3, 8}, {656, 10, 8, 11, 12, 34, 882, 3, 2},
      {658, 4, 26, 11, 12, 31, 877, 3, 3},   {660, 27, 16, 11, 13, 826, 878, 3, 3},
      {662, 9, 6, 11, 12, 7, 883, 3, 2},
  };
  for (const Chest& c : chests) {
    SCOPED_TRACE(std::to_string(c.map) + " chest at " + std::to_string(c.x) + ", " + std::to_string(c.y));
    Enter(g, c.map);
    ExpectEvents(g, {{c.closed, c.x, c.y, 0, 1002, 1, 0, c.first}, {c.opened, c.x, c.y, 1, 1026, 1, c.c, 0}});
    // The strings are built from the numbers. For example, item 8 becomes "0008 1 0" and flag 879
    // becomes "0879 1", while the expected condition parameter is " 879", with a leading space.
    char item[16], flag[16], cond[8];
    std::snprintf(item, sizeof item, "%04d 1 0", c.item);
    std::snprintf(flag, sizeof flag, "%04d 1", c.flag);
    std::snprintf(cond, sizeof cond, " %d", c.flag);
    // Every chest script is four commands: the item, its flag, sound 806, and a message that must
    // match its own text.
    ExpectCommands(g, {{c.first, OpItem, item, Add},
                       {c.first + 1, OpSetFlag, flag, Add},
                       {c.first + 2, OpSound, "0806", Add},
                       {c.first + 3, OpMessage, Text(c.first + 3), Last}});
    ExpectConditions(g, {{c.c, CondFlagSet, cond}});
  }
  // One chest of the two opened leaves the other closed.
  Enter(g, 653);
  // On 653, flag 880 moves (5,5) to its opened event 12. The other chest at (14,6) stays at 13,
  // because its opened event 14 waits on flag 881 through condition 4.
  EXPECT_EQ(ActiveWith(g, 5, 5, {880}), 12);
  EXPECT_EQ(GetActiveEventAt(g, 14, 6), 13);
  // The antechamber's open chest is event 13; event 12 is not used there.
  Enter(g, 660);
  EXPECT_EQ(CellsOf(g, 12), 0);
}

TEST_F(BirdRuinsTest, TheChimingTileAndTheDecorationRow) {
  // On 659, event 7 at (8,11) has passage 2 and runs script 3, which is a single sound.
  Enter(g, 659);
  ExpectEvents(g, {{7, 8, 11, 0, 1010, 2, 0, 3}});
  EXPECT_EQ(g.field.EventTable.EventPassage(7), 2);
  ExpectCommands(g, {{3, OpSound, "0134", Last}});
  // On 660, event 6 spans seven cells, has passage 0, and has no script.
  Enter(g, 660);
  ExpectEvents(g, {{6, 20, 17, 0, 1051, 2, 0, 0}, {6, 26, 17, 0, 1051, 2, 0, 0}});
  EXPECT_EQ(CellsOf(g, 6), 7);
  EXPECT_EQ(g.field.EventTable.EventPassage(6), 0);
}

TEST_F(BirdRuinsTest, TheEmptyIdsOfTheRangeBuildNothing) {
  // Ids 663 to 669 build neither a script nor a cell for event 1.
  for (int16_t id = 663; id <= 669; ++id) {
    Enter(g, id);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
    EXPECT_EQ(CellsOf(g, 1), 0) << id;
  }
}

// The king's chamber.

constexpr int kKingX[] = {14, 15, 16, 14, 15, 16};
// The king fills six tiles: x 14 to 16 on rows 9 and 10. Entry k of the three arrays gives one
// tile and its look, running from 1104 to 1106 and from 1129 to 1131.
constexpr int kKingY[] = {9, 9, 9, 10, 10, 10};
constexpr int kKingLook[] = {1104, 1105, 1106, 1129, 1130, 1131};

TEST_F(BirdRuinsTest, TheChambersDoorsAndTheKingsThreeVersions) {
  Enter(g, 661);
  // The doors at x 18 and x 12 change with the story. Events 11 and 12 come first, and 12 shows
  // text 2. Events 13 to 15 answer under condition 1 (flag 120), and 14 and 15 warp to map 675.
  // Events 16 and 17 answer under condition 3 (flag 134), and 17 shows text 2 again from script 5.
  ExpectEvents(g, {{1, 14, 28, 0, 1001, 2, 0, 1},
                   {1, 16, 28, 0, 1001, 2, 0, 1},
                   {11, 18, 7, 0, 1027, 1, 0, 0},
                   {11, 12, 7, 0, 1027, 1, 0, 0},
                   {12, 18, 8, 0, 1052, 1, 0, 2},
                   {12, 12, 8, 0, 1052, 1, 0, 2},
                   {13, 18, 7, 1, 1001, 2, 1, 0},
                   {13, 12, 7, 1, 1001, 2, 1, 0},
                   {14, 18, 8, 1, 1001, 2, 1, 3},
                   {15, 12, 8, 1, 1001, 2, 1, 4},
                   {16, 18, 7, 2, 1027, 1, 3, 0},
                   {17, 12, 8, 2, 1052, 1, 3, 5}});
  ExpectCommands(g, {{1, OpWarp, "0660 015 003 0 1", Last},
                     {2, OpMessage, Text(2), Last},
                     {3, OpWarp, "0675 012 013 0 1", Last},
                     {4, OpWarp, "0675 006 013 0 1", Last},
                     {5, OpMessage, Text(2), Last}});
  // On each king tile there are three events. Event 21+k starts the meeting at script 6. Event
  // 31+k starts script 54 under condition 1. Event 41+k starts the send-off at 55 under condition
  // 3.
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE("king tile " + std::to_string(k));
    ExpectEvents(g, {{21 + k, kKingX[k], kKingY[k], 0, kKingLook[k], 1, 0, 6},
                     {31 + k, kKingX[k], kKingY[k], 1, kKingLook[k], 1, 1, 54},
                     {41 + k, kKingX[k], kKingY[k], 3, kKingLook[k], 1, 3, 55}});
  }
  ExpectConditions(g, {{1, CondFlagSet, "120"}, {3, CondFlagSet, "134"}, {4, CondFlagSet, "2021"}});
  // Beaten, the king warns; after the maze he sends the party off and the
  // doors are sealed again.
  EXPECT_EQ(ActiveWith(g, 15, 9, {120}), 32);
  EXPECT_EQ(GetActiveEventAt(g, 18, 8), 14);
  // Flag 134 gives event 42 on the king's tile and event 17 on the door.
  EXPECT_EQ(ActiveWith(g, 15, 9, {134}), 42);
  EXPECT_EQ(GetActiveEventAt(g, 18, 8), 17);
}

TEST_F(BirdRuinsTest, TheMeetingItsBattleAndTheOpeningOfTheDoors) {
  Enter(g, 661);
  // The meeting runs from 6 to 54. It fights battle 92 at index 23 and plays the shake and sounds
  // from 38 to 41. At index 42 it sets flag 120, the flag that condition 1 tests to open the doors
  // and change the king.
  ExpectCommands(g, {{6, OpLockInput, "1", Add},           {7, OpLeaderOverride, "04", Add},
                     {9, OpMessageBottom, Text(9), Add},   {10, OpMessageBottom, Text(10), Add},
                     {14, OpLeaderOverride, "01", Add},    {20, OpLeaderOverride, "02", Add},
                     {22, OpMessageBottom, Text(22), Add}, {23, OpBattle, "00092", Add},
                     {26, OpLeaderOverride, "01", Add},    {29, OpLeaderOverride, "02", Add},
                     {31, OpLeaderOverride, "01", Add},    {37, OpMessageBottom, Text(37), Add},
                     {38, OpSound, "0803", Add},           {39, OpShake, "035 035", Add},
                     {40, OpWait, "00040", Add},           {41, OpSound, "0807", Add},
                     {42, OpSetFlag, "0120 1", Add},       {46, OpLeaderOverride, "04", Add},
                     {48, OpLeaderOverride, "00", Add},    {51, OpMessageBottom, Text(51), Add},
                     {52, OpRecoverParty, "", Add},        {53, OpLockInput, "0", Add},
                     {54, OpMessageBottom, Text(54), Last}});
  // The party recovery command at 52 carries no text.
  EXPECT_EQ(Text(52), "");
  ExpectSpeakers(g,
                 {{8, "*4"}, {15, "*1"}, {21, "*2"}, {27, "*1"}, {30, "*2"}, {34, "*1"}, {35, "*1"}, {47, "*4"}});
  // Every message of the meeting is in the bottom window.
  for (int i = 8; i <= 51; ++i) {
    const int16_t code = g.events.ScriptTable.ScriptCode(i);
    EXPECT_NE(code, OpMessage) << i;
  }
}

TEST_F(BirdRuinsTest, TheSendOffInBothWorlds) {
  Enter(g, 661);
  // The choice's expected parameter is "100 " followed by its text from the fifth character on, so
  // the text's first four characters are not compared. Index 100 is also where the branch that
  // warps to map 119 begins.
  ExpectCommands(g, {{55, OpMessage, Text(55), Add},
                     {56, OpChoice, "100 " + Text(56).substr(4), Add},
                     {57, OpMessage, Text(57), Last},
                     {100, OpMessage, Text(100), Add},
                     {101, OpMessage, Text(101), Add},
                     {102, OpWarp, "0119 047 045 1 1", Last}});
  // In the first world nothing is built past script 102, and events 49 and 50 have no cells.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(103), 0);
  EXPECT_EQ(CellsOf(g, 49) + CellsOf(g, 50), 0);

  Enter(g, 661, {flags::kSecondWorld});
  // In the second world the choice moves from 56 to 58, with messages at 57 and 59. The warp at
  // 102 goes to map 142.
  ExpectCommands(g, {{55, OpMessage, Text(55), Add},
                     {57, OpMessage, Text(57), Add},
                     {58, OpChoice, "100 " + Text(58).substr(4), Add},
                     {59, OpMessage, Text(59), Last},
                     {102, OpWarp, "0142 026 044 1 1", Last}});
}

TEST_F(BirdRuinsTest, TheSecondWorldsArrivalScene) {
  Enter(g, 661, {flags::kSecondWorld});
  // Event 49 at (15,12) has no script. Event 50 on the same tile waits on condition 4 (flag 2021)
  // and starts the scene at 103. The scene's next command clears that flag.
  ExpectEvents(g, {{49, 15, 12, 0, 1001, 1, 0, 0}, {50, 15, 12, 1, 1001, 1, 4, 103}});
  // The view pans by 48 at index 109. Both ways out of the choice at 154 pan it back by -48, at
  // 155 and at 201. The 200 branch ends with the same warp to map 142 as the second-world
  // send-off.
  ExpectCommands(g, {{103, OpLockInput, "1", Add},
                     {104, OpSetFlag, "2021 0", Add},
                     {105, OpWait, "00020", Add},
                     {106, OpLeaderOverride, "01", Add},
                     {108, OpFace, "00 7", Add},
                     {109, OpPanView, "0000 0048 000 004", Add},
                     {110, OpLeaderOverride, "04", Add},
                     {112, OpFace, "00 1", Add},
                     {117, OpFace, "00 7", Add},
                     {123, OpMessage, Text(123), Add},
                     {124, OpFace, "00 1", Add},
                     {129, OpFace, "00 7", Add},
                     {135, OpLeaderOverride, "04", Add},
                     {136, OpFace, "00 1", Add},
                     {138, OpFace, "00 7", Add},
                     {140, OpFace, "00 1", Add},
                     {147, OpLeaderOverride, "01", Add},
                     {149, OpFace, "00 7", Add},
                     {150, OpLeaderOverride, "00", Add},
                     {154, OpChoice, "200 " + Text(154).substr(4), Add},
                     {155, OpPanView, "0000 -048 000 -04", Add},
                     {156, OpLockInput, "0", Add},
                     {157, OpMessageBottom, Text(157), Last},
                     {200, OpMessage, Text(200), Add},
                     {201, OpPanView, "0000 -048 000 -04", Add},
                     {202, OpMessageBottom, Text(202), Add},
                     {203, OpLockInput, "0", Add},
                     {204, OpWarp, "0142 026 044 1 1", Last}});
  // The king's offer is the same three lines and question as the send-off.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Text(151 + k).substr(k == 3 ? 4 : 0), Text(55 + k).substr(k == 3 ? 4 : 0));
  ExpectSpeakers(g, {{107, "*1"}, {111, "*4"}, {137, "*4"}, {139, "*4"}, {146, "*3"}, {148, "*1"}});
  // Once the scene has run, nothing is left to start on its tile.
  EXPECT_EQ(GetActiveEventAt(g, 15, 12), 49);
  // Setting flag 2021 again is what brings event 50 back on that tile.
  EXPECT_EQ(ActiveWith(g, 15, 12, {2021}), 50);
}

}  // namespace
}  // namespace qrzt
