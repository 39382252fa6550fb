// Running away: the frames before the first roll by the speeds of both
// sides, the one-in-four roll, the refusal of boss formations, and the
// count kept over frozen frames and lost on release.
#include "battle/input/running_away.h"

#include <gtest/gtest.h>

#include "battle/rules/pinned_draws.h"
#include "input_fixture.h"
#include "party/fighter_stats.h"

namespace qrzt::input_testing {
namespace {

using testing_support::Near;
using testing_support::PinDraws;

class RunningAwayTest : public InputFixture {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    g.host.keys.Press('Q');
  }
  void TearDown() override { g.host.keys.Release('Q'); }

  void MemberSpeed(int m, int v) {
    g.battle.FighterRecord.SpeedBonus(m) += v - static_cast<int>(GetFighterStat(g, m, StatSpeed));
    ASSERT_EQ(GetFighterStat(g, m, StatSpeed), v);
  }
  // Enemies in slots 4.. with these speeds; the others leave.
  void EnemySpeeds(std::initializer_list<int> speeds) {
    int s = 4;
    for (int v : speeds) g.db.EnemyTable.Speed(kEnemyId + s++ - 4) = v;
    for (; s <= 7; ++s) g.battle.FighterRecord.Hp(s) = 0;
  }
  int32_t& Progress() { return g.battle.EscapeProgress; }
};

// E adds an enemy's speed only when it is above the total so far.
TEST_F(RunningAwayTest, RollsBeginOnceTheHeldFramesOutweighTheEnemies) {
  struct Case {
    const char* name;
    std::initializer_list<int> enemies;
    int party;
    int first_roll;
  };
  const Case cases[] = {
      // E = 40 + 50 = 90; 90 < p + 20 x 5 - 50 from p = 41, and p > 50.
      {"speeds 40, 30, 50 against 20", {40, 30, 50}, 20, 51},
      // E = 200 < p + 10 x 5 - 50 from p = 201.
      {"speed 200 against 10", {200}, 10, 201},
  };
  for (const Case& c : cases) {
    SetUp();
    EnemySpeeds(c.enemies);
    for (int m = 0; m < 4; ++m) MemberSpeed(m, c.party);
    int first = 0;
    for (int frame = 1; frame <= 300 && first == 0; ++frame) {
      const Random before = g.rnd;
      BattleEscape(g);
      if (testing_support::DrawsBetween(before, g.rnd) > 0) first = frame;
    }
    EXPECT_EQ(first, c.first_roll) << c.name;
  }
}

TEST_F(RunningAwayTest, ARollAboveSeventyFiveEscapes) {
  struct Case {
    double draw;
    int progress;
  };
  // Rnd x 100 must be above 75.
  const Case cases[] = {{0.7501, 10000}, {0.7499, 51}};
  for (const Case& c : cases) {
    SetUp();
    EnemySpeeds({1});
    Progress() = 50;
    ASSERT_TRUE(PinDraws(g.rnd, {Near(c.draw)}));
    BattleEscape(g);
    EXPECT_EQ(Progress(), c.progress) << c.draw;
  }
}

TEST_F(RunningAwayTest, BossFormationsRefuseFromTheTwelfthFrame) {
  g.battle.FormationId = 500;
  g.db.FormationTable.Boss(500) = 1;
  for (int frame = 1; frame <= 11; ++frame) BattleEscape(g);
  EXPECT_EQ(Progress(), 11);
  const Random before = g.rnd;
  for (int frame = 0; frame < 100; ++frame) BattleEscape(g);
  EXPECT_EQ(Progress(), 11);
  EXPECT_EQ(testing_support::DrawsBetween(before, g.rnd), 0);
}

TEST_F(RunningAwayTest, TheCountHoldsWhileTimeStopsAndIsLostOnRelease) {
  Progress() = 30;
  g.battle.CurrentAction.ActionId() = 5;
  BattleEscape(g);
  EXPECT_EQ(Progress(), 30);
  g.battle.CurrentAction.KeepTime() = 1;  // a keep-time action lets it count
  BattleEscape(g);
  EXPECT_EQ(Progress(), 31);
  g.host.keys.Release('Q');
  BattleEscape(g);
  EXPECT_EQ(Progress(), 0);
  Progress() = 10000;  // escaped: kept without the keys
  BattleEscape(g);
  EXPECT_EQ(Progress(), 10000);
  g.host.keys.Press('Q');
  for (int m = 0; m < 4; ++m) g.battle.FighterRecord.Hp(m) = 0;
  BattleEscape(g);
  EXPECT_EQ(Progress(), 0);  // nobody left who could run
}

}  // namespace
}  // namespace qrzt::input_testing
