// The bonus areas played through the frame loop on the sample data: the
// island shrine's hidden mechanism, the way down and the trial of six
// battles that gives every member the souls' job, and out to the world map;
// the guardians' castle walked from its entrance hall to the trial chamber,
// whose two battles give the sealed spells; a panel door opened by lighting its floor; and the
// engineer's laboratory, whose arrival scene takes the ancient engine,
// upgrades the airship and sends the party onto the world map. Screenshots
// of the three scenes are kept in the scratch folder to be looked at.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "field/event_grid.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "party/member_stats.h"
#include "platform/keyboard.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class BonusAreasScenario : public testing_support::RoadPlay {
 protected:
  BonusAreasScenario() : RoadPlay(7, "bonus-areas-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    // The party as the road brings it to these late places, with a weapon
    // of the late road in hand, all healed.
    for (int m = 0; m < 4; ++m) {
      g.party.PartyRecord.Level(m) = 32;
      g.party.PartyRecord.RightHand(m) = 250;
      g.party.PartyRecord.Hp(m) = GetMemberStat(g, m, StatMaxHp);
      g.party.PartyRecord.Mp(m) = GetMemberStat(g, m, StatMaxMp);
    }
    g.EventFlags[flags::kSecondWorld] = 1;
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
  // Placed on (x, y) of the map, loaded by the field's next frames.
  void PlaceOn(int16_t map, int16_t x, int16_t y, const char* where) {
    PlaceInField(g, map, x, y);
    for (int f = 0; f < 3; ++f) Frame();
    Play([&] { return At(map, x, y) && g.field.MapLastX > 0; }, where);
  }
  // Steps onto the tile ahead, whose event starts a scene, and lets go of
  // the key once the scene runs.
  void StepIntoScene(int vk) {
    for (int f = 0; f < 60 && state.Command() == 0; ++f) {
      g.host.keys.Press(vk);
      Frame();
    }
    g.host.keys.Release(vk);
    ASSERT_NE(state.Command(), 0) << "no scene started on map " << g.play.CurrentMapId;
  }
};

TEST_F(BonusAreasScenario, TheIslandShrineItsWayDownAndItsTrial) {
  // Monsters met on the road: the trial draws its battles from them.
  g.play.FormationBattleCount[100] = 1;
  g.play.FormationBattleCount[250] = 1;
  PlaceOn(1432, 9, 16, "in the shrine, come in from the world map");

  // The mechanism in the rightmost pot of the row above the spirit.
  WalkTo(13, 7);
  Turn(platform::VkUp);
  Examine();
  Play([&] { return At(1434, 13, 7); }, "the way down opened");
  Through(9, 9, 1443, 9, 4);

  // The trial: accepted, six battles, the soul light, the new job.
  WalkTo(9, 10);
  Turn(platform::VkDown);
  Examine();
  Play([&] { return g.GameVars[InputLock] == 1; }, "the trial accepted");
  Play([&] { return Flag(flags::kSoulLight) == 1 && state.MessageOpen() == 1; }, "the six battles", 30000);
  EXPECT_TRUE(modes_seen.count(ModeBattle));
  for (int f = 0; f < 40; ++f) Frame();
  Shot("shrine-trial-passed", 0);
  Play([&] { return Idle(); }, "the job given", 8000);
  EXPECT_EQ(Flag(flags::kSoulLight), 1);
  EXPECT_EQ(Flag(flags::kShrineTrialPassed), 1);
  EXPECT_TRUE(AllHaveJob(25));
  EXPECT_GE(g.play.FormationBattleCount[100] + g.play.FormationBattleCount[250], 2 + 6);

  // Out of the trial room into the shrine with the way down closed again,
  // the spirit now praising the party, and out onto the world map.
  Through(9, 3, 1432, 9, 8);
  EXPECT_EQ(GetActiveEventAt(g, 9, 7), 3);
  Through(9, 17, 133, 78, 43);
}

TEST_F(BonusAreasScenario, TheGuardiansCastleAndTheirTrial) {
  PlaceOn(1435, 12, 33, "in the entrance hall, come in from the world map");
  Through(30, 3, 1437, 40, 22);
  Through(14, 21, 1438, 18, 18);
  Through(18, 2, 1442, 13, 25);

  WalkTo(13, 16);
  StepIntoScene(platform::VkUp);
  Play([&] { return Flag(flags::kTrialGuardianShown[3]) == 1 && state.MessageOpen() == 1; }, "the four guardians",
       12000);
  for (int f = 0; f < 60; ++f) Frame();
  Shot("guardians-four", 0);
  Play([&] { return Idle(); }, "the trial and the spells", 30000);
  EXPECT_TRUE(modes_seen.count(ModeBattle));
  EXPECT_EQ(Flag(flags::kGuardiansTrialPassed), 1);
  for (const int f : {66, 67, 68, 69}) EXPECT_EQ(Flag(f), 0) << f;
  // The two spell items teach their spells.
  EXPECT_EQ(g.party.LearnedSpells[917 - kFirstSpellItem], 1);
  EXPECT_EQ(g.party.LearnedSpells[935 - kFirstSpellItem], 1);

  // The trial does not start again; the way back leads to the inner hall.
  Through(13, 26, 1438, 18, 3);
  Through(18, 2, 1442, 13, 25);
  WalkTo(13, 15);
  EXPECT_TRUE(Idle());
  Through(12, 26, 1438, 17, 3);
}

TEST_F(BonusAreasScenario, APanelDoorOpensOnceEveryPanelIsLit) {
  PlaceOn(1482, 22, 30, "the dungeon's first floor");
  // The door is shut: the crossing cannot be reached.
  EXPECT_TRUE(PathTo(22, 4).empty());
  const int row = (g.field.MapLastY + 1) / 2;  // the switch and its panels
  WalkTo(3, row);
  // From the switch along its six panels, and on past the row: the field
  // lights each panel as the party walks on from it.
  Walk(platform::VkRight, 7);
  for (int x = 4; x <= 9; ++x) EXPECT_EQ(g.field.MapTiles(x, row), 104) << x;
  EXPECT_EQ(GetActiveEventAt(g, 22, 4), 2);  // the door gone, the crossing there
  EXPECT_EQ(Flag(2077), 0);
  Through(22, 4, 1483, 17, 18);
  EXPECT_EQ(Flag(2077), 1);
  // Back on the first floor the door stays open, panels or not.
  Through(17, 19, 1482, 22, 5);
  Through(22, 4, 1483, 17, 18);
}

TEST_F(BonusAreasScenario, TheLaboratoryArrivalUpgradesTheAirship) {
  g.party.KeyItems[7] = 1;
  PlaceOn(1441, 5, 3, "in the laboratory below the arrival tile");
  StepIntoScene(platform::VkUp);
  Play(
      [&] {
        return Flag(flags::kThirdHologram) == 1 && Flag(flags::kFirstHologram) == 1 && state.MessageOpen() == 1;
      },
      "the holograms", 20000);
  for (int f = 0; f < 60; ++f) Frame();
  Shot("laboratory-holograms", 0);
  EXPECT_EQ(g.party.KeyItems[7], 0);
  // Sector 109 of the first world, entered as its twin 134 since the worlds
  // have become one.
  Play([&] { return At(134, 33, 69); }, "the airship upgraded and the party out", 40000);
  EXPECT_EQ(Flag(flags::kBarrierGone), 1);
  for (const int f : {2043, 2044, 2045, 2046}) EXPECT_EQ(Flag(f), 0) << f;
  EXPECT_EQ(g.GameVars[InputLock], 0);
  // The wipe, still opening, shows the party again.
  Play([&] { return g.GameVars[HideLeader] == 0; }, "the party shown on the world map", 100);
  EXPECT_TRUE(At(134, 33, 69));
}

}  // namespace
}  // namespace qrzt
