// The rift between dimensions played through the frame loop on the sample
// data: from the party's landing in the rift town, thrown there by the
// sabotaged transfer gate, through the elder's welcome, down the town and
// out through the wilds to the pedestal; the assassins' ambush and its
// battle, the reunion with the two companions and their battle, the stone
// handed back and the party pulled out of the rift onto map 661. And the
// colosseum's lobby: a match at the desk, fought by one member for a prize.
// Screenshots of the elder's welcome, the ambush and the reunion are kept in
// the scratch folder to be looked at.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "field/event_grid.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "party/member_stats.h"
#include "platform/keyboard.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class RiftScenario : public testing_support::RoadPlay {
 protected:
  RiftScenario() : RoadPlay(11, "rift-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    // The party healed.
    for (int m = 0; m < 4; ++m) {
      g.party.PartyRecord.Hp(m) = GetMemberStat(g, m, StatMaxHp);
      g.party.PartyRecord.Mp(m) = GetMemberStat(g, m, StatMaxMp);
    }
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
  // One step whose scene is left to the caller to play.
  void StepInto(int vk) {
    const int x = g.play.MapX, y = g.play.MapY;
    for (int f = 0; f < 60 && g.play.MapX == x && g.play.MapY == y; ++f) {
      g.host.keys.Press(vk);
      Frame();
    }
    g.host.keys.Release(vk);
    ASSERT_FALSE(g.play.MapX == x && g.play.MapY == y) << "a step from (" << x << ", " << y << ")";
  }
  bool WalkerAt(int slot, int x, int y) const {
    return g.field.WalkerTable.X(slot) == x && g.field.WalkerTable.Y(slot) == y;
  }
};

TEST_F(RiftScenario, FromTheLandingInTheRiftToThePedestalAndBackToTheWorld) {
  // The second world, the four fangs gathered: the transfer gate's scene
  // has just warped the party onto (12, 5) of the rift town.
  for (const int f : {218, 497, 499, 990}) g.EventFlags[static_cast<size_t>(f)] = 1;
  PlaceInField(g, 1409, 12, 5);
  Frame();
  // The party comes to; the elder walks up seven tiles and speaks.
  Play([&] { return Flag(flags::kRiftArrived) == 1 && WalkerAt(1, 12, 9) && state.MessageOpen() == 1; },
       "the elder walks up");
  Shot("elder-welcome");
  Play([&] { return At(1409, 12, 5); }, "the elder's explanation");
  EXPECT_EQ(GetActiveEventAt(g, 12, 5), 2);  // the scene is covered

  // Down through the town and out to the wilds, then on to the pedestal.
  Through(12, 39, 1403, 11, 4);
  EXPECT_EQ(g.play.MapY, 4);
  Through(6, 26, 1404, 7, 6);
  Through(26, 22, 1405, 23, 14);
  Through(30, 13, 1408, 11, 25);

  // North toward the pedestal: the assassins appear two by two and attack.
  // Round the door and up the middle, over the tiles where the companions
  // will come from.
  WalkTo(11, 16);
  Walk(platform::VkUp, 3);
  StepInto(platform::VkUp);
  Play([&] { return Flag(flags::kHologramSceneOver) == 1 && state.MessageOpen() == 1; }, "the third pair appears");
  Shot("pedestal-ambush");
  Play(
      [&] {
        return Flag(flags::kAssassinsAmbushDone) == 1 && Flag(flags::kSecondMemberOnStage) == 0 &&
               Flag(flags::kHologramSceneOver) == 0 && Idle();
      },
      "the ambush and its battle");
  EXPECT_TRUE(modes_seen.contains(ModeBattle));
  EXPECT_TRUE(At(1408, 11, 12));
  EXPECT_EQ(GetActiveEventAt(g, 11, 12), 11);  // it never plays again
  modes_seen.clear();

  // On to (11, 9): the companions run up, fight beside the party and hand
  // back the stone, which pulls the party out of the rift.
  Walk(platform::VkUp, 2);
  StepInto(platform::VkUp);
  Play(
      [&] {
        return Flag(flags::kRiftCompanionsShown) == 1 && WalkerAt(7, 10, 10) && WalkerAt(8, 12, 10) &&
               state.MessageOpen() == 1;
      },
      "the companions beside the party");
  Shot("pedestal-reunion");
  Play([&] { return g.play.CurrentMapId == 661 && Idle(); }, "pulled out of the rift");
  EXPECT_TRUE(modes_seen.contains(ModeBattle));
  EXPECT_TRUE(At(661, 15, 12));
  EXPECT_EQ(g.party.KeyItems[6], 1);
  EXPECT_EQ(Flag(flags::kRiftCompanionsShown), 1);  // the landing's scene on map 661 clears it
  EXPECT_EQ(Flag(flags::kAssassinsAmbushDone), 1);
}

TEST_F(RiftScenario, AMatchAtTheColosseumDesk) {
  PlaceInField(g, 1240, 18, 36);
  Frame();
  Play([&] { return At(1240, 18, 36); }, "the lobby");
  g.play.PlayRecord[0] = 10000;
  const int wins = g.play.ColosseumWins[0];
  // Up to the desk, whose counter tile (15, 6) is faced from (15, 7).
  WalkTo(15, 7);
  for (int f = 0; f < 4; ++f) {
    g.host.keys.Press(platform::VkUp);
    Frame();
  }
  g.host.keys.Release(platform::VkUp);
  Examine();
  // Taking part, the first member and rank 0: the check key picks the first
  // of each; the fee is paid as the rank is confirmed.
  Play([&] { return g.frame.GameMode == ModeField && g.play.PlayRecord[0] < 10000; }, "the rank confirmed");
  EXPECT_EQ(g.play.PlayRecord[0], 9500);
  EXPECT_TRUE(modes_seen.contains(ModeColosseumMenu));
  EXPECT_TRUE(modes_seen.contains(ModeColosseumRank));
  EXPECT_EQ(g.battle.EventBattle[1], 0);
  EXPECT_EQ(g.battle.EventBattle[2], 0);
  // The member fights rank 0's monster alone, wins, and takes the prize.
  Play([&] { return Idle() && modes_seen.contains(ModeBattleWon); }, "the match and its prize");
  EXPECT_EQ(g.play.ColosseumWins[0], wins + 1);
  EXPECT_EQ(g.GameVars[PrizeDrawn], 1);
  EXPECT_GT(g.GameVars[DrawnPrize], 0);
  EXPECT_EQ(g.GameVars[MapDrawMode], 0);  // the field is drawn whole again
  EXPECT_TRUE(At(1240, 15, 7));
}

}  // namespace
}  // namespace qrzt
