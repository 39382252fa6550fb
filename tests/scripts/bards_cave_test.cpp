// The bard's cave: the bard's first talk on each side of flag 2005 with the
// indexes that move with it, the dragon on each side of the other seven
// dragons' flags with the chests that move with it, the labyrinth's exits
// and chests, and the knight's spirit with its shard.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Each test builds a fresh Game. Text(i) returns a copy of the loaded script text at index i, so
// message expectations compare a command against the text table itself rather than against fixed
// wording.
class BardsCaveTest : public ::testing::Test {
 protected:
  // g is bound to *game_ while the fixture is built, and members initialise in declaration order,
  // so game_ must stay declared above g or g would bind through an unset pointer.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

TEST_F(BardsCaveTest, TheBardsFirstTalkOnEachSideOfFlag2005) {
  for (const bool met : {true, false}) {
    SCOPED_TRACE(met ? "met at the gate" : "first meeting");
    // A braced list cannot be an operand of ?:, so both branches name std::initializer_list<int>.
    // The met pass enters map 980 with flag 2005 set; the other pass enters it with no flags.
    EnterWithoutFaults(g, 980, met ? std::initializer_list<int>{2005} : std::initializer_list<int>{});
    // The first meeting has one message fewer before the re-meeting (6 to 8 rather than 6 to 9),
    // so every later index drops by one. For example, the music at 10 moves to 9 and the recipe at
    // 52 moves to 51.
    const int d = met ? 0 : -1;  // every index from the re-meeting on
    // Event 10 at (8,10) starts script 4, which locks input and sets flag 19 at index 5. Event 11
    // on the same tile has condition 1, which tests flag 19, so after the first talk the tile
    // starts script 48+d. Event 22 at (13,8) has condition 12 (flag 403) and no script; it takes
    // over once script 51+d learns recipe 16 and sets flag 403.
    ExpectEvents(g, {{1, 9, 28, 0, 1001, 2, 0, 1},
                     {2, 16, 14, 0, 1001, 2, 0, 2},
                     {10, 8, 10, 0, 81, 1, 0, 4},
                     {11, 8, 10, 1, 81, 1, 1, 48 + d},
                     {20, 6, 8, 0, 1009, 1, 0, 0},
                     {21, 13, 8, 0, 1009, 1, 0, 51 + d},
                     {22, 13, 8, 1, 1009, 2, 12, 0}});
    // Scripts 1 and 2 are the warps named by events 1 and 2. The talk locks input at index 4 and
    // releases it at 47+d. Each OpMessage entry is checked against its own slot in the text table.
    ExpectCommands(g, {{1, OpWarp, "0144 058 068 1 1", Last},
                       {2, OpWarp, "0981 019 002 0 1", Add},
                       {3, OpMusic, "083", Last},
                       {4, OpLockInput, "1", Add},
                       {5, OpSetFlag, "0019 1", Add},
                       {10 + d, OpMusic, "035", Chain},
                       {16 + d, OpMusic, "057", Chain},
                       {25 + d, OpSound, "0806", Add},
                       {26 + d, OpHoldMusic, "0", Chain},
                       {41 + d, OpWait, "00100", Chain},
                       {43 + d, OpHoldMusic, "1", Chain},
                       {44 + d, OpSpecial, "19", Add},
                       {47 + d, OpLockInput, "0", Last},
                       {50 + d, OpMessage, Text(50 + d), Last},
                       {51 + d, OpSound, "0806", Chain},
                       {52 + d, OpLearnRecipe, "16", Add},
                       {53 + d, OpSetFlag, "0403 1", Add},
                       {54 + d, OpMessage, Text(54 + d), Last}});
    // This is the only stretch whose make-up differs between the two passes; it is where d comes
    // from.
    if (met) {
      ExpectMessageLines(g, OpMessage, {{6, 2}, {7, 2}, {8, 2}, {9, 1}});
    } else {
      ExpectMessageLines(g, OpMessage, {{6, 2}, {7, 2}, {8, 1}});
    }
    // Every index here follows the shift, so one list written with d serves both passes.
    ExpectMessageLines(g, OpMessage,
                       {{11 + d, 2},
                        {12 + d, 2},
                        {13 + d, 2},
                        {14 + d, 1},
                        {15 + d, 2},
                        {17 + d, 1},
                        {18 + d, 3},
                        {24 + d, 3},
                        {42 + d, 2},
                        {45 + d, 2},
                        {46 + d, 3},
                        {48 + d, 2},
                        {49 + d, 3},
                        {50 + d, 2}});
    // rfind with start position 0 can only match at the front, so this checks that text 11+d
    // begins with 「.
    EXPECT_EQ(Text(11 + d).rfind("「", 0), 0u);
    ExpectConditions(g, {{1, CondFlagSet, "19"}, {12, CondFlagSet, "403"}});
    // With only flag 19 set, the tile (8,10) resolves to event 11, the event whose condition tests
    // that flag.
    EXPECT_EQ(ActiveWith(g, 8, 10, {19}), 11);
  }
}

TEST_F(BardsCaveTest, TheDragonAndTheChestsThatFollowIt) {
  // Event 43 at (18,36) starts script 4. That script fights battle 347 at index 6 and sets flag
  // 200 at index 7, then releases input at index 8.
  EnterWithoutFaults(g, 982, {2058, 2056, 358, 370, 302, 362});
  // Event 44 shares the dragon's tile with condition 7 (flag 200) and has no script, so once the
  // battle sets that flag the tile no longer starts the dragon. The three chests open scripts 9,
  // 13 and 17.
  ExpectEvents(g, {{43, 18, 36, 0, 73, 1101, 0, 4},
                   {44, 18, 36, 1, 1001, 1, 7, 0},
                   {10, 20, 11, 0, 1002, 1, 0, 9},
                   {12, 35, 18, 0, 1002, 1, 0, 13},
                   {14, 22, 34, 0, 1002, 1, 0, 17},
                   {15, 22, 34, 1, 1026, 1, 23, 0}});
  ExpectCommands(g, {{1, OpWarp, "0981 030 008 0 1", Last},
                     {2, OpWarp, "0984 009 011 0 1", Last},
                     {3, OpWarp, "0983 005 003 0 1", Last},
                     {4, OpLockInput, "1", Add},
                     {6, OpBattle, "00347", Add},
                     {7, OpSetFlag, "0200 1", Add},
                     {8, OpLockInput, "0", Last},
                     {9, OpItem, "0003 1 0", Add},
                     {17, OpItem, "0083 1 0", Add}});
  // Adding flag 198 moves every chest script by 23 (9 to 32, 13 to 36, 17 to 40). This leaves room
  // for the scene from 11 to 31, which grants job 36 and releases input.
  EnterWithoutFaults(g, 982, {2058, 2056, 358, 370, 302, 362, 198});
  ExpectEvents(
      g, {{10, 20, 11, 0, 1002, 1, 0, 32}, {12, 35, 18, 0, 1002, 1, 0, 36}, {14, 22, 34, 0, 1002, 1, 0, 40}});
  // Indexes 9 and 10, which held the first chest's item in the first entry, hold messages here.
  // Message 5 still lies inside the dragon's script.
  ExpectMessageLines(g, OpMessage, {{5, 2}, {8, 1}, {9, 3}, {10, 2}, {28, 3}});
  ExpectCommands(g, {{11, OpLeaderOverride, "00", Add},
                     {12, OpHoldMusic, "0", Chain},
                     {27, OpWait, "00100", Chain},
                     {29, OpGrantJob, "99 036", Add},
                     {30, OpHoldMusic, "1", Add},
                     {31, OpLockInput, "0", Last},
                     {32, OpItem, "0003 1 0", Add},
                     {41, OpSetFlag, "0780 1", Add}});
  // Condition 7 is the flag-200 test used by event 44; condition 21 tests flag 778.
  ExpectConditions(g, {{7, CondFlagSet, "200"}, {21, CondFlagSet, "778"}});
  EXPECT_EQ(ActiveWith(g, 18, 36, {200}), 44);
}

TEST_F(BardsCaveTest, TheLabyrinthsExitsChestsAndSavePoint) {
  // Map 981 is entered with no flags. Its script 8 gives item 36, and script 9 sets flag 777.
  EnterWithoutFaults(g, 981);
  ExpectCommands(g, {{1, OpWarp, "0980 016 013 0 1", Add},
                     {2, OpMusic, "057", Last},
                     {3, OpWarp, "0982 005 003 0 1", Last},
                     {4, OpItem, "0007 1 0", Add},
                     {8, OpItem, "0036 1 0", Add},
                     {9, OpSetFlag, "0777 1", Add}});
  // Chest event 12 at (6,5) opens script 8. Event 13 on the same tile has condition 22 and no
  // script.
  ExpectEvents(g, {{12, 6, 5, 0, 1002, 1, 0, 8}, {13, 6, 5, 1, 1026, 1, 22, 0}});
  // On 983, the event at (28,28) starts script 4 (item 213), and event 11 on that tile has
  // condition 21 and no script. The chest at (21,36) opens script 16, which gives item 181 and
  // sets flag 784.
  EnterWithoutFaults(g, 983);
  ExpectEvents(g,
               {{10, 28, 28, 0, 1000, 1, 0, 4}, {11, 28, 28, 1, 1001, 1, 21, 0}, {16, 21, 36, 0, 1002, 1, 0, 16}});
  ExpectCommands(g, {{1, OpWarp, "0982 005 037 0 1", Last},
                     {2, OpWarp, "0985 009 011 0 1", Last},
                     {3, OpWarp, "0986 024 002 0 1", Last},
                     {4, OpItem, "0213 1 0", Add},
                     {8, OpItem, "0023 1 0", Add},
                     {12, OpItem, "0016 1 0", Add},
                     {16, OpItem, "0181 1 0", Add},
                     {17, OpSetFlag, "0784 1", Add}});
  EnterWithoutFaults(g, 984);
  ExpectCommands(
      g, {{1, OpWarp, "0982 034 005 0 1", Last}, {2, OpItem, "0037 1 0", Add}, {6, OpItem, "0008 1 0", Add}});
  ExpectEvents(g, {{12, 12, 10, 0, 1002, 1, 0, 6}});
  EnterWithoutFaults(g, 985);
  ExpectEvents(g, {{10, 9, 7, 0, 1002, 1, 0, 2}, {12, 9, 9, 0, 1010, 2, 0, 6}});
  // The passage read back from the event table is 2, the same value as in the event's row. The
  // event's script 6 only plays sound 134.
  EXPECT_EQ(g.field.EventTable.EventPassage(12), 2);
  ExpectCommands(
      g, {{1, OpWarp, "0983 034 005 0 1", Last}, {2, OpItem, "0001 1 0", Add}, {6, OpSound, "0134", Last}});
  EnterWithoutFaults(g, 986);
  ExpectCommands(g, {{1, OpWarp, "0983 005 037 0 1", Last},
                     {2, OpWarp, "0987 009 013 0 1", Last},
                     {3, OpItem, "0113 1 0", Add},
                     {7, OpItem, "0284 1 0", Add}});
  ExpectEvents(g, {{12, 11, 13, 0, 1002, 1, 0, 3}, {15, 12, 13, 1, 1026, 1, 23, 0}});
  // Map 986 defines no condition 21, so its kind reads 0. The opened chest on this map uses
  // condition 23 instead.
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(21), 0);
  // Ids 988 to 999 load nothing: script slot 1 holds code 0, and no cell carries event 1.
  for (int16_t id = 988; id <= 999; ++id) {
    EnterWithoutFaults(g, id);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
    EXPECT_EQ(CellsOf(g, 1), 0) << id;
  }
}

TEST_F(BardsCaveTest, TheKnightsSpiritLeavesItsShardOnce) {
  // Event 30 at (9,7) starts script 2. That script fights battle 257 at index 11 and sets flags 20
  // and 21 at indexes 15 and 18. Events 31 and 32 on the same tile take conditions 5 and 6, which
  // test those two flags.
  EnterWithoutFaults(g, 987);
  ExpectEvents(g, {{1, 9, 14, 0, 1001, 2, 0, 1},
                   {30, 9, 7, 0, 1000, 5, 0, 2},
                   {31, 9, 7, 1, 1012, 3, 5, 0},
                   {32, 9, 7, 2, 1001, 3, 6, 0},
                   {12, 9, 5, 0, 1002, 1, 0, 40}});
  // Script 40 is opened from event 12 at (9,5). It gives item 1113 and sets flag 790, which
  // condition 22 tests.
  ExpectCommands(g, {{1, OpWarp, "0986 005 002 0 1", Last},
                     {2, OpLockInput, "1", Add},
                     {11, OpBattle, "00257", Add},
                     {15, OpSetFlag, "0020 1", Add},
                     {18, OpSetFlag, "0021 1", Add},
                     {19, OpLeaderOverride, "00", Add},
                     {20, OpHoldMusic, "0", Chain},
                     {37, OpGrantJob, "99 030", Add},
                     {38, OpHoldMusic, "1", Add},
                     {39, OpLockInput, "0", Last},
                     {40, OpItem, "1113 1 0", Add},
                     {41, OpSetFlag, "0790 1", Add}});
  ExpectMessageLines(g, OpMessage,
                     {{3, 1},
                      {4, 1},
                      {5, 2},
                      {6, 2},
                      {7, 1},
                      {8, 1},
                      {9, 3},
                      {10, 1},
                      {12, 1},
                      {13, 2},
                      {14, 2},
                      {16, 1},
                      {17, 2},
                      {36, 3}});
  EXPECT_EQ(Text(16).rfind("「", 0), 0u);
  ExpectConditions(g, {{5, CondFlagSet, "20"}, {6, CondFlagSet, "21"}, {22, CondFlagSet, "790"}});
  // Flag 20 alone selects event 31, and flag 21 alone selects event 32, the two versions stacked
  // over event 30.
  EXPECT_EQ(ActiveWith(g, 9, 7, {20}), 31);
  EXPECT_EQ(ActiveWith(g, 9, 7, {21}), 32);
}

}  // namespace
}  // namespace qrzt
