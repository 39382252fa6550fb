// The bird keepers' house: its events and stacks in the order the house is
// built, the versions the flags choose at run time, the cure scene's fixed
// rows and its make-up, the family's thanks and the hidden finds.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// SetUp enters map 607 before every test, so each test starts with the house already loaded. Here
// Text returns a reference into the text table rather than a copy.
class BirdKeeperHouseTest : public ::testing::Test {
 protected:
  void SetUp() override { Enter(g, 607); }
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  const std::string& Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

// Events 2 and 3 each cover two neighbouring tiles. The cure event 26 at (9,8) opens script 13.
// The later scripts follow in order: 117 for event 31, 118 to 122 for events 41 to 43, 124 to 138
// for events 51 to 54, and 140 for event 60.
TEST_F(BirdKeeperHouseTest, TheHouseAndItsStacks) {
  ExpectEvents(g,
               {{1, 18, 25, 0, 1001, 2, 0, 1},    {2, 9, 7, 0, 1009, 1, 0, 0},    {2, 10, 7, 0, 1009, 1, 0, 0},
                {3, 4, 20, 0, 1011, 1, 0, 0},     {3, 5, 20, 0, 1011, 1, 0, 0},   {5, 16, 14, 0, 1000, 1, 0, 2},
                {6, 16, 14, 1, 1000, 1, 11, 0},   {7, 18, 24, 0, 1001, 2, 0, 6},  {10, 5, 10, 0, 26, 1801, 0, 8},
                {11, 5, 10, 1, 1001, 2, 1, 0},    {20, 7, 9, 0, 58, 1802, 0, 9},  {21, 7, 9, 1, 26, 1902, 1, 10},
                {22, 7, 9, 2, 26, 2, 3, 12},      {26, 9, 8, 0, 1001, 2, 2, 13},  {27, 9, 8, 1, 1001, 2, 3, 0},
                {31, 9, 9, 0, 58, 1905, 1, 117},  {32, 9, 9, 1, 1001, 2, 3, 0},   {41, 12, 16, 0, 35, 1, 0, 118},
                {42, 12, 16, 1, 35, 1, 1, 120},   {43, 12, 16, 2, 35, 1, 3, 122}, {51, 13, 21, 0, 28, 1, 0, 124},
                {52, 13, 21, 1, 28, 1, 1, 127},   {53, 13, 21, 2, 28, 1, 3, 131}, {54, 13, 21, 3, 28, 1, 4, 138},
                {60, 21, 14, 0, 1009, 1, 0, 140}, {61, 21, 14, 1, 1009, 1, 12, 0}});
  // Conditions 1 to 4 test flags 117 to 119 and 2065, which choose the story versions. Conditions
  // 11 and 12 test flags 873 and 566, which the two finds set.
  ExpectConditions(g, {{1, CondFlagSet, "117"},
                       {2, CondFlagSet, "118"},
                       {3, CondFlagSet, "119"},
                       {4, CondFlagSet, "2065"},
                       {11, CondFlagSet, "873"},
                       {12, CondFlagSet, "566"}});
  // Script 2 gives item 12 and sets flag 873, so event 6 (condition 11) replaces event 5 at
  // (16,14). Likewise, script 140 learns recipe 12 and sets flag 566, so event 61 (condition 12)
  // replaces event 60.
  ExpectCommands(g, {{1, OpWarp, "0602 009 023 0 1", Last},
                     {2, OpItem, "0012 1 0", Add},
                     {3, OpSetFlag, "0873 1", Add},
                     {4, OpSound, "0806", Add},
                     {5, OpMessage, Text(5), Last},
                     {6, OpFace, "02 1", Add},
                     {7, OpFace, "05 3", Last},
                     {8, OpMessage, Text(8), Last},
                     {9, OpMessage, Text(9), Last},
                     {10, OpMessage, Text(10), Add},
                     {11, OpMessage, Text(11), Last},
                     {12, OpMessage, Text(12), Last},
                     {117, OpMessage, Text(117), Last},
                     {119, OpMessage, Text(119), Last},
                     {123, OpMessage, Text(123), Last},
                     {126, OpMessage, Text(126), Last},
                     {130, OpMessage, Text(130), Last},
                     {139, OpMessage, Text(139), Last},
                     {140, OpSound, "0806", Chain},
                     {141, OpLearnRecipe, "12", Add},
                     {142, OpSetFlag, "0566 1", Add},
                     {143, OpMessage, Text(143), Last}});
  // No command follows the last find's message at 143.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(144), 0);
}

// Each row names a tile, the flags set for it, and the event expected there, where 0 means none.
// The cure tile (9,8) answers 0 both with no flags and with kBirdIll.
TEST_F(BirdKeeperHouseTest, TheVersionsTheFlagsChoose) {
  const struct {
    int x, y;
    std::initializer_list<int> flags;
    int e;
  } rows[] = {
      // The cure tile answers to the medicine alone, once.
      {9, 8, {}, 0},
      {9, 8, {flags::kBirdIll}, 0},
      {9, 8, {flags::kBirdMedicine}, 26},
      {9, 8, {flags::kBirdLent}, 27},
      // The granddaughter: playing, by the ill bird, lending it.
      {7, 9, {}, 20},
      {7, 9, {flags::kBirdIll}, 21},
      {7, 9, {flags::kBirdLent}, 22},
      {9, 9, {flags::kBirdIll}, 31},
      {9, 9, {flags::kBirdLent}, 32},
      // The grandfather: his story, the sickness, the gift, the gift again.
      {13, 21, {}, 51},
      {13, 21, {flags::kBirdIll}, 52},
      {13, 21, {flags::kBirdLent}, 53},
      {13, 21, {2065}, 54},
      {12, 16, {flags::kBirdLent}, 43},
      // The finds, once each.
      {16, 14, {}, 5},
      {16, 14, {873}, 6},
      {21, 14, {566}, 61},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")");
    // All flags are cleared before each row, so a flag from one row cannot change the result of
    // the next.
    g.EventFlags.fill(0);
    EXPECT_EQ(ActiveWith(g, r.x, r.y, r.flags), r.e);
  }
}

// Script 13 to 116 is the cure scene that event 26 starts. At index 111 it sets flag 119, which
// condition 3 tests for events 22 and 53.
TEST_F(BirdKeeperHouseTest, TheCureScene) {
  ExpectCommands(g, {{13, OpLockInput, "1", Add},
                     {14, OpWait, "00005", Add},
                     {16, OpFace, "00 1", Add},
                     {17, OpFace, "05 7", Add},
                     {18, OpKeyItem, "02 1", Add},
                     {25, OpWalkerStep, "2 01 0 0 05 01 1", Add},
                     {29, OpMusic, "090", Chain},
                     {30, OpWait, "00020", Add},
                     {31, OpPanView, "0000 0064 000 004", Add},
                     {32, OpWalkerStep, "4 01 1 1 05 04 1", Add},
                     {40, OpPanView, "0000 -064 000 -04", Add},
                     {42, OpWalkerStep, "1 01 1 1 05 04 1", Add},
                     {47, OpWalkerStep, "4 01 0 1 05 08 1", Add},
                     {49, OpWalkerStep, "2 01 1 0 05 08 1", Add},
                     {68, OpWalkerStep, "2 01 1 0 05 08 1", Add},
                     {69, OpFace, "05 1", Add},
                     {70, OpFace, "02 7", Add},
                     {109, OpWalkerStep, "1 01 1 0 05 08 1", Add},
                     {111, OpSetFlag, "0119 1", Add},
                     {112, OpSpecial, "01", Add},
                     {113, OpFace, "02 5", Add},
                     {115, OpMusic, "060", Chain},
                     {116, OpLockInput, "0", Last}});
  // The scene's make-up, command by command kind.
  std::map<int16_t, int> kinds;
  // Counting each command code from 13 to 116 gives 104 commands. That equals the sum of the
  // expected counts: 45 + 25 + 21 + 4 + 2 + 2 + 2 + 1 + 1 + 1.
  for (int i = 13; i <= 116; ++i) ++kinds[g.events.ScriptTable.ScriptCode(i)];
  const std::map<int16_t, int> expected = {{OpWalkerStep, 45}, {OpFace, 25},  {OpMessage, 21},  {OpWait, 4},
                                           {OpPanView, 2},     {OpMusic, 2},  {OpLockInput, 2}, {OpKeyItem, 1},
                                           {OpSetFlag, 1},     {OpSpecial, 1}};
  EXPECT_EQ(kinds, expected);
  // Every command before 116 must link to a next one, so the scene runs as one unbroken chain.
  // Index 116 itself, the Last command that releases input, is left out of the check.
  for (int i = 13; i < 116; ++i) EXPECT_NE(g.events.ScriptTable.ScriptNext(i), 0) << i;
  // The last line of the scene is the granddaughter's lending line.
  EXPECT_EQ(Text(114), Text(12));
}

TEST_F(BirdKeeperHouseTest, TheFamilysThanks) {
  // Script 131 is opened by event 53 under condition 3 (flag 119); it learns recipe 70 and sets
  // flag 2065. Event 54 then answers under condition 4. Its script, 138 to 139, repeats the first
  // and last lines of the thanks (texts 131 and 137) without the recipe or the flag.
  ExpectCommands(g, {{131, OpMessage, Text(131), Add},
                     {132, OpMessage, Text(132), Add},
                     {133, OpSound, "0806", Chain},
                     {134, OpLearnRecipe, "70", Add},
                     {135, OpSetFlag, "2065 1", Add},
                     {136, OpMessage, Text(136), Add},
                     {137, OpMessage, Text(137), Last},
                     {138, OpMessage, Text(131), Add},
                     {139, OpMessage, Text(137), Last}});
}

}  // namespace
}  // namespace qrzt
