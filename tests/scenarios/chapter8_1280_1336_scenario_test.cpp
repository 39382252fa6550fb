// The last dungeon from its labyrinth to the last floor's antechamber,
// played through the frame loop on the sample data: through the labyrinth
// into the doctor's ambush and its two battles; through the depths, the
// coast and the temple to the beast; the warlord in the middle area; the
// library and the creatures that merge; the castle's guardian and his
// token; the last floor's arrival scene and halls, the prince's spirit and
// one monster chest; and in the antechamber the key's guardian and the
// summoner's spirit, who restores the party. Screenshots of the doctor's
// ambush, the creatures merged and the summoner's spirit are kept in the
// scratch folder to be looked at.
#include <gtest/gtest.h>

#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "party/member_stats.h"
#include "party/status_rules.h"
#include "platform/keyboard.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class LastDungeonRoadScenario : public testing_support::RoadPlay {
 protected:
  LastDungeonRoadScenario() : RoadPlay(23, "chapter8-last-dungeon-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
  // Walks to (x, y) among wandering souls: the way is found again at every
  // step, and a step a soul blocks is tried again.
  void Roam(int x, int y) {
    for (int tries = 0; tries < 400 && !HasFatalFailure(); ++tries) {
      if (g.play.MapX == x && g.play.MapY == y) return;
      const std::vector<int> keys = PathTo(x, y);
      if (keys.empty()) {
        Frame();
        continue;
      }
      const int map = g.play.CurrentMapId, from_x = g.play.MapX, from_y = g.play.MapY;
      for (int f = 0; f < 20 && g.play.CurrentMapId == map && g.play.MapX == from_x && g.play.MapY == from_y;
           ++f) {
        g.host.keys.Press(keys.front());
        Frame();
      }
      g.host.keys.Release(keys.front());
      Play([&] { return Idle() && g.frame.KeyWait == 0; }, "a step among the souls");
    }
    ASSERT_TRUE(g.play.MapX == x && g.play.MapY == y)
        << "roaming to (" << x << ", " << y << ") on map " << g.play.CurrentMapId;
  }
  // One step held until the party has moved; what it starts plays on
  // without waiting here (a scene with battles outlasts a step's wait).
  void StepOnto(int vk) {
    const int x = g.play.MapX, y = g.play.MapY;
    g.host.keys.Press(vk);
    Play([&] { return g.play.MapX != x || g.play.MapY != y; }, "a step onto a scene's tile");
    g.host.keys.Release(vk);
  }
  int HeldOf(int item) { return CountItemTotal(g, item); }
};

TEST_F(LastDungeonRoadScenario, FromTheLabyrinthToTheSummonersSpirit) {
  g.EventFlags[flags::kSummonerVanished] = 1;  // the summoner vanished in an earlier chapter
  g.EventFlags[flags::kRingDelivered] = 1;     // the prince's ring reached the woman he loved
  PlaceInField(g, 1280, 20, 36);
  Play([&] { return At(1280, 20, 36); }, "the labyrinth's first floor");

  // The labyrinth, on to the doctor's room.
  Through(19, 6, 1281, 33, 12);
  Through(33, 15, 1284, 10, 23);
  WalkTo(10, 19);
  StepOnto(platform::VkUp);
  Play(
      [&] {
        return g.frame.GameMode == ModeField && state.MessageOpen() == 1 && Flag(flags::kDoctorAmbushPlayed) == 1;
      },
      "the doctor comes down to the party");
  Shot("doctors-ambush");
  Play([&] { return Idle() && Flag(flags::kDoctorGone) == 1; }, "both battles, and the doctor blinks out", 20000);
  EXPECT_GE(modes_seen.count(ModeBattleWon), 1u);
  EXPECT_EQ(g.GameVars[PanY], 0);  // the view is back on the party

  // The depths, the coast and the temple's beast.
  Through(10, 4, 1285, 37, 56);
  Through(46, 4, 1290, 12, 46);
  EXPECT_EQ(g.frame.MusicRequest, 79);
  Through(43, 39, 1293, 12, 4);
  WalkTo(42, 5);
  Walk(platform::VkRight, 1);  // facing the beast
  Examine();
  Play([&] { return Idle() && Flag(flags::kBeastGone) == 1; }, "the beast's battle and its blink", 20000);
  Through(44, 3, 1295, 34, 57);
  EXPECT_EQ(g.frame.MusicRequest, 17);

  // The warlord, met again in the middle area.
  WalkTo(38, 28);
  StepOnto(platform::VkRight);
  Play([&] { return Idle() && Flag(flags::kThirdFoeGone) == 1; }, "the warlord's battle and his blink", 20000);
  Through(46, 55, 1300, 13, 20);
  Through(25, 2, 1301, 16, 37);
  Through(27, 36, 1303, 7, 5);

  // The creatures merge and fight.
  WalkTo(25, 19);
  StepOnto(platform::VkUp);
  StepOnto(platform::VkUp);
  Play([&] { return Flag(flags::kCreaturesMerged) == 1 && state.MessageOpen() == 1; }, "the creatures merge");
  Shot("creatures-merged");
  Play([&] { return Idle() && Flag(flags::kCreatureGone) == 1; }, "the merged creature's battle and its blink",
       20000);
  Through(25, 4, 1305, 34, 61);
  EXPECT_EQ(g.frame.MusicRequest, 208);

  // The castle's guardian gives his token.
  const int tokens = g.party.KeyItems[11];
  const int counter = g.GameVars[ConditionCounter];
  WalkTo(29, 13);
  Walk(platform::VkUp, 1);  // facing the guardian
  Examine();
  Play([&] { return Idle() && Flag(flags::kHallGuardianGone) == 1; }, "the guardian's battle and his blink",
       20000);
  EXPECT_EQ(g.party.KeyItems[11], tokens + 1);
  EXPECT_EQ(g.GameVars[ConditionCounter], counter + 1);

  // The last floor: the arrival scene plays as the party sets foot on it.
  WalkTo(29, 10, true);
  Play([&] { return g.play.CurrentMapId == 1330 && Idle() && Flag(flags::kArrivalSeen) == 1; },
       "the arrival on the last floor", 8000);
  EXPECT_EQ(g.play.MapX, 6);
  EXPECT_EQ(g.play.MapY, 5);
  EXPECT_EQ(g.frame.MusicRequest, 59);
  Roam(15, 5);
  Play([&] { return g.play.CurrentMapId == 1331 && Idle(); }, "into the ancestor's hall");
  Roam(21, 32);
  Play([&] { return g.play.CurrentMapId == 1332 && Idle(); }, "into the hall of the speaking souls");
  Roam(20, 37);
  Play([&] { return g.play.CurrentMapId == 1334 && Idle(); }, "into the hall before the prince's");
  Roam(10, 22);
  Play([&] { return g.play.CurrentMapId == 1335 && Idle(); }, "into the prince's hall");

  // A monster chest: its battle first, then its treasure.
  const int held = HeldOf(715);
  Roam(32, 27);
  Walk(platform::VkUp, 1);  // facing the chest
  Examine();
  Play([&] { return Idle() && Flag(flags::kPrincesHallMonsterChest) == 1; },
       "the monster chest's battle and its treasure", 20000);
  EXPECT_EQ(HeldOf(715), held + 1);

  // On to the antechamber: the key's guardian, without the key, and the
  // summoner's spirit.
  Roam(38, 44);
  Play([&] { return g.play.CurrentMapId == 1336 && Idle(); }, "into the antechamber");
  EXPECT_EQ(g.play.MapX, 15);
  EXPECT_EQ(g.play.MapY, 19);
  WalkTo(9, 9);
  Walk(platform::VkUp, 1);  // facing the guardian
  Examine();
  Play([&] { return Idle() && Flag(flags::kLaterCorridor) == 1; }, "the key's guardian speaks and vanishes");
  g.party.PartyRecord.Hp(1) = 1;
  WalkTo(21, 9);
  Walk(platform::VkUp, 1);  // facing the summoner
  Examine();
  Play(
      [&] {
        return Flag(flags::kSummonerFaded) == 0 && g.party.PartyRecord.Hp(1) > 1 && state.MessageOpen() == 1;
      },
      "the summoner restores the party");
  Shot("summoners-spirit");
  Play([&] { return Idle() && Flag(flags::kGlowLeft) == 1; }, "the summoner fades");
  EXPECT_EQ(g.party.PartyRecord.Hp(1), GetMemberStat(g, 1, StatMaxHp));
  WalkTo(15, 3);

  // Where the road of this stretch ends: before the core, every scene of
  // the way played once.
  EXPECT_TRUE(At(1336, 15, 3));
  for (const int flag : {283, 284, 285, 262, 286, 287, 348, 349, 316, 317, 318, 1034})
    EXPECT_EQ(Flag(flag), 1) << flag;
  EXPECT_EQ(Flag(flags::kFloorGaveWay), 0);  // the demon king's floor is off this road
  EXPECT_EQ(g.GameVars[InputLock], 0);
  EXPECT_EQ(g.GameVars[HideLeader], 0);
}

}  // namespace
}  // namespace qrzt
