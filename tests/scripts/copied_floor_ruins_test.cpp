// The ruins of copied floors (910..929): every way out of each copy by its
// id, the dragon with and without the eight-dragon reward, the guard
// machine and the monster chest that replaces it, the talking chest and its
// rings, the chests, and the general's scene with and without the
// development tools.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Adds nothing to MapTest; each test calls EnterMap and then checks the fixture's g, so every
// check reads whichever map was entered last.
class CopiedFloorRuinsTest : public MapTest {};

TEST_F(CopiedFloorRuinsTest, EachCopyLeadsOnByItsId) {
  // One row per exit tile: the map, the tile, and the warp argument that tile's event must carry.
  // Exits pair up both ways, as 910's tile (8, 30) warping to 911 and 911's tile (27, 6) warping
  // back to 910.
  struct Row {
    int16_t map;
    int x, y;
    const char* warp;
  } rows[] = {
      {910, 9, 16, "0140 032 047 1 1"},  {910, 10, 16, "0140 032 047 1 1"}, {910, 8, 30, "0911 027 007 0 1"},
      {910, 11, 30, "0912 030 007 0 1"}, {911, 27, 6, "0910 008 029 0 1"},  {912, 30, 6, "0910 011 029 0 1"},
      {912, 24, 41, "0919 014 028 0 1"}, {912, 33, 41, "0913 026 028 0 1"}, {913, 14, 27, "0912 024 040 0 1"},
      {919, 27, 27, "0912 033 040 0 1"}, {919, 7, 11, "0914 028 036 0 1"},  {916, 28, 37, "0919 007 012 0 1"},
      {914, 22, 7, "0915 022 039 0 1"},  {917, 22, 7, "0915 022 039 0 1"},  {916, 22, 7, "0921 022 039 0 1"},
      {914, 33, 8, "0920 038 039 0 1"},  {916, 33, 8, "0920 038 039 0 1"},  {917, 33, 8, "0921 038 039 0 1"},
      {918, 38, 40, "0914 033 009 0 1"}, {920, 38, 40, "0914 033 009 0 1"}, {921, 38, 40, "0914 033 009 0 1"},
      {915, 38, 40, "0916 033 009 0 1"}, {915, 22, 40, "0914 022 008 0 1"}, {918, 22, 40, "0914 022 008 0 1"},
      {921, 22, 40, "0914 022 008 0 1"}, {920, 22, 40, "0917 022 008 0 1"}, {915, 30, 4, "0922 008 017 0 1"},
      {918, 30, 4, "0922 008 017 0 1"},  {920, 30, 4, "0922 008 017 0 1"},  {922, 8, 18, "0918 030 005 0 1"},
      {922, 8, 4, "0923 019 032 0 1"},   {923, 19, 33, "0922 008 005 0 1"}, {923, 5, 28, "0924 010 033 0 1"},
      {924, 10, 34, "0923 005 029 0 1"}, {924, 10, 6, "0925 010 015 0 1"},  {925, 10, 16, "0924 010 007 0 1"},
  };
  // Each row enters its map again before checking, so rows for the same map can stand in any
  // order.
  for (const Row& r : rows) {
    // The trace names the map and tile because several rows share one warp string, as the three
    // exits at (38, 40) on 918, 920 and 921 all do.
    SCOPED_TRACE(std::to_string(r.map) + " (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")");
    EnterMap(r.map);
    // The literal is put into its canonical form for OpWarp before the comparison, so rows can be
    // written in the padded five-field text shown.
    EXPECT_EQ(WarpAt(g, r.x, r.y), CanonicalCommandArg(OpWarp, r.warp));
  }
  // 911 has chests where 912 goes on; 921 has no way up.
  EnterMap(911);
  ExpectEmpty(g, {{24, 41, 0}, {33, 41, 0}});
  EnterMap(921);
  // Tile (30, 4) is where 915, 918 and 920 warp on to 922; on 921 that tile must hold nothing on
  // layer 0.
  ExpectEmpty(g, {{30, 4, 0}});
  // Maps 926 and 929 hold no events: event 0 must fill every cell, 100 * 100 * 10 = 100000, which
  // matches a 100 by 100 grid of ten layers.
  for (const int16_t id : {926, 929}) {
    EnterMap(id);
    EXPECT_EQ(CellsOf(g, 0), 100 * 100 * 10) << id;
  }
}

// The flags given at entry pick the version of the dragon's script: with the first six flags the
// fight ends at command 16, and adding flag 200 gives a version where command 16 goes on to the
// job grant.
TEST_F(CopiedFloorRuinsTest, TheDragonGivesTheJobOnlyAsTheEighth) {
  for (const int16_t id : {914, 916, 917}) {
    SCOPED_TRACE(id);
    EnterMap(id, {358, 2056, 370, 302, 362, 198});
    // Both events sit on (34, 15): event 43 on layer 0 runs the fight from command 12, and event
    // 44 on layer 1 waits on condition 7, flag 2058, which command 15 sets after the battle.
    ExpectEvents(g, {{43, 34, 15, 0, 75, 1101, 0, 12}, {44, 34, 15, 1, 1001, 1, 7, 0}});
    ExpectCommands(g, {{12, OpLockInput, "1", Add},
                       {13, OpMessage, Text(13), Add},
                       {14, OpBattle, "00267", Add},
                       {15, OpSetFlag, "2058 1", Add},
                       {16, OpLockInput, "0", Last}});
    ExpectConditions(g, {{7, CondFlagSet, "2058"}});
    // Entering again with flag 200 added changes command 16 itself, so only the reward version's
    // commands are checked here.
    EnterMap(id, {358, 2056, 370, 302, 362, 198, 200});
    ExpectCommands(g, {{16, OpMessage, Text(16), Add},
                       {19, OpLeaderOverride, "00", Add},
                       {20, OpHoldMusic, "0", Chain},
                       {34, OpSound, "0809", Chain},
                       {37, OpGrantJob, "99 036", Add},
                       {38, OpHoldMusic, "1", Add},
                       {39, OpLockInput, "0", Last}});
    // Once flag 2058 is set, the layer-1 event 44 takes the tile over the fight, so the dragon
    // cannot be fought a second time.
    EXPECT_EQ(ActiveWith(g, 34, 15, {2058}), 44);
  }
}

TEST_F(CopiedFloorRuinsTest, TheGuardMachineBlinksOutOfAllThreeCopies) {
  for (const int16_t id : {915, 918, 920}) {
    SCOPED_TRACE(id);
    EnterMap(id);
    // Event 6 on layer 0 runs the fight from command 4; event 5 on layer 1 waits on condition 1.
    // Commands 8 to 10 and 18 to 19 turn flag 2054 off and on with waits between them, which is
    // the blink.
    ExpectEvents(g, {{5, 30, 5, 1, 1001, 2, 1, 0}, {6, 30, 5, 0, 1167, 1, 0, 4}});
    ExpectCommands(g, {{4, OpLockInput, "1", Add},
                       {6, OpBattle, "00244", Add},
                       {8, OpSetFlag, "2054 0", Add},
                       {9, OpWait, "00003", Add},
                       {10, OpSetFlag, "2054 1", Add},
                       {18, OpSetFlag, "2054 1", Add},
                       {19, OpWait, "00003", Add},
                       {20, OpLockInput, "0", Last}});
    // With no flags the fight, event 6, holds the tile; with 2054 set the layer-1 event 5, which
    // runs nothing, wins.
    EXPECT_EQ(GetActiveEventAt(g, 30, 5), 6);
    EXPECT_EQ(ActiveWith(g, 30, 5, {2054}), 5);
  }
  // In 921 the machine's tile (30, 5) holds the monster chest: event 31 runs from command 3, with
  // battle 00231 at 4 before the item and flag 0909, and event 32 on layer 1 waits on condition
  // 21.
  EnterMap(921);
  ExpectEvents(g, {{31, 30, 5, 0, 1002, 1, 0, 3}, {32, 30, 5, 1, 1026, 1, 21, 0}});
  ExpectCommands(g, {{3, OpMessage, Text(3), Add},
                     {4, OpBattle, "00231", Add},
                     {5, OpItem, "0709 1 0", Add},
                     {6, OpSetFlag, "0909 1", Add},
                     {8, OpMessage, Text(8), Last}});
}

TEST_F(CopiedFloorRuinsTest, TheTalkingChestsRingsClearTheObstacles) {
  // Entering 922 or 924 clears flag 0367, the flag condition 1 in 923 tests and that 923's chest
  // scripts set again at commands 3, 14 and 21.
  EnterMap(922);
  ExpectCommands(g, {{1, OpMusic, "102", Chain},
                     {3, OpSetFlag, "0367 0", Add},
                     {4, OpMusic, "103", Chain},
                     {6, OpSound, "0134", Last}});
  // Event 11 at (8, 12), on sprite 1010, runs only command 6, the sound.
  ExpectEvents(g, {{11, 8, 12, 0, 1010, 2, 0, 6}});
  EnterMap(924);
  ExpectCommands(g, {{1, OpSetFlag, "0367 0", Add}, {4, OpSound, "0134", Last}});
  EnterMap(923);
  // Both chest tiles carry the same three layers: event 11 talks from command 3, event 12 on
  // condition 3 (flag 0368) runs from 14, and event 13 on condition 1 (flag 0367) runs nothing.
  for (const auto& [x, y] : {std::pair{21, 30}, std::pair{3, 6}}) {
    ExpectEvents(g, {{11, x, y, 0, 1186, 1, 0, 3}, {12, x, y, 1, 1186, 1, 3, 14}, {13, x, y, 2, 1187, 1, 1, 0}});
  }
  ExpectCommands(g, {{3, OpSetFlag, "0367 1", Add},
                     {4, OpSetFlag, "0368 1", Add},
                     {5, OpSound, "0806", Add},
                     {12, OpMessage, Text(12), Add},
                     {13, OpSpecial, "13", Last},
                     {14, OpSetFlag, "0367 1", Add},
                     {15, OpSound, "0806", Add},
                     {19, OpSpecial, "13", Last},
                     {20, OpLockInput, "1", Add},
                     {21, OpSetFlag, "0367 1", Add},
                     {22, OpItem, "0899 1 1", Add},
                     {23, OpSound, "0265", Add},
                     {24, OpSpecial, "12", Add},
                     {25, OpLockInput, "0", Last}});
  ExpectConditions(g, {{1, CondFlagSet, "0367"}, {2, CondItemOwned, "0899"}, {3, CondFlagSet, "0368"}});
  // Events 14 and 15 each cover 28 cells; event 15, on layer 1 with condition 2 (item 0899 owned),
  // runs from command 20, which locks input, sets 0367, gives item 0899 and ends with special 12.
  EXPECT_EQ(CellsOf(g, 14), 28);
  EXPECT_EQ(CellsOf(g, 15), 28);
  ExpectEvents(g, {{14, 16, 27, 0, 1123, 1, 0, 0}, {15, 8, 32, 1, 1123, 1, 2, 20}});
  EXPECT_EQ(GetActiveEventAt(g, 14, 5), 14);  // without a ring: nothing
  // A count of one for item 899 makes condition 2 hold, so layer 1's event 15 wins the same tile.
  g.inventory.Inventory.Count(899) = 1;
  EXPECT_EQ(GetActiveEventAt(g, 14, 5), 15);
  // Flag 368 alone raises (21, 30) to event 12 on layer 1, and flag 367 alone raises (3, 6) to
  // event 13 on layer 2.
  EXPECT_EQ(ActiveWith(g, 21, 30, {368}), 12);
  EXPECT_EQ(ActiveWith(g, 3, 6, {367}), 13);
}

TEST_F(CopiedFloorRuinsTest, Chests) {
  // Each chest is a pair on one tile: event e on layer 0 runs from command first, giving the item
  // and then setting the flag, and event e + 1 on layer 1 waits on condition c.
  struct Row {
    int16_t map;
    int e, x, y, first, c;
    const char* item;
    const char* flag;
  } rows[] = {
      {910, 31, 9, 25, 4, 21, "0003 1 0", "0900 1"},     {910, 33, 10, 25, 8, 22, "0016 1 0", "0901 1"},
      {911, 32, 28, 37, 3, 21, "0299 1 0", "0902 1"},    {911, 34, 29, 37, 7, 22, "0004 1 0", "0903 1"},
      {913, 31, 46, 36, 4, 21, "0572 1 0", "0904 1"},    {919, 33, 12, 43, 8, 22, "0084 1 0", "0905 1"},
      {919, 35, 15, 43, 12, 23, "0072 1 0", "0906 1"},   {917, 31, 17, 48, 4, 21, "0860 1 0", "0907 1"},
      {914, 33, 47, 13, 8, 22, "0833 1 0", "0908 1"},    {923, 31, 25, 10, 26, 21, "0007 1 0", "0910 1"},
      {923, 33, 13, 26, 30, 22, "0177 1 0", "0911 1"},   {923, 35, 10, 17, 34, 23, "0005 1 0", "0912 1"},
      {923, 37, 21, 15, 38, 24, "0008 1 0", "0913 1"},   {923, 39, 21, 9, 42, 25, "0828 1 0", "0914 1"},
      {923, 41, 18, 14, 46, 26, "0180 1 0", "0915 1"},   {923, 43, 14, 4, 50, 27, "0460 1 0", "0916 1"},
      {923, 45, 4, 4, 54, 28, "0068 1 0", "0917 1"},     {923, 47, 9, 8, 58, 29, "0001 1 0", "0918 1"},
      {923, 49, 11, 11, 62, 30, "0057 1 0", "0058 1 0"}, {923, 51, 9, 32, 68, 31, "0023 1 0", "0920 1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("chest " + std::to_string(r.e) + " of " + std::to_string(r.map));
    EnterMap(r.map);
    ExpectEvents(g, {{r.e, r.x, r.y, 0, 1002, 1, 0, r.first}, {r.e + 1, r.x, r.y, 1, 1026, 1, r.c, 0}});
    ExpectCommands(g, {{r.first, OpItem, r.item, Add}});
    // Chest 49 of 923 gives a second item where the others set a flag, so its second command is
    // checked as OpItem; its flag and message follow later.
    ExpectCommands(g, {{r.first + 1, r.e == 49 ? OpItem : OpSetFlag, r.flag, Add}});
  }
  // The chest of three items.
  EnterMap(923);
  // Worked from row 49: first = 62, so commands 62, 63 and 64 give three items before flag 0919 at
  // 65, the flag behind condition 30 that event 50 waits on.
  ExpectCommands(g, {{64, OpItem, "0059 1 0", Add},
                     {65, OpSetFlag, "0919 1", Add},
                     {66, OpSound, "0806", Add},
                     {67, OpMessage, Text(67), Last}});
  ExpectConditions(g, {{30, CondFlagSet, "919"}});
}

TEST_F(CopiedFloorRuinsTest, TheGeneralsSceneWithAndWithoutTheDevelopmentTools) {
  // The development-tools setting is set before EnterMap because it decides whether command 4 is
  // an extra battle; s is then the shift of every later command.
  for (const int16_t debug : {0, 1}) {
    SCOPED_TRACE(debug);
    g.settings.DebugTools = debug;
    EnterMap(925);
    // Worked: with tools on, s = 1, so the music moves from 4 to 5, the warp to 924 from 158 to
    // 159, and the empty command from 159 to 160.
    const int s = debug;
    ExpectEvents(g, {{2, 10, 14, 0, 1001, 2, 0, 2},
                     {3, 10, 14, 1, 1001, 2, 1, 0},
                     {10, 10, 6, 0, 47, 1901, 0, 0},
                     {11, 10, 6, 1, 1001, 1901, 1, 0},
                     {12, 10, 13, 0, 1001, 1902, 0, 0},
                     {13, 10, 13, 1, 65, 1902, 2, 0},
                     {15, 9, 13, 1, 13, 1903, 2, 0},
                     {17, 11, 13, 1, 39, 1904, 2, 0},
                     {19, 12, 13, 1, 6, 1905, 2, 0}});
    if (debug == 1) ExpectCommands(g, {{4, OpBattle, "00245", Add}});
    // Command 2 locks input and command 156 + s releases it, so the whole scene runs with input
    // held until just before the warp.
    ExpectCommands(g, {{2, OpLockInput, "1", Add},
                       {4 + s, OpMusic, "112", Add},
                       {5 + s, OpPanView, "0000 0144 000 001", Add},
                       {6 + s, OpFace, "01 1", Add},
                       {8 + s, OpHideLeader, "1", Add},
                       {9 + s, OpSetFlag, "0009 1", Add},
                       {11 + s, OpWalkerStep, "4 01 0 0 02 01 1", Chain},
                       {14 + s, OpWalkerStep, "4 01 0 0 05 01 1", Add},
                       {22 + s, OpWalkerStep, "4 01 0 0 05 01 1", Add},
                       {23 + s, OpWalkerStep, "4 01 0 0 02 01 1", Add},
                       {25 + s, OpPanView, "0000 -032 000 -01", Add},
                       {45 + s, OpWalkerStep, "4 01 0 0 03 04 1", Add},
                       {59 + s, OpFace, "03 5", Chain},
                       {61 + s, OpFace, "05 3", Add},
                       {77 + s, OpWalkerStep, "7 01 0 0 02 04 1", Add},
                       {83 + s, OpBattle, "00245", Add},
                       {100 + s, OpSetFlag, "0008 0", Add},
                       {101 + s, OpWait, "0003", Add},
                       {123 + s, OpWait, "0003", Add},
                       {124 + s, OpPanView, "0000 -112 000 -01", Add},
                       {125 + s, OpSetFlag, "0008 0", Add},
                       {144 + s, OpWait, "0003", Add},
                       {145 + s, OpWait, "0040", Add},
                       {146 + s, OpFace, "02 1", Chain},
                       {149 + s, OpFace, "05 3", Add},
                       {150 + s, OpMessageBottom, Text(150 + s), Add},
                       {152 + s, OpSound, "0806", Add},
                       {154 + s, OpKeyItem, "04 0", Add},
                       {155 + s, OpMusic, "103", Chain},
                       {156 + s, OpLockInput, "0", Add},
                       {157 + s, OpSetFlag, "0009 0", Add},
                       {158 + s, OpWarp, "0924 010 007 1 1", Last}});
    // A zero code after the warp means the script ends there in both versions.
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(159 + s), 0);
  }
  // Puts the setting back to 0, since the loop leaves it at 1.
  g.settings.DebugTools = 0;
}

}  // namespace
}  // namespace qrzt
