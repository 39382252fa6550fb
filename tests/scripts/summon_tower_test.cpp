// The tower of the summon: the floors' ways, chests and chests that hold a
// monster, the stairs to the top on each side of the summon's flag, the
// top floor's row passing the party from id to id, and the guardian's scene
// that grants the summon.
#include <gtest/gtest.h>

#include <string>

#include "field/event_grid.h"
#include "past_world_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Adds nothing to PastWorldTest. Each test calls Build with a map id and then checks the fixture's
// g through the shared Expect helpers.
class SummonTowerTest : public PastWorldTest {};

// The checks after each Build belong to that map alone, so the body reads as one block per floor:
// 1061, 1063, 1064, 1065 and 1067.
TEST_F(SummonTowerTest, TheFloorsWaysAndChests) {
  Build(1061);
  ExpectCommands(g, {{1, OpWarp, "1062 024 011 0 1", Last},
                     {4, OpWarp, "1063 031 026 0 1", Last},
                     {8, OpWarp, "1064 030 009 0 1", Last},
                     {9, OpItem, "0180 1 0", Add},
                     {10, OpSetFlag, "0631 1", Add},
                     {13, OpItem, "0880 1 0", Add},
                     {14, OpSetFlag, "0632 1", Add}});
  // Event 22 at (36,33) is a chest whose script 13 gives item 0880, and script 14 sets flag 0632.
  // Event 23 sits on the same cell on layer 1 under condition 22, so it takes over once that
  // condition holds.
  ExpectEvents(g,
               {{8, 45, 10, 0, 1001, 2, 0, 8}, {22, 36, 33, 0, 1002, 1, 0, 13}, {23, 36, 33, 1, 1026, 1, 22, 0}});

  Build(1063);
  ExpectEvents(g, {{3, 31, 27, 0, 1001, 2, 0, 3}, {22, 21, 18, 0, 1002, 1, 0, 9}, {26, 30, 7, 0, 1002, 1, 0, 17}});
  ExpectCommands(g, {{1, OpWarp, "1061 037 046 0 1", Last},
                     {9, OpItem, "0176 1 0", Add},
                     {13, OpItem, "0171 1 0", Add},
                     {17, OpItem, "0178 1 0", Add},
                     {18, OpSetFlag, "0637 1", Add}});
  // Condition 24 tests flag 637, the flag that script 18 sets right after item 0178 at script 17.
  ExpectConditions(g, {{22, CondFlagSet, "635"}, {24, CondFlagSet, "637"}});

  Build(1064);
  ExpectEvents(g, {{7, 25, 2, 0, 1001, 2, 0, 7}, {11, 21, 19, 0, 1010, 2, 0, 9}});
  // Event 11 is of kind 1010 with passage 2, and its script 9 only plays sound 0134. Map 897's
  // event 11 in the village test has the same shape.
  EXPECT_EQ(g.field.EventTable.EventPassage(11), 2);
  ExpectCommands(
      g,
      {{5, OpWarp, "1065 012 034 0 1", Last}, {8, OpWarp, "1066 023 035 0 1", Last}, {9, OpSound, "0134", Last}});

  Build(1065);
  ExpectCommands(
      g, {{3, OpWarp, "1067 010 014 0 1", Last}, {4, OpItem, "0430 1 0", Add}, {5, OpSetFlag, "0638 1", Add}});
  Build(1067);
  ExpectCommands(
      g, {{1, OpWarp, "1065 018 004 0 1", Last}, {2, OpItem, "0344 1 0", Add}, {3, OpSetFlag, "0639 1", Add}});
  ExpectEvents(g, {{20, 10, 5, 0, 1002, 1, 0, 2}});
}

TEST_F(SummonTowerTest, ChestsThatHoldAMonsterFightOnceAndGiveNothing) {
  struct Chest {
    int16_t map;
    int e, x, y, flag, first, c;
  };
  // Each row gives the map, the chest event e at (x,y), the flag its fight sets, its first script
  // and the condition c its cover waits on. For 1062 this means event 31 at (17,15) runs scripts
  // 3..7, and event 32 covers it under condition 21.
  constexpr Chest kChests[] = {{1062, 31, 17, 15, 633, 3, 21},
                               {1063, 31, 17, 18, 634, 4, 21},
                               {1066, 31, 14, 23, 640, 7, 21},
                               {1066, 33, 31, 23, 641, 12, 22}};
  for (const Chest& k : kChests) {
    SCOPED_TRACE("chest " + std::to_string(k.e) + " of map " + std::to_string(k.map));
    Build(k.map);
    ExpectEvents(g, {{k.e, k.x, k.y, 0, 1002, 1, 0, k.first}, {k.e + 1, k.x, k.y, 1, 1026, 1, k.c, 0}});
    // The flag text is "0" plus the number. This yields the four-digit form ("0633 1") only
    // because every flag in kChests has three digits.
    ExpectCommands(g, {{k.first, OpLockInput, "1", Add},
                       {k.first + 2, OpBattle, "00288", Add},
                       {k.first + 3, OpSetFlag, "0" + std::to_string(k.flag) + " 1", Add},
                       {k.first + 4, OpLockInput, "0", Last}});
    // Script first+1 is checked only by opcode; the message's text is not compared.
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(k.first + 1), OpMessage);
    ExpectConditions(g, {{k.c, CondFlagSet, "0" + std::to_string(k.flag)}});
    // The loop over first..first+4 checks that none of the five scripts hands out an item, so the
    // chest gives a fight and nothing else.
    for (int i = k.first; i < k.first + 5; ++i) EXPECT_NE(g.events.ScriptTable.ScriptCode(i), OpItem) << i;
    // Flags are cleared first so that a flag left by the previous row cannot pick the cover. With
    // only k.flag set, the cell must answer with e+1.
    g.EventFlags.fill(0);
    EXPECT_EQ(ActiveWith(g, k.x, k.y, {k.flag}), k.e + 1);
  }
}

TEST_F(SummonTowerTest, TheStairsLeadStraightToTheTopOnceTheSummonIsGranted) {
  Build(1066);
  ExpectEvents(g, {{3, 22, 3, 0, 1001, 2, 0, 3}, {5, 22, 3, 1, 1001, 2, 25, 5}, {6, 23, 3, 1, 1001, 2, 25, 6}});
  ExpectCommands(g, {{3, OpWarp, "1068 038 049 0 1", Last},
                     {4, OpWarp, "1068 039 049 0 1", Last},
                     {5, OpWarp, "1072 038 049 0 1", Last},
                     {6, OpWarp, "1072 039 049 0 1", Last}});
  ExpectConditions(g, {{25, CondFlagSet, "0074"}});
  // Without flag 74, cell (23,3) gives event 4, whose script warps to 1068 (39,49). With 74 set it
  // gives event 6 and a warp straight to 1072 (39,49), skipping the floors between.
  EXPECT_EQ(GetActiveEventAt(g, 23, 3), 4);
  EXPECT_EQ(ActiveWith(g, 23, 3, {74}), 6);
}

TEST_F(SummonTowerTest, TheRowPassesThePartyOnFromIdToId) {
  // Every id from 1068 through 1072 must carry the same exit pair and the same four trigger cells;
  // only scripts 3..5 differ by id.
  for (int16_t id = 1068; id <= 1072; ++id) {
    SCOPED_TRACE("map " + std::to_string(id));
    Build(id);
    // Each cell x=37..40 on row 44 holds trigger event 4, which runs script 3. On layer 1 it also
    // holds the scriptless event 5 under condition 25.
    for (int x = 37; x <= 40; ++x) {
      ExpectEvents(g, {{4, x, 44, 0, 1001, 2, 0, 3}, {5, x, 44, 1, 1001, 2, 25, 0}});
    }
    ExpectCommands(g, {{1, OpWarp, "1066 022 004 0 1", Last}, {2, OpWarp, "1066 023 004 0 1", Last}});
    ExpectConditions(g, {{25, CondFlagSet, "0074"}});
    // 1068 pans the view before its "+001" warp, while 1069..1071 play sound 0113 and wait 20
    // first. 1072 is left to the guardian test, where script 3 opens the scene.
    if (id == 1068) {
      ExpectCommands(g, {{3, OpLockInput, "1", Add},
                         {4, OpPanView, "0000 0048 000 001", Add},
                         {5, OpWarp, "+001 000 000 0 0", Last}});
    } else if (id < 1072) {
      ExpectCommands(
          g, {{3, OpSound, "0113", Add}, {4, OpWait, "00020", Add}, {5, OpWarp, "+001 000 000 0 0", Last}});
    }
    // Once flag 74 is set, (38,44) answers with the scriptless event 5, so the row stops moving
    // the party after the summon is granted.
    EXPECT_EQ(ActiveWith(g, 38, 44, {74}), 5);
  }
}

TEST_F(SummonTowerTest, TheGuardianGrantsTheSummon) {
  Build(1072);
  // Script 37 sets flag 0074 right after item 0970. Condition 25 tests this flag on 1066 and on
  // every floor of the row, so the stairs and the row both switch once this scene ends.
  ExpectCommands(g, {{3, OpSound, "0113", Add},
                     {5, OpLeaderOverride, "01", Add},
                     {6, OpFace, "00 1", Add},
                     {8, OpLeaderOverride, "00", Add},
                     {9, OpFace, "00 7", Add},
                     {14, OpBattle, "0293", Add},
                     {17, OpPanView, "0000 -048 000 -01", Add},
                     {18, OpLeaderOverride, "00", Add},
                     {19, OpHoldMusic, "0", Chain},
                     {20, OpFace, "00 2", Add},
                     {23, OpFace, "00 4", Add},
                     {32, OpFace, "00 2", Add},
                     {33, OpSound, "0809", Chain},
                     {34, OpWait, "00100", Chain},
                     {36, OpItem, "0970 1 0", Add},
                     {37, OpSetFlag, "0074 1", Add},
                     {38, OpHoldMusic, "1", Add},
                     {39, OpLockInput, "0", Last}});
  // These indexes are the scene's messages, checked only by opcode.
  for (const int i : {7, 10, 11, 12, 13, 15, 16, 35})
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage) << i;
  // Opcode 0 at script 40 shows the scene ends at 39, the Last entry that unlocks input.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(40), 0);
}

TEST_F(SummonTowerTest, IdsWithoutABlockStayEmpty) {
  // 1060 and 1073 lie just outside the built ids 1061..1072, and 1074 and 1079 further out; none
  // of them may build anything.
  for (const int16_t id : {1060, 1073, 1074, 1079}) ExpectNothingBuilt(id);
}

}  // namespace
}  // namespace qrzt
