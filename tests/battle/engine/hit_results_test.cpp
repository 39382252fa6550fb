#include "battle/engine/hit_results.h"

#include <gtest/gtest.h>

#include "battle/engine/action_end.h"
#include "battle/engine/engine_fixture.h"

namespace qrzt {
namespace {

using testing_support::EngineFixture;

constexpr int kFoe = 4;
constexpr int16_t kAction = 100;

// The execution phase of kAction after the impact, with target kFoe's
// animation just over and its result about to show on the next frame.
struct ResultCase {
  const char* name;
  int16_t origin;
  int16_t keep_time;
  int32_t amount_is_mp;
  int32_t hp, mp, max_hp;
  int32_t amount;
  int32_t outcome;
  int apply_frame;      // the result frame that takes the amount
  int32_t value_after;  // HP, or MP for an MP amount
  int end_frame;        // the frame whose end test ends the phase
};

TEST(HitResults, AmountsTakenOnTheirFrameAndHeldToTheirBounds) {
  const ResultCase cases[] = {
      {"a hit for 50 on 200 HP", 0, 0, 0, 200, 0, 999, 50, OutcomeHit, 18, 150, 19},
      {"a hit for 120 on 100 HP falls", 0, 0, 0, 100, 0, 999, 120, OutcomeHit, 18, 0, 19},
      {"healing 300 at 900 of 999", 0, 0, 0, 900, 0, 999, -300, OutcomeHit, 18, 999, 19},
      {"an MP amount of 50 on 30 MP", 0, 0, 1, 200, 30, 999, 50, OutcomeHit, 18, 0, 19},
      {"a poison tick: at once, shown to frame 15", 2, 1, 0, 200, 0, 999, 20, OutcomeHit, 1, 180, 15},
      {"a periodic MP action: at once, shown 19 frames", 2, 0, 1, 200, 30, 999, 10, OutcomeHit, 1, 20, 19},
      {"an evaded hit takes nothing", 0, 0, 0, 200, 0, 999, 0, OutcomeEvaded, 18, 200, 19},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    EngineFixture fx;
    BattleState& b = fx.b();
    fx.actions().Class(kAction) = 1;
    fx.g->db.EnemyTable.MaxHp(EngineFixture::kFoeId + kFoe) = c.max_hp;
    fx.g->db.EnemyTable.MaxMp(EngineFixture::kFoeId + kFoe) = 999;
    fx.Begin(0, kAction, {});
    b.ActionPhase = PhaseExecute;
    b.ImpactFlag = 1;
    b.CurrentAction.Origin() = c.origin;
    b.CurrentAction.KeepTime() = c.keep_time;
    fx.vars().AmountIsMp() = c.amount_is_mp;
    fx.fr().Hp(kFoe) = c.hp;
    fx.fr().Mp(kFoe) = c.mp;
    fx.hs().WasActive(kFoe) = 1;
    fx.hs().NumberFrame(kFoe) = 1;
    fx.hs().Amount(kFoe) = c.amount;
    fx.hs().Outcome(kFoe) = c.outcome;
    const auto value = [&] { return c.amount_is_mp == 1 ? fx.fr().Mp(kFoe) : fx.fr().Hp(kFoe); };
    const int32_t before = value();
    int frame = 0;
    while (b.ActionPhase == PhaseExecute && frame < 40) {
      fx.SceneFrame();
      ++frame;
      EXPECT_EQ(value(), frame < c.apply_frame ? before : c.value_after) << frame;
    }
    EXPECT_EQ(frame, c.end_frame);
    EXPECT_EQ(b.ActionPhase, PhaseReturn);
    if (c.amount_is_mp == 1) {
      EXPECT_EQ(fx.fr().Hp(kFoe), c.hp);
    }
    if (c.outcome == OutcomeEvaded) {
      EXPECT_EQ(fx.vars().NoEscape(), 1);
    }
  }
}

TEST(HitResults, FallCounterRunsOverTheLastResultFrames) {
  // A hit for 120 on 100 HP: the fall shows from result frame 7 (counter
  // 1) to 18 (12), where the HP and the counter become 0.
  EngineFixture fx;
  BattleState& b = fx.b();
  fx.actions().Class(kAction) = 1;
  fx.Begin(0, kAction, {});
  b.ActionPhase = PhaseExecute;
  b.ImpactFlag = 1;
  fx.fr().Hp(kFoe) = 100;
  fx.hs().WasActive(kFoe) = 1;
  fx.hs().NumberFrame(kFoe) = 1;
  fx.hs().Amount(kFoe) = 120;
  for (int n = 1; n <= 17; ++n) {
    fx.SceneFrame();
    EXPECT_EQ(fx.hs().FallCounter(kFoe), n >= 7 ? n - 6 : 0) << n;
  }
  fx.SceneFrame();
  EXPECT_EQ(fx.fr().Hp(kFoe), 0);
  EXPECT_EQ(fx.hs().FallCounter(kFoe), 0);

  // With another display still running, the fallen fighter's own fall
  // counts 1..10 on the frames after its display and is then over.
  EngineFixture two;
  two.actions().Class(kAction) = 1;
  two.Begin(0, kAction, {});
  two.b().ActionPhase = PhaseExecute;
  two.b().ImpactFlag = 1;
  two.fr().Hp(kFoe) = 0;
  two.hs().WasActive(kFoe) = 1;
  two.hs().NumberFrame(5) = 1;
  for (int i = 1; i <= 11; ++i) {
    two.SceneFrame();
    EXPECT_EQ(two.hs().FallCounter(kFoe), i <= 10 ? i : 0) << i;
  }
  EXPECT_EQ(two.hs().WasActive(kFoe), 0);
}

TEST(HitResults, TraitsKeepAFighterStanding) {
  struct Case {
    int16_t ability;
    int32_t script_step;
    int32_t hp;
  };
  // 930 always; 950 and 988 only before a scripted battle's first step.
  const Case cases[] = {{930, 3, 1}, {950, 0, 1}, {988, 0, 1}, {988, 1, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ability);
    EngineFixture fx;
    fx.g->db.EnemyTable.InnateAbilities(EngineFixture::kFoeId + kFoe, 0) = c.ability;
    fx.vars().ScriptStep() = c.script_step;
    fx.fr().Hp(kFoe) = 0;
    fx.hs().FallCounter(kFoe) = 4;
    HitFallCheck(*fx.g, kFoe);
    EXPECT_EQ(fx.fr().Hp(kFoe), c.hp);
    if (c.hp == 1) {
      EXPECT_EQ(fx.fr().Gauge(kFoe), 6400);
      EXPECT_EQ(fx.hs().FallCounter(kFoe), 0);
    }
  }
}

TEST(HitResults, MissMarkBounces) {
  // Over a sprite whose bottom edge is at 100.
  const int32_t ys[] = {92, 92, 92, 90, 84, 78, 72, 78, 84, 90, 91, 86, 86, 91, 92, 92, 92, 92, 92};
  for (int n = 1; n <= 19; ++n) EXPECT_EQ(MissMarkY(100, n), ys[n - 1]) << n;
}

TEST(ActionEnd, CostsAndWhatTheActionLeft) {
  EngineFixture fx;
  BattleState& b = fx.b();
  fx.actions().MpCost(kAction) = 12;
  fx.Begin(0, kAction, {});
  fx.fr().Mp(0) = 20;
  fx.g->db.EnemyTable.InnateAbilities(EngineFixture::kFoeId + 5, 0) = 896;
  b.HomeX[6] = 77;
  fx.fr().Hp(7) = 0;
  fx.g->statuses.FighterStatus(7, StatusPoison) = 300;
  fx.hs().Amount(6) = 40;
  fx.vars().CoverHomeX() = 230;
  fx.vars().CoverHomeY() = 89;
  fx.vars().CoverMember() = 2;
  fx.fr().X(2) = 100;
  EndOfAction(*fx.g);
  EXPECT_EQ(b.ActionPhase, PhaseReturn);
  EXPECT_EQ(b.PhaseTimer, 0);
  EXPECT_EQ(fx.fr().Mp(0), 8);
  EXPECT_EQ(fx.fr().Hp(5), 999999);  // held whole in the 32-bit record
  EXPECT_EQ(fx.fr().X(6), 77);
  EXPECT_EQ(b.HomeX[6], 0);
  EXPECT_EQ(fx.hs().Amount(6), 0);
  EXPECT_EQ(fx.g->statuses.FighterStatus(7, StatusPoison), 0);  // a fallen enemy keeps no status
  EXPECT_EQ(fx.fr().X(2), 230);
  EXPECT_EQ(fx.fr().Y(2), 89);
  EXPECT_EQ(fx.vars().CoverHomeX(), 0);
  EXPECT_EQ(b.FighterFlags.AttackPenalty(0), 1);
}

}  // namespace
}  // namespace qrzt
