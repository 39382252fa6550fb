// The scenes of the forest's fall: where the forest was (621), the
// soldiers' search (623) and the monster's two passes (622), whose commands
// start at 0 so that every event there without commands starts the scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// There is no SetUp here, so each test enters its own map, 621, 623 or 622.
class ForestFallTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // Returns command i's text argument by reference, so expected rows can be built from the table's
  // own message text.
  const std::string& Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  // Six steps from command c, one per walker 1..6, at speed 1 or 2: the
  // directions, and whether the sixth is chained too.
  void ExpectRound(int c, const char* directions, int speed, bool last_chained) {
    // The trace names the round's first command, so a failure points to the round and not only to
    // a command number.
    SCOPED_TRACE("the round from command " + std::to_string(c));
    for (int k = 0; k < 6; ++k) {
      // For k = 0 with direction '4' and speed 1, this builds "4 01 0 0 01 01 1". The walker
      // number is k + 1 and the speed each get one "0" in front, which only formats values from 1
      // to 9 correctly.
      const std::string text = std::string(1, directions[k]) + " 01 0 0 0" + std::to_string(k + 1) + " 0" +
                               std::to_string(speed) + " 1";
      // The first five steps are always chained. The sixth is chained only when last_chained is
      // set, as in the round at 9, where command 14 chains into the message at 15.
      ExpectCommands(g, {{c + k, OpWalkerStep, text, k < 5 || last_chained ? Chain : Add}});
    }
  }
};

TEST_F(ForestFallTest, WhereTheForestWas) {
  Enter(g, 621);
  // Only two events stand on map 621. The rows end in 0, so event 1 starts the scene from command
  // 0.
  ExpectEvents(g, {{1, 17, 17, 0, 1001, 2, 0, 0}, {11, 21, 3, 0, 15, 1901, 0, 0}});
  // The listed commands mark the scene's fixed points: the pan and wait at 33 and 34, the walker
  // steps, the pan back at 47, and the final warp at 54. The checks below count the unlisted steps
  // and messages.
  ExpectCommands(g, {{0, OpLeaderOverride, "01", Add},
                     {1, OpWait, "00020", Add},
                     {2, OpMessage, Text(2), Add},
                     {3, OpWait, "00005", Add},
                     {4, OpFace, "00 7", Chain},
                     {6, OpFace, "00 3", Chain},
                     {8, OpFace, "00 6", Chain},
                     {10, OpFace, "00 1", Chain},
                     {11, OpLeaderOverride, "03", Add},
                     {20, OpFace, "00 1", Chain},
                     {21, OpLeaderOverride, "02", Add},
                     {24, OpMessage, Text(24), Add},
                     {25, OpLeaderOverride, "01", Add},
                     {27, OpLeaderOverride, "03", Add},
                     {30, OpLeaderOverride, "01", Add},
                     {32, OpLeaderOverride, "00", Add},
                     {33, OpPanView, "0000 0160 000 002", Chain},
                     {34, OpWait, "00060", Add},
                     {35, OpWalkerStep, "2 01 0 0 01 01 1", Add},
                     {36, OpWait, "00024", Add},
                     {42, OpWait, "00024", Add},
                     {43, OpMessageBottom, Text(43), Add},
                     {44, OpMessageBottom, Text(44), Add},
                     {45, OpWalkerStep, "2 01 0 0 01 01 1", Add},
                     {47, OpPanView, "0000 -160 000 -02", Add},
                     {52, OpWalkerStep, "2 01 0 0 01 01 1", Add},
                     {53, OpLockInput, "0", Add},
                     {54, OpWarp, "0115 031 048 1 1", Last}});
  // Both counts add bools as 0 or 1. A message counts whichever window it uses.
  int steps = 0, messages = 0;
  for (int i = 0; i <= 54; ++i) {
    steps += g.events.ScriptTable.ScriptCode(i) == OpWalkerStep ? 1 : 0;
    // Both message opcodes count toward the same total.
    messages +=
        g.events.ScriptTable.ScriptCode(i) == OpMessage || g.events.ScriptTable.ScriptCode(i) == OpMessageBottom;
  }
  EXPECT_EQ(steps, 8);  // the commander walks eight tiles left
  // Four messages are listed above, at 2, 24, 43 and 44. The other seven sit among the unlisted
  // commands.
  EXPECT_EQ(messages, 11);
}

TEST_F(ForestFallTest, TheSoldiersSearch) {
  Enter(g, 623);
  // Events 1 to 6 are the six walkers that ExpectRound numbers 01 to 06. Event 21 stands at 17,18.
  ExpectEvents(g, {{1, 17, 17, 0, 15, 1901, 0, 0},
                   {2, 18, 18, 0, 30, 1902, 0, 0},
                   {3, 16, 19, 0, 30, 1903, 0, 0},
                   {4, 20, 20, 0, 30, 1904, 0, 0},
                   {5, 19, 22, 0, 30, 1905, 0, 0},
                   {6, 18, 19, 0, 30, 1906, 0, 0},
                   {21, 17, 18, 0, 1001, 2, 0, 0}});
  // The listed commands cover 0 to 2, 15 to 20 and 45 to 47. The six rounds below fill 3 to 14 and
  // 21 to 44, so every command from 0 to 47 is checked. The warp at 45 lands on 10,16 of map 629,
  // the chamber tile whose stack holds events 21 to 23.
  ExpectCommands(g, {{0, OpMusic, "044", Chain},
                     {1, OpPanView, "0000 0032 000 001", Chain},
                     {2, OpWait, "00016", Add},
                     {15, OpMessageBottom, Text(15), Add},
                     {16, OpFace, "01 1", Add},
                     {17, OpMessageBottom, Text(17), Add},
                     {18, OpFace, "01 7", Add},
                     {19, OpWait, "00064", Add},
                     {20, OpPanView, "0000 0064 000 001", Chain},
                     {45, OpWarp, "0629 010 016 0 0", Chain},
                     {46, OpPanView, "0000 0000 000 000", Add},
                     {47, OpHideLeader, "0", Last}});
  ExpectRound(3, "444444", 1, false);
  // This round's sixth step, at command 14, chains straight into the bottom message at 15.
  ExpectRound(9, "444434", 1, true);
  ExpectRound(21, "424134", 1, false);
  ExpectRound(27, "444144", 1, false);
  ExpectRound(33, "444432", 1, false);
  ExpectRound(39, "434444", 1, false);
  // Condition 1 is empty on this map.
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(1), 0);
}

TEST_F(ForestFallTest, TheMonsterStrikesTheSoldiers) {
  Enter(g, 622);
  // Events 8, 9, 11 and 12 lie in layer 1 over the tiles of walkers 2, 3, 5 and 6. Their
  // conditions are 5, 4, 4 and 5, which check flags 104 and 103.
  ExpectEvents(g, {{1, 25, 18, 0, 15, 1901, 0, 0},
                   {2, 28, 15, 0, 30, 1902, 0, 0},
                   {3, 29, 16, 0, 30, 1903, 0, 0},
                   {4, 27, 19, 0, 30, 1904, 0, 0},
                   {5, 26, 20, 0, 30, 1905, 0, 0},
                   {6, 27, 17, 0, 30, 1906, 0, 0},
                   {8, 28, 15, 1, 1001, 2, 5, 0},
                   {9, 29, 16, 1, 1001, 2, 4, 0},
                   {11, 26, 20, 1, 1001, 2, 4, 0},
                   {12, 27, 17, 1, 1001, 2, 5, 0},
                   {21, 26, 18, 0, 1001, 2, 0, 0}});
  // Only conditions 4 and 5 are built; conditions 1 to 3 stay empty.
  ExpectConditions(g, {{4, CondFlagSet, "103"}, {5, CondFlagSet, "104"}});
  for (const int c : {1, 2, 3}) EXPECT_EQ(g.field.ConditionTable.ConditionKind(c), 0) << c;
  // The first pass shows an overlay at 33 and hides it at 52. The second shows one at 53 and hides
  // it at 68. Between them the two flag blinks below fill 38 to 47 and 58 to 67. The closing steps
  // at 73 to 76 use speed 04.
  ExpectCommands(g, {{0, OpFace, "01 3", Add},
                     {5, OpFace, "06 3", Add},
                     {12, OpWalkerStep, "2 01 0 0 01 02 1", Chain},
                     {13, OpFace, "03 7", Chain},
                     {14, OpWalkerStep, "2 01 0 0 02 02 1", Chain},
                     {17, OpWalkerStep, "2 01 0 0 06 02 1", Add},
                     {18, OpWalkerStep, "2 01 0 0 01 02 1", Chain},
                     {22, OpWalkerStep, "2 01 0 0 06 02 1", Add},
                     {23, OpMessageBottom, Text(23), Add},
                     {24, OpFace, "01 5", Add},
                     {26, OpFace, "03 3", Add},
                     {28, OpMessageBottom, Text(28), Add},
                     {29, OpFace, "01 5", Add},
                     {32, OpFace, "06 5", Add},
                     {33, OpShowOverlay, "003-040,-90-000,270-100,085", Add},
                     {34, OpSound, "0166", Add},
                     {35, OpMoveOverlay, "0140 0360 008 012", Chain},
                     {36, OpWait, "00010", Add},
                     {37, OpMessageBottom, Text(37), Add},
                     {52, OpShowOverlay, "000", Add},
                     {53, OpShowOverlay, "003--90,080-000,270-100,085", Add},
                     {54, OpSound, "0166", Add},
                     {55, OpMoveOverlay, "0352 0000 016 000", Chain},
                     {57, OpMessageBottom, Text(57), Add},
                     {68, OpShowOverlay, "000", Add},
                     {69, OpFace, "01 5", Add},
                     {70, OpFace, "04 3", Add},
                     {72, OpMessageBottom, Text(72), Add},
                     {73, OpWalkerStep, "3 01 0 0 01 04 1", Chain},
                     {74, OpWalkerStep, "3 01 0 0 04 04 1", Add},
                     {75, OpWalkerStep, "3 01 0 0 01 04 1", Chain},
                     {76, OpWalkerStep, "3 01 0 0 04 04 1", Add},
                     {77, OpWarp, "0629 010 016 0 0", Last}});
  // This round checks commands 6 to 11, one step per walker at speed 2.
  ExpectRound(6, "222222", 2, false);
  // Each pass blinks its flag five times, ending set.
  for (const auto& [c, flag] : {std::pair{38, "0103"}, std::pair{58, "0104"}}) {
    for (int k = 0; k < 5; ++k) {
      ExpectCommands(g, {{c + 2 * k, OpSetFlag, std::string(flag) + (k % 2 == 0 ? " 1" : " 0"), Chain},
                         {c + 2 * k + 1, OpWait, "00003", Add}});
    }
  }
  // The passes hide two soldiers each; the walkers' stacks answer so.
  EXPECT_EQ(ActiveWith(g, 29, 16, {}), 3);
  // Event 9 is conditioned on condition 4, which is flag 103, so this expects kForestFallen to be
  // that flag.
  EXPECT_EQ(ActiveWith(g, 29, 16, {flags::kForestFallen}), 9);
  EXPECT_EQ(ActiveWith(g, 28, 15, {}), 2);
  // Event 8's condition 5 is flag 104. Flag 103, still set from the call above, does not affect
  // this tile.
  EXPECT_EQ(ActiveWith(g, 28, 15, {104}), 8);
}

}  // namespace
}  // namespace qrzt
