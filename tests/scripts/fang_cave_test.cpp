// The witch's dwelling, the fang cave and the scholar's library: the
// witch's scenes and brooms on each side of their flags, the transfer
// device on each side of the three flags that retire it, the fang chamber's
// battle and both answers of the scholar's question, the floors' exits,
// chests and passages, the blocked entrance, and the library's scene.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "field/event_grid.h"
#include "map_rows.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Each test gets a fresh Game. EnterMap loads a map, ActiveOnly asks which event is active on a
// cell under a chosen set of flags, and ExpectFlicker checks runs of flag toggles.
class FangCaveTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  void EnterMap(int16_t id, std::initializer_list<int> flags = {}) {
    // The fault list is not cleared before Enter, unlike EndingMaps::Build. A fault left by an
    // earlier map in the same test therefore fails every later EnterMap as well.
    Enter(g, id, flags);
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
  int16_t ActiveOnly(int x, int y, std::initializer_list<int> flags) {
    // All event flags are zeroed first, so only the flags listed decide the result; flags given to
    // an earlier EnterMap play no part. The tests compare the returned value with event numbers.
    g.EventFlags.fill(0);
    return ActiveWith(g, x, y, flags);
  }
  // Passes of four commands from first: the flag away from `ends`, a wait,
  // the flag at `ends`, a wait.
  void ExpectFlicker(int first, int passes, const char* flag, int ends, const char* wait) {
    // The ends value selects which state the flag finishes in. With ends = 1 each pass sets the
    // flag to 0, waits, sets it to 1 and waits, so the run leaves it set; with ends = 0 it is the
    // reverse.
    const std::string away = std::string(flag) + (ends ? " 0" : " 1"),
                      back = std::string(flag) + (ends ? " 1" : " 0");
    for (int k = 0; k < passes; ++k) {
      // A run of six passes from 31 covers 31..54; one of six passes from 73 covers 73..96.
      const int i = first + 4 * k;
      ExpectCommands(g, {{i, OpSetFlag, away, Add},
                         {i + 1, OpWait, wait, Add},
                         {i + 2, OpSetFlag, back, Add},
                         {i + 3, OpWait, wait, Add}});
    }
  }
};

TEST_F(FangCaveTest, TheWitchsDwelling) {
  // The witch's dwelling, map 790, is entered with no flags. Later checks use ActiveOnly to show
  // which event wins on a cell under each set of flags.
  EnterMap(790);
  ExpectEvents(g, {{1, 9, 18, 0, 1001, 2, 0, 1},
                   {2, 9, 4, 0, 1001, 2, 0, 2},
                   {3, 9, 4, 1, 1001, 2, 2, 15},
                   {10, 9, 8, 0, 66, 1901, 0, 16},
                   {11, 7, 11, 0, 67, 1802, 0, 17},
                   {12, 12, 7, 0, 67, 1803, 0, 19},
                   {13, 6, 9, 0, 67, 1804, 0, 22},
                   {14, 10, 10, 0, 67, 1805, 0, 24},
                   {15, 10, 10, 1, 67, 1805, 11, 27},
                   {16, 10, 10, 2, 67, 1805, 12, 37},
                   {20, 9, 11, 0, 1001, 2, 0, 39},
                   {21, 9, 11, 1, 1001, 2, 1, 0}});
  ExpectConditions(
      g,
      {{1, CondFlagSet, "229"}, {2, CondFlagSet, "2004"}, {11, CondFlagSet, "0178"}, {12, CondFlagSet, "0179"}});
  // The flags the conditions test are set by the script itself: 2004 at 12, 0178 at 25, 0179 at
  // 35, and 0229 at 122.
  ExpectCommands(g, {{1, OpWarp, "0147 071 050 1 1", Last},
                     {2, OpLockInput, "1", Chain},
                     {4, OpHideLeader, "1", Add},
                     {5, OpPanView, "0000 -064 000 -01", Add},
                     {9, OpMessage, Text(9), Add},
                     {12, OpSetFlag, "2004 1", Add},
                     {13, OpLockInput, "0", Chain},
                     {14, OpWarp, "0791 011 015 2 1", Last},
                     {15, OpWarp, "0791 011 015 0 1", Last},
                     {16, OpMessage, Text(16), Last},
                     {18, OpMessage, Text(18), Last},
                     {20, OpPlaceKnown, "055", Add},
                     {21, OpMessage, Text(21), Last},
                     {23, OpMessage, Text(23), Last},
                     {25, OpSetFlag, "0178 1", Add},
                     {26, OpMessage, Text(26), Last},
                     {32, OpMessage, Text(32), Add},
                     {33, OpSound, "0806", Chain},
                     {34, OpLearnRecipe, "71", Add},
                     {35, OpSetFlag, "0179 1", Add},
                     {36, OpMessage, Text(36), Last},
                     {38, OpMessage, Text(38), Last},
                     {39, OpLockInput, "1", Chain},
                     {41, OpPanView, "0000 0064 000 001", Add},
                     {45, OpLeaderOverride, "02", Add},
                     {60, OpLeaderOverride, "04", Add},
                     {65, OpSound, "0134", Add},
                     {68, OpFlash, "009", Add},
                     {81, OpKeyItem, "03 0", Add},
                     {84, OpFace, "01 7", Add},
                     {95, OpMessage, Text(95), Add},
                     {103, OpLeaderOverride, "00", Add},
                     {109, OpLeaderOverride, "00", Add},
                     {111, OpPanView, "0000 0064 000 008", Add},
                     {116, OpPanView, "0000 -064 000 -08", Add},
                     {120, OpPanView, "0000 -064 000 -01", Add},
                     {122, OpSetFlag, "0229 1", Add},
                     {123, OpLockInput, "0", Last}});
  ExpectSpeakers(g, {{46, "*2「"}, {53, "*1「"}, {62, "*4「"}, {77, "*3「"}, {83, "*1「"}, {108, "*4「"}});
  // The witch's gift names the eye.
  EXPECT_NE(Text(79).find(names::kMoonEye), std::string::npos);
  // Each scene runs once; the broom moves on by its flags.
  EXPECT_EQ(ActiveOnly(9, 11, {229}), 21);
  // With 2004 set, event 3 is the one active at (9,4) instead of event 2.
  EXPECT_EQ(ActiveOnly(9, 4, {2004}), 3);
  // At (10,10) the result moves through events 14, 15 and 16 as flag 178 and then flag 179 are
  // added. Those are the flags set by commands 25 and 35.
  EXPECT_EQ(ActiveOnly(10, 10, {}), 14);
  EXPECT_EQ(ActiveOnly(10, 10, {178}), 15);
  EXPECT_EQ(ActiveOnly(10, 10, {178, 179}), 16);
}

TEST_F(FangCaveTest, TheTransferDeviceOnEachSideOfItsThreeFlags) {
  // Each case lists the flags passed to EnterMap and whether the transfer device should be
  // present.
  struct Case {
    std::initializer_list<int> flags;
    bool device;
  };
  // The cases cover no flags, each pair of 497, 499 and 990, and all three. Only the case with all
  // three removes the device.
  const Case cases[] = {
      {{}, true}, {{497, 499}, true}, {{499, 990}, true}, {{497, 990}, true}, {{497, 499, 990}, false}};
  for (const Case& c : cases) {
    EnterMap(791, c.flags);
    ExpectEvents(g, {{1, 11, 16, 0, 1001, 2, 0, 1}});
    ExpectCommands(g, {{1, OpWarp, "0790 009 005 1 1", Last}});
    if (c.device) {
      ExpectEvents(g, {{12, 10, 10, 0, 1013, 2, 0, 0},
                       {14, 12, 10, 0, 1015, 2, 0, 0},
                       {15, 10, 11, 0, 1038, 2, 0, 0},
                       {16, 11, 11, 0, 1039, 2, 0, 2},
                       {18, 10, 12, 0, 1063, 2, 0, 0},
                       {20, 12, 12, 0, 1065, 2, 0, 0}});
      EXPECT_EQ(g.field.EventTable.EventPassage(20), 2);
      ExpectCommands(g, {{2, OpMusic, "036", Chain}, {3, OpWarp, "0535 009 011 2 1", Last}});
    } else {
      // Without the device, cell (11,11) on layer 0 holds no event, and script command 2 is empty.
      EXPECT_EQ(g.field.EventGrid(11, 11, 0), 0);
      EXPECT_EQ(g.events.ScriptTable.ScriptCode(2), 0);
    }
  }
}

TEST_F(FangCaveTest, TheFangChamberAndBothAnswers) {
  // The fang chamber, map 792, has a battle at 63 and a choice at 106 with two answer paths. Both
  // paths clear flag 2008, at 110 and at 206, after 99 has set it.
  EnterMap(792);
  ExpectEvents(g, {{1, 9, 16, 0, 1001, 2, 0, 1},
                   {31, 9, 9, 0, 1113, 1, 0, 2},
                   {32, 9, 9, 1, 1026, 1, 1, 0},
                   {33, 9, 7, 0, 1001, 3, 0, 0},
                   {34, 9, 7, 1, 1092, 1, 2, 0},
                   {35, 9, 15, 0, 1001, 1002, 0, 0},
                   {36, 9, 15, 1, 55, 1002, 3, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "936"}, {2, CondFlagSet, "289"}, {3, CondFlagSet, "2008"}});
  ExpectCommands(g, {{1, OpWarp, "0793 007 007 1 1", Last},
                     {5, OpSetFlag, "0936 1", Add},
                     {9, OpHoldMusic, "0", Chain},
                     {10, OpFace, "00 2", Add},
                     {22, OpFace, "00 2", Add},
                     {23, OpSound, "0809", Chain},
                     {24, OpWait, "00100", Chain},
                     {25, OpMessage, Text(25), Add},
                     {26, OpHoldMusic, "1", Add},
                     {30, OpPanView, "0000 0048 000 001", Add},
                     {57, OpMessageBottom, Text(57), Add},
                     {63, OpBattle, "00185", Add},
                     {71, OpKeyItem, "17 0", Add},
                     {72, OpSetFlag, "2007 1", Add},
                     {99, OpSetFlag, "2008 1", Add},
                     {101, OpWalkerStep, "4 01 0 0 02 02 1", Add},
                     {104, OpWalkerStep, "4 01 0 0 02 02 1", Add},
                     {106, OpChoice, Text(106), Add},
                     {110, OpSetFlag, "2008 0", Add},
                     {111, OpLockInput, "0", Add},
                     {112, OpWarp, "0113 028 078 4 1", Last},
                     {202, OpWalkerStep, "1 01 0 0 02 02 1", Add},
                     {205, OpWalkerStep, "1 01 0 0 02 02 1", Add},
                     {206, OpSetFlag, "2008 0", Add},
                     {207, OpPanView, "0000 -048 000 -01", Add},
                     {209, OpLockInput, "0", Last}});
  // The choice's text begins with 200, and the second answer's commands are checked from 202 to
  // 209.
  EXPECT_EQ(Text(106).substr(0, 4), "200 ");
  // Nothing runs between the first answer's end and the second's start.
  for (int i = 113; i < 200; ++i) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), 0) << i;
  // Flag 0289 ends set after the run at 31..54 and ends cleared after the run at 73..96.
  ExpectFlicker(31, 6, "0289", 1, "00004");
  ExpectFlicker(73, 6, "0289", 0, "00004");
  // Flag 936 is set by command 5 of this map, and it selects event 32 at (9,9).
  EXPECT_EQ(ActiveOnly(9, 9, {936}), 32);
  EXPECT_EQ(ActiveOnly(9, 7, {289}), 34);
}

TEST_F(FangCaveTest, TheFloorsExitsChestsAndPassages) {
  // Each exit row names an event number e that is also its command number and the last column of
  // its event row.
  struct Exit {
    int16_t map;
    int e, x, y;
    const char* warp;
  };
  const Exit exits[] = {
      {793, 1, 7, 6, "0792 009 015 0 1"},   {793, 2, 17, 29, "0794 007 016 0 1"},
      {793, 3, 20, 29, "0794 012 016 0 1"}, {793, 4, 24, 32, "0798 013 015 0 1"},
      {794, 1, 7, 17, "0793 017 030 0 1"},  {794, 2, 12, 17, "0793 020 030 0 1"},
      {794, 3, 12, 4, "0795 012 033 0 1"},  {794, 4, 3, 4, "0795 008 034 0 1"},
      {795, 1, 12, 34, "0794 012 005 0 1"}, {795, 2, 8, 35, "0794 003 005 0 1"},
      {795, 3, 8, 32, "0796 008 026 0 1"},  {795, 4, 33, 4, "0797 004 018 0 1"},
      {795, 5, 2, 14, "0798 008 008 0 1"},  {796, 1, 8, 27, "0795 008 033 0 1"},
      {797, 1, 4, 19, "0795 033 005 0 1"},  {798, 1, 8, 7, "0795 002 013 0 1"},
      {798, 2, 13, 16, "0793 024 033 0 1"},
  };
  for (const Exit& x : exits) {
    // SCOPED_TRACE adds the map id to any failure, because the same two checks run for every row.
    SCOPED_TRACE("map " + std::to_string(x.map));
    EnterMap(x.map);
    ExpectEvents(g, {{x.e, x.x, x.y, 0, 1001, 2, 0, x.e}});
    ExpectCommands(g, {{x.e, OpWarp, x.warp, Last}});
  }
  struct Chest {
    // Each chest is two events on one cell: e on layer 0 runs commands first..first+3, and e + 1
    // on layer 1 uses condition c.
    int16_t map;
    int e, x, y, item, flag, first, c;
  };
  const Chest chests[] = {
      {794, 31, 17, 5, 3, 937, 5, 1},     {794, 33, 16, 5, 108, 938, 9, 2}, {794, 35, 7, 5, 59, 943, 13, 3},
      {794, 37, 8, 5, 41, 939, 17, 4},    {795, 33, 36, 29, 7, 941, 10, 2}, {795, 35, 17, 22, 22, 942, 14, 3},
      {795, 39, 37, 12, 841, 944, 24, 5}, {796, 31, 6, 8, 225, 945, 2, 1},  {798, 31, 8, 12, 285, 946, 4, 1}};
  for (const Chest& c : chests) {
    SCOPED_TRACE("map " + std::to_string(c.map) + " chest " + std::to_string(c.e));
    EnterMap(c.map);
    ExpectEvents(g, {{c.e, c.x, c.y, 0, 1002, 1, 0, c.first}, {c.e + 1, c.x, c.y, 1, 1026, 1, c.c, 0}});
    ExpectConditions(g, {{c.c, CondFlagSet, std::to_string(c.flag)}});
    char item[16], flag[16];
    // The padding fixes the digit widths. Item 3 becomes "003 01 0" and flag 937 becomes "0937 1";
    // larger values such as 841 keep all their digits.
    std::snprintf(item, sizeof item, "%03d 01 0", c.item);
    std::snprintf(flag, sizeof flag, "%04d 1", c.flag);
    ExpectCommands(g, {{c.first, OpItem, item, Add},
                       {c.first + 1, OpSetFlag, flag, Add},
                       {c.first + 2, OpSound, "0806", Add},
                       {c.first + 3, OpMessage, Text(c.first + 3), Last}});
  }
  // The passages: one event on 17 and on 12 cells.
  EnterMap(794);
  // Event 11 covers 17 cells on map 794, and only three of them are checked by position.
  EXPECT_EQ(CellsOf(g, 11), 17);
  ExpectEvents(g, {{11, 3, 18, 0, 1051, 2, 0, 0}, {11, 17, 18, 0, 1051, 2, 0, 0}, {11, 10, 19, 0, 1051, 2, 0, 0}});
  EXPECT_EQ(g.field.EventTable.EventPassage(11), 2);
  EnterMap(795);
  // On map 795 the same event number covers 12 cells.
  EXPECT_EQ(CellsOf(g, 11), 12);
  ExpectEvents(g, {{11, 39, 22, 0, 1051, 2, 0, 0}, {11, 37, 30, 0, 1051, 2, 0, 0}});
  // The gold chest once; the full chest at every look.
  ExpectEvents(g,
               {{31, 29, 29, 0, 1002, 1, 0, 6}, {32, 29, 29, 1, 1026, 1, 1, 0}, {37, 6, 17, 0, 1002, 1, 0, 18}});
  // This chest has nothing on layer 1 at its cell, unlike the gold chest at (29,29) with its event
  // 32.
  EXPECT_EQ(g.field.EventGrid(6, 17, 1), 0);
  ExpectConditions(g, {{1, CondFlagSet, "940"}});
  ExpectCommands(g, {{6, OpGold, "0 00006000", Add},
                     {7, OpSetFlag, "0940 1", Add},
                     {8, OpSound, "0806", Add},
                     {9, OpMessage, Text(9), Last},
                     {18, OpLockInput, "1", Add},
                     {19, OpItem, "0001 1 0", Add},
                     {20, OpSound, "0806", Add},
                     {22, OpMessage, Text(22), Add},
                     {23, OpLockInput, "0", Last}});
  // The gold message's text must contain the same amount, 6000, that the command at 6 gives.
  EXPECT_NE(Text(9).find("6000"), std::string::npos);
  // The save points.
  EnterMap(798);
  // The save point's event runs only command 3, a sound marked Last.
  ExpectEvents(g, {{30, 13, 11, 0, 1010, 2, 0, 3}});
  ExpectCommands(g, {{3, OpSound, "0134", Last}});
}

TEST_F(FangCaveTest, TheArrivalFloorAndItsBlockedEntrance) {
  // On map 797, flag 2007 decides the entrance cell (16,28): without it event 2 shows its message,
  // and with it event 3 warps. Map 792's command 72 is what sets 2007.
  EnterMap(797);
  ExpectEvents(g, {{2, 16, 28, 0, 1000, 0, 0, 2},
                   {3, 16, 28, 1, 1001, 2, 2, 3},
                   {4, 4, 12, 0, 1001, 2, 0, 4},
                   {5, 4, 12, 1, 1001, 2, 1, 0},
                   {30, 11, 9, 0, 1010, 2, 0, 22}});
  ExpectConditions(g, {{1, CondFlagSet, "2006"}, {2, CondFlagSet, "2007"}});
  ExpectCommands(g, {{2, OpMessage, Text(2), Last},
                     {3, OpWarp, "0550 020 011 0 1", Last},
                     {5, OpShake, "020 020", Add},
                     {7, OpLeaderOverride, "01", Add},
                     {10, OpMessageBottom, Text(10), Add},
                     {14, OpMessageBottom, Text(14), Add},
                     {17, OpLeaderOverride, "00", Add},
                     {18, OpMessageBottom, Text(18), Add},
                     {20, OpSetFlag, "2006 1", Add},
                     {21, OpLockInput, "0", Last},
                     {22, OpSound, "0134", Last}});
  ExpectSpeakers(g, {{8, "*1「"}, {12, "*4「"}, {16, "*2「"}});
  EXPECT_EQ(ActiveOnly(16, 28, {}), 2);
  EXPECT_EQ(ActiveOnly(16, 28, {2007}), 3);
  // Flag 2006 is set by this map's command 20, and it selects event 5 at (4,12).
  EXPECT_EQ(ActiveOnly(4, 12, {2006}), 5);
}

TEST_F(FangCaveTest, TheLibrarysScene) {
  // The library, map 799, runs a long scene. Its flags 2010 and 2011 are set at 65 and 83 and
  // cleared again at 216 and 217, before 2009 is set at 218.
  EnterMap(799);
  ExpectEvents(g, {{1, 10, 31, 0, 1001, 2, 0, 1},
                   {30, 10, 10, 0, 55, 1905, 0, 0},
                   {31, 8, 12, 0, 65, 1901, 0, 0},
                   {34, 12, 12, 0, 6, 1904, 0, 0},
                   {35, 17, 11, 0, 1001, 1906, 0, 0},
                   {36, 17, 11, 1, 68, 1906, 1, 0},
                   {37, 17, 11, 2, 1090, 1906, 2, 0},
                   {38, 8, 11, 0, 1001, 1907, 0, 0},
                   {39, 8, 11, 1, 1093, 1907, 3, 0},
                   {41, 8, 12, 1, 1001, 1901, 4, 0},
                   {44, 12, 12, 1, 1001, 1904, 4, 0}});
  // Event 40 has no row above, and its sprite reads 0.
  EXPECT_EQ(g.field.EventTable.EventSprite(40), 0);
  ExpectConditions(
      g, {{1, CondFlagSet, "2010"}, {2, CondFlagSet, "2011"}, {3, CondFlagSet, "233"}, {4, CondFlagSet, "234"}});
  ExpectCommands(g, {{2, OpHideLeader, "1", Add},
                     {7, OpFace, "05 1", Add},
                     {8, OpPanView, "0000 0096 000 096", Add},
                     {9, OpPanView, "0000 0224 000 002", Add},
                     {28, OpWalkerStep, "1 01 0 0 05 04 1", Add},
                     {39, OpFace, "02 3", Chain},
                     {42, OpFace, "04 3", Add},
                     {46, OpPanView, "0032 0000 001 000", Add},
                     {50, OpFace, "02 3", Chain},
                     {64, OpPanView, "-128 0000 -08 000", Add},
                     {65, OpSetFlag, "2010 1", Add},
                     {71, OpWalkerStep, "2 01 0 0 06 01 1", Add},
                     {83, OpSetFlag, "2011 1", Add},
                     {93, OpWalkerStep, "1 01 0 0 04 04 1", Add},
                     {102, OpWalkerStep, "2 01 0 0 03 01 1", Add},
                     {133, OpWalkerStep, "3 01 0 0 05 02 1", Add},
                     {136, OpPanView, "0000 0032 000 001", Add},
                     {159, OpWalkerStep, "4 01 0 0 03 04 1", Add},
                     {173, OpBattle, "00165", Add},
                     {174, OpSpecial, "14", Add},
                     {175, OpKeyItem, "11 0", Add},
                     {179, OpSetFlag, "0233 0", Add},
                     {180, OpPanView, "0000 -032 000 -01", Add},
                     {216, OpSetFlag, "2011 0", Add},
                     {217, OpSetFlag, "2010 0", Add},
                     {218, OpSetFlag, "2009 1", Add},
                     {220, OpKeyItem, "18 1", Add},
                     {237, OpPanView, "0000 0160 000 002", Add},
                     {238, OpWarp, "0807 009 008 1 0", Add},
                     {239, OpPanView, "0000 0000 000 000", Last}});
  // Flag 0233 ends set after the run at 137..156. It is cleared at 179, and the run at 181..200
  // leaves it cleared; the text at 201 is checked next.
  ExpectFlicker(137, 5, "0233", 1, "00003");
  ExpectFlicker(181, 5, "0233", 0, "00003");
  ExpectSpeakers(g, {{12, "*1「"}, {26, "*4「"}, {43, "*2「"}, {72, "*3「"}, {235, "*1「"}});
  EXPECT_NE(Text(201).find(names::kGuardiansSeal), std::string::npos);
  // With flag 234 set, event 41 on layer 1 is the one active at (8,12).
  EXPECT_EQ(ActiveOnly(8, 12, {234}), 41);
}

}  // namespace
}  // namespace qrzt
