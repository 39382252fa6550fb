// The second chapter's volcano, riding birds' ruins, speaking trees and
// timed maze played through the frame loop on the sample data: into the
// volcano's heart for its shard, boss and job; through the ruins to the
// riding birds' king, his battle and his doors; through the maze against
// its clock to the stone and its trap and out onto the world map; the
// elder tree's talk and the crystal beast's ambush; and the clock run out
// in the maze, whose collapse ends at the title. Screenshots of the
// volcano's voice, the king and the maze's clock go to the scratch folder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "field/event_grid.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "frame/state.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "party/member_stats.h"
#include "platform/keyboard.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class ChapterTwoScenario : public testing_support::RoadPlay {
 protected:
  ChapterTwoScenario() : RoadPlay(11, "chapter2-631-684-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    for (int m = 0; m < 4; ++m) g.party.PartyRecord.Hp(m) = GetMemberStat(g, m, StatMaxHp);
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
  void Enter(int map, int x, int y) {
    PlaceInField(g, static_cast<int16_t>(map), static_cast<int16_t>(x), static_cast<int16_t>(y));
    Play([&] { return At(map, x, y); }, "placed on the road");
  }
  // Turns the leader towards the tile ahead without stepping.
  void Turn(int vk) {
    for (int f = 0; f < 4; ++f) {
      g.host.keys.Press(vk);
      Frame();
    }
    g.host.keys.Release(vk);
    Play([&] { return Idle() && g.frame.KeyWait == 0; }, "the turn ends");
  }
};

TEST_F(ChapterTwoScenario, TheVolcanosHeartItsBossAndItsJob) {
  Enter(631, 16, 24);
  Through(16, 4, 632, 13, 15);
  Through(14, 4, 634, 22, 26);
  Through(17, 8, 639, 9, 24);
  // Before the shard: speak to it from the tile below.
  WalkTo(9, 8);
  Turn(platform::VkUp);
  Examine();
  Play([&] { return state.Command() == 9 && state.MessageOpen() == 1; }, "the voice laughs");
  Shot("volcano-voice", 30);
  Play([&] { return Flag(flags::kVolcanoShardTaken) == 1 && Idle(); }, "the boss and the shard", 20000);
  EXPECT_TRUE(modes_seen.count(ModeBattle));
  EXPECT_TRUE(AllHaveJob(15));
  EXPECT_EQ(g.GameVars[InputLock], 0);
  EXPECT_EQ(GetActiveEventAt(g, 9, 7), 3);  // the shard is gone

  // Back into the cavern's third version; its lever cave's lever clears
  // both flags, so the way back leads to the first version.
  Through(9, 25, 636, 17, 9);
  EXPECT_EQ(Flag(flags::kVolcanoLeverOne), 0);
  EXPECT_EQ(Flag(flags::kVolcanoLeverTwo), 1);
  Through(8, 35, 637, 9, 6);
  WalkTo(4, 9);
  Walk(platform::VkUp, 1);  // up to the lever, facing it
  Examine();
  Play([&] { return Idle(); }, "the lever");
  EXPECT_EQ(Flag(flags::kVolcanoLeverOne), 0);
  EXPECT_EQ(Flag(flags::kVolcanoLeverTwo), 0);
  Through(9, 5, 634, 8, 34);
}

TEST_F(ChapterTwoScenario, TheRuinsTheKingTheMazeAndTheStone) {
  Enter(650, 16, 25);
  Through(13, 15, 651, 15, 26);
  Through(24, 4, 655, 13, 36);
  Through(37, 18, 657, 9, 12);
  Through(9, 4, 659, 13, 17);
  Through(8, 2, 660, 15, 27);
  Through(15, 2, 661, 15, 27);
  // The king, from the tile below his middle.
  WalkTo(15, 11);
  Turn(platform::VkUp);
  Examine();
  Play([&] { return state.Command() == 12 && state.MessageOpen() == 1; }, "the king names himself");
  Shot("bird-king", 30);
  Play([&] { return Flag(flags::kBirdKingDoorsOpen) == 1 && Idle(); }, "the battle and the open doors", 20000);
  EXPECT_TRUE(modes_seen.count(ModeBattle));

  // Through the right-hand door into the hall, and north into the maze.
  Through(18, 8, 675, 12, 13);
  Through(9, 7, 676, 13, 34);
  Play([&] { return Idle() && g.GameVars[Countdown] > 0; }, "the clock starts");
  EXPECT_GT(g.GameVars[Countdown], 1700);
  Shot("maze-clock", 10);
  Through(17, 5, 677, 15, 26);
  Through(15, 4, 678, 19, 36);
  Through(11, 37, 681, 12, 21);
  Through(10, 18, 682, 4, 6);
  Through(14, 5, 683, 10, 13);
  // The stone's chest, from the tile below.
  WalkTo(10, 9);
  Turn(platform::VkUp);
  Examine();
  Play([&] { return g.play.CurrentMapId == 119 && Idle(); }, "the stone, the trap and the way out", 30000);
  EXPECT_TRUE(At(119, 47, 45));
  EXPECT_EQ(Flag(flags::kTrialStoneTaken), 1);
  EXPECT_EQ(g.party.KeyItems[6], 1);
  EXPECT_EQ(g.GameVars[Countdown], 0);
  EXPECT_EQ(g.GameVars[InputLock], 0);
}

TEST_F(ChapterTwoScenario, TheElderTreeAndTheCrystalBeast) {
  g.EventFlags[flags::kBirdIll] = 1;  // the cry has been heard in the forest kingdom
  Enter(670, 25, 47);
  Through(25, 1, 671, 15, 21);
  WalkTo(15, 12);
  Turn(platform::VkUp);
  Examine();
  Play([&] { return Flag(flags::kBirdMedicine) == 1 && Idle(); }, "the elder tree's talk", 20000);
  EXPECT_EQ(g.party.KeyItems[2], 1);
  // Back out, and across the row where the beast waits.
  Through(15, 22, 670, 25, 2);
  WalkTo(25, 31);
  Walk(platform::VkDown, 1);
  Play([&] { return Flag(flags::kCrystalBeastBeaten) == 1 && Idle(); }, "the ambush", 20000);
  EXPECT_TRUE(modes_seen.count(ModeBattle));
  EXPECT_TRUE(AllHaveJob(20));
  EXPECT_EQ(Flag(flags::kCrystalBeastShard), 0);
  EXPECT_EQ(g.GameVars[MapDrawMode], 0);
  // The row is quiet now.
  Walk(platform::VkDown, 2);
  EXPECT_TRUE(Idle());
}

TEST_F(ChapterTwoScenario, TheClockRunsOutAndTheMazeCollapses) {
  Enter(677, 15, 26);
  g.GameVars[Countdown] = 3;
  Play([&] { return g.play.CurrentMapId == 684; }, "the clock runs out", 400);
  EXPECT_EQ(g.play.MapX, 10);
  EXPECT_EQ(g.play.MapY, 10);
  Play([&] { return g.frame.GameMode == ModeTitleStart || g.frame.GameMode == ModeTitle; }, "to the title", 8000);
}

}  // namespace
}  // namespace qrzt
