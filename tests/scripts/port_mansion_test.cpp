// The port town's mansion: its shared way out and cellar door, the pet scene
// of the first visit, the plea whose cells enter one walk, and the variants
// of the house after the rescue chosen by flags 369, 125 and 218.
#include <gtest/gtest.h>

#include <memory>

#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Each TEST_F builds its own fixture, so every test starts from a new Game, and repeated Enter
// calls within one test work on that one object.
class PortMansionTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so game_ must stay above g; with the two lines
  // swapped, g would bind through a still-empty pointer.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

TEST_F(PortMansionTest, TheFirstVisitsGirlPetSceneAndWayOut) {
  Enter(g, 517);
  // Conditions 1 to 3 test the flags the commands below move: 0014 is set at 4 and cleared at 19,
  // 0015 is set at 7 and cleared at 20, and 0016 is set at 21.
  ExpectConditions(
      g,
      {{1, CondFlagSet, "0014"}, {2, CondFlagSet, "0015"}, {3, CondFlagSet, "0016"}, {5, CondFlagClear, "0193"}});
  // Each row's last field is the first command of that event, as event 1 at 1, whose music is
  // chained into the warp at 2. Rows 95, 96 and 97 share 12, 20 and differ only in their fourth
  // field.
  ExpectEvents(g, {{1, 12, 21, 0, 1001, 2, 0, 1},
                   {25, 23, 5, 0, 1000, 0, 0, 0},
                   {2, 6, 17, 0, 32, 1902, 0, 3},
                   {3, 6, 17, 1, 32, 1902, 3, 6},
                   {4, 6, 10, 1, 24, 1901, 0, 0},
                   {95, 12, 20, 1, 1001, 2, 1, 7},
                   {96, 12, 20, 2, 1001, 2, 2, 8},
                   {97, 12, 20, 3, 1001, 2, 5, 0},
                   {5, 12, 21, 1, 1001, 2, 3, 30},
                   {20, 24, 4, 0, 1001, 2, 0, 32}});
  EXPECT_EQ(g.field.EventTable.EventPassage(2), 1);
  // Commands 2 and 31 end their chains with the same warp into 0516. The walker steps at 9, 14 and
  // 27 run between the input lock at 8 and the release at 29.
  ExpectCommands(g, {{1, OpMusic, "141", Chain},
                     {2, OpWarp, "0516 017 010 2 1", Last},
                     {4, OpSetFlag, "0014 1", Add},
                     {7, OpSetFlag, "0015 1", Add},
                     {8, OpLockInput, "1", Add},
                     {9, OpWalkerStep, "1 01 0 0 01 08 1", Add},
                     {14, OpWalkerStep, "1 01 0 0 01 02 1", Add},
                     {16, OpFace, "00 8", Add},
                     {17, OpFace, "02 8", Add},
                     {19, OpSetFlag, "0014 0", Add},
                     {20, OpSetFlag, "0015 0", Add},
                     {21, OpSetFlag, "0016 1", Add},
                     {27, OpWalkerStep, "4 01 0 0 01 16 1", Add},
                     {29, OpLockInput, "0", Last},
                     {30, OpSetFlag, "0015 1", Add},
                     {31, OpWarp, "0516 017 010 2 1", Last},
                     {32, OpMusic, "036", Chain},
                     {33, OpWarp, "0525 009 017 8 1", Last}});
}

TEST_F(PortMansionTest, ThePleaIsOneWalkEnteredWhereTheStepsReachTheParty) {
  Enter(g, 523);
  // Events 11, 14 and 16 stand at 23 with 12, 9 and 7 and start at commands 3, 6 and 8. Event 19
  // is placed at both 23, 7 and 23, 12.
  ExpectEvents(g, {{11, 23, 12, 0, 1001, 2, 0, 3},
                   {14, 23, 9, 0, 1001, 2, 0, 6},
                   {16, 23, 7, 0, 1001, 2, 0, 8},
                   {17, 24, 6, 0, 32, 1901, 0, 33},
                   {19, 23, 7, 1, 1001, 0, 1, 0},
                   {19, 23, 12, 1, 1001, 0, 1, 0},
                   {20, 24, 4, 0, 1001, 2, 0, 34}});
  // The leader override goes to 02 at 12, to 03 at 18 and back to 00 at 30, before input is
  // released at 31 and flag 0014 closes the chain.
  ExpectCommands(g, {{3, OpWalkerStep, "1 00 0 0 01 02 0", Add},
                     {8, OpWalkerStep, "1 00 0 0 01 02 0", Add},
                     {9, OpLockInput, "1", Add},
                     {10, OpFace, "01 3", Add},
                     {12, OpLeaderOverride, "02", Add},
                     {18, OpLeaderOverride, "03", Add},
                     {26, OpWalkerStep, "3 00 0 0 01 02 0", Add},
                     {27, OpFace, "01 3", Add},
                     {30, OpLeaderOverride, "00", Add},
                     {31, OpLockInput, "0", Add},
                     {32, OpSetFlag, "0014 1", Last},
                     {35, OpWarp, "0525 009 017 8 1", Last}});
}

TEST_F(PortMansionTest, AfterTheRescueTheVariantFollowsTheStory) {
  // The scene's commands sit at fixed offsets from scene_first, so one expected list serves all
  // four rows. In every row door_first is scene_first plus 39, one past the flag set at s + 38: 5
  // + 39 = 44 and 22 + 39 = 61.
  const struct {
    const char* name;
    std::initializer_list<int> flags;
    int pet_first, scene_first, door_first;
  } thanks[] = {
      {"A: thanks", {}, 4, 5, 44},
      {"B: letters, changed world", {218}, 7, 9, 48},
      {"B: letters, cured", {125, 369}, 7, 9, 48},
      {"C: the gift", {125, 218}, 5, 22, 61},
  };
  for (const auto& c : thanks) {
    SCOPED_TRACE(c.name);
    Enter(g, 524, c.flags);
    ExpectConditions(g, {{1, CondFlagSet, "0027"}});
    ExpectEvents(g, {{3, 15, 7, 0, 32, 1001, 0, 3},
                     {4, 16, 7, 0, 24, 1002, 0, c.pet_first},
                     {30, 15, 10, 0, 1001, 1903, 0, c.scene_first},
                     {21, 15, 10, 1, 1001, 2, 1, 0},
                     {20, 24, 4, 0, 1001, 2, 0, c.door_first}});
    // For C, s is 22: input locks at 22, key item 12 is handled at 31, input frees at 59, and flag
    // 0027, which condition 1 tests, is set at 60.
    const int s = c.scene_first;
    ExpectCommands(g, {{s, OpLockInput, "1", Add},
                       {s + 3, OpWalkerStep, "1 00 0 0 01 02 1", Add},
                       {s + 9, OpKeyItem, "12 0", Add},
                       {s + 21, OpWalkerStep, "1 00 0 0 02 02 1", Add},
                       {s + 28, OpWalkerStep, "1 00 0 0 03 16 1", Add},
                       {s + 37, OpLockInput, "0", Add},
                       {s + 38, OpSetFlag, "0027 1", Last}});
  }
  // Condition 10 tests 0315, which command 17 sets after the item at 16. Event 5, stacked at 16,
  // 7, carries 10 in its seventh field and starts at 21.
  Enter(g, 524, {125, 218});
  ExpectConditions(g, {{10, CondFlagSet, "0315"}});
  ExpectEvents(g, {{5, 16, 7, 1, 24, 1002, 10, 21}});
  // Message 20 is compared with the table's own text, so this row checks only its opcode and its
  // Last mark.
  ExpectCommands(g, {{16, OpItem, "1224 1 0", Add},
                     {17, OpSetFlag, "0315 1", Add},
                     {18, OpSound, "0806", Add},
                     {20, OpMessage, g.events.ScriptText[20], Last}});
}

TEST_F(PortMansionTest, TheIllnessCallsThePartyIntoTheInnerWorld) {
  // Pass 1 sets the second-world flag after entering and reruns the area script on the same Game,
  // and both passes expect the same rows.
  for (const int changed : {0, 1}) {
    Enter(g, 524, {369});
    if (changed) {
      g.EventFlags[flags::kSecondWorld] = 1;
      RunAreaScript(g, 524);
    }
    ExpectConditions(g, {{1, CondFlagSet, "0105"},
                         {2, CondFlagSet, "0106"},
                         {3, CondFlagSet, "0107"},
                         {4, CondFlagSet, "0108"},
                         {6, CondFlagSet, "0110"}});
    ExpectEvents(g, {{3, 7, 6, 0, 32, 1, 0, 3},
                     {4, 6, 8, 0, 24, 1902, 0, 0},
                     {5, 6, 8, 1, 1001, 2, 6, 0},
                     {6, 5, 5, 0, 24, 1, 6, 4},
                     {30, 5, 14, 0, 1001, 1905, 0, 0},
                     {31, 5, 14, 1, 65, 1905, 1, 0},
                     {34, 5, 14, 4, 6, 1905, 4, 0},
                     {40, 6, 15, 0, 1001, 2, 0, 51},
                     {41, 6, 15, 1, 1001, 2, 6, 0},
                     {20, 24, 4, 0, 1001, 2, 0, 131}});
    // Command 4's choice text opens with the field 050, and command 50 is the message checked
    // below that ends its own chain.
    EXPECT_EQ(g.events.ScriptText[4].substr(0, 4), "050 ");
    // Command 125 warps within map 524, and the pan and flag 0105 are reset at 126 and 127. The
    // warp into 1140 with music 119 comes at 11 and again at 129.
    ExpectCommands(g, {{4, OpChoice, g.events.ScriptText[4], Add},
                       {11, OpWarp, "1140 011 024 1 1", Add},
                       {13, OpMusic, "119", Last},
                       {50, OpMessage, g.events.ScriptText[50], Last},
                       {51, OpLockInput, "1", Add},
                       {52, OpMusic, "119", Chain},
                       {66, OpPanView, "0000 0160 000 002", Add},
                       {75, OpSetFlag, "0105 1", Chain},
                       {76, OpHideLeader, "1", Chain},
                       {77, OpFace, "02 5", Add},
                       {125, OpWarp, "0524 006 005 1 0", Chain},
                       {126, OpPanView, "0000 0000 000 000", Add},
                       {127, OpSetFlag, "0105 0", Chain},
                       {129, OpWarp, "1140 011 024 1 1", Add},
                       {130, OpMusic, "119", Last}});
  }
}

}  // namespace
}  // namespace qrzt
