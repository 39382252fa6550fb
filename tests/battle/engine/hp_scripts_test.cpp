// Enemy HP scripts and death scenes, run over a whole result display as the
// hit results run them: result frames 1 to 19, the amount taken off on
// frame 18.
#include "battle/engine/hp_scripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/engine/reactions_fixture.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::HitFixture;
using testing_support::QueuedEntry;

constexpr int kEnemy = 5;
constexpr int kMember = 2;

class HpScriptsBattle : public HitFixture {
 public:
  // One result display of the hit on the enemy.
  void ShowResult() {
    for (int n = 1; n <= 19; ++n) {
      b().HitState.NumberFrame(kEnemy) = n;
      RunEnemyHpScripts(g, kEnemy);
      if (n == 18) {
        int32_t& hp = b().FighterRecord.Hp(kEnemy);
        hp = std::max(0, hp - b().HitState.Amount(kEnemy));
      }
    }
    b().HitState.NumberFrame(kEnemy) = 0;
  }
};

class HpScriptsTest : public ::testing::Test, public HpScriptsBattle {};

TEST_F(HpScriptsTest, ThresholdsFloorsAndDeathScenes) {
  struct Case {
    std::string name;
    std::function<void(HpScriptsBattle&)> setup;
    int hp, amount;
    int hp_after, step_after;
    std::vector<QueuedEntry> want;
  };
  const std::vector<Case> cases = {
      // 800 - 500 leaves 300, below 501: 833 once, HP raised to 1800, held
      // at 500 + 500 on the frames after, 500 left after frame 18.
      {"988 at step 0 brought to its floor",
       [](HpScriptsBattle& t) { t.Give(kEnemy, 988); },
       800,
       500,
       500,
       1,
       {{kEnemy, 833, 0, kEnemy, 1}}},
      {"988 at step 1 always ends at 500",
       [](HpScriptsBattle& t) {
         t.Give(kEnemy, 988);
         t.b().BattleVars.ScriptStep() = 1;
       },
       2000,
       3000,
       500,
       1,
       {}},
      // 12000 - 5000 = 7000, below 10000: the second form.
      {"960 at step 1 changes form",
       [](HpScriptsBattle& t) {
         t.Give(kEnemy, 960);
         t.b().BattleVars.ScriptStep() = 1;
       },
       12000,
       5000,
       7000,
       2,
       {{kEnemy, 1015, 0, kEnemy, 7}}},
      {"960 cannot be felled",
       [](HpScriptsBattle& t) {
         t.Give(kEnemy, 960);
         t.b().BattleVars.ScriptStep() = 2;
       },
       3000,
       5000,
       3000,
       2,
       {}},
      // 300 - 900 < 1: 901 added, 301 left, the scene queued once.
      {"picture 1 plays scene 1909",
       [](HpScriptsBattle& t) { t.g.db.EnemyTable.BattlePicture(kEnemyId) = 1; },
       300,
       900,
       301,
       0,
       {{kEnemy, 1909, 0, kEnemy, 7}}},
      {"picture 2 plays scene 1915",
       [](HpScriptsBattle& t) { t.g.db.EnemyTable.BattlePicture(kEnemyId) = 2; },
       300,
       900,
       301,
       0,
       {{kEnemy, 1915, 0, kEnemy, 7}}},
      {"picture 2 felled by an origin-7 action falls",
       [](HpScriptsBattle& t) {
         t.g.db.EnemyTable.BattlePicture(kEnemyId) = 2;
         t.b().CurrentAction.Origin() = 7;
       },
       300,
       900,
       0,
       0,
       {}},
      {"picture 150 plays scene 1861",
       [](HpScriptsBattle& t) { t.g.db.EnemyTable.BattlePicture(kEnemyId) = 150; },
       40,
       40,
       41,
       0,
       {{kEnemy, 1861, 0, kEnemy, 7}}},
      {"picture 150 with no amount",
       [](HpScriptsBattle& t) { t.g.db.EnemyTable.BattlePicture(kEnemyId) = 150; },
       0,
       0,
       0,
       0,
       {}},
      {"an MP amount runs no script",
       [](HpScriptsBattle& t) {
         t.g.db.EnemyTable.BattlePicture(kEnemyId) = 1;
         t.b().BattleVars.AmountIsMp() = 1;
       },
       300,
       900,
       0,
       0,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HpScriptsBattle t;
    c.setup(t);
    t.b().FighterRecord.Hp(kEnemy) = c.hp;
    t.Strike(kMember, 1, kEnemy, c.amount);
    t.ShowResult();
    EXPECT_EQ(t.b().FighterRecord.Hp(kEnemy), c.hp_after);
    EXPECT_EQ(t.b().BattleVars.ScriptStep(), c.step_after);
    EXPECT_EQ(t.Queued(), c.want);
  }
}

TEST_F(HpScriptsTest, DeathSceneCreditsTheFatalHit) {
  g.db.EnemyTable.BattlePicture(kEnemyId) = 1;
  b().FighterRecord.Hp(kEnemy) = 300;
  Strike(kMember, 77, kEnemy, 900);
  ShowResult();
  EXPECT_EQ(b().KillCredit(kEnemy, 0), kMember + 1);
  EXPECT_EQ(b().KillCredit(kEnemy, 1), 77);
}

// The threshold rules that see their threshold on every result frame queue
// their action once per hit, not once per frame; a later hit queues again.
TEST_F(HpScriptsTest, ThresholdActionsQueueOncePerHit) {
  struct Case {
    std::string name;
    int trait, step, hp, amount, action;
  } cases[] = {
      {"950 below 10000", 950, 0, 12000, 5000, 1020},
      {"960 above 10000 and not hasted", 960, 1, 30000, 100, 141},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HpScriptsBattle t;
    t.Give(kEnemy, c.trait);
    t.b().BattleVars.ScriptStep() = c.step;
    t.b().FighterRecord.Hp(kEnemy) = c.hp;
    t.Pin({{0.0, 0.4}});  // the 50 % roll of trait 960 succeeds on frame 1
    t.Strike(kMember, 1, kEnemy, c.amount);
    t.ShowResult();
    ASSERT_EQ(t.Queued().size(), 1u);
    EXPECT_EQ(t.Queued()[0].action, c.action);
    t.Pin({{0.0, 0.4}});
    t.ShowResult();
    EXPECT_EQ(t.Queued().size(), 2u);
  }
}

}  // namespace
}  // namespace qrzt
