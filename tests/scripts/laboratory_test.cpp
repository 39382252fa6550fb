// The engineer's laboratory: the exit, the actors hidden until the scene's
// flags show them, the arrival scene's fixed rows (the members walking in,
// the engine taken, the holograms' flickers, the upgrade, the passages, the
// departure), its numbering with and without the shrine's trial passed and
// the engineer gone, the shelves and the hidden recipe.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/event_state.h"
#include "field/event_grid.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class LaboratoryTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Returns the script text at command index i, so a message expectation can check the op and mark
  // there without fixing the wording.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  // A flicker of the flag from command c: five passes, ending set (in) or
  // clear (out).
  void ExpectFlicker(int c, int flag, bool in) {
    SCOPED_TRACE("flicker of " + std::to_string(flag) + " from " + std::to_string(c));
    const std::string f = std::to_string(flag);
    // Each of the five passes takes four commands, so a flicker fills c..c+19. The one from 84
    // ends at 103, just before the step at 104.
    for (int pass = 0; pass < 5; ++pass) {
      const int i = c + 4 * pass;
      // With in set, each pass clears the flag, waits five, sets it and waits again, so the flag
      // ends set. With in clear the order flips and it ends clear.
      ExpectCommands(g, {{i, OpSetFlag, f + (in ? " 0" : " 1"), Add},
                         {i + 1, OpWait, "00005", Add},
                         {i + 2, OpSetFlag, f + (in ? " 1" : " 0"), Add},
                         {i + 3, OpWait, "00005", Add}});
    }
  }
  // The scene's end from the flag command at c.
  void ExpectDeparture(int c) {
    // The departure spans c..c+5. It sets flag 369, condition 5 of the arrival tile's layer-1
    // event, and clears 2043, condition 1, before unlocking input.
    ExpectCommands(g, {{c, OpSetFlag, "0369 1", Add},
                       {c + 1, OpWait, "00010", Add},
                       {c + 2, OpWarp, "0109 033 069 1 1", Add},
                       {c + 3, OpPanView, "0000 0000 000 000", Add},
                       {c + 4, OpSetFlag, "2043 0", Add},
                       {c + 5, OpLockInput, "0", Last}});
  }
  // The shelves from command c and the recipe after them.
  void ExpectShelvesAndRecipe(int c) {
    // Shelves 11..14 take two commands each and 15..17 one, so the recipe event 20 starts at c+11
    // and sets flag 1020 at c+12. Event 21 on its layer 1, under condition 20 on that flag, has no
    // command.
    ExpectEvents(g, {{11, 3, 4, 0, 1000, 1, 0, c},
                     {12, 6, 4, 0, 1000, 1, 0, c + 2},
                     {13, 8, 4, 0, 1000, 1, 0, c + 4},
                     {14, 9, 4, 0, 1000, 1, 0, c + 6},
                     {15, 11, 4, 0, 1000, 1, 0, c + 8},
                     {16, 14, 4, 0, 1000, 1, 0, c + 9},
                     {17, 16, 4, 0, 1000, 1, 0, c + 10},
                     {20, 7, 4, 0, 1000, 1, 0, c + 11},
                     {21, 7, 4, 1, 1001, 1, 20, 0}});
    ExpectCommands(g, {{c, OpMessage, Text(c), Add},
                       {c + 1, OpMessage, Text(c + 1), Last},
                       {c + 8, OpMessage, Text(c + 8), Last},
                       {c + 10, OpMessage, Text(c + 10), Last},
                       {c + 11, OpLearnRecipe, "64", Add},
                       {c + 12, OpSetFlag, "1020 1", Add}});
    ExpectConditions(g, {{20, CondFlagSet, " 1020"}});
  }
};

TEST_F(LaboratoryTest, TheExitTheActorsAndTheArrivalTile) {
  Enter(g, 1441);
  // Actors 45..48 on layer 1 wait for condition 1, and the hologram events 51, 53 and 54 for
  // conditions 2..4. Event 10 at 15,9 starts at 504, two slots before the shelves at 506.
  ExpectEvents(g, {{1, 5, 1, 0, 1001, 2, 0, 1},
                   {41, 6, 9, 0, 1001, 1902, 0, 0},
                   {44, 6, 8, 0, 1001, 1905, 0, 0},
                   {45, 6, 9, 1, 65, 1902, 1, 0},
                   {46, 5, 10, 1, 13, 1903, 1, 0},
                   {47, 5, 11, 1, 39, 1904, 1, 0},
                   {48, 6, 8, 1, 6, 1905, 1, 0},
                   {50, 13, 5, 0, 1001, 6, 0, 0},
                   {51, 13, 5, 1, 1208, 6, 2, 0},
                   {52, 12, 5, 0, 1001, 1907, 0, 0},
                   {53, 12, 5, 1, 64, 1907, 3, 0},
                   {54, 12, 5, 2, 31, 1907, 4, 0},
                   {3, 5, 2, 1, 1001, 2, 5, 0},
                   {2, 5, 2, 0, 1001, 2, 0, 3},
                   {10, 15, 9, 0, 40, 1001, 0, 504}});
  ExpectCommands(g, {{1, OpWarp, "0815 030 017 1 1", Add}, {2, OpMusic, "062", Last}});
  ExpectConditions(g, {{1, CondFlagSet, "2043"},
                       {2, CondFlagSet, "2044"},
                       {3, CondFlagSet, "2045"},
                       {4, CondFlagSet, "2046"},
                       {5, CondFlagSet, "369"}});
  // The scene starts on arrival until the airship is upgraded; then the
  // tile runs nothing.
  EXPECT_EQ(ActiveWith(g, 5, 2, {}), 2);
  // Flag 369 is the one the departure sets.
  EXPECT_EQ(ActiveWith(g, 5, 2, {369}), 3);
  // The second hologram shows on the stand, the third over it.
  EXPECT_EQ(ActiveWith(g, 12, 5, {2045}), 53);
  EXPECT_EQ(ActiveWith(g, 12, 5, {2046}), 54);
}

TEST_F(LaboratoryTest, TheHolograms) {
  Enter(g, 1441);
  ExpectCommands(g, {{3, OpLockInput, "1", Add},
                     {4, OpMusic, "022", Add},
                     {5, OpFace, "01 3", Add},
                     {7, OpPanView, "-144 -064 -04 -04", Add},
                     {8, OpWait, "00040", Add},
                     {9, OpHideLeader, "1", Add},
                     {10, OpSetFlag, "2043 1", Add},
                     {35, OpFace, "01 1", Add},
                     {36, OpWalkerStep, "4 01 1 1 01 08 1", Add},
                     {37, OpWalkerStep, "1 01 1 1 01 08 1", Add},
                     {47, OpLeaderOverride, "01", Add},
                     {50, OpWalkerStep, "3 01 0 0 02 01 1", Add},
                     {51, OpWalkerStep, "2 01 0 0 01 01 1", Add},
                     {55, OpSound, "0807", Add},
                     {57, OpKeyItem, "07 1", Add},
                     {64, OpWalkerSprite, "01 1319", Add},
                     {73, OpHoldMusic, "0", Add},
                     {75, OpFace, "06 1", Add},
                     {76, OpFace, "07 1", Add},
                     {77, OpFace, "01 7", Add},
                     {82, OpFace, "05 7", Chain},
                     {83, OpMusic, "112", Add},
                     {104, OpWalkerStep, "4 01 0 0 04 01 1", Add},
                     {202, OpWalkerStep, "1 01 0 0 07 01 1", Add},
                     {208, OpWalkerStep, "4 01 1 1 07 01 1", Add},
                     {260, OpSetFlag, "2045 0", Add}});
  // Six groups of a plain step and three chained ones: the members walk in.
  for (int k = 0; k < 6; ++k) {
    // The groups at 11, 15, 19, 23, 27 and 31 fill 11..34, and the leader turns at 35.
    const int c = 11 + 4 * k;
    ExpectCommands(g, {{c, OpWalkerStep, "3 01 0 0 02 01 1", Add},
                       {c + 1, OpWalkerStep, "3 01 0 0 03 01 1", Chain},
                       {c + 2, OpWalkerStep, "3 01 0 0 04 01 1", Chain},
                       {c + 3, OpWalkerStep, "3 01 0 0 05 01 1", Chain}});
  }
  // The seven flickers, 84..103, 121..140, 144..163, 169..188, 218..237, 240..259 and 265..284,
  // never overlap.
  ExpectFlicker(84, flags::kFirstHologram, true);
  ExpectFlicker(121, flags::kSecondHologram, true);
  ExpectFlicker(144, flags::kThirdHologram, true);
  ExpectFlicker(169, flags::kThirdHologram, false);
  ExpectFlicker(218, flags::kFirstHologram, false);
  ExpectFlicker(240, flags::kThirdHologram, true);
  ExpectFlicker(265, flags::kThirdHologram, false);
  // Speaker tags are checked on five messages, and *2 is expected twice, at 72 and 189.
  ExpectSpeakers(g, {{48, "*1"}, {66, "*4"}, {72, "*2"}, {105, "*3"}, {189, "*2"}});
}

TEST_F(LaboratoryTest, TheUpgradeAndThePassages) {
  Enter(g, 1441);
  ExpectCommands(g, {{285, OpHoldMusic, "0", Add},
                     {288, OpFace, "02 5", Add},
                     {292, OpFace, "01 3", Chain},
                     {296, OpHoldMusic, "1", Add},
                     {297, OpMusic, "22", Add},
                     {305, OpFace, "05 1", Chain},
                     {312, OpFace, "05 1", Chain},
                     {318, OpLeaderOverride, "00", Add},
                     {319, OpPanView, "0000 -400 000 -04", Add},
                     {324, OpWait, "00080", Add},
                     {325, OpWalkerStep, "2 01 0 0 01 16 1", Add},
                     {333, OpWalkerStep, "4 01 0 0 01 16 1", Add},
                     {338, OpWalkerStep, "3 01 0 0 05 16 1", Add},
                     {341, OpPanView, "0000 0400 000 004", Add},
                     {342, OpWalkerStep, "3 01 0 0 03 16 1", Add},
                     {356, OpWalkerStep, "3 01 0 0 02 16 1", Add},
                     {360, OpFace, "05 3", Chain},
                     {366, OpWalkerStep, "3 01 0 0 01 01 1", Add},
                     {393, OpHoldMusic, "0", Add},
                     {401, OpHoldMusic, "1", Add},
                     {413, OpWalkerStep, "3 01 0 0 01 02 1", Add},
                     {456, OpMusic, "099", Add},
                     {481, OpFace, "05 3", Chain},
                     {496, OpFace, "05 1", Chain}});
  // With no flags the departure runs from 498 to 503.
  ExpectDeparture(498);
  // The passages open with the book's bracket; the fifth is there while
  // the shrine's trial is not passed.
  for (const int i : {458, 462, 466, 470, 474, 475, 476}) {
    // rfind from position 0 can only match at the start, so each check holds exactly when the text
    // begins with the bracket.
    EXPECT_EQ(Text(i).rfind("【", 0), 0u) << "command " << i << ": " << Text(i);
  }
  ExpectShelvesAndRecipe(506);
  // Each of these shelves repeats a passage of the scene: shelf 506 (event 11) matches 458, 508
  // (event 12) 462, 514 (event 15) 474, and 516 (event 17) 476.
  for (const auto& [shelf, scene] : {std::pair{506, 458}, {508, 462}, {514, 474}, {516, 476}}) {
    EXPECT_EQ(Text(shelf), Text(scene)) << shelf;
  }
}

TEST_F(LaboratoryTest, TheNumberingWithTheTrialPassedAndTheEngineerGone) {
  // With the trial passed the departure starts one command earlier, at 497, and event 10 and the
  // shelves follow at 503 and 505.
  Enter(g, 1441, {flags::kShrineTrialPassed});
  EXPECT_EQ(Text(474).rfind("【", 0), 0u);
  // 514 is now 505 + 9, the sixth shelf, where without the trial it was the fifth.
  EXPECT_EQ(Text(474), Text(514));  // passage 6, and its shelf
  ExpectDeparture(497);
  ExpectEvents(g, {{10, 15, 9, 0, 40, 1001, 0, 503}});
  ExpectShelvesAndRecipe(505);
  // The fifth shelf keeps its passage.
  EXPECT_EQ(Text(513).rfind("【", 0), 0u);

  // With the engineer gone too, event 10 and its two slots drop out. The shelves start at 503,
  // right after the departure's 497..502, and 15,9 holds no event or sprite.
  Enter(g, 1441, {flags::kShrineTrialPassed, flags::kEngineerLeftLab});
  ExpectDeparture(497);
  ExpectShelvesAndRecipe(503);
  ExpectEmpty(g, {{15, 9, 0}});
  EXPECT_EQ(g.field.EventTable.EventSprite(10), 0);

  // The engineer gone without the trial keeps the departure at 498 and puts the shelves at 504,
  // six slots after it.
  Enter(g, 1441, {flags::kEngineerLeftLab});
  ExpectDeparture(498);
  ExpectShelvesAndRecipe(504);
}

}  // namespace
}  // namespace qrzt
