// The tower basement: the floors' exits and levers in both states, the
// chests shared by both states, the dragon on each side of the seven other
// dragons' flags, and the deepest floor's trial, ambush and fang chest on
// each side of the other fangs' flags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/event_grid.h"
#include "map_rows.h"
#include "scripts/proper_names.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Entering 876 with flag 362 and only the first six of these flags keeps event 11 at its plain
// script. The scene that follows needs all seven, including 200.
constexpr std::initializer_list<int> kSevenOtherDragons = {2058, 2056, 358, 370, 302, 198, 200};

// The fixture adds nothing to MapTest, whose g, EnterMap and Text the tests use.
class TowerBasementTest : public MapTest {};

TEST_F(TowerBasementTest, TheExitsAndTheLeversOfBothStates) {
  struct Exit {
    int16_t map;
    int e, x, y, first;
    std::string warp;
  };
  // The pairs 871/872 and 873/874 carry identical exits. first is the row the event starts at, and
  // that row must hold the warp.
  const Exit exits[] = {
      {871, 2, 35, 6, 3, "0875 030 039 0 1"},  {872, 2, 35, 6, 3, "0875 030 039 0 1"},
      {873, 1, 28, 41, 1, "0875 030 043 0 1"}, {874, 1, 28, 41, 1, "0875 030 043 0 1"},
      {875, 1, 30, 40, 1, "0871 035 007 0 1"}, {876, 2, 30, 42, 2, "0873 028 040 0 1"},
      {877, 1, 12, 23, 1, "0873 039 035 0 1"},
  };
  for (const Exit& x : exits) {
    SCOPED_TRACE(std::to_string(x.map));
    EnterMap(x.map);
    ExpectEvents(g, {{x.e, x.x, x.y, 0, 1001, 2, 0, x.first}});
    ExpectCommands(g, {{x.first, OpWarp, x.warp, Last}});
  }
  // Maps 872 and 874 each carry one more exit, at a position 871 and 873 do not share.
  EnterMap(872);
  ExpectEvents(g, {{1, 6, 29, 0, 1001, 2, 0, 1}});
  // The way up to 870 sets music 050 first, then warps.
  ExpectCommands(g, {{1, OpMusic, "050", Chain}, {2, OpWarp, "0870 012 022 5 1", Last}});
  EnterMap(874);
  ExpectEvents(g, {{2, 39, 34, 0, 1001, 2, 0, 2}});
  // The stairs down to 877 show the depths caption before the warp.
  ExpectCommands(g, {{2, OpCaption, names::kTowerDepths, Add}, {3, OpWarp, "0877 012 022 0 1", Last}});

  struct Lever {
    int16_t map;
    int x, y, look, first;
    std::string warp;
  };
  // Looks alternate between 1111 on 871, 873 and 875 and 1161 on 872, 874 and 876. Worked example:
  // the lever on 871 warps "+001" to 872, and the one on 872 warps "-001" back to 871.
  const Lever levers[] = {{871, 24, 29, 1111, 4, "+001 000 000 0 0"}, {872, 24, 29, 1161, 4, "-001 000 000 0 0"},
                          {873, 21, 17, 1111, 4, "+001 000 000 0 0"}, {874, 36, 15, 1161, 4, "-001 000 000 0 0"},
                          {875, 41, 16, 1111, 3, "+001 000 000 0 0"}, {876, 23, 17, 1161, 3, "-001 000 000 0 0"}};
  for (const Lever& l : levers) {
    SCOPED_TRACE(std::to_string(l.map));
    EnterMap(l.map);
    ExpectEvents(g, {{31, l.x, l.y, 0, l.look, 1, 0, l.first}});
    // Every lever run is the same three rows from first: set flag 306, play sound 0806, then take
    // the relative warp.
    ExpectCommands(g, {{l.first, OpSetFlag, "0306 1", Add},
                       {l.first + 1, OpSound, "0806", Add},
                       {l.first + 2, OpWarp, l.warp, Last}});
  }
  // The floor above is the tower's own; its stairs lead down here.
  EnterMap(870, {218});
  // The stairs' event id is read from the grid cell at 11,22, layer 0, rather than fixed. Its
  // script row is then looked up from the event table.
  const int stairs = g.field.EventGrid(11, 22, 0);
  ASSERT_NE(stairs, 0);
  const int i = g.field.EventTable.EventScript(stairs);
  // Row i + 1 between the music and the warp is not checked.
  ExpectCommands(g, {{i, OpMusic, "002", Chain}, {i + 2, OpWarp, "0871 006 028 7 1", Last}});
  // Maps 878 and 879 place no cell of event 1.
  for (const int16_t id : {878, 879}) {
    EnterMap(id);
    EXPECT_EQ(CellsOf(g, 1), 0);
  }
}

TEST_F(TowerBasementTest, TheChestsAreSharedByBothStates) {
  struct Chest {
    int16_t map;
    int e, x, y, item, flag, first, c;
  };
  // Each chest is an event e on layer 0 plus e + 1 on layer 1, which waits on condition c testing
  // the chest's own flag. The flags run 994 to 999, then 801 to 804.
  const Chest chests[] = {{871, 33, 20, 28, 7, 994, 7, 1},    {872, 35, 13, 9, 8, 995, 11, 2},
                          {871, 37, 8, 8, 161, 996, 15, 3},   {873, 33, 24, 9, 313, 997, 7, 1},
                          {874, 35, 5, 13, 829, 998, 11, 2},  {875, 33, 41, 37, 2, 999, 6, 1},
                          {876, 37, 49, 29, 851, 801, 14, 3}, {875, 39, 17, 43, 240, 802, 18, 4},
                          {876, 41, 20, 39, 5, 803, 22, 5},   {875, 43, 19, 44, 23, 804, 26, 6}};
  for (const Chest& c : chests) {
    SCOPED_TRACE(std::to_string(c.map) + " chest " + std::to_string(c.e));
    EnterMap(c.map);
    ExpectEvents(g, {{c.e, c.x, c.y, 0, 1002, 1, 0, c.first}, {c.e + 1, c.x, c.y, 1, 1026, 1, c.c, 0}});
    const std::string item = std::to_string(c.item);
    // The item id is left-padded to four digits: item 7 gives 4 - 1 = 3 zeros and "0007 1 0",
    // while item 829 gives "0829 1 0".
    ExpectCommands(g, {{c.first, OpItem, std::string(4 - item.size(), '0') + item + " 1 0", Add},
                       {c.first + 1, OpSetFlag, "0" + std::to_string(c.flag) + " 1", Add}});
    ExpectConditions(g, {{c.c, CondFlagSet, std::to_string(c.flag)}});
  }
  // Entered with flag 800 set, which condition 2 tests, so the gold chest's layer 1 event 36 is
  // the one standing at 16,18.
  EnterMap(876, {800});
  ExpectEvents(g, {{35, 16, 18, 0, 1002, 1, 0, 10}, {36, 16, 18, 1, 1026, 1, 2, 0}});
  // Gold uses its own opcode and argument form, and row 12 between the flag and the message is not
  // checked.
  ExpectCommands(
      g, {{10, OpGold, "0 00030000", Add}, {11, OpSetFlag, "0800 1", Add}, {13, OpMessage, Text(13), Last}});
  EXPECT_EQ(GetActiveEventAt(g, 16, 18), 36);
}

TEST_F(TowerBasementTest, TheDragonAndTheSavePointMoveWithTheShard) {
  // The dragon is event 45 on layer 0, starting at row 30. Event 46 on layer 1 waits on condition
  // 7, which tests flag 362. Command 34 sets that flag after the battle in row 32, so the dragon
  // is replaced by event 46 afterwards.
  EnterMap(875);
  ExpectEvents(
      g, {{45, 18, 40, 0, 77, 1101, 0, 30}, {46, 18, 40, 1, 1001, 1, 7, 0}, {11, 41, 45, 0, 1010, 2, 0, 36}});
  ExpectConditions(g, {{7, CondFlagSet, "362"}});
  ExpectCommands(g, {{30, OpLockInput, "1", Add},
                     {32, OpBattle, "00217", Add},
                     {33, OpSpecial, "04", Add},
                     {34, OpSetFlag, "0362 1", Add},
                     {35, OpLockInput, "0", Last},
                     {36, OpSound, "0134", Last}});
  // Flag 362 is this dragon's own: it is no part of the test.
  EnterMap(876, {362, 2058, 2056, 358, 370, 302, 198});
  // With flag 200 missing, event 11 still starts at row 36.
  EXPECT_EQ(g.field.EventTable.EventScript(11), 36);
  // With all seven flags the dragon's run grows: row 35 becomes a message instead of the unlock,
  // the scene runs on to the unlock in row 58, and event 11's sound moves from row 36 to row 59.
  EnterMap(876, kSevenOtherDragons);
  ExpectCommands(g, {{34, OpSetFlag, "0362 1", Add},
                     {35, OpMessage, Text(35), Add},
                     {38, OpLeaderOverride, "00", Add},
                     {39, OpHoldMusic, "0", Chain},
                     {37, OpMessage, Text(37), Add},
                     {52, OpFace, "00 2", Add},
                     {53, OpSound, "0809", Chain},
                     {54, OpWait, "00100", Chain},
                     {55, OpMessage, Text(55), Add},
                     {56, OpGrantJob, "99 036", Add},
                     {57, OpHoldMusic, "1", Add},
                     {58, OpLockInput, "0", Last},
                     {59, OpSound, "0134", Last}});
  EXPECT_EQ(g.field.EventTable.EventScript(11), 59);
}

TEST_F(TowerBasementTest, TheDeepestFloorsEventsAndTheirLayers) {
  EnterMap(877);
  // Tile 12,15 holds three layers. Event 11 on layer 0 runs from row 34, event 12 on layer 1 waits
  // on condition 2 (flag 360), and event 13 on layer 2 waits on condition 3 (flag 361). Event 23
  // at 12,8 runs from row 2, and the chests at 9,9 and 15,9 run from rows 81 and 106.
  ExpectEvents(g, {{2, 11, 22, 0, 1000, 0, 0, 0},
                   {2, 13, 22, 0, 1000, 0, 0, 0},
                   {21, 12, 14, 0, 1001, 2, 0, 0},
                   {22, 12, 14, 1, 1142, 1, 1, 0},
                   {31, 11, 9, 0, 1000, 1, 0, 0},
                   {32, 13, 9, 1, 1001, 2, 3, 0},
                   {24, 12, 8, 1, 1001, 3, 3, 0},
                   {23, 12, 8, 0, 80, 1901, 0, 2},
                   {12, 12, 15, 1, 1001, 3, 2, 33},
                   {13, 12, 15, 2, 1001, 3, 3, 0},
                   {11, 12, 15, 0, 1001, 1, 0, 34},
                   {44, 19, 44, 1, 1026, 1, 6, 0},
                   {50, 9, 9, 0, 1113, 1, 0, 81},
                   {51, 9, 9, 1, 1026, 1, 12, 0},
                   {52, 15, 9, 0, 1002, 1, 0, 106},
                   {53, 15, 9, 1, 1026, 1, 21, 0}});
  // Condition 2 tests flag 360 and condition 3 tests flag 361. The ambush sets 360 in row 71 and
  // the trial sets 361 in row 10, which is how each one switches tile 12,15 to the next layer.
  ExpectConditions(g, {{1, CondFlagSet, "359"},
                       {2, CondFlagSet, "360"},
                       {3, CondFlagSet, "361"},
                       {6, CondFlagSet, "319"},
                       {12, CondFlagSet, "497"},
                       {21, CondFlagSet, "498"}});
  // The ambush, then the turn of the spirit, then nothing once the trial
  // is done.
  EXPECT_EQ(GetActiveEventAt(g, 12, 15), 11);
  // Flag 360 alone brings up event 12, and flag 361 alone brings up event 13 on the layer above.
  EXPECT_EQ(ActiveWith(g, 12, 15, {360}), 12);
  EXPECT_EQ(ActiveWith(g, 12, 15, {361}), 13);
  // Every flag is zeroed, so the chest tile at 19,44 is read with none set.
  g.EventFlags.fill(0);
  // The tile holds only event 44 on layer 1, waiting on condition 6 (flag 319). Without that flag
  // nothing stands there.
  EXPECT_EQ(GetActiveEventAt(g, 19, 44), 0);
  EXPECT_EQ(ActiveWith(g, 19, 44, {319}), 44);
}

TEST_F(TowerBasementTest, TheTrialTheAmbushAndTheFangChest) {
  EnterMap(877);
  // In the ambush run from row 34, flag 359 is cleared and then set again with short waits in
  // between. After the battle in row 66 it is cleared once more and flag 360 is set. The chest
  // runs from rows 81 and 106 set flags 497 and 498, which conditions 12 and 21 test.
  ExpectCommands(
      g, {{2, OpLockInput, "1", Add},        {6, OpBattle, "00215", Add},       {7, OpSpecial, "04", Add},
          {10, OpSetFlag, "0361 1", Add},    {11, OpLeaderOverride, "00", Add}, {12, OpHoldMusic, "0", Chain},
          {26, OpSound, "0809", Chain},      {27, OpWait, "00100", Chain},      {28, OpMessage, Text(28), Add},
          {29, OpItem, "0968 1 0", Add},     {30, OpHoldMusic, "1", Chain},     {31, OpWait, "00010", Add},
          {32, OpLockInput, "0", Last},      {33, OpFace, "01 1", Last},        {34, OpLockInput, "1", Add},
          {37, OpSetFlag, "0359 0", Add},    {38, OpWait, "00003", Add},        {59, OpSetFlag, "0359 1", Add},
          {60, OpWait, "00003", Add},        {66, OpBattle, "00214", Add},      {67, OpSpecial, "14", Add},
          {68, OpKeyItem, "11 0", Add},      {70, OpSetFlag, "0359 0", Add},    {71, OpSetFlag, "0360 1", Add},
          {72, OpWait, "00020", Add},        {73, OpFace, "00 1", Add},         {74, OpLeaderOverride, "01", Add},
          {76, OpLeaderOverride, "02", Add}, {78, OpLeaderOverride, "00", Add}, {79, OpFace, "01 1", Add},
          {80, OpLockInput, "0", Last},      {81, OpLockInput, "1", Add},       {82, OpKeyItem, "15 0", Add},
          {83, OpSetFlag, "0497 1", Add},    {84, OpSound, "0806", Add},        {85, OpWait, "00005", Add},
          {86, OpLeaderOverride, "00", Add}, {87, OpHoldMusic, "0", Chain},     {103, OpMessage, Text(103), Add},
          {104, OpHoldMusic, "1", Add},      {105, OpLockInput, "0", Last},     {106, OpItem, "1272 1 0", Add},
          {107, OpSetFlag, "0498 1", Add}});
  EXPECT_EQ(Text(28).rfind("◆", 0), 0u);  // the first line is empty
  // Speaker rows 75 and 77 lie between the leader overrides in rows 74, 76 and 78.
  ExpectSpeakers(g, {{75, "*1「"}, {77, "*2◆「"}});

  // With both flags 990 and 499 set, the scene in rows 104 to 109 gains a leader override and two
  // messages. The fang chest's item then moves to row 110, and event 52 starts there.
  EnterMap(877, {990, 499});
  ExpectCommands(g, {{104, OpHoldMusic, "1", Add},
                     {105, OpLeaderOverride, "01", Add},
                     {106, OpMessage, Text(106), Add},
                     {107, OpMessage, Text(107), Add},
                     {108, OpLeaderOverride, "00", Add},
                     {109, OpLockInput, "0", Last},
                     {110, OpItem, "1272 1 0", Add}});
  ExpectSpeakers(g, {{106, "*1「"}});
  ExpectEvents(g, {{52, 15, 9, 0, 1002, 1, 0, 110}});
  // With only one of the two flags, event 52 still starts at row 106, so both flags are needed for
  // the longer scene.
  for (const int only : {990, 499}) {
    EnterMap(877, {only});
    EXPECT_EQ(g.field.EventTable.EventScript(52), 106) << only;
  }
}

}  // namespace
}  // namespace qrzt
