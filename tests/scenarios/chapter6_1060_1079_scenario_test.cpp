// The top of the tower of the summon played through the frame loop: from
// the stairs onto the row that passes the party, input locked, from id to
// id up to the summon's guardian, its battle and the summon granted; then
// down and up the stairs again, which now lead straight to the top, where
// the row does nothing any more.
#include <gtest/gtest.h>

#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

constexpr int kSummon = 970;

class SummonTowerTopScenario : public testing_support::RoadPlay {
 protected:
  SummonTowerTopScenario() : RoadPlay(23, "chapter6-summon-tower-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
};

TEST_F(SummonTowerTopScenario, TheRowCarriesThePartyToTheGuardianOnce) {
  PlaceInField(g, 1066, 22, 5);
  Frame();
  Play([&] { return At(1066, 22, 5); }, "below the stairs");
  Through(22, 3, 1068, 38, 49);
  WalkTo(38, 45);
  g.host.keys.Press(platform::VkUp);
  Play([&] { return g.play.MapY == 44 || g.GameVars[InputLock] == 1; }, "a step onto the row");
  g.host.keys.Release(platform::VkUp);
  // Each id hands the party on, on the same tile, without input.
  Play([&] { return g.play.CurrentMapId == 1070; }, "on through the top floor's ids");
  EXPECT_EQ(g.GameVars[InputLock], 1);
  EXPECT_EQ(g.play.MapX, 38);
  EXPECT_EQ(g.play.MapY, 44);
  Play([&] { return g.play.CurrentMapId == 1072 && state.MessageOpen() == 1; }, "the guardian speaks");
  Shot("summons-guardian");
  Play([&] { return At(1072, 38, 44) && Flag(flags::kSummonTowerGranted) == 1; },
       "the battle and the summon granted", 20000);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  // The summon is a spell item: it is learned, not kept.
  EXPECT_EQ(g.party.LearnedSpells[kSummon - kFirstSpellItem], 1);

  // The stairs now lead straight up, and the row does nothing.
  modes_seen.clear();
  Through(38, 50, 1066, 22, 4);
  Through(22, 3, 1072, 38, 49);
  WalkTo(38, 45);
  WalkTo(38, 44, true);
  for (int f = 0; f < 60; ++f) Frame();
  EXPECT_TRUE(At(1072, 38, 44));
  EXPECT_EQ(modes_seen.count(ModeBattle), 0u);
  EXPECT_EQ(g.GameVars[InputLock], 0);
}

}  // namespace
}  // namespace qrzt
