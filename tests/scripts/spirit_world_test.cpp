// The mansion girl's inner world: the exits and vanishing chests of its
// floors, the arrival scene and the pet's offer of the way back, and the
// innermost path's stacked walkers, its two scenes, battles and rewards.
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

class SpiritWorldTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  // Members are initialised in declaration order, so g must come after game_ to bind to the Game
  // that game_ already owns.
  Game& g = *game_;
  // Returns a copy of the text of script command i. Tests use it where a message's wording is not
  // pinned and the command only has to match its own text.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  // Enters map id with the listed flags through Enter. It then checks that scripting reported no
  // fault, and prints the first fault if it did.
  void EnterMap(int16_t id, std::initializer_list<int> flags = {}) {
    Enter(g, id, flags);
    // The streamed message is only evaluated when the assertion fails, which is when ScriptFaults
    // is non-empty, so front() always has an element to read.
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
  // Messages in the window among commands first..last.
  int MessagesIn(int16_t window, int first, int last) const {
    // Counts the commands in the inclusive range first..last whose code equals window. For
    // example, MessagesIn(OpMessageBottom, 2, 66) counts every bottom-window message from command
    // 2 through command 66.
    int n = 0;
    for (int i = first; i <= last; ++i) n += g.events.ScriptTable.ScriptCode(i) == window ? 1 : 0;
    return n;
  }
};

// Each exit lands one tile inside its partner exit. Map 1140's exit at (24,25) warps to 1141 at
// (29,10), one row below 1141's exit at (29,9). That exit warps back to 1140 at (24,24), one row
// above 1140's exit. The warp text begins with the zero-padded map, x and y.
TEST_F(SpiritWorldTest, EveryExitWarpsToItsPartnersNeighbouringTile) {
  struct Row {
    int16_t map;
    int e, x, y;
    std::string warp;
  };
  const Row rows[] = {
      {1140, 1, 24, 25, "1141 029 010 0 1"}, {1141, 1, 29, 9, "1140 024 024 0 1"},
      {1141, 2, 23, 8, "1142 025 013 0 1"},  {1141, 3, 33, 41, "1142 023 030 0 1"},
      {1142, 1, 30, 45, "1143 018 036 0 1"}, {1142, 2, 25, 14, "1141 023 009 0 1"},
      {1142, 3, 23, 29, "1141 033 040 0 1"}, {1143, 1, 18, 37, "1142 030 046 0 1"},
      {1143, 2, 18, 2, "1145 011 026 0 1"},  {1143, 3, 25, 28, "1144 011 006 0 1"},
      {1144, 1, 11, 5, "1143 025 027 0 1"},  {1145, 1, 11, 27, "1143 018 003 0 1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.map);
    EnterMap(r.map);
    // On maps 1140, 1144 and 1145 the exit's script starts at command 1. On the others it starts
    // at command e, so 1143's third exit runs from command 3.
    const int first = r.map == 1140 || r.map == 1144 || r.map == 1145 ? 1 : r.e;
    // The last field of an event row is its first script command, the same number that
    // ExpectCommands checks for the single warp marked Last.
    ExpectEvents(g, {{r.e, r.x, r.y, 0, 1001, 2, 0, first}});
    ExpectCommands(g, {{first, OpWarp, r.warp, Last}});
  }
}

// Each chest is a pair on one tile. Layer-0 event e is the closed chest, whose commands
// first..first+3 give the item, set the flag, play a sound and show a message. Layer-1 event e+1
// uses condition c.
TEST_F(SpiritWorldTest, TheFloorsChestsVanishOnceOpened) {
  struct Row {
    int16_t map;
    int e, x, y, item, flag, first, c;
  };
  const Row rows[] = {
      {1141, 20, 10, 11, 315, 675, 4, 20},  {1141, 22, 14, 31, 41, 676, 8, 21},
      {1141, 24, 46, 31, 842, 677, 12, 22}, {1142, 20, 35, 47, 6, 678, 4, 20},
      {1142, 22, 42, 22, 863, 679, 8, 21},  {1142, 24, 13, 36, 848, 680, 12, 22},
      {1143, 20, 5, 4, 7, 681, 4, 20},      {1143, 22, 4, 14, 566, 682, 8, 21},
      {1143, 24, 14, 32, 69, 683, 12, 22},  {1143, 26, 31, 1, 436, 684, 16, 23},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.flag);
    EnterMap(r.map);
    ExpectEvents(g, {{r.e, r.x, r.y, 0, 1002, 1, 0, r.first}, {r.e + 1, r.x, r.y, 1, 1001, 1, r.c, 0}});
    char item[8], flag[8];
    // snprintf pads to four digits, so item 41 becomes "0041" and flag 675 becomes "0675", the
    // form the item, flag and condition texts use. Four digits plus the terminator fit in the
    // 8-byte buffers.
    std::snprintf(item, sizeof item, "%04d", r.item);
    std::snprintf(flag, sizeof flag, "%04d", r.flag);
    ExpectCommands(g, {{r.first, OpItem, std::string(item) + " 1 0", Add},
                       {r.first + 1, OpSetFlag, std::string(flag) + " 1", Add},
                       {r.first + 2, OpSound, "0806", Add},
                       {r.first + 3, OpMessage, Text(r.first + 3), Last}});
    // Condition c tests the same padded flag that command first+1 sets. This is what ties opening
    // the chest to showing the layer-1 event.
    ExpectConditions(g, {{r.c, CondFlagSet, flag}});
    // With no flags set, the closed chest on layer 0 is the active event at its tile.
    EXPECT_EQ(GetActiveEventAt(g, r.x, r.y), r.e);
    // Opened: the blank layer shadows the chest, which can't be opened again.
    EXPECT_EQ(ActiveWith(g, r.x, r.y, {r.flag}), r.e + 1);
    // Script 0 means the opened layer runs nothing when touched.
    EXPECT_EQ(g.field.EventTable.EventScript(r.e + 1), 0);
  }
}

// Event 2 at (11,24) runs commands 2..66. Command 65 sets flag 110, which condition 1 tests. This
// raises layer-1 event 3, which has no script, on the same tile. Event 4 at (11,12) starts at
// command 67, the offer.
TEST_F(SpiritWorldTest, TheArrivalSceneRunsOnceAndThePetOffersTheWayBack) {
  EnterMap(1140);
  ExpectEvents(g, {{2, 11, 24, 0, 1001, 2, 0, 2}, {3, 11, 24, 1, 1001, 2, 1, 0}, {4, 11, 12, 0, 24, 1902, 0, 67}});
  ExpectConditions(g, {{1, CondFlagSet, "0110"}});
  ExpectCommands(g, {{2, OpWait, "00030", Add},
                     {3, OpLeaderOverride, "01", Add},
                     {4, OpMessageBottom, Text(4), Add},
                     {10, OpWalkerStep, "1 00 0 0 02 16 1", Add},
                     {15, OpWalkerStep, "1 00 0 0 02 16 1", Add},
                     {16, OpFace, "00 7", Add},
                     {17, OpWalkerStep, "1 00 0 0 02 02 1", Add},
                     {21, OpWalkerStep, "1 00 0 0 02 02 1", Add},
                     {29, OpWalkerStep, "3 00 0 0 02 01 1", Add},
                     {46, OpWalkerStep, "2 00 0 0 02 01 1", Add},
                     {47, OpFace, "02 7", Add},
                     {64, OpLeaderOverride, "00", Add},
                     {65, OpSetFlag, "0110 1", Add},
                     {66, OpLockInput, "0", Last}});
  // These two counts fix the scene's length: 2 bottom-window messages and 26 regular ones among
  // commands 2..66.
  EXPECT_EQ(MessagesIn(OpMessageBottom, 2, 66), 2);
  EXPECT_EQ(MessagesIn(OpMessage, 2, 66), 26);
  ExpectSpeakers(g, {{4, "*1「"}, {6, "*2「"}, {9, "*4「"}});
  EXPECT_EQ(GetActiveEventAt(g, 11, 24), 2);
  // With flag 110 set, condition 1 holds and event 3 on layer 1 becomes active over the trigger,
  // so the arrival cannot start again.
  EXPECT_EQ(ActiveWith(g, 11, 24, {110}), 3);

  // The offer: the first answer sends the party back to the bedside, the
  // second only wishes it luck; nothing lies between them.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(67), OpChoice);
  // Only the first three characters of the choice's text are pinned here.
  EXPECT_EQ(Text(67).substr(0, 3), "100");
  ExpectCommands(g, {{69, OpSound, "0134", Add},
                     {70, OpFlash, "009", Add},
                     {71, OpWait, "00010", Add},
                     {72, OpLockInput, "0", Add},
                     {73, OpWarp, "0524 005 006 1 1", Add},
                     {74, OpMusic, "159", Last},
                     {100, OpMessage, Text(100), Last}});
  // Commands 75..99 must have code 0. The first answer's branch therefore ends at the Last command
  // 74, and the second answer's message at 100 is the next command in use.
  for (int i = 75; i < 100; ++i) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), 0) << i;
}

// Map 1144's side-room glow is event 11 at (11,10). Its whole script is command 2, a sound marked
// Last.
TEST_F(SpiritWorldTest, TheSideRoomsGlowOnlyChimes) {
  EnterMap(1144);
  ExpectEvents(g, {{11, 11, 10, 0, 1010, 2, 0, 2}});
  // The passage value 2 is pinned here, as it is for the glows on the cave maps.
  EXPECT_EQ(g.field.EventTable.EventPassage(11), 2);
  ExpectCommands(g, {{2, OpSound, "0134", Last}});
}

TEST_F(SpiritWorldTest, TheInnermostPathsWalkersChangeLookWithTheirFlags) {
  // Flag 129 is set before the area script for 1145 runs, to show that the build itself resets it
  // to 0.
  g.EventFlags[129] = 1;
  RunAreaScript(g, 1145);
  EXPECT_EQ(g.EventFlags[129], 0);  // every build clears it

  // Events are stacked by layer on shared tiles. At (11,4), events 20..23 sit on layers 0..3 with
  // conditions 0, 4, 5 and 6, which test flags 121, 122 and 123. At (11,13), events 40..44 use
  // conditions 0 and 11..14, which test flags 128..131.
  EnterMap(1145);
  ExpectEvents(
      g, {{2, 11, 26, 0, 1001, 2, 0, 2},     {4, 11, 20, 0, 1001, 2, 0, 3},     {5, 11, 20, 1, 1001, 2, 3, 0},
          {6, 11, 15, 0, 1001, 2, 0, 85},    {10, 11, 16, 0, 32, 1901, 0, 3},   {11, 11, 16, 1, 1001, 2, 2, 0},
          {12, 11, 25, 0, 1001, 1902, 0, 0}, {13, 11, 25, 1, 24, 1902, 1, 0},   {20, 11, 4, 0, 1190, 1903, 0, 0},
          {21, 11, 4, 1, 1192, 1903, 4, 0},  {22, 11, 4, 2, 1194, 1903, 5, 0},  {23, 11, 4, 3, 32, 1903, 6, 0},
          {24, 11, 5, 0, 22, 1904, 0, 0},    {25, 11, 5, 1, 1001, 2, 7, 0},     {26, 8, 13, 0, 1001, 1906, 0, 0},
          {27, 8, 13, 1, 24, 1906, 8, 0},    {40, 11, 13, 0, 1001, 1905, 0, 0}, {41, 11, 13, 1, 65, 1905, 11, 0},
          {42, 11, 13, 2, 13, 1905, 12, 0},  {43, 11, 13, 3, 39, 1905, 13, 0},  {44, 11, 13, 4, 6, 1905, 14, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "0111"},
                       {2, CondFlagSet, "0112"},
                       {3, CondFlagSet, "0113"},
                       {4, CondFlagSet, "0121"},
                       {5, CondFlagSet, "0122"},
                       {6, CondFlagSet, "0123"},
                       {7, CondFlagSet, "0124"},
                       {8, CondFlagSet, "0125"},
                       {11, CondFlagSet, "0128"},
                       {12, CondFlagSet, "0129"},
                       {13, CondFlagSet, "0130"},
                       {14, CondFlagSet, "0131"}});
  // Condition slots 9 and 10 stay unused, between slot 8 (flag 125) and slot 11 (flag 128).
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(9), 0);
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(10), 0);
  ExpectCommands(g, {{2, OpFace, "01 1", Last}});
  // Walker 03's look follows the story: the last set flag's layer on top.
  EXPECT_EQ(GetActiveEventAt(g, 11, 4), 20);
  // Each flag alone selects its own layer. Flag 122 meets condition 5 and so yields event 22 on
  // layer 2.
  EXPECT_EQ(ActiveWith(g, 11, 4, {121}), 21);
  EXPECT_EQ(ActiveWith(g, 11, 4, {122}), 22);
  EXPECT_EQ(ActiveWith(g, 11, 4, {123}), 23);
  // Flag 130 meets condition 13, so layer-3 event 43 becomes active at (11,13).
  EXPECT_EQ(ActiveWith(g, 11, 13, {130}), 43);
}

// Event 4 at (11,20) runs commands 3..84. Command 33 sets flag 111, which condition 1 tests,
// showing layer-1 event 13 at (11,25). Command 82 clears flag 111 again before the view pans back
// at 83.
TEST_F(SpiritWorldTest, TheImpostorIsUnmaskedAndFoughtOnce) {
  EnterMap(1145);
  ExpectCommands(g, {{3, OpLockInput, "1", Add},
                     {4, OpLeaderOverride, "01", Add},
                     {5, OpFace, "00 7", Add},
                     {6, OpPanView, "0000 0016 000 001", Add},
                     {7, OpWalkerStep, "1 00 0 0 01 01 1", Add},
                     {30, OpFace, "01 7", Add},
                     {33, OpSetFlag, "0111 1", Add},
                     {35, OpWalkerStep, "4 00 0 0 02 02 1", Add},
                     {42, OpWalkerStep, "3 00 0 0 02 02 1", Add},
                     {55, OpBattle, "00346", Add},
                     {56, OpFace, "02 5", Add},
                     {57, OpSetFlag, "0112 1", Add},
                     {58, OpSetFlag, "0113 1", Add},
                     {81, OpWalkerStep, "1 00 0 0 02 02 1", Add},
                     {82, OpSetFlag, "0111 0", Add},
                     {83, OpPanView, "0000 -016 000 -01", Add},
                     {84, OpLockInput, "0", Last}});
  // The scene holds 26 regular messages and no bottom-window ones.
  EXPECT_EQ(MessagesIn(OpMessage, 3, 84), 26);
  EXPECT_EQ(MessagesIn(OpMessageBottom, 3, 84), 0);
  ExpectSpeakers(
      g, {{51, std::string(names::kMansionGirl) + "？「"}, {59, std::string(names::kDreamImpostor) + "「"}});
  // Once beaten, the trigger tile is covered and the girl's walker hidden.
  EXPECT_EQ(GetActiveEventAt(g, 11, 20), 4);
  // Flag 113, set at command 58, meets condition 3. This puts event 5, which has no script, over
  // the trigger.
  EXPECT_EQ(ActiveWith(g, 11, 20, {113}), 5);
  // Flag 112, set at command 57, meets condition 2. This raises event 11 over walker event 10 at
  // (11,16).
  EXPECT_EQ(ActiveWith(g, 11, 16, {112}), 11);
}

// Event 6 at (11,15) runs commands 85..319. Along the way it sets flags 121, 122 and 123 at
// commands 122, 145 and 208, which step walker 03's layer at (11,4) as the previous test shows. It
// ends with a warp to map 516 at (17,10).
TEST_F(SpiritWorldTest, TheNightmaresBattleGivesTheTokenThenTheSpellAndTheWayHome) {
  EnterMap(1145);
  ExpectCommands(g, {{85, OpLockInput, "1", Add},
                     {86, OpMusic, "039", Chain},
                     {87, OpPanView, "0000 0160 000 002", Add},
                     {88, OpLeaderOverride, "02", Add},
                     {90, OpWait, "00064", Add},
                     {93, OpWalkerStep, "4 00 0 0 05 02 1", Add},
                     {98, OpSetFlag, "0128 0", Chain},
                     {99, OpSetFlag, "0129 1", Add},
                     {109, OpSetFlag, "0131 1", Chain},
                     {110, OpSetFlag, "0128 0", Add},
                     {122, OpSetFlag, "0121 1", Add},
                     {145, OpSetFlag, "0122 1", Add},
                     {180, OpBattle, "0340", Add},
                     {181, OpSpecial, "14", Add},
                     {182, OpKeyItem, "11 0", Add},
                     {207, OpFace, "03 2", Add},
                     {208, OpSetFlag, "0123 1", Add},
                     {209, OpSetFlag, "0125 1", Add},
                     {210, OpWalkerStep, "2 00 0 0 04 16 1", Add},
                     {215, OpMusic, "153", Chain},
                     {245, OpFace, "03 3", Chain},
                     {246, OpFace, "05 3", Chain},
                     {247, OpFace, "06 5", Add},
                     {249, OpWalkerStep, "4 00 1 1 03 08 1", Add},
                     {252, OpWalkerStep, "2 00 0 0 03 02 1", Chain},
                     {268, OpWalkerStep, "4 00 1 1 06 08 1", Add},
                     {290, OpLeaderOverride, "00", Add},
                     {291, OpHoldMusic, "0", Chain},
                     {292, OpFace, "05 2", Add},
                     {304, OpFace, "05 2", Add},
                     {305, OpSound, "0809", Chain},
                     {306, OpWait, "00100", Chain},
                     {308, OpItem, "0952 1 0", Add},
                     {312, OpLeaderOverride, "00", Add},
                     {316, OpLockInput, "0", Add},
                     {317, OpPanView, "0000 0000 000 000", Chain},
                     {318, OpWarp, "0516 017 010 2 1", Add},
                     {319, OpMusic, "141", Last}});
  // The boss flickers out: five passes of four from 186, hidden at the end.
  for (int k = 0; k < 5; ++k) {
    // k = 0..4 gives i = 186, 190, 194, 198 and 202, so the passes fill commands 186..205. Each
    // pass ends with flag 124 set, and flag 124 meets condition 7, which raises layer-1 event 25
    // over the boss walker event 24 at (11,5).
    const int i = 186 + 4 * k;
    ExpectCommands(g, {{i, OpSetFlag, "0124 0", Add},
                       {i + 1, OpWait, "00003", Add},
                       {i + 2, OpSetFlag, "0124 1", Add},
                       {i + 3, OpWait, "00003", Add}});
  }
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(206), OpMessage);
  // The message right after the last flicker names the seal that command 182 hands over as a key
  // item.
  EXPECT_NE(Text(206).find(names::kGuardiansSeal), std::string::npos);
  // The battle scene holds 78 regular messages between commands 85 and 319.
  EXPECT_EQ(MessagesIn(OpMessage, 85, 319), 78);
  // Unnamed up to 143, named from 150.
  EXPECT_EQ(Text(100).rfind("「", 0), 0u);
  EXPECT_EQ(Text(137).rfind("「", 0), 0u);
  ExpectSpeakers(g, {{150, std::string(names::kDreamNightmare) + "「"}, {89, "*2「"}, {105, "*1「"}});
  // Command 320 has code 0, so the script ends at the Last warp and music commands.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(320), 0);
}

// For each empty id, no cell holds event 1, command 1 has code 0, and condition 1 has kind 0.
TEST_F(SpiritWorldTest, TheRangesLastIdsAreEmpty) {
  for (const int16_t id : {1146, 1147, 1148, 1149}) {
    EnterMap(id);
    // CellsOf counts the grid cells holding the given event, so 0 means event 1 is placed nowhere.
    EXPECT_EQ(CellsOf(g, 1), 0) << id;
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
    EXPECT_EQ(g.field.ConditionTable.ConditionKind(1), 0) << id;
  }
}

}  // namespace
}  // namespace qrzt
