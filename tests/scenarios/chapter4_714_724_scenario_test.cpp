// The first road of the fourth chapter played through the frame loop on the
// sample data: from the island's entrance through the passages to the plant
// monster's room (its battle and the job it leaves), on through the
// corridor where the flying monster strikes and the allies come down to
// help (two battles, the first of them lost), into the crystal room whose
// scene carries everyone away, and on the landing, whose scene ends with
// the party on the world map beside the parked airship. Screenshots of the
// three scenes are kept in the scratch folder to be looked at.
#include <gtest/gtest.h>

#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "party/member_stats.h"
#include "platform/keyboard.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class Chapter4IslandScenario : public testing_support::RoadPlay {
 protected:
  Chapter4IslandScenario() : RoadPlay(11, "chapter4-island-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    for (int m = 0; m < 4; ++m) {
      g.party.PartyRecord.Level(m) = static_cast<int16_t>(16 + m);
      g.party.PartyRecord.Hp(m) = GetMemberStat(g, m, StatMaxHp);
    }
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
  // One step onto a tile whose event plays a long scene: held until the
  // party has moved, the scene left to the caller.
  void StepOnto(int vk) {
    const int x = g.play.MapX, y = g.play.MapY;
    for (int f = 0; f < 60 && g.play.MapX == x && g.play.MapY == y; ++f) {
      g.host.keys.Press(vk);
      Frame();
    }
    g.host.keys.Release(vk);
    ASSERT_FALSE(g.play.MapX == x && g.play.MapY == y) << "a step from (" << x << ", " << y << ")";
  }
  // Turns the leader towards a blocked tile.
  void Turn(int vk) {
    for (int f = 0; f < 4; ++f) {
      g.host.keys.Press(vk);
      Frame();
    }
    g.host.keys.Release(vk);
    Play([&] { return Idle() && g.frame.KeyWait == 0; }, "the turn ends");
  }
  // Runs frames, confirming messages and fighting, until a message opens
  // while command i runs (to look at it).
  void PlayUntilMessageAt(int map, int i, const char* what) {
    Play([&] { return g.play.CurrentMapId == map && state.Command() == i && state.MessageOpen() == 1; }, what,
         20000);
  }
};

TEST_F(Chapter4IslandScenario, ThroughThePassagesToTheLandingAndBackToTheAirship) {
  PlaceInField(g, 714, 14, 18);
  for (int f = 0; f < 3; ++f) Frame();
  Play([&] { return At(714, 14, 18); }, "the island's entrance");
  Through(11, 15, 715, 14, 27);
  Through(33, 35, 717, 37, 38);
  Through(43, 11, 721, 20, 31);
  Through(8, 16, 722, 12, 22);

  // The sprout, examined from below.
  WalkTo(12, 13);
  Turn(platform::VkUp);
  Examine();
  PlayUntilMessageAt(722, 12, "the monster beaten, its fragment seen");
  Shot("722-fragment", 40);
  Play([&] { return Idle() && Flag(flags::kIslandSproutBeaten) == 1; }, "the plant monster's scene", 20000);
  EXPECT_TRUE(AllHaveJob(27));
  EXPECT_EQ(Flag(flags::kShardOnStage), 0);
  Through(12, 7, 725, 17, 32);

  // The corridor: the flying monster, the lost battle, the allies.
  WalkTo(17, 25);
  StepOnto(platform::VkUp);
  PlayUntilMessageAt(725, 65, "the allies come down the corridor");
  Shot("725-allies", 40);
  Play([&] { return Idle() && Flag(flags::kWingedMonsterDrivenOff) == 1; }, "the corridor's scene", 20000);
  EXPECT_EQ(Flag(2002), 0);
  for (int m = 0; m < 4; ++m) EXPECT_GT(g.party.PartyRecord.Hp(m), 0) << m;  // restored after the strike

  // Into the crystal room; its scene carries everyone to the landing, whose
  // scene ends on the world map.
  WalkTo(17, 14);
  StepOnto(platform::VkUp);
  PlayUntilMessageAt(723, 95, "the antagonist speaks of the shattered crystal");
  Shot("723-stranger", 40);
  Play([&] { return g.play.CurrentMapId == 123 && Idle() && g.music.WipeStep == 0; },
       "the crystal room and the landing", 30000);
  EXPECT_EQ(g.play.MapX, 40);
  EXPECT_EQ(g.play.MapY, 24);
  EXPECT_EQ(Flag(flags::kAntagonistAtIsland), 1);
  EXPECT_EQ(Flag(flags::kAlliesAway), 1);
  EXPECT_EQ(g.play.PlaceStatus[51], 2);
  EXPECT_EQ(g.field.ParkedVehicles(3, 0, 0), 123);
  EXPECT_EQ(g.field.ParkedVehicles(3, 0, 1), 39);
  EXPECT_EQ(g.field.ParkedVehicles(3, 0, 2), 24);
  EXPECT_EQ(g.GameVars[InputLock], 0);
  EXPECT_EQ(g.GameVars[HideLeader], 0);
}

}  // namespace
}  // namespace qrzt
