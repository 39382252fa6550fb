// The end of the first chapter played through the frame loop on the sample
// data: from the world map into the sealed tower, the seal broken and a
// chest opened; then, from the top floor's stairs, the crystal chamber's
// scene with its battle, the crystal seized by the dragoons, the departure
// back onto the world map and the climb back up the floors to the emptied
// chamber. A screenshot of the chamber is kept in the scratch folder to be
// looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "party/member_stats.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"
#include "support/scratch.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class TowerScenario : public testing_support::RoadPlay {
 protected:
  TowerScenario() : RoadPlay(7, "tower-shots") {}
  void SetUp() override {
    StartNewGame(g);
    // A party of four strong enough for the chamber's creature, all healed.
    menu_scenario::StandardParty(g);
    g.party.PartyRecord.Hp(1) = GetMemberStat(g, 1, StatMaxHp);
    g.settings.NormalPlay = 0;  // no random battles on the way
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
  void Examine() {
    for (int f = 0; f < 40 && state.MessageOpen() == 0 && state.Command() == 0; ++f) Press(kCheck);
  }
  int ItemCount(int item) const { return g.inventory.Inventory.Count(item); }
};

TEST_F(TowerScenario, IntoTheSealedTowerTheSealBrokenAndAChestOpened) {
  PlaceInField(g, 108, 10, 80);
  Play([&] { return At(108, 10, 80); }, "the world map below the tower");
  Walk(platform::VkUp, 1);
  Play([&] { return At(590, 18, 24); }, "into the sealed tower");
  EXPECT_EQ(g.play.PlaceStatus[21], 3);
  Walk(platform::VkUp, 9);
  ASSERT_TRUE(At(590, 18, 15));
  Examine();
  Play([&] { return At(591, 18, 15); }, "the seal broken");
  EXPECT_EQ(Flag(flags::kTowerSealOpened), 1);

  // The middle chest of the column, examined from its right.
  const int before = ItemCount(175);
  Walk(platform::VkDown, 3);
  Walk(platform::VkLeft, 4);
  ASSERT_TRUE(At(591, 14, 18));
  Turn(platform::VkLeft);
  Examine();
  Play([&] { return Flag(736) == 1 && Idle(); }, "the chest opened");
  EXPECT_EQ(ItemCount(175), before + 1);
  Examine();
  for (int f = 0; f < 30; ++f) Frame();
  EXPECT_EQ(ItemCount(175), before + 1);  // the opened chest gives nothing more

  // Back to the opened door, which leads up to the first floor.
  Walk(platform::VkRight, 4);
  Walk(platform::VkUp, 4);
  Play([&] { return At(592, 20, 27); }, "up to the first floor");
}

TEST_F(TowerScenario, TheChamberTheSeizureAndTheDeparture) {
  g.EventFlags[flags::kTowerSealOpened] = 1;
  PlaceInField(g, 597, 34, 34);
  Play([&] { return At(597, 34, 34); }, "the top floor below the chamber");
  Walk(platform::VkUp, 1);
  Play([&] { return At(598, 21, 29); }, "into the chamber");
  Walk(platform::VkUp, 6);
  g.host.keys.Press(platform::VkUp);
  Play([&] { return Flag(flags::kTowerCreatureShown) == 1; }, "the creature appears");
  g.host.keys.Release(platform::VkUp);
  Play([&] { return state.MessageOpen() == 1; }, "the creature's challenge");
  for (int f = 0; f < 60; ++f) Frame();
  Shot("chamber-creature", 0);
  Play([&] { return g.play.CurrentMapId == 599; }, "the battle and the shard", 20000);
  EXPECT_TRUE(modes_seen.count(ModeBattle));
  EXPECT_EQ(Flag(flags::kSeaCalm), 1);
  EXPECT_EQ(Flag(flags::kTowerAntagonistGone), 1);
  EXPECT_EQ(Flag(flags::kTowerCreatureShown), 0);
  EXPECT_EQ(Flag(flags::kTowerShardShown), 0);
  for (int m = 0; m < 4; ++m) {
    // Job 11 was already held: its level is kept; job 21 is new.
    EXPECT_EQ(g.party.JobLevels(m, 11), 1 + (11 + m) % 8) << m;
    EXPECT_EQ(g.party.JobLevels(m, 21), 1) << m;
  }
  Play([&] { return g.play.CurrentMapId == 599 && state.Command() == 66; }, "the view over the soldiers", 8000);
  Shot("chamber-seized", 0);
  Play([&] { return g.play.CurrentMapId == 601; }, "out of the tower", 8000);
  Play([&] { return At(108, 10, 80); }, "the departure", 8000);
  EXPECT_EQ(g.play.PlaceStatus[32], 2);
  EXPECT_EQ(g.GameVars[InputLock], 0);

  // Back into the tower, its door open, and up the floors: the top floor's
  // stairs now lead to the empty chamber.
  Through(10, 79, 591, 18, 24);
  Through(18, 14, 592, 20, 27);
  Through(4, 2, 595, 15, 7);
  Through(15, 14, 596, 9, 15);
  Through(9, 4, 597, 10, 20);
  Through(34, 33, 600, 21, 29);
}

}  // namespace
}  // namespace qrzt
