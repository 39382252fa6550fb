// The fifth chapter's towers and the sealed dragon's space, played through
// the frame loop on the sample data: up the tower of the royal line floor
// by floor to the king, who fights the party and leaves his soul; down the
// tower basement past its dragon to the deepest floor's guardian, the
// sword spirit's trial and the fang's chest; then through the sealed
// space's switch rooms, doors and hidden chest to the dragon who leaves its
// token's job. Shots of the king, the spirit's trial and the dragon's token
// are kept in the scratch folder to be looked at.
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

class TowersAndSealedSpaceScenario : public testing_support::RoadPlay {
 protected:
  TowersAndSealedSpaceScenario() : RoadPlay(17, "chapter5-850-889-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    for (int m = 0; m < 4; ++m) {
      g.party.PartyRecord.Level(m) = static_cast<int16_t>(30 + m);
      g.party.PartyRecord.Hp(m) = GetMemberStat(g, m, StatMaxHp);
      g.party.PartyRecord.Mp(m) = GetMemberStat(g, m, StatMaxMp);
    }
    g.settings.NormalPlay = 0;              // no random battles on the way
    g.EventFlags[flags::kSecondWorld] = 1;  // the second world
  }
  void ArriveAt(int map, int x, int y) {
    PlaceInField(g, static_cast<int16_t>(map), static_cast<int16_t>(x), static_cast<int16_t>(y));
    for (int f = 0; f < 3; ++f) Frame();
  }
  // Steps onto (x, y) from the cell next to it on the side of the key's
  // opposite, so that the party faces the key's way, and examines ahead.
  void ExamineFrom(int x, int y, int vk) {
    const int bx = vk == platform::VkRight ? x - 1 : vk == platform::VkLeft ? x + 1 : x;
    const int by = vk == platform::VkDown ? y - 1 : vk == platform::VkUp ? y + 1 : y;
    WalkTo(bx, by);
    Walk(vk, 1);
    Examine();
  }
  // Steps onto the switch or door at (x, y) and lets it play out.
  void StepOn(int x, int y) {
    WalkTo(x, y);
    Play([&] { return g.GameVars[TouchLatch] == 1 && Idle(); }, "what the step started");
  }
  void ExamineWalker(int slot) {
    for (int tries = 0; tries < 600 && state.Command() == 0 && state.MessageOpen() == 0; ++tries) {
      const int wx = g.field.WalkerTable.X(slot), wy = g.field.WalkerTable.Y(slot);
      const int dx = wx - g.play.MapX, dy = wy - g.play.MapY;
      if (std::abs(dx) + std::abs(dy) == 1) {
        const int vk = dx == 1    ? platform::VkRight
                       : dx == -1 ? platform::VkLeft
                       : dy == 1  ? platform::VkDown
                                  : platform::VkUp;
        g.host.keys.Press(vk);
        for (int f = 0; f < 4; ++f) Frame();
        g.host.keys.Release(vk);
        Frame();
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
  void Rest() {
    for (int m = 0; m < 4; ++m) {
      g.party.PartyRecord.Hp(m) = GetMemberStat(g, m, StatMaxHp);
      g.party.PartyRecord.Mp(m) = GetMemberStat(g, m, StatMaxMp);
    }
  }
};

TEST_F(TowersAndSealedSpaceScenario, UpTheRoyalTowerDownTheBasementAndThroughTheSealedSpace) {
  // The tower of the royal line, from its hall up to the king.
  ArriveAt(850, 8, 23);
  Through(16, 21, 852, 58, 58);
  for (int floor = 852; floor <= 858; ++floor) Through(30, 12, floor + 1, 55, 56);
  WalkTo(34, 15);
  Walk(platform::VkUp, 1);
  Play([&] { return g.GameVars[InputLock] == 1 && state.MessageOpen() == 1 && state.Command() >= 23; },
       "the king walks up to the party");
  Shot("the-king");
  Play([&] { return Flag(flags::kKingsSoulTaken) == 1 && Idle(); }, "the king's battle and his soul", 30000);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  EXPECT_EQ(Flag(flags::kTowerKingGone), 1);
  EXPECT_EQ(g.party.LearnedSpells[966 - 901], 1);  // the summon
  EXPECT_EQ(GetActiveEventAt(g, 34, 14), 44);

  // The tower basement: the dragon of the third floor, then the deepest.
  Rest();
  ArriveAt(871, 6, 28);
  Through(35, 6, 875, 30, 39);
  ExamineWalker(1);
  Play([&] { return Flag(flags::kTowerBasementDragon) == 1 && Idle(); }, "the basement's dragon beaten", 20000);
  EXPECT_EQ(g.GameVars[Countdown], 0);
  Through(30, 42, 873, 28, 40);
  Through(39, 34, 877, 12, 22);
  Rest();
  ExamineFrom(12, 16, platform::VkUp);
  Play([&] { return Flag(flags::kBasementGuardianBeaten) == 1 && Idle(); }, "the guardian's ambush", 20000);
  EXPECT_EQ(g.party.KeyItems[11], 1);
  EXPECT_EQ(Flag(flags::kBasementGuardianShown), 0);
  Rest();
  ExamineFrom(12, 9, platform::VkUp);
  Play([&] { return g.frame.GameMode != ModeField; }, "the spirit's trial begins");
  Play([&] { return g.frame.GameMode == ModeBattle; }, "the trial's battle");
  Shot("spirit-trial", 30);
  Play([&] { return Flag(flags::kSwordSpiritTrialPassed) == 1 && Idle(); }, "the spirit's sword", 20000);
  EXPECT_EQ(g.party.LearnedSpells[968 - 901], 1);
  EXPECT_EQ(g.GameVars[Countdown], 0);
  ExamineFrom(9, 10, platform::VkUp);
  Play([&] { return Flag(flags::kBasementFangTaken) == 1 && Idle(); }, "the fang's chest");
  EXPECT_EQ(g.party.KeyItems[15], 1);
  EXPECT_EQ(GetActiveEventAt(g, 12, 15), 13);

  // The sealed dragon's space.
  Rest();
  ArriveAt(881, 15, 27);
  Through(15, 37, 882, 10, 5);
  StepOn(19, 21);
  EXPECT_EQ(Flag(320), 1);
  Through(17, 8, 883, 26, 33);
  StepOn(27, 8);
  g.EventFlags[325] = 1;  // left pressed on an earlier visit: the door releases it
  Through(26, 18, 885, 12, 17);
  EXPECT_EQ(Flag(325), 0);
  // The first four switches alone show the hidden chest.
  for (const auto& [x, y] : {std::pair{4, 8}, {11, 7}, {17, 15}, {3, 15}}) StepOn(x, y);
  ExamineFrom(17, 6, platform::VkUp);
  Play([&] { return Flag(flags::kSealedSpaceHiddenChest) == 1 && Idle(); }, "the hidden chest");
  for (const auto& [x, y] : {std::pair{5, 13}, {13, 11}, {3, 5}, {11, 15}}) StepOn(x, y);
  Through(15, 6, 886, 29, 46);
  // Three switches light all seven.
  for (const auto& [x, y] : {std::pair{29, 30}, {23, 21}, {35, 21}}) StepOn(x, y);
  for (int f = 331; f <= 337; ++f) EXPECT_EQ(Flag(f), 1) << f;
  Through(29, 10, 887, 19, 36);
  for (const auto& [x, y] : {std::pair{3, 26}, {24, 24}, {3, 14}, {33, 22}, {18, 16}}) StepOn(x, y);
  EXPECT_EQ(Flag(343), 1);
  Through(17, 6, 888, 10, 15);
  WalkTo(10, 10);
  Walk(platform::VkUp, 1);
  Play([&] { return Flag(flags::kSealedDragonToken) == 1 && state.MessageOpen() == 1; },
       "the dragon turns into its token", 20000);
  Shot("dragon-token");
  Play([&] { return Flag(flags::kSealedDragonJobGiven) == 1 && Idle(); }, "the token's job", 20000);
  EXPECT_TRUE(AllHaveJob(16));
  EXPECT_TRUE(At(888, 10, 9));
  EXPECT_EQ(Flag(flags::kSealedSpaceHiddenChest), 1);
  EXPECT_EQ(GetActiveEventAt(g, 10, 9), 42);
}

}  // namespace
}  // namespace qrzt
