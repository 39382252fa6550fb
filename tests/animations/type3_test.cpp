// Type-3 animations: every id's end frame and sounds, the row change, the
// status ticks, the technique learned, the jump's take-off, and the scan's
// message timeline with the drain of action 894.
#include "animations/type3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation_fixture.h"
#include "battle/rules/pinned_draws.h"
#include "frame/game.h"
#include "modes/new_game.h"
#include "party/fighter_stats.h"
#include "party/member_stats.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::PlayedSound;

constexpr int kType3 = 3;

// The fixed battle with an enemy weak to fire and thunder and a poisoned
// member.
class Type3Battle : public AnimationBattle {
 public:
  Type3Battle() {
    g.db.EnemyTable.ElementAffinity(kEnemyId, 1) = 1;
    g.db.EnemyTable.ElementAffinity(kEnemyId, 3) = 1;
    g.statuses.FighterStatus(kMember, StatusPoison) = 200;
  }
  // Frame f of the effect, as a single call.
  void Frame(int action, int target, int f) {
    int32_t frame = f;
    ASSERT_TRUE(AttackAnimation03(g, action, target, frame));
    last_ended_ = frame == 0;
  }
  bool last_ended_ = false;
};

class Type3Test : public ::testing::Test, public Type3Battle {};

TEST_F(Type3Test, EveryIdEndsOnItsFrameWithItsSounds) {
  struct Case {
    int action, actor, target, end;
    std::vector<PlayedSound> sounds;
  } cases[] = {
      {3, kMember, kMember, 2, {}},
      {345, kMember, kMember, 2, {}},
      {4, kMember, kMember, 8, {}},
      {17, kMember, kMember, 1, {}},
      {6, kMember, kMember, 1, {}},
      {7, kMember, kMember, 1, {}},
      {5, kMember, kMember, 1, {}},
      {14, kMember, kEnemy, 1, {}},
      {1281, kMember, kMember, 25, {}},
      // Take-off from Y 40: n = 5, ended on 12 + 5 + 5.
      {51, kMember, kEnemy, 22, {{10, 235}}},
      // Landing on the enemy: n = (60 + 48 - 27) div 8 = 10; spot 60 + 24 - 13 = 71;
      // dx = 71 - 230 = -159, speed 159 div 50 + 7 = 10, 16 leaps; ended on 16 + 10 + 13.
      {8, kMember, kEnemy, 39, {{1, 236}}},
      // Back down on its own place: n = 40 div 8 = 5, ended on 5 + 8.
      {9, kMember, kMember, 13, {{1, 236}}},
      {1906, kMember, kMember, 13, {{1, 236}}},
      {24, kMember, kMember, 13, {{1, 236}}},
      // Two weaknesses: 75 + 2 x 25; the drain 30 frames later; 1363 at 49.
      {102, kMember, kEnemy, 125, {{1, 161}}},
      {383, kMember, kEnemy, 125, {{1, 161}}},
      {523, kMember, kEnemy, 125, {{1, 161}}},
      {894, kEnemy, kMember, 105, {{1, 161}}},
      {1363, kMember, kEnemy, 49, {{1, 161}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("action " + std::to_string(c.action));
    Reset();
    g.battle.CurrentAction.Actor() = static_cast<int16_t>(c.actor);
    const auto run = Play(kType3, c.action, c.target);
    EXPECT_EQ(run.end, c.end);
    EXPECT_EQ(run.sounds, c.sounds);
  }
  // An id of no type-3 effect draws nothing and is ended by the table.
  EXPECT_EQ(Play(kType3, 1, kEnemy).end, kUnknownAnimationLastFrame);
}

TEST_F(Type3Test, StateChangesOfTheShortEffects) {
  auto& b = g.battle;
  Frame(3, kMember, 1);
  EXPECT_EQ(b.FighterFlags.Defending(kMember), 0);
  Frame(3, kMember, 2);
  EXPECT_EQ(b.FighterFlags.Defending(kMember), 1);
  Frame(345, 1, 2);
  EXPECT_EQ(b.FighterFlags.Guarded(1), 1);

  // A tick whose status ran out cancels the action; one still running does not.
  b.CurrentAction.ActionId() = 6;
  Frame(6, kMember, 1);
  EXPECT_EQ(b.CurrentAction.ActionId(), 6);
  b.CurrentAction.ActionId() = 7;
  Frame(7, kMember, 1);
  EXPECT_EQ(b.CurrentAction.ActionId(), 0);
}

TEST_F(Type3Test, RowChangeOfAFrontRowMember) {
  auto& fr = g.battle.FighterRecord;
  std::vector<int> xs, poses;
  for (int f = 1; f <= 8; ++f) {
    Frame(4, kMember, f);
    xs.push_back(fr.X(kMember));
    poses.push_back(g.battle.FighterFlags(kMember, 20));
  }
  EXPECT_EQ(xs, (std::vector<int>{233, 236, 239, 242, 245, 245, 245, 245}));
  EXPECT_EQ(poses, (std::vector<int>{1, 1, 1, 0, 0, 0, 1, 1}));
  EXPECT_EQ(fr.Row(kMember), 1);
  EXPECT_TRUE(last_ended_);
}

TEST_F(Type3Test, TechniqueLearnedIsPerformed) {
  g.battle.BattleVars.SongToLearn() = 3;
  g.db.ActionTable.Target(1304) = 3;
  for (int f = 1; f <= 25; ++f) Frame(1281, kMember, f);
  EXPECT_EQ(g.party.LearnedTechniques[3], 1);
  const auto& q = g.battle.ActionQueue;
  EXPECT_EQ(q.Actor(0), kMember);
  EXPECT_EQ(q.ActionId(0), 1304);
  EXPECT_EQ(q.TargetGroup(0), 1);
  EXPECT_EQ(q.Target(0), 1);
  EXPECT_EQ(q.Kind(0), 1);
}

TEST_F(Type3Test, JumpTakeOffHidesTheJumperAndStepsBack) {
  // Airtime at speed 4: 1 x (40 + 170 x 0.5) x 1 = 125, landing on slot 6.
  g.settings.ConfigValues[CfgBattleSpeed] = 4;
  ASSERT_TRUE(testing_support::PinDraws(g.rnd, {testing_support::Near(0.5)}));
  auto& fr = g.battle.FighterRecord;
  Frame(51, kEnemy, 1);
  EXPECT_EQ(g.battle.FighterFlags.Vanished(kMember), 6125);
  for (int f = 2; f <= 9; ++f) Frame(51, kEnemy, f);
  EXPECT_EQ(fr.X(kMember), 230 - 27);
  for (int f = 10; f <= 22; ++f) Frame(51, kEnemy, f);
  EXPECT_TRUE(last_ended_);
  EXPECT_EQ(fr.X(kMember), 230);
  EXPECT_EQ(g.battle.CurrentAction.KeepGauge(), 1);
}

TEST_F(Type3Test, ScanShowsLevelHpAndWeaknesses) {
  auto& fr = g.battle.FighterRecord;
  fr.Hp(kEnemy) = 120;
  fr.MaxHpBonus(kEnemy) = 300 - static_cast<int32_t>(GetFighterStat(g, kEnemy, 1));
  fr.LevelBonus(kEnemy) = 25 - static_cast<int32_t>(GetFighterStat(g, kEnemy, 12));
  struct Step {
    int frame;
    std::string text;
  } steps[] = {
      {19, ""},           {20, "レベル  25"}, {49, "レベル  25"},  {50, "ＨＰ  120/ 300"}, {74, "ＨＰ  120/ 300"},
      {75, " 炎 に弱い"}, {99, " 炎 に弱い"}, {100, " 雷 に弱い"}, {124, " 雷 に弱い"},
  };
  g.frame.MessageText.clear();
  int f = 1;
  for (const Step& s : steps) {
    for (; f <= s.frame; ++f) Frame(102, kEnemy, f);
    EXPECT_EQ(g.frame.MessageText, s.text) << "frame " << s.frame;
    EXPECT_FALSE(last_ended_);
  }
  Frame(102, kEnemy, 125);
  EXPECT_TRUE(last_ended_);
  EXPECT_EQ(g.play.MonsterRecords(kEnemyId, 0), 1);

  g.db.EnemyTable.InnateAbilities(kEnemyId, 0) = 972;
  Frame(102, kEnemy, 60);
  EXPECT_EQ(g.frame.MessageText, "ＨＰ ？？？？ / ？？？？");

  for (int k = 1; k <= 49; ++k) Frame(1363, kEnemy, k);
  EXPECT_TRUE(last_ended_);
  EXPECT_EQ(g.battle.BattleVars.RecordedLevel(), 25);
}

// Action 894 drains a fifth of a member's level (frame 40) and maximum HP
// and MP (frame 75); on an enemy the drain has no party row to write and
// does nothing.
TEST_F(Type3Test, DrainTakesFromMembersOnly) {
  g.settings.NormalPlay = 1;
  StartNewGame(g);  // a party with its stats
  auto& fr = g.battle.FighterRecord;
  g.party.PartyRecord.Level(kMember) = 25;
  fr.Hp(kMember) = 9999;
  fr.Mp(kMember) = 9999;
  const int32_t max_hp = GetMemberStat(g, kMember, StatMaxHp);
  const int32_t max_mp = GetMemberStat(g, kMember, StatMaxMp);
  g.battle.CurrentAction.Actor() = kEnemy;
  for (int f = 1; f <= 105; ++f) {
    Frame(894, kMember, f);
    if (f == 16 || f == 49) {
      EXPECT_EQ(g.frame.MessageText, "　おまえの力、いただくぞ");
    }
    if (f == 50) {
      EXPECT_EQ(g.frame.MessageText.rfind("レベル ", 0), 0u);
    }
  }
  EXPECT_EQ(fr.LevelBonus(kMember), -5);
  EXPECT_EQ(fr.MaxHpBonus(kMember), -(max_hp / 5));
  EXPECT_EQ(fr.MaxMpBonus(kMember), -(max_mp / 5));
  EXPECT_EQ(fr.Hp(kMember), static_cast<int32_t>(GetFighterStat(g, kMember, StatMaxHp)));

  const auto before = fr;
  for (int f = 1; f <= 155; ++f) Frame(894, kEnemy, f);
  EXPECT_EQ(fr.data, before.data);
}

}  // namespace
}  // namespace qrzt
