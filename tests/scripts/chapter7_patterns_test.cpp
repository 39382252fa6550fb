// The seventh chapter's shared forms: which dragon visit gives the job and
// where the dragon's event ends on each path, the blink's passes, the cells
// of a many-cell object, and the gold and monster chests.
#include "scripts/chapter7/chapter7_patterns.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "frame/game.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;
using chapter7::EightDragon;

class Chapter7PatternsTest : public testing::Test {
 protected:
  // A block's writer on erased tables with the flags set (all others clear).
  ScriptWriter Block(std::initializer_list<int> set, int32_t first = 1) {
    g.EventFlags.fill(0);
    for (const int f : set) g.EventFlags[static_cast<size_t>(f)] = 1;
    ScriptWriter w(g, 914, first);
    w.EraseTables(true);
    return w;
  }
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

TEST_F(Chapter7PatternsTest, OnlyTheSevenOtherDragonsAtEntryGiveTheJob) {
  // The ruins' dragon (flag 2058): its own flag does not count, the seven
  // others must each be exactly 1.
  const std::initializer_list<int> seven = {198, 200, 302, 358, 362, 370, 2056};
  struct Case {
    const char* name;
    std::initializer_list<int> set;
    int16_t changed;  // one of the seven set to another value (0 none)
    bool gives;
  } cases[] = {
      {"all seven others", seven, 0, true},
      {"six of the seven", {198, 200, 302, 358, 362, 370}, 0, false},
      {"one of them 2, not 1", seven, 2, false},
      {"none", {}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptWriter w = Block(c.set);
    if (c.changed != 0) g.EventFlags[302] = c.changed;
    EXPECT_EQ(OtherDragonsBeaten(w, 2058), c.gives);
  }
}

TEST_F(Chapter7PatternsTest, TheDragonEndsTwentyThreeCommandsLaterWithTheReward) {
  const EightDragon ruins{43, 34, 15, 75, 267, 2058, 7};
  {
    SCOPED_TRACE("one dragon left unbeaten");
    ScriptWriter w = Block({198, 200, 302, 358, 362, 370}, 12);
    chapter7::EightDragonBattle(w, ruins);
    EXPECT_EQ(w.Here(), 17);
    ExpectEvents(g, {{43, 34, 15, 0, 75, 1101, 0, 12}, {44, 34, 15, 1, 1001, 1, 7, 0}});
    ExpectCommands(g, {{12, OpLockInput, "1", Add},
                       {14, OpBattle, "00267", Add},
                       {15, OpSetFlag, "2058 1", Add},
                       {16, OpLockInput, "0", Last}});
    ExpectConditions(g, {{7, CondFlagSet, "2058"}});
  }
  {
    SCOPED_TRACE("the eighth dragon");
    ScriptWriter w = Block({198, 200, 302, 358, 362, 370, 2056}, 12);
    chapter7::EightDragonBattle(w, ruins);
    EXPECT_EQ(w.Here(), 40);
    ExpectCommands(g, {{15, OpSetFlag, "2058 1", Add},
                       {16, OpMessage, g.events.ScriptText[16], Add},
                       {19, OpLeaderOverride, "00", Add},
                       {20, OpHoldMusic, "0", Chain},
                       {21, OpFace, "00 2", Add},
                       {33, OpFace, "00 2", Add},
                       {34, OpSound, "0809", Chain},
                       {35, OpWait, "00100", Chain},
                       {37, OpGrantJob, "99 036", Add},
                       {38, OpHoldMusic, "1", Add},
                       {39, OpLockInput, "0", Last}});
  }
  {
    SCOPED_TRACE("the hall's dragon keeps the field music around its battle");
    ScriptWriter w = Block({}, 3);
    chapter7::EightDragonBattle(w, {73, 14, 7, 78, 473, 370, 15, true});
    ExpectCommands(g, {{3, OpLockInput, "1", Add},
                       {4, OpKeepFieldMusic, "0", Add},
                       {6, OpBattle, "00473", Add},
                       {7, OpSetFlag, "0370 1", Add},
                       {8, OpKeepFieldMusic, "1", Add},
                       {9, OpLockInput, "0", Last}});
  }
}

TEST_F(Chapter7PatternsTest, ABlinkLeavesTheLastValueAndCountsFourCommandsAPass) {
  ScriptWriter w = Block({}, 8);
  chapter7::Blink(w, 2054, 3);
  EXPECT_EQ(w.Here(), 20);
  ExpectCommands(g, {{8, OpSetFlag, "2054 0", Add},
                     {9, OpWait, "00003", Add},
                     {10, OpSetFlag, "2054 1", Add},
                     {11, OpWait, "00003", Add},
                     {19, OpWait, "00003", Add}});
  EXPECT_EQ(g.events.ScriptText[18], g.events.ScriptText[10]);

  ScriptWriter v = Block({}, 1);
  chapter7::Blink(v, 8, 1, {.wait = 10, .first = 1, .wait_first = true});
  ExpectCommands(g, {{1, OpWait, "00010", Add},
                     {2, OpSetFlag, "0008 1", Add},
                     {3, OpWait, "00010", Add},
                     {4, OpSetFlag, "0008 0", Add}});
}

TEST_F(Chapter7PatternsTest, ManyCellObjectsTakeTheirLooksFromTheSheetRows) {
  ScriptWriter w = Block({});
  chapter7::ObjectCells(w, 2, 17, 7, 3, 3, 1013, TriggerStep, 2);
  ExpectEvents(g, {{2, 17, 7, 0, 1013, 2, 0, 0},
                   {4, 19, 7, 0, 1015, 2, 0, 0},
                   {6, 18, 8, 0, 1039, 2, 0, 0},
                   {10, 19, 9, 0, 1065, 2, 0, 0}});
  EXPECT_EQ(g.field.EventTable.EventPassage(6), 2);
  chapter7::ObjectCells(w, 21, 39, 14, 3, 5, 1226, TriggerExamine);
  ExpectEvents(g, {{35, 41, 18, 0, 1328, 1, 0, 0}, {24, 39, 15, 0, 1251, 1, 0, 0}});
  chapter7::TwoCellDoor(w, 2, 3, 21, 8);
  ExpectEvents(g, {{2, 21, 8, 0, 1116, 1, 0, 0}, {3, 21, 9, 0, 1117, 1, 0, 0}});
}

TEST_F(Chapter7PatternsTest, GoldAndMonsterChests) {
  ScriptWriter w = Block({});
  chapter7::GoldChest(w, 22, 5, 6, 29999, 654, 22);
  chapter7::MonsterChest(w, 20, 9, 11, 288, 650, 21, "たからばこは　まものだった！");
  ExpectEvents(g, {{22, 5, 6, 0, 1002, 1, 0, 1},
                   {23, 5, 6, 1, 1026, 1, 22, 0},
                   {20, 9, 11, 0, 1002, 1, 0, 5},
                   {21, 9, 11, 1, 1026, 1, 21, 0}});
  ExpectCommands(g, {{1, OpGold, "0 00029999", Add},
                     {2, OpSetFlag, "0654 1", Add},
                     {3, OpSound, "0806", Add},
                     {4, OpMessage, ScriptWriter::GoldObtained(29999), Last},
                     {5, OpLockInput, "1", Add},
                     {7, OpBattle, "00288", Add},
                     {8, OpSetFlag, "0650 1", Add},
                     {9, OpLockInput, "0", Last}});
  ExpectConditions(g, {{22, CondFlagSet, "654"}, {21, CondFlagSet, "650"}});
}

}  // namespace
}  // namespace qrzt
