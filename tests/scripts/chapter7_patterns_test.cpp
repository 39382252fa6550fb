// The seventh chapter's shared forms: which dragon visit gives the job and
// where the dragon's event ends on each path, and the cells of a many-cell
// object.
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
    // Cleared first so that flags from an earlier case in a loop cannot leak into the next.
    g.EventFlags.fill(0);
    for (const int f : set) g.EventFlags[static_cast<size_t>(f)] = 1;
    ScriptWriter w(g, 914, first);
    // Erasing the tables means every row the expectations find was written by the call under test.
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
  // Every case starts from Block, so its outcome depends only on its own set and changed values.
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
    // Overwrites that flag after Block has set the others to 1, so only the value of this one flag
    // differs from the first case.
    if (c.changed != 0) g.EventFlags[flags::kLairCaveDragon] = c.changed;
    // Passing the ruins' own flag leaves it out of the check, so flag 2058's value has no bearing
    // on the result.
    EXPECT_EQ(OtherDragonsBeaten(w, flags::kCopiedRuinsDragon), c.gives);
  }
}

TEST_F(Chapter7PatternsTest, TheDragonEndsTwentyThreeCommandsLaterWithTheReward) {
  // Read against the rows below: event 43 at (34,15) with look 75, battle 267 and flag 2058, and
  // condition 7 for the scriptless level-1 event 44.
  const EightDragon ruins{43, 34, 15, 75, 267, 2058, 7};
  {
    SCOPED_TRACE("one dragon left unbeaten");
    ScriptWriter w = Block({198, 200, 302, 358, 362, 370}, 12);
    chapter7::EightDragonBattle(w, ruins);
    // Five commands, 12 to 16, lock input, fight, set the flag and unlock.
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
    // With all seven others at 1 the script runs on to 39 and leaves the counter at 40, 23
    // commands past the 17 of the case above.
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
    // The eighth field adds KeepFieldMusic 0 at command 4 and 1 at command 8, around the battle at
    // 6.
    chapter7::EightDragonBattle(w, {73, 14, 7, 78, 473, 370, 15, true});
    ExpectCommands(g, {{3, OpLockInput, "1", Add},
                       {4, OpKeepFieldMusic, "0", Add},
                       {6, OpBattle, "00473", Add},
                       {7, OpSetFlag, "0370 1", Add},
                       {8, OpKeepFieldMusic, "1", Add},
                       {9, OpLockInput, "0", Last}});
  }
}

TEST_F(Chapter7PatternsTest, ManyCellObjectsTakeTheirLooksFromTheSheetRows) {
  ScriptWriter w = Block({});
  // Cells are numbered across rows from id 2 with width 3: (19,9) is two across and two down,
  // giving event 2+2+2*3=10 and look 1013+2+2*25=1065.
  chapter7::ObjectCells(w, 2, 17, 7, 3, 3, 1013, TriggerStep, 2);
  ExpectEvents(g, {{2, 17, 7, 0, 1013, 2, 0, 0},
                   {4, 19, 7, 0, 1015, 2, 0, 0},
                   {6, 18, 8, 0, 1039, 2, 0, 0},
                   {10, 19, 9, 0, 1065, 2, 0, 0}});
  // The last argument, 2, shows up as event 6's passage value.
  EXPECT_EQ(g.field.EventTable.EventPassage(6), 2);
  // A 3 by 5 block from id 21 and look 1226: (41,18) is two across and four down, giving event
  // 21+2+4*3=35 and look 1226+2+4*25=1328.
  chapter7::ObjectCells(w, 21, 39, 14, 3, 5, 1226, TriggerExamine);
  ExpectEvents(g, {{35, 41, 18, 0, 1328, 1, 0, 0}, {24, 39, 15, 0, 1251, 1, 0, 0}});
}

}  // namespace
}  // namespace qrzt
