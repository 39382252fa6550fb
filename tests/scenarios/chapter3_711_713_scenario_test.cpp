// The orphanage of the first world and the swordsman's desert played
// through the frame loop on the sample data: through the grounds into the
// house, the keeper's story, the fragment in the bookshelf and its job; and
// in the desert the duel with the spirit, the fragment it leaves and its
// job, and the way back out to the world map.
#include <gtest/gtest.h>

#include "modes/new_game.h"
#include "party/member_stats.h"
#include "platform/keyboard.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class Chapter3OrphanageScenario : public testing_support::RoadPlay {
 protected:
  Chapter3OrphanageScenario() : RoadPlay(13, "chapter3-orphanage-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    for (int m = 0; m < 4; ++m) {
      g.party.PartyRecord.Level(m) = static_cast<int16_t>(14 + m);
      g.party.PartyRecord.Hp(m) = GetMemberStat(g, m, StatMaxHp);
    }
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
  void Turn(int vk) {
    for (int f = 0; f < 4; ++f) {
      g.host.keys.Press(vk);
      Frame();
    }
    g.host.keys.Release(vk);
    Play([&] { return Idle() && g.frame.KeyWait == 0; }, "the turn ends");
  }
};

TEST_F(Chapter3OrphanageScenario, TheKeepersStoryAndTheFragmentInTheShelf) {
  PlaceInField(g, 711, 10, 15);
  for (int f = 0; f < 3; ++f) Frame();
  Play([&] { return At(711, 10, 15); }, "the orphanage's grounds");
  Through(10, 13, 712, 18, 25);
  // The keeper, spoken to from above.
  WalkTo(22, 17);
  Walk(platform::VkDown, 1);
  Examine();
  Play([&] { return Idle() && Flag(181) == 1; }, "the keeper's story", 20000);
  // The shelf, examined from below.
  WalkTo(24, 19);
  Walk(platform::VkUp, 1);
  Examine();
  Play([&] { return Idle() && Flag(183) == 1; }, "the fragment in the shelf", 20000);
  EXPECT_TRUE(AllHaveJob(23));
  EXPECT_EQ(Flag(182), 1);
  // Nothing more in the shelf; out through the door to the grounds.
  Through(18, 26, 711, 10, 14);
  Through(10, 18, 107);
}

TEST_F(Chapter3OrphanageScenario, TheDuelInTheDesert) {
  PlaceInField(g, 713, 20, 28);
  for (int f = 0; f < 3; ++f) Frame();
  Play([&] { return At(713, 20, 28); }, "the desert");
  WalkTo(14, 3);
  Turn(platform::VkUp);
  Examine();
  Play([&] { return Idle() && Flag(165) == 1; }, "the duel", 20000);
  EXPECT_TRUE(AllHaveJob(18));
  EXPECT_EQ(Flag(164), 1);
  // The spirit's tile is open now: the way north leads out.
  Through(14, 1, 102, 15, 73);
}

}  // namespace
}  // namespace qrzt
