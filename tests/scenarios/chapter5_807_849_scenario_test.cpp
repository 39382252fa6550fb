// The fifth chapter from the master's stronghold to the sunken laboratory,
// played through the frame loop on the sample data: the stronghold scene
// and its warp back, the three days and the handing over of the rebuilt
// airship, the cave of sector 137 down to its crystal and out, then the
// cave of sector 139 down to the lair's dragon and on into the laboratory,
// where the guardian of life fights the party and leaves a fang. Shots of
// the stronghold's true forms, the crystal's scene and the guardian are
// kept in the scratch folder to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "party/member_stats.h"
#include "platform/keyboard.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class StrongholdToLaboratoryScenario : public testing_support::RoadPlay {
 protected:
  StrongholdToLaboratoryScenario() : RoadPlay(13, "chapter5-807-849-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    // A party that came this far into the fifth chapter.
    for (int m = 0; m < 4; ++m) {
      g.party.PartyRecord.Level(m) = static_cast<int16_t>(30 + m);
      g.party.PartyRecord.Hp(m) = GetMemberStat(g, m, StatMaxHp);
      g.party.PartyRecord.Mp(m) = GetMemberStat(g, m, StatMaxMp);
    }
    g.settings.NormalPlay = 0;              // no random battles on the way
    g.EventFlags[flags::kSecondWorld] = 1;  // the second world
  }
  // Arrives on (x, y) of map as a warp puts the party there.
  void ArriveAt(int map, int x, int y) {
    PlaceInField(g, static_cast<int16_t>(map), static_cast<int16_t>(x), static_cast<int16_t>(y));
    for (int f = 0; f < 3; ++f) Frame();
  }
  // Turns toward the direction's key and examines what lies there.
  void Face(int vk) {
    g.host.keys.Press(vk);
    for (int f = 0; f < 4; ++f) Frame();
    g.host.keys.Release(vk);
    Frame();
  }
  // Goes up to the wandering walker of slot and examines it.
  void ExamineWalker(int slot) {
    for (int tries = 0; tries < 600 && state.Command() == 0 && state.MessageOpen() == 0; ++tries) {
      const int wx = g.field.WalkerTable.X(slot), wy = g.field.WalkerTable.Y(slot);
      const int dx = wx - g.play.MapX, dy = wy - g.play.MapY;
      if (std::abs(dx) + std::abs(dy) == 1) {
        Face(dx == 1    ? platform::VkRight
             : dx == -1 ? platform::VkLeft
             : dy == 1  ? platform::VkDown
                        : platform::VkUp);
        Press(kCheck);
        continue;
      }
      std::vector<int> keys;
      for (const auto& [nx, ny] : {std::pair{wx, wy - 1}, {wx, wy + 1}, {wx - 1, wy}, {wx + 1, wy}}) {
        if (keys.empty()) keys = PathTo(nx, ny);
      }
      if (keys.empty()) {
        Frame();
        continue;
      }
      const int x = g.play.MapX, y = g.play.MapY;
      g.host.keys.Press(keys.front());
      for (int f = 0; f < 20 && g.play.MapX == x && g.play.MapY == y; ++f) Frame();
      g.host.keys.Release(keys.front());
      for (int f = 0; f < 20 && !Idle(); ++f) Frame();
    }
    ASSERT_TRUE(state.Command() != 0 || state.MessageOpen() != 0) << "walker " << slot << " not reached";
  }
};

TEST_F(StrongholdToLaboratoryScenario, FromTheStrongholdThroughTheCrystalsCaveToTheLaboratory) {
  // The stronghold: the scene plays as the warp sets the party down.
  g.GameVars[InputLock] = 1;
  ArriveAt(807, 9, 8);
  Play([&] { return Flag(flags::kServantsTrueForms) == 1 && state.MessageOpen() == 1; },
       "the servants show their true forms");
  Shot("true-forms");
  Play([&] { return g.play.CurrentMapId == 537 && Idle(); }, "back to the party's world");
  EXPECT_EQ(g.GameVars[InputLock], 0);

  // Three days, then the airship.
  g.GameVars[InputLock] = 1;
  ArriveAt(809, 20, 80);
  Play([&] { return g.play.CurrentMapId == 1440; }, "three days pass");
  ArriveAt(808, 20, 20);
  Play([&] { return g.play.CurrentMapId == 134 && Idle(); }, "aboard the new airship");
  EXPECT_EQ(Flag(flags::kLaterWorldTheme), 1);
  EXPECT_NE(g.GameVars[Vehicle], 0);
  g.GameVars[Vehicle] = 0;

  // The cave of sector 137: down to the crystal, and out the other side.
  ArriveAt(820, 14, 34);
  WalkTo(42, 37);
  Walk(platform::VkDown, 1);
  Examine();
  Play([&] { return Flag(962) == 1 && Idle(); }, "the first chest");
  Through(51, 34, 821, 9, 17);
  Through(50, 37, 823, 9, 46);
  Through(51, 20, 824, 10, 35);
  WalkTo(33, 36);
  Walk(platform::VkRight, 1);
  Examine();
  Play(
      [&] {
        return state.MessageOpen() == 1 && g.frame.GameMode == ModeField &&
               Flag(flags::kShardCaveBeastBeaten) == 1;
      },
      "the crystal's monster beaten", 20000);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  Play([&] { return state.Command() >= 42 && state.MessageOpen() == 1; }, "the job's message");
  Shot("crystal-job");
  Play([&] { return Idle(); }, "the crystal's scene ends");
  EXPECT_TRUE(AllHaveJob(29));
  EXPECT_EQ(g.field.EventGrid(35, 36, 1), 12);
  Through(50, 25, 137);

  // The cave of sector 139: down to the lair.
  ArriveAt(830, 18, 25);
  Through(17, 9, 831, 13, 3);
  Through(13, 21, 832, 16, 3);
  Through(22, 40, 833, 26, 3);
  const bool shard = Flag(flags::kAssassinsCaveDragon) == 1;  // the seven other dragons are not all beaten
  ExamineWalker(1);
  Play([&] { return Flag(flags::kLairCaveDragon) == 1 && Idle(); }, "the lair's dragon beaten", 20000);
  EXPECT_FALSE(shard);
  EXPECT_FALSE(AllHaveJob(36));
  // A rest in the save room on the way (the party's tent).
  Through(32, 16, 834, 9, 6);
  WalkTo(9, 11);
  EXPECT_EQ(g.events.ScriptText[2], "0134");
  for (int m = 0; m < 4; ++m) {
    g.party.PartyRecord.Hp(m) = GetMemberStat(g, m, StatMaxHp);
    g.party.PartyRecord.Mp(m) = GetMemberStat(g, m, StatMaxMp);
  }
  Through(9, 5, 833, 32, 15);
  Through(13, 35, 835, 9, 6);
  Through(9, 17, 836, 6, 5);
  Play([&] { return Flag(flags::kSunkenLabArrival) == 1 && Idle(); }, "the laboratory's arrival");

  // The guardian of life by his chest.
  WalkTo(17, 12);
  Walk(platform::VkUp, 1);
  Examine();
  Play([&] { return Flag(flags::kLifeGuardianShown) == 1 && state.MessageOpen() == 1; },
       "the guardian shows himself");
  Shot("guardian-of-life");
  Play([&] { return Flag(flags::kLaboratoryFangTaken) == 1 && Idle(); }, "the guardian's battle and the fang",
       30000);
  EXPECT_EQ(Flag(flags::kLifeGuardianShown), 0);
  EXPECT_EQ(g.party.KeyItems[11], 1);
  EXPECT_EQ(g.party.KeyItems[14], 1);
  EXPECT_TRUE(At(836, 17, 11));
  EXPECT_EQ(GetActiveEventAt(g, 17, 10), 52);
}

}  // namespace
}  // namespace qrzt
