// The castle's grounds: the courtyard (696) in both worlds with the
// laboratory's guard, the storeroom (699) and its later version (1400),
// and the infirmary (700) through the nurse's three states.
#include <gtest/gtest.h>

#include <memory>

#include "frame/story_flags.h"
#include "map_rows.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"

namespace qrzt {
namespace {

using namespace map_rows;

// The Game is held through a pointer and g is bound after it, in declaration order.
class CastleGroundsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // The storeroom as the loader builds it for id, flags clear.
  void EnterStoreroom(int16_t id) {
    // Entering map 0 first gives a starting state, and the storeroom is built on top of it.
    Enter(g, 0);
    g.play.CurrentMapId = id;
    // Version 1400 comes from the castle grounds' block builder, while 699 comes from the area
    // script; ASSERT_TRUE leaves only this helper, so the calling test carries on after a failed
    // build.
    if (id == 1400) {
      ASSERT_TRUE(BuildMapBlock(g, id, CastleGroundsBlocks()));
    } else {
      RunAreaScript(g, id);
    }
  }
};

TEST_F(CastleGroundsTest, TheCourtyardsDoorsAndTheLaboratorysCaptionWarpAndMusic) {
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed);
    // A braced list cannot be a branch of the conditional operator, so both branches name
    // std::initializer_list<int> explicitly.
    Enter(g, 696, changed ? std::initializer_list<int>{flags::kSecondWorld} : std::initializer_list<int>{});
    // These exits and the laboratory door at (42,7) are the same in both worlds; the loop checks
    // each of them twice.
    ExpectEvents(g, {{1, 4, 20, 0, 1001, 2, 0, 1},
                     {2, 41, 21, 0, 1001, 2, 0, 2},
                     {2, 43, 21, 0, 1001, 2, 0, 2},
                     {3, 14, 31, 0, 1001, 2, 0, 3},
                     {3, 16, 31, 0, 1001, 2, 0, 3},
                     {4, 14, 4, 0, 1001, 2, 0, 4},
                     {4, 16, 4, 0, 1001, 2, 0, 4},
                     {5, 42, 7, 0, 1001, 2, 0, 5},
                     {6, 13, 27, 0, 30, 5, 0, 8},
                     {16, 17, 27, 0, 30, 3, 0, 10},
                     {7, 21, 16, 0, 30, 1101, 0, 12},
                     {22, 38, 11, 0, 14, 1, 0, 0}});
    // Reaching the laboratory door runs caption, warp and music as one chain that ends at 7.
    ExpectCommands(g, {{1, OpWarp, "0697 020 012 0 1", Last},
                       {2, OpWarp, "0690 028 016 0 1", Last},
                       {3, OpWarp, "0690 015 024 0 1", Last},
                       {4, OpWarp, "0698 015 027 0 1", Last},
                       {5, OpCaption, names::kLaboratory, Add},
                       {6, OpWarp, "0701 024 036 0 1", Add},
                       {7, OpMusic, "112", Last}});
  }
}

TEST_F(CastleGroundsTest, FirstWorldTheGuardStandsAsideOnceTheKingHasSpoken) {
  Enter(g, 696);
  // Event 17 covers the guard at (21,16) on layer 1 under condition 4; the lab door at (42,8) has
  // the guard 20 below and event 21 under condition 1.
  ExpectEvents(g, {{17, 21, 16, 1, 30, 1101, 4, 14},
                   {8, 11, 10, 0, 30, 1102, 0, 16},
                   {9, 25, 12, 0, 30, 1103, 0, 18},
                   {20, 42, 8, 0, 30, 1, 0, 20},
                   {21, 42, 8, 1, 1001, 2, 1, 0},
                   {23, 38, 12, 0, 1001, 0, 0, 21}});
  // Both gate guards open with text 8; the guard at command 10 then adds text 9.
  ExpectCommands(g, {{8, OpMessage, g.events.ScriptText[8], Add},
                     {10, OpMessage, g.events.ScriptText[8], Add},
                     {11, OpMessage, g.events.ScriptText[9], Last},
                     {15, OpMessage, g.events.ScriptText[15], Last},
                     {20, OpMessage, g.events.ScriptText[20], Last},
                     {21, OpMessage, g.events.ScriptText[21], Add},
                     {22, OpOpenShop, "005", Last}});
  ExpectConditions(g, {{1, CondFlagSet, " 137"}, {4, CondFlagSet, " 147"}});
  ExpectShop(g, 5, ShopKindSynthesis, {1719, 1723, 1724, 1727, 1737, 1738});
  // These ActiveWith calls do not clear flags between them, so each one sees the flags that the
  // calls before it set.
  EXPECT_EQ(ActiveWith(g, 42, 8, {}), 20);
  EXPECT_EQ(ActiveWith(g, 21, 16, {flags::kCaptainReturned}), 17);
  EXPECT_EQ(ActiveWith(g, 42, 8, {flags::kLabOpen}), 21);
  // Event 21, which replaces the guard once the lab opens, reads a passage value of 0.
  EXPECT_EQ(g.field.EventTable.EventPassage(21), 0);
}

TEST_F(CastleGroundsTest, SecondWorldNoGuardAndASeventhWare) {
  Enter(g, 696, {flags::kSecondWorld});
  // In the second world, neither the lab guard nor its cover is placed, and nothing sits on layer
  // 1 at (21,16).
  ExpectEmpty(g, {{42, 8, 0}, {42, 8, 1}, {21, 16, 1}});
  ExpectEvents(
      g, {{8, 11, 10, 0, 30, 1102, 0, 14}, {9, 25, 12, 0, 30, 1103, 0, 15}, {23, 38, 12, 0, 1001, 0, 0, 16}});
  ExpectCommands(g, {{14, OpMessage, g.events.ScriptText[14], Last},
                     {15, OpMessage, g.events.ScriptText[15], Last},
                     {16, OpMessage, g.events.ScriptText[16], Add},
                     {17, OpMessage, g.events.ScriptText[17], Add},
                     {18, OpOpenShop, "005", Last}});
  // Without the guard the second world's commands end at 18, and conditions 1 and 4 stay unset.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(19), 0);
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(1), 0);
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(4), 0);
  // The same synthesis list as in the first world, with 1733 added as a seventh ware.
  ExpectShop(g, 5, ShopKindSynthesis, {1719, 1723, 1724, 1727, 1737, 1738, 1733});
  // The two gate guards open with the same line and differ in the second.
  EXPECT_EQ(g.events.ScriptText[8], g.events.ScriptText[10]);
  EXPECT_NE(g.events.ScriptText[9], g.events.ScriptText[11]);
}

TEST_F(CastleGroundsTest, TheStoreroomInBothVersions) {
  for (const int16_t id : {699, 1400}) {
    SCOPED_TRACE(id);
    EnterStoreroom(id);
    // Both builds must yield the same exits, search spots and item and recipe rows.
    ExpectEvents(g, {{1, 5, 15, 0, 1001, 2, 0, 1},
                     {2, 12, 9, 0, 1001, 2, 0, 2},
                     {10, 12, 13, 0, 25, 1101, 0, 3},
                     {6, 12, 20, 0, 1051, 2, 0, 0},
                     {6, 22, 26, 0, 1051, 2, 0, 0},
                     {11, 24, 26, 0, 1002, 1, 0, 5},
                     {12, 24, 26, 1, 1026, 1, 3, 0},
                     {20, 16, 12, 0, 1000, 1, 0, 9},
                     {21, 16, 12, 1, 1001, 1, 21, 0},
                     {60, 9, 11, 0, 1000, 1, 0, 13},
                     {61, 9, 11, 1, 1001, 1, 12, 0}});
    ExpectCommands(g, {{1, OpWarp, "0698 025 018 0 1", Last},
                       {2, OpWarp, "0700 010 015 0 1", Last},
                       {4, OpMessage, g.events.ScriptText[4], Last},
                       {5, OpItem, "0827 1 0", Add},
                       {6, OpSetFlag, "0838 1", Add},
                       {9, OpItem, "1521 1 0", Add},
                       {10, OpSetFlag, "0570 1", Add},
                       {13, OpSound, "0806", Chain},
                       {14, OpLearnRecipe, "10", Add},
                       {15, OpSetFlag, "0571 1", Add},
                       {16, OpMessage, g.events.ScriptText[16], Last}});
    // Each find is covered by its own flag: 838 set by command 6, 570 by command 10 and 571 by
    // command 15.
    ExpectConditions(g, {{3, CondFlagSet, " 838"}, {21, CondFlagSet, " 570"}, {12, CondFlagSet, " 571"}});
    if (id == 699) {
      // 7+11-1+8+2-1 evaluates to 26 cells of event 6 for 699, and the storeroom at 699 has no
      // door at (18,16) and no command 17.
      EXPECT_EQ(CellsOf(g, 6), 7 + 11 - 1 + 8 + 2 - 1);
      ExpectEmpty(g, {{18, 16, 0}});
      EXPECT_EQ(g.events.ScriptTable.ScriptCode(17), 0);
    } else {
      // 1400 keeps only 7+11-1 = 17 of those cells, leaves (20,17) and (21,24) empty, and adds an
      // exit at (18,16) to 1401.
      EXPECT_EQ(CellsOf(g, 6), 7 + 11 - 1);
      ExpectEmpty(g, {{20, 17, 0}, {21, 24, 0}});
      ExpectEvents(g, {{13, 18, 16, 0, 1001, 2, 0, 17}});
      ExpectCommands(g, {{17, OpWarp, "1401 003 015 0 1", Last}});
    }
  }
}

TEST_F(CastleGroundsTest, TheInfirmaryNurseCaptainAndDoor) {
  Enter(g, 700);
  // The nurse stacks events 19, 22 and 23 under conditions 0, 4 and 5; the captain's bed has event
  // 20 with event 21 above it under condition 4.
  ExpectEvents(g, {{1, 10, 16, 0, 1001, 2, 0, 1},
                   {2, 10, 16, 1, 1001, 2, 9, 2},
                   {19, 14, 12, 0, 25, 1, 0, 3},
                   {22, 14, 12, 1, 25, 1, 4, 5},
                   {23, 14, 12, 2, 25, 1, 5, 8},
                   {20, 12, 12, 0, 15, 2, 0, 11},
                   {21, 12, 12, 1, 1001, 2, 4, 0},
                   {30, 14, 19, 0, 1009, 0, 0, 0},
                   {31, 6, 10, 0, 1009, 1, 0, 13},
                   {32, 6, 10, 1, 1009, 1, 21, 0}});
  ExpectCommands(g, {{1, OpWarp, "0699 012 010 0 1", Last},
                     {2, OpWarp, "1400 012 010 0 1", Last},
                     {4, OpMessage, g.events.ScriptText[4], Last},
                     {7, OpMessage, g.events.ScriptText[7], Last},
                     {10, OpMessage, g.events.ScriptText[10], Last},
                     {12, OpMessage, g.events.ScriptText[12], Last},
                     {13, OpItem, "1656 1 0", Add},
                     {14, OpSetFlag, "0574 1", Add}});
  // The nurse's layers are gated by conditions 4 and 5 (flags 147 and 260); condition 9 gates the
  // second door, and condition 21 hides the find once command 14 sets 574.
  ExpectConditions(
      g,
      {{9, CondFlagSet, " 2013"}, {4, CondFlagSet, " 147"}, {5, CondFlagSet, " 260"}, {21, CondFlagSet, " 574"}});
  ExpectSpeakers(g, {{3, names::kInfirmaryNurse}, {11, names::kDragoonCommander}});
  // The nurse's three states, and the captain's empty bed.
  EXPECT_EQ(ActiveWith(g, 14, 12, {}), 19);
  EXPECT_EQ(ActiveWith(g, 12, 12, {}), 20);
  EXPECT_EQ(ActiveWith(g, 14, 12, {flags::kCaptainReturned}), 22);
  EXPECT_EQ(ActiveWith(g, 14, 12, {260}), 23);
  // This uses the same empty list that gave 20 above but expects 21: the flags from the previous
  // calls are still set, so condition 4 now holds. Reordering these calls changes their results.
  EXPECT_EQ(ActiveWith(g, 12, 12, {}), 21);
  EXPECT_EQ(ActiveWith(g, 10, 16, {}), 1);
  // Event 2's door to 1400 appears under condition 9, which the throne mechanism's flag turns on.
  EXPECT_EQ(ActiveWith(g, 10, 16, {flags::kThroneMechanism}), 2);
}

}  // namespace
}  // namespace qrzt
