// The magic research institute and its labyrinth: the one block of maps 800
// and 815 on each side of flag kBuilderFoundInLabyrinth, the first floor's way up on each side
// of flag kTempleOpened, the floors' stairs, wrapping corridor and chests, the way
// down on each side of flag kBuilderFoundInLabyrinth with the voice scene, and the deepest
// floor's scene and its later, empty version.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "field/event_grid.h"
#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Fixture with one fresh heap-allocated Game per test; g is bound after game_ by declaration
// order.
class MagicInstituteTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Returns a copy of script text i, widening the index to size_t.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  // Enters a map with the given flags and fails the helper if building left any script fault.
  // front() is streamed only on failure, so an empty fault list is never read.
  void EnterMap(int16_t id, std::initializer_list<int> flags = {}) {
    Enter(g, id, flags);
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
  // Clears every flag before asking ActiveWith, so the answer depends only on the listed flags and
  // not on anything earlier steps in the test set.
  int16_t ActiveOnly(int x, int y, std::initializer_list<int> flags) {
    g.EventFlags.fill(0);
    return ActiveWith(g, x, y, flags);
  }
};

// Maps 800 and 815 must build the same block. Event 30's scene runs commands 21 to 45 and sets
// flag 2027 at 44, and condition 7 tests that flag, so event 31 on layer 1 then takes cell (20,
// 36).
TEST_F(MagicInstituteTest, TheInstituteOnBothMapsAndBothSidesOfFlag346) {
  for (const int16_t id : {800, 815}) {
    SCOPED_TRACE("map " + std::to_string(id));
    EnterMap(id);
    ExpectEvents(g, {{1, 19, 37, 0, 1001, 2, 0, 1},
                     {1, 21, 37, 0, 1001, 2, 0, 1},
                     {2, 20, 16, 0, 1001, 2, 0, 2},
                     {29, 17, 24, 0, 19, 1007, 0, 5},
                     {22, 8, 21, 0, 3, 1, 0, 7},
                     {23, 12, 26, 0, 3, 1002, 0, 9},
                     {25, 28, 22, 0, 3, 1004, 0, 11},
                     {26, 21, 28, 0, 3, 1005, 0, 13},
                     {27, 18, 34, 0, 19, 1, 0, 14},
                     {28, 10, 20, 0, 19, 1006, 0, 16},
                     {24, 20, 29, 0, 3, 1003, 0, 17},
                     {31, 20, 36, 1, 1001, 2, 7, 0},
                     {30, 20, 36, 0, 1001, 2, 0, 21}});
    ExpectConditions(g, {{7, CondFlagSet, "2027"}});
    ExpectCommands(g, {{1, OpWarp, "0580 030 024 0 1", Last},
                       {2, OpCaption, Text(2), Add},
                       {3, OpMusic, "183", Chain},
                       {4, OpWarp, "0801 011 009 1 1", Last},
                       {6, OpMessage, Text(6), Last},
                       {12, OpMessage, Text(12), Last},
                       {13, OpMessage, Text(13), Last},
                       {16, OpMessage, Text(16), Last},
                       {21, OpLockInput, "1", Add},
                       {22, OpMessageBottom, Text(22), Add},
                       {23, OpWalkerStep, "1 01 0 0 03 02 1", Add},
                       {30, OpWalkerStep, "1 01 0 0 03 02 1", Add},
                       {31, OpSound, "0815", Add},
                       {32, OpShake, "010 010", Add},
                       {34, OpLeaderOverride, "02", Add},
                       {36, OpLeaderOverride, "00", Add},
                       {38, OpPanView, "0000 0240 000 002", Add},
                       {39, OpWait, "00120", Add},
                       {41, OpWalkerStep, "4 01 1 1 03 08 1", Add},
                       {42, OpPanView, "0000 -240 000 -02", Add},
                       {44, OpSetFlag, "2027 1", Add},
                       {45, OpLockInput, "0", Last}});
    ExpectSpeakers(g, {{35, "*2「"}});
    // After the scene's flag, the layer-1 event 31, which has no commands, replaces the scene
    // trigger.
    EXPECT_EQ(ActiveOnly(20, 36, {2027}), 31);
    // Flag 346 must leave event 25 in place on both maps.
    EXPECT_EQ(ActiveOnly(28, 22, {346}), 25);
  }
  // The first map: the researcher's later line and the builder with flag
  // 346; nobody on (24, 32) before.
  EnterMap(800);
  // Only map 800 has the pair on (24, 32). Event 36 uses condition 3 (flag 346) and starts at
  // command 19.
  ExpectEvents(g, {{35, 24, 32, 0, 1001, 3, 0, 0}, {36, 24, 32, 1, 40, 1011, 3, 19}});
  ExpectConditions(g, {{3, CondFlagSet, "346"}});
  ExpectCommands(
      g, {{17, OpMessage, Text(17), Last}, {18, OpMessage, Text(18), Last}, {20, OpMessage, Text(20), Last}});
  EXPECT_EQ(ActiveOnly(20, 29, {}), 24);
  // The flag-346 event on (20, 29) is found by lookup rather than by a fixed id, then checked by
  // its script 18 and trigger 1003.
  const int later = ActiveOnly(20, 29, {346});
  EXPECT_NE(later, 24);
  EXPECT_EQ(g.field.EventTable.EventScript(later), 18);
  EXPECT_EQ(g.field.EventTable.EventTrigger(later), 1003);
  EXPECT_EQ(ActiveOnly(24, 32, {}), 35);
  EXPECT_EQ(ActiveOnly(24, 32, {346}), 36);
  // Map 800 has no door at (30, 16); there, command 20 is a message instead of the door's music.
  EXPECT_EQ(g.field.EventGrid(30, 16, 0), 0);
  // The later map: the door to the builder's laboratory.
  EnterMap(815);
  // On map 815, command 18 ends the researcher's line, and the door's script runs command 19, a
  // warp to 1441, with 20, the music, as its Last.
  ExpectEvents(g, {{3, 30, 16, 0, 1001, 2, 0, 19}});
  ExpectCommands(g, {{17, OpMessage, Text(17), Add},
                     {18, OpMessage, Text(18), Last},
                     {19, OpWarp, "1441 005 002 1 1", Add},
                     {20, OpMusic, "022", Last}});
  // Map 815 has nothing on layer 1 at either cell, so flag 346 changes neither spot there.
  EXPECT_EQ(g.field.EventGrid(24, 32, 1), 0);
  EXPECT_EQ(g.field.EventGrid(20, 29, 1), 0);
}

// Map 801 is built once without flag 2035 and once with it. Only command 2, the warp at the end of
// event 1's script, changes, from map 800 to map 815. Event 2's warp at command 4 always leads to
// 815.
TEST_F(MagicInstituteTest, TheFirstFloorsWayUpFollowsFlag2035) {
  for (const bool later : {false, true}) {
    if (later) {
      EnterMap(801, {2035});
    } else {
      EnterMap(801);
    }
    ExpectEvents(g, {{1, 11, 8, 0, 1001, 2, 0, 1},
                     {2, 11, 8, 1, 1001, 2, 1, 3},
                     {3, 10, 28, 0, 1001, 2, 0, 5},
                     {11, 42, 39, 0, 1002, 1, 0, 6}});
    ExpectCommands(g, {{1, OpMusic, "062", Chain},
                       {2, OpWarp, later ? "0815 020 017 1 1" : "0800 020 017 1 1", Last},
                       {3, OpMusic, "062", Chain},
                       {4, OpWarp, "0815 020 017 1 1", Last},
                       {5, OpWarp, "0802 022 016 0 1", Last},
                       {6, OpItem, "059 01 0", Add},
                       {7, OpSetFlag, "0947 1", Add}});
  }
  // The flag set during a visit: the layer-1 way up takes over; the chest's
  // condition is its own.
  EXPECT_EQ(ActiveOnly(11, 8, {2035}), 2);
  // Flag 947, which the chest's command 7 sets, does not switch the way up.
  EXPECT_EQ(ActiveOnly(11, 8, {947}), 1);
  // The chest's condition index is read from the table, not fixed. It must differ from the way
  // up's condition 1 and test flag 947.
  const int16_t c = g.field.EventTable.EventCondition(12);
  EXPECT_NE(c, 1);
  ExpectConditions(g, {{1, CondFlagSet, "2035"}, {c, CondFlagSet, "947"}});
}

// The first command of a stair is not always its event number: map 802's event 9 starts at 10, and
// map 803's event 7 starts at 5. Several warps land on the map they leave.
TEST_F(MagicInstituteTest, TheFloorsStairsAndChests) {
  struct Stair {
    int16_t map;
    int e, x, y, first;
    const char* warp;
  };
  const Stair stairs[] = {
      {802, 1, 22, 15, 1, "0801 010 027 0 1"},   {802, 2, 25, 41, 2, "0804 012 022 0 0"},
      {802, 3, 9, 42, 3, "0802 035 036 0 0"},    {802, 8, 30, 40, 8, "0803 031 030 0 0"},
      {802, 9, 39, 31, 10, "0803 030 041 0 0"},  {802, 10, 15, 8, 11, "0803 022 008 0 0"},
      {803, 1, 15, 40, 1, "0803 045 022 0 0"},   {803, 7, 35, 40, 5, "0803 004 029 0 0"},
      {803, 5, 45, 23, 6, "0803 015 041 0 0"},   {803, 13, 22, 7, 13, "0802 015 007 0 0"},
      {803, 22, 39, 42, 15, "0803 009 042 0 0"}, {803, 27, 8, 43, 20, "0803 038 043 0 0"},
      {804, 1, 10, 15, 1, "0803 010 041 0 0"},   {804, 2, 10, 7, 2, "0804 022 023 0 0"},
      {804, 4, 22, 24, 4, "0804 010 008 0 0"},   {804, 5, 12, 21, 5, "0802 025 040 0 0"},
  };
  for (const Stair& s : stairs) {
    SCOPED_TRACE("map " + std::to_string(s.map) + " event " + std::to_string(s.e));
    EnterMap(s.map);
    ExpectEvents(g, {{s.e, s.x, s.y, 0, 1001, 2, 0, s.first}});
    ExpectCommands(g, {{s.first, OpWarp, s.warp, Last}});
  }
  struct Chest {
    int16_t map;
    int e, x, y, item, flag, first, c;
  };
  // Each chest is a pair on one cell: event e gives the item, and event e + 1 covers it on layer 1
  // under condition c, with no commands.
  const Chest chests[] = {{802, 31, 12, 16, 57, 948, 12, 1},  {802, 41, 44, 31, 5, 953, 32, 6},
                          {803, 31, 31, 18, 708, 954, 23, 1}, {803, 37, 41, 29, 4, 957, 35, 4},
                          {804, 31, 17, 15, 23, 958, 22, 1},  {804, 37, 4, 18, 31, 961, 34, 4},
                          {802, 37, 26, 19, 402, 951, 24, 4}};
  for (const Chest& k : chests) {
    SCOPED_TRACE("map " + std::to_string(k.map) + " chest " + std::to_string(k.e));
    EnterMap(k.map);
    ExpectEvents(g, {{k.e, k.x, k.y, 0, 1002, 1, 0, k.first}, {k.e + 1, k.x, k.y, 1, 1026, 1, k.c, 0}});
    ExpectConditions(g, {{k.c, CondFlagSet, std::to_string(k.flag)}});
    char item[16];
    // The item id is zero-padded to three digits, so item 57 gives "057 01 0" and item 708 gives
    // "708 01 0". The buffer holds well over the nine characters this needs.
    std::snprintf(item, sizeof item, "%03d 01 0", k.item);
    // Each chest script ends with a message three commands after its item command.
    ExpectCommands(g, {{k.first, OpItem, item, Add}, {k.first + 3, OpMessage, Text(k.first + 3), Last}});
  }
  // The unused indexes stay empty; the glint only sounds.
  EnterMap(802);
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(9), 0);
  EnterMap(803);
  // The glint on map 803 is one event with passage 2 whose script is a single Last sound.
  ExpectEvents(g, {{30, 13, 21, 0, 1010, 2, 0, 22}});
  EXPECT_EQ(g.field.EventTable.EventPassage(30), 2);
  ExpectCommands(g, {{22, OpSound, "0134", Last}});
  EnterMap(804);
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(3), 0);
}

// Event 6 clears flags 233, 234 and 235 before warping to map 805, so the deepest floor's scene
// starts without them. With flag 346 (condition 6), event 7 sends the party to map 806 instead.
// Event 11's voice scene pans the view by +64 and back by -64, then sets flag 263. Condition 5
// tests flag 263, so event 12, which has no commands, covers the spot afterwards.
TEST_F(MagicInstituteTest, TheWayDownAndTheVoice) {
  EnterMap(804);
  ExpectEvents(g, {{6, 22, 5, 0, 1001, 2, 0, 6},
                   {7, 22, 5, 1, 1001, 2, 6, 10},
                   {11, 22, 13, 0, 1001, 2, 0, 11},
                   {12, 22, 13, 1, 1001, 3, 5, 0}});
  ExpectConditions(g, {{5, CondFlagSet, "263"}, {6, CondFlagSet, "346"}});
  ExpectCommands(g, {{6, OpSetFlag, "0233 0", Chain},
                     {7, OpSetFlag, "0234 0", Chain},
                     {8, OpSetFlag, "0235 0", Chain},
                     {9, OpWarp, "0805 011 017 0 1", Last},
                     {10, OpWarp, "0806 011 017 0 1", Last},
                     {11, OpLockInput, "1", Add},
                     {12, OpMessage, Text(12), Add},
                     {14, OpPanView, "0000 0064 000 001", Add},
                     {16, OpMessageBottom, Text(16), Add},
                     {18, OpPanView, "0000 -064 000 -01", Add},
                     {20, OpSetFlag, "0263 1", Add},
                     {21, OpLockInput, "0", Last}});
  ExpectSpeakers(g, {{12, "？？？「"}, {16, "？？？「"}});
  EXPECT_EQ(ActiveOnly(22, 5, {}), 6);
  EXPECT_EQ(ActiveOnly(22, 5, {346}), 7);
  EXPECT_EQ(ActiveOnly(22, 13, {263}), 12);
}

// On map 805, condition 1 tests flag 233, condition 2 tests flag 234 and condition 3 tests flag
// 2028. The scene sets flag 233 at 131, sets 2028 at 145 and 196, clears 2028 at 210, and ends at
// 273 by setting flag 346 and warping to 809.
TEST_F(MagicInstituteTest, TheDeepestFloorsSceneAndItsLaterVersion) {
  EnterMap(805);
  ExpectEvents(g, {{1, 11, 18, 0, 1001, 2, 0, 1},
                   {11, 11, 17, 0, 1001, 2, 0, 2},
                   {21, 11, 13, 0, 40, 1901, 0, 0},
                   {22, 11, 6, 0, 64, 1902, 0, 0},
                   {23, 11, 8, 0, 68, 1903, 0, 0},
                   {24, 11, 6, 1, 1001, 1902, 2, 0},
                   {25, 11, 8, 1, 1001, 1903, 1, 0},
                   {26, 11, 5, 0, 1001, 1904, 0, 0},
                   {27, 11, 5, 1, 104, 1904, 3, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "233"}, {2, CondFlagSet, "234"}, {3, CondFlagSet, "2028"}});
  ExpectCommands(g, {{1, OpWarp, "0804 022 006 0 1", Last},
                     {2, OpLockInput, "1", Add},
                     {5, OpMessageBottom, Text(5), Add},
                     {11, OpMusic, "022", Chain},
                     {14, OpWalkerStep, "1 01 0 0 01 02 1", Add},
                     {19, OpWalkerStep, "4 01 1 1 01 08 1", Add},
                     {20, OpWalkerStep, "1 01 1 1 01 08 1", Add},
                     {63, OpMessage, Text(63), Add},
                     {75, OpMusic, "067", Chain},
                     {78, OpPanView, "0000 -080 000 -01", Add},
                     {84, OpWalkerStep, "3 01 0 0 01 01 1", Chain},
                     {87, OpWalkerStep, "1 01 0 0 02 01 1", Add},
                     {115, OpWalkerStep, "1 01 0 0 03 16 1", Add},
                     {121, OpSound, "0113", Add},
                     {122, OpWalkerSprite, "03 1023", Chain},
                     {127, OpWalkerSprite, "03 1048", Add},
                     {129, OpWalkerSprite, "03 1049", Add},
                     {131, OpSetFlag, "0233 1", Add},
                     {144, OpMessageBottom, Text(144), Add},
                     {145, OpSetFlag, "2028 1", Add},
                     {152, OpWalkerStep, "1 01 0 0 04 02 1", Add},
                     {158, OpSetFlag, "0234 0", Add},
                     {173, OpWait, "00003", Add},
                     {174, OpWalkerStep, "3 01 0 0 02 16 1", Add},
                     {187, OpBattle, "00496", Add},
                     {192, OpFace, "1 04", Add},
                     {196, OpSetFlag, "2028 1", Add},
                     {210, OpSetFlag, "2028 0", Add},
                     {213, OpMusic, "022", Chain},
                     {221, OpWalkerStep, "4 01 0 0 04 16 1", Add},
                     {239, OpPlaceKnown, "024", Add},
                     {240, OpPlaceKnown, "033", Add},
                     {270, OpHideLeader, "1", Add},
                     {271, OpLeaderOverride, "00", Add},
                     {272, OpSetFlag, "0346 1", Add},
                     {273, OpWarp, "0809 020 080 0 0", Last}});
  ExpectSpeakers(
      g, {{8, "*1「"}, {18, "*1「"}, {23, "*2「"}, {44, "*3「"}, {90, "*3「"}, {214, "*1「"}, {244, "*4「"}});
  // The input lock of command 2 is never released by the scene.
  for (int i = 3; i <= 273; ++i) {
    if (g.events.ScriptTable.ScriptCode(i) == OpLockInput) ADD_FAILURE() << "command " << i;
  }
  // Each of these three events is selected by exactly one flag the scene writes.
  EXPECT_EQ(ActiveOnly(11, 6, {234}), 24);
  EXPECT_EQ(ActiveOnly(11, 8, {233}), 25);
  EXPECT_EQ(ActiveOnly(11, 5, {2028}), 27);

  // Map 806 keeps only the exit: no scene trigger on (11, 17) and no script at command 2.
  EnterMap(806);
  ExpectEvents(g, {{1, 11, 18, 0, 1001, 2, 0, 1}});
  ExpectCommands(g, {{1, OpWarp, "0804 022 006 0 1", Last}});
  EXPECT_EQ(g.field.EventGrid(11, 17, 0), 0);
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(2), 0);
}

}  // namespace
}  // namespace qrzt
