// The guardian's cave, the airship's resting place and the ruined village:
// the floors' ways and chests, the chamber's laugh, guardian scene, blinking
// figure, monster chest and north exit on each side of its flags, the
// sighting of the airship, and the village's name changer by the renamer's
// flag.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "field/event_grid.h"
#include "past_world_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// All setup comes from PastWorldTest. Build(id) builds a map's events into g, and the second form
// of Build also takes a list of flags.
class GuardiansCaveTest : public PastWorldTest {};

TEST_F(GuardiansCaveTest, TheFloorsWaysAndChests) {
  Build(1015);
  // Event 1 warps to map 1001 from command 1. Chest 26/27 at (22, 11) runs from command 5 and
  // opens under condition 4.
  ExpectEvents(g, {{1, 5, 5, 0, 1001, 2, 0, 1}, {26, 22, 11, 0, 1002, 1, 0, 5}, {27, 22, 11, 1, 1026, 1, 4, 0}});
  // Commands 2 to 4 warp to three arrival tiles on 1016. The chest gives 30 gold, sets flag 0601
  // and plays a sound before its message at 8.
  ExpectCommands(g, {{1, OpWarp, "1001 084 051 1 1", Last},
                     {2, OpWarp, "1016 032 013 0 1", Last},
                     {3, OpWarp, "1016 002 043 0 1", Last},
                     {4, OpWarp, "1016 040 043 0 1", Last},
                     {5, OpGold, "0 00000030", Add},
                     {6, OpSetFlag, "0601 1", Add},
                     {7, OpSound, "0806", Add}});
  ExpectLastMessages({8});
  // Condition 4 reads flag 601, the same flag command 6 sets.
  ExpectConditions(g, {{4, CondFlagSet, "601"}});

  Build(1016);
  // On 1016, command 1 leads back to 1015, and commands 3 and 6 lead on to 1017. The chests give
  // items 0576 and 0857 and set flags 0602 and 0606.
  ExpectCommands(g, {{1, OpWarp, "1015 044 014 0 1", Last},
                     {3, OpWarp, "1017 039 029 0 1", Last},
                     {6, OpWarp, "1017 008 033 0 1", Last},
                     {7, OpItem, "0576 1 0", Add},
                     {8, OpSetFlag, "0602 1", Add},
                     {23, OpItem, "0857 1 0", Add},
                     {24, OpSetFlag, "0606 1", Add}});
  // Chest 28/29 starts at command 23 and opens under condition 25.
  ExpectEvents(g, {{6, 2, 29, 0, 1001, 2, 0, 6}, {28, 6, 40, 0, 1002, 1, 0, 23}, {29, 6, 40, 1, 1026, 1, 25, 0}});

  Build(1017);
  // On 1017, event 6 at (32, 26) starts no command. The chest at (34, 19) starts at 14 and sets
  // flag 0609 at 15.
  ExpectEvents(g, {{5, 35, 28, 0, 1001, 2, 0, 5}, {6, 32, 26, 0, 1000, 0, 0, 0}, {24, 34, 19, 0, 1002, 1, 0, 14}});
  ExpectCommands(
      g, {{2, OpWarp, "1018 033 013 0 1", Last}, {6, OpItem, "0042 1 0", Add}, {15, OpSetFlag, "0609 1", Add}});

  Build(1018);
  // Map 1018 leads to 1019 twice and into each twin room: command 5 goes to 1023 and command 6
  // goes to 1022.
  ExpectCommands(g, {{1, OpWarp, "1019 006 004 0 1", Last},
                     {3, OpWarp, "1019 024 020 0 1", Last},
                     {5, OpWarp, "1023 006 025 0 1", Last},
                     {6, OpWarp, "1022 016 025 0 1", Last}});

  // The twin rooms are built alike.
  for (const int16_t id : {1022, 1023}) {
    Build(id);
    // Both twin rooms have exits at (6, 26) and (16, 26) leading back to 1018, plus event 11 at
    // (11, 12) with passage 2, which plays sound 0134.
    ExpectEvents(g, {{1, 6, 26, 0, 1001, 2, 0, 1}, {2, 16, 26, 0, 1001, 2, 0, 2}, {11, 11, 12, 0, 1010, 2, 0, 3}});
    EXPECT_EQ(g.field.EventTable.EventPassage(11), 2);
    ExpectCommands(g, {{1, OpWarp, "1018 006 006 0 1", Last},
                       {2, OpWarp, "1018 016 006 0 1", Last},
                       {3, OpSound, "0134", Last}});
  }
}

TEST_F(GuardiansCaveTest, TheChambersEventsAnswerByTheirFlags) {
  Build(1019);
  // Five tiles each stack a layer-0 event and a layer-1 event under a condition: (20, 2) holds
  // 3/4, (20, 12) 10/11, (20, 10) 12/13, (13, 8) 18/19 and (41, 44) 31/32.
  ExpectEvents(g, {{3, 20, 2, 0, 1001, 2, 0, 3},
                   {4, 20, 2, 1, 1001, 2, 4, 4},
                   {10, 20, 12, 0, 1001, 2, 0, 17},
                   {11, 20, 12, 1, 1001, 2, 1, 0},
                   {12, 20, 10, 0, 1001, 2, 0, 25},
                   {13, 20, 10, 1, 1001, 2, 3, 0},
                   {18, 13, 8, 0, 1001, 1903, 0, 0},
                   {19, 13, 8, 1, 85, 1903, 2, 0},
                   {31, 41, 44, 0, 1111, 1, 0, 97},
                   {32, 41, 44, 1, 1112, 1, 24, 0}});
  // Event 3 leads back to 1024. Event 4, under condition 4, leads to 1001 at (86, 47), the same
  // place command 9 on 1024 warps to.
  ExpectCommands(g, {{3, OpWarp, "1024 013 020 0 1", Last}, {4, OpWarp, "1001 086 047 0 1", Last}});
  // The mapping of conditions to flags: 1 reads 088, 2 reads 089, 3 reads 090, 4 reads 095 and 24
  // reads 613.
  ExpectConditions(g, {{1, CondFlagSet, "088"},
                       {2, CondFlagSet, "089"},
                       {3, CondFlagSet, "090"},
                       {4, CondFlagSet, "095"},
                       {24, CondFlagSet, "613"}});
  struct Case {
    int x, y, flag, before, after;
  };
  // Each case gives the tile, its flag, the event with no flags and the event with that flag set.
  // For example, (20, 12) gives 10, whose script from 17 sets 088 at 18, and then 11, which runs
  // nothing.
  constexpr Case kCases[] = {
      {20, 2, 95, 3, 4}, {20, 12, 88, 10, 11}, {20, 10, 90, 12, 13}, {13, 8, 89, 18, 19}, {41, 44, 613, 31, 32}};
  for (const Case& c : kCases) {
    // Flags are cleared before every case so that an earlier case's flag cannot decide a later
    // one.
    g.EventFlags.fill(0);
    EXPECT_EQ(GetActiveEventAt(g, c.x, c.y), c.before) << c.flag;
    EXPECT_EQ(ActiveWith(g, c.x, c.y, {c.flag}), c.after) << c.flag;
  }
}

TEST_F(GuardiansCaveTest, TheChestsTheLaughAndTheGuardianScene) {
  Build(1019);
  // Commands 17 to 24 belong to event 10. Commands 25 to 96 are the guardian scene of event 12,
  // with battle 00286, key item 11 and flag 0090 at 94. Commands 97 to 104 are the monster chest:
  // battle 00287, then item 0406 and flag 0613.
  ExpectCommands(g, {{5, OpItem, "0180 1 0", Add},
                     {10, OpSetFlag, "0611 1", Add},
                     {13, OpItem, "0171 1 0", Add},
                     {17, OpLockInput, "1", Add},
                     {18, OpSetFlag, "0088 1", Add},
                     {20, OpFace, "00 1", Add},
                     {23, OpFace, "00 7", Add},
                     {24, OpLockInput, "0", Last},
                     {25, OpLockInput, "1", Add},
                     {26, OpMusic, "039", Chain},
                     {29, OpLeaderOverride, "01", Add},
                     {33, OpPanView, "0064 0000 001 000", Add},
                     {34, OpWait, "00056", Add},
                     {36, OpSetFlag, "0089 1", Add},
                     {38, OpFace, "03 8", Add},
                     {40, OpPanView, "-064 0000 -01 000", Add},
                     {41, OpWalkerStep, "3 01 0 0 03 01 1", Add},
                     {46, OpWalkerStep, "3 01 0 0 03 01 1", Add},
                     {47, OpFace, "00 7", Chain},
                     {50, OpWalkerStep, "3 01 0 0 03 01 1", Add},
                     {53, OpLeaderOverride, "03", Add},
                     {57, OpLeaderOverride, "00", Add},
                     {60, OpWalkerStep, "4 01 0 1 03 01 1", Add},
                     {62, OpWalkerStep, "1 01 0 0 03 04 1", Add},
                     {65, OpBattle, "00286", Add},
                     {66, OpSpecial, "14", Add},
                     {67, OpKeyItem, "11 0", Add},
                     {71, OpWalkerStep, "7 01 1 0 03 01 1", Add},
                     {72, OpWalkerStep, "7 01 1 0 03 01 1", Add},
                     {94, OpSetFlag, "0090 1", Add},
                     {95, OpMusic, "116", Chain},
                     {96, OpLockInput, "0", Last},
                     {97, OpLockInput, "1", Add},
                     {99, OpBattle, "00287", Add},
                     {100, OpItem, "0406 1 0", Add},
                     {101, OpSetFlag, "0613 1", Add},
                     {104, OpLockInput, "0", Last}});
  // The guardian blinks five times and is gone.
  for (int k = 0; k < 5; ++k) {
    // i takes the values 73, 77, 81, 85 and 89. Each round sets 0089, waits 3, clears it and waits
    // 3 again, so (13, 8) swaps between events 19 and 18 and ends on 18 after command 92.
    const int i = 73 + 4 * k;
    ExpectCommands(g, {{i, OpSetFlag, "0089 1", Add},
                       {i + 1, OpWait, "00003", Add},
                       {i + 2, OpSetFlag, "0089 0", Add},
                       {i + 3, OpWait, "00003", Add}});
  }
  // The obtained message goes on to the unlock.
  EXPECT_EQ(g.events.ScriptTable.ScriptNext(103), 104);
  // These are bottom-window messages; message 93 follows the last blink.
  for (const int i : {19, 27, 31, 52, 54, 56, 58, 59, 68, 69, 70, 93}) {
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessageBottom) << i;
  }
  ExpectSpeakers(g, {{30, "*1「"}, {54, "*3「"}, {56, "*4「"}});
  // The farewell's last two lines are empty.
  EXPECT_NE(Text(70).find("◆◆"), std::string::npos);
  // Command 105 is empty, so nothing follows the unlock at 104.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(105), 0);
}

TEST_F(GuardiansCaveTest, SightingTheAirshipSetsItDownOnTheField) {
  Build(1024);
  // Event 2 is checked at (5, 11) and (20, 11) and fills 16 cells in all; each of those cells
  // starts command 2.
  ExpectEvents(g, {{1, 13, 21, 0, 1001, 2, 0, 1}, {2, 5, 11, 0, 1001, 2, 0, 2}, {2, 20, 11, 0, 1001, 2, 0, 2}});
  EXPECT_EQ(CellsOf(g, 2), 16);
  // The sighting sets flag 095 at 3, which is the flag that opens 1019's event 4. It then runs
  // special 20, releases input and warps to 1001 at (86, 47).
  ExpectCommands(g, {{1, OpWarp, "1019 020 003 0 1", Last},
                     {2, OpLockInput, "1", Add},
                     {3, OpSetFlag, "0095 1", Add},
                     {4, OpLeaderOverride, "02", Add},
                     {6, OpLeaderOverride, "00", Add},
                     {7, OpSpecial, "20", Add},
                     {8, OpLockInput, "0", Add},
                     {9, OpWarp, "1001 086 047 0 1", Last}});
  ExpectSpeakers(g, {{5, "*2「"}});
}

TEST_F(GuardiansCaveTest, TheRuinedVillageOnEachSideOfTheRenamersFlag) {
  Build(1021);
  // Event 10 runs from command 2, event 11 from 5 and event 12 from 11. Recipe event 50 at (21,
  // 28) runs from 13, and its layer-1 twin 51 shows under condition 12.
  ExpectEvents(g, {{1, 12, 38, 0, 1001, 2, 0, 1},
                   {10, 12, 30, 0, 28, 1, 0, 2},
                   {11, 8, 27, 0, 82, 1001, 0, 5},
                   {12, 19, 27, 0, 35, 1203, 0, 11},
                   {50, 21, 28, 0, 1008, 1, 0, 13},
                   {51, 21, 28, 1, 1008, 2, 12, 0}});
  // Event 11's commands include special 18 and flag 0274, and command 6 opens shop 001. The recipe
  // commands teach recipe 22 and set flag 0586, the flag condition 12 reads.
  ExpectCommands(g, {{1, OpWarp, "1001 013 029 1 1", Last},
                     {6, OpOpenShop, "001", Add},
                     {8, OpSpecial, "18", Add},
                     {9, OpSetFlag, "0274 1", Add},
                     {13, OpSound, "0806", Chain},
                     {14, OpLearnRecipe, "22", Add},
                     {15, OpSetFlag, "0586 1", Add}});
  ExpectLastMessages({4, 10, 12, 16});
  // Shop 1 must be of kind inn, and it is checked with the value 300.
  ExpectShop(g, 1, ShopKindInn, {300});
  ExpectConditions(g, {{12, CondFlagSet, "0586"}});

  // When the map is built with flag 261, (8, 27) holds nothing on layer 0, while event 12 and the
  // shop command at 6 stay the same.
  Build(1021, {261});
  ExpectEmpty(g, {{8, 27, 0}});
  ExpectEvents(g, {{12, 19, 27, 0, 35, 1203, 0, 11}});
  ExpectCommands(g, {{6, OpOpenShop, "001", Add}});
}

TEST_F(GuardiansCaveTest, IdsWithoutABlockStayEmpty) {
  // Each of these map ids must build no events.
  for (const int16_t id : {1020, 1025, 1026, 1027, 1028}) ExpectNothingBuilt(id);
}

}  // namespace
}  // namespace qrzt
