// The crystal room (723) and the landing of the allies' spell (724): the
// scenes' fixed commands, the blink runs and the covers they drive.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class IslandCrystalRoomTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

// The values the blink runs write to flag 173, in order.
constexpr int kBlink[] = {1, 0, 1, 0, 1, 0, 0, 1, 0, 1};

TEST_F(IslandCrystalRoomTest, TheCrystalRoom) {
  Enter(g, 723);
  // Event 2 at (17, 32), where the corridor's exit 2 lands, plays the scene from command 2. Event
  // 3 covers it under condition 1 (flag 172), which command 54 sets.
  ExpectEvents(g, {{1, 17, 33, 0, 1001, 2, 0, 1},
                   {2, 17, 32, 0, 1001, 2, 0, 2},
                   {3, 17, 32, 1, 1001, 2, 1, 0},
                   {21, 20, 23, 0, 1031, 1, 0, 0},
                   {22, 20, 24, 0, 1056, 1, 0, 0},
                   {23, 20, 25, 0, 1081, 1, 0, 0},
                   {24, 20, 24, 1, 1001, 1, 2, 0},
                   {25, 20, 25, 1, 1001, 1, 2, 0},
                   {31, 16, 30, 0, 44, 1903, 0, 0},
                   {32, 16, 30, 1, 1001, 1903, 2, 0},
                   {33, 15, 29, 0, 43, 1904, 0, 0},
                   {34, 15, 29, 1, 1001, 1904, 2, 0},
                   {35, 14, 30, 0, 9, 1905, 0, 0},
                   {36, 14, 30, 1, 1001, 1905, 2, 0},
                   {37, 17, 31, 0, 50, 1906, 0, 0},
                   {38, 17, 31, 1, 1001, 1906, 2, 0},
                   {39, 19, 31, 0, 1001, 1902, 0, 0},
                   {40, 19, 31, 1, 5, 1902, 1, 0}});
  // The crystal's top has a cover of its own, under a free id.
  const int16_t top = g.field.EventGrid(20, 23, 1);
  // The test does not fix this cover's id, so it looks it up on layer 1 of (20, 23) and then
  // checks it like the others.
  EXPECT_NE(top, 0);
  EXPECT_EQ(g.field.EventTable.EventSprite(top), 1001);
  EXPECT_EQ(g.field.EventTable.EventCondition(top), 2);
  ExpectCommands(g, {{1, OpWarp, "0725 017 014 0 1", Last},
                     {2, OpLockInput, "1", Add},
                     {3, OpLeaderOverride, "01", Add},
                     {4, OpFace, "03 4", Add},
                     {7, OpFace, "06 4", Add},
                     {8, OpWalkerStep, "4 01 0 0 03 01 1", Chain},
                     {10, OpWalkerStep, "4 01 0 0 05 01 1", Chain},
                     {11, OpWalkerStep, "4 01 0 0 06 01 1", Add},
                     {12, OpWalkerStep, "4 01 0 0 04 01 1", Chain},
                     {14, OpWalkerStep, "4 01 0 0 06 01 1", Add},
                     {29, OpPanView, "0000 0128 000 004", Add},
                     {30, OpWait, "00032", Add},
                     {34, OpPanView, "0000 -128 000 -08", Add},
                     {35, OpWait, "00016", Add},
                     {48, OpFace, "02 3", Add},
                     {53, OpMusic, "038", Chain},
                     {54, OpSetFlag, "0172 1", Add},
                     {55, OpFace, "00 5", Chain},
                     {58, OpFace, "05 5", Chain},
                     {59, OpFace, "06 5", Add},
                     {65, OpWalkerStep, "2 01 0 0 02 01 1", Add},
                     {71, OpWalkerStep, "3 01 0 0 02 01 1", Add},
                     {96, OpWalkerStep, "3 01 0 0 03 01 1", Add},
                     {98, OpSound, "0803", Add},
                     {99, OpShake, "999 999", Add},
                     {117, OpSound, "0808", Add},
                     {118, OpWait, "00002", Add},
                     {148, OpMessageBottom, g.events.ScriptText[148], Add},
                     {149, OpShake, "000 000", Add},
                     {150, OpWarp, "0724 013 020 7 1", Add},
                     {151, OpLockInput, "0", Last}});
  // Step k starts at 119 + 3k: hide the leader with kBlink[k], write the same value to flag 173,
  // then wait 2. The last step, 146..147, has no wait, so 148 is the closing message.
  for (int k = 0; k < 10; ++k) {
    const int i = 119 + 3 * k;
    SCOPED_TRACE("blink step " + std::to_string(k));
    const std::string v = std::to_string(kBlink[k]);
    // The leader's hide and flag 173 take the same value at each step, so the rows under condition
    // 2 (flag 173) come and go with the leader.
    ExpectCommands(g, {{i, OpHideLeader, v, Chain}, {i + 1, OpSetFlag, "0173 " + v, Add}});
    if (k < 9) ExpectCommands(g, {{i + 2, OpWait, "00002", Add}});
  }
  ExpectSpeakers(g, {{32, "*1"}, {45, "*2"}, {103, "*3"}});
  ExpectConditions(g, {{1, CondFlagSet, "172"}, {2, CondFlagSet, "173"}});
  // Once the stranger has shown himself, the arrival does nothing.
  EXPECT_EQ(ActiveWith(g, 17, 32, {172}), 3);
  // Condition 2 tests flag 173 and cover 24 wins here, so this named flag is the one the blink
  // runs write.
  EXPECT_EQ(ActiveWith(g, 20, 24, {flags::kAlliesAway}), 24);
}

TEST_F(IslandCrystalRoomTest, TheLanding) {
  // The crystal room's closing warp lands on (13, 20), where event 1 runs from command 1.
  Enter(g, 724);
  ExpectEvents(g, {{1, 13, 20, 0, 1001, 2, 0, 1},
                   {31, 13, 17, 0, 44, 1903, 0, 0},
                   {32, 13, 17, 1, 1001, 1903, 2, 0},
                   {33, 12, 16, 0, 43, 1904, 0, 0},
                   {34, 12, 16, 1, 1001, 1904, 2, 0},
                   {35, 10, 18, 0, 9, 1905, 0, 0},
                   {36, 10, 18, 1, 1001, 1905, 2, 0},
                   {37, 15, 17, 0, 50, 1906, 0, 0},
                   {38, 15, 17, 1, 1001, 1906, 2, 0}});
  // Only condition 2 is written on this map; condition 1 reads kind 0.
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(1), 0);
  ExpectConditions(g, {{2, CondFlagSet, "173"}});
  // Command 1 clears flag 173 because the crystal room's run leaves it at 1 (kBlink[9]). Without
  // it, the rows under condition 2 would be active on arrival.
  ExpectCommands(g, {{1, OpSetFlag, "0173 0", Add},
                     {2, OpLockInput, "1", Chain},
                     {3, OpLeaderOverride, "01", Add},
                     {4, OpFace, "03 1", Chain},
                     {7, OpFace, "06 1", Chain},
                     {8, OpFace, "00 7", Add},
                     {9, OpWait, "00020", Add},
                     {10, OpMusic, "032", Chain},
                     {11, OpWalkerStep, "1 01 0 0 03 01 1", Add},
                     {13, OpPlaceKnown, "051", Add},
                     {17, OpWalkerStep, "3 01 0 0 05 01 1", Add},
                     {20, OpFace, "00 3", Chain},
                     {23, OpFace, "06 3", Add},
                     {33, OpFace, "03 1", Chain},
                     {36, OpFace, "06 1", Add},
                     {61, OpWalkerStep, "1 01 0 0 06 01 1", Add},
                     {63, OpSound, "0808", Add},
                     {84, OpLeaderOverride, "03", Add},
                     {90, OpLeaderOverride, "00", Add},
                     {91, OpSpecial, "06", Add},
                     {92, OpWarp, "0123 040 024 1 1", Add},
                     {93, OpLockInput, "0", Last}});
  // Here each step is just wait 2 and then the flag write, two commands from 64. Step 9 ends at
  // 83, just before the leader override at 84.
  for (int k = 0; k < 10; ++k) {
    const int i = 64 + 2 * k;
    SCOPED_TRACE("blink step " + std::to_string(k));
    ExpectCommands(g, {{i, OpWait, "00002", Add}, {i + 1, OpSetFlag, "0173 " + std::to_string(kBlink[k]), Add}});
  }
  ExpectSpeakers(g, {{15, "*1"}, {32, "*3"}, {45, "*4"}, {52, "*2"}, {85, "*3"}});
}

}  // namespace
}  // namespace qrzt
