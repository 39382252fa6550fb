#include "battle/engine/gauges.h"

#include <gtest/gtest.h>

#include "battle/engine/engine_fixture.h"

namespace qrzt {
namespace {

using testing_support::EngineFixture;

struct IncrementCase {
  const char* name;
  int slot;
  int32_t speed;
  int32_t vitality;
  int16_t slow, haste;
  int32_t expected;
};

TEST(Gauges, IncrementBySpeedVitalitySlowAndHaste) {
  const IncrementCase cases[] = {
      // (30 + 20) div 2 + 10: a member's speed counts half above its vitality.
      {"member, speed 30, vitality 20", 0, 30, 20, 0, 0, 35},
      // vitality 100 counts as 100 div 2 + 40 = 90, above the speed: 30 + 10.
      {"member, speed 30, vitality 100", 0, 30, 100, 0, 0, 40},
      {"member, speed 30, vitality 0 counts 1", 0, 30, 0, 0, 0, 25},
      {"enemy, speed 30", 4, 30, 0, 0, 0, 40},
      {"slow halves: 40 / 2", 4, 30, 0, 300, 0, 20},
      {"haste: 40 x 1.65 = 66", 4, 30, 0, 0, 300, 66},
      {"haste: 41 x 1.65 = 67.65, truncated", 4, 31, 0, 0, 300, 67},
      {"slow and haste together: slow wins", 4, 30, 0, 300, 300, 20},
  };
  for (const IncrementCase& c : cases) {
    SCOPED_TRACE(c.name);
    EngineFixture fx;
    if (c.slot < 4) {
      fx.fr().SpeedBonus(c.slot) = c.speed;
      fx.fr().VitalityBonus(c.slot) = c.vitality;
    } else {
      fx.g->db.EnemyTable.Speed(EngineFixture::kFoeId + c.slot) = c.speed;
    }
    fx.g->statuses.FighterStatus(c.slot, StatusSlow) = c.slow;
    fx.g->statuses.FighterStatus(c.slot, StatusHaste) = c.haste;
    EXPECT_EQ(GaugeIncrement(*fx.g, c.slot), c.expected);
  }
}

TEST(Gauges, OnePassSumsBySpeedFactorAndTimers) {
  struct Case {
    const char* name;
    float factor;
    int16_t timer;
    int32_t expected;
  };
  // An enemy of speed 30 gains 40 at factor 1; at battle speed 7 the factor
  // is 11/8: 55; the battle-wide timer multiplies by 1.5: 60; speed 1 with
  // the timer: 40 x 1.5 x 0.625 = 37.5, rounded to the even 38.
  const Case cases[] = {
      {"speed 4", 1.0f, 0, 2440},
      {"speed 7", 11.0f / 8, 0, 2455},
      {"timer", 1.0f, 20000, 2460},
      {"speed 1 and timer", 5.0f / 8, 20000, 2438},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineFixture fx;
    fx.g->db.EnemyTable.Speed(EngineFixture::kFoeId + 4) = 30;
    fx.b().BattleTimers[1] = c.timer;
    GaugePass(*fx.g, c.factor);
    EXPECT_EQ(fx.fr().Gauge(4), c.expected);
  }
}

TEST(Gauges, TurnStartQueuesMembersAndBerserkers) {
  EngineFixture fx;
  BattleState& b = fx.b();
  fx.fr().Gauge(2) = 6390;  // fills in this pass
  fx.fr().Gauge(0) = 6400;  // already full and waiting
  b.InputQueue[0] = 0;
  b.FighterFlags.Defending(2) = 1;
  fx.fr().Gauge(5) = 6400;
  fx.g->statuses.FighterStatus(5, StatusBerserk) = 500;
  fx.fr().Gauge(6) = 6400;
  b.ActionQueue.Actor(0) = 6;  // already has an entry: no second turn
  b.ActionQueue.ActionId(0) = 1;
  b.ActionQueue.Wait(0) = 5;
  GaugePass(*fx.g, 1.0f);
  EXPECT_EQ(b.InputQueue[0], 0);
  EXPECT_EQ(b.InputQueue[1], 2);
  EXPECT_EQ(b.InputQueue[2], 4);
  EXPECT_EQ(b.FighterFlags.Defending(2), 0);  // per-turn flags cleared
  EXPECT_EQ(fx.fr().Gauge(2), 6400);
  // The berserk enemy attacks a random member at once (behind slot 6's entry).
  EXPECT_EQ(b.ActionQueue.Actor(1), 5);
  EXPECT_EQ(b.ActionQueue.ActionId(1), 1);
  EXPECT_LT(b.ActionQueue.Target(1), 4);
  EXPECT_EQ(b.ActionQueue.Actor(2), ActionQueueTable::Empty);
}

TEST(Gauges, ForcedTurnAndReactionPhase) {
  EngineFixture fx;
  BattleState& b = fx.b();
  b.ForcedTurn = 10007;  // fighter 7 must act next
  GaugePass(*fx.g, 1.0f);
  for (int f = 0; f < 12; ++f) EXPECT_EQ(fx.fr().Gauge(f), f == 7 ? 6400 : 2400) << f;

  EngineFixture rx;
  rx.vars().ReactionPhase() = 1;
  rx.b().FighterFlags.GaugePreset(3) = 900;  // a preset still applies, and is clamped
  rx.b().FighterFlags.GaugePreset(4) = 5000;
  GaugePass(*rx.g, 1.0f);
  EXPECT_EQ(rx.fr().Gauge(0), 2400);
  EXPECT_EQ(rx.fr().Gauge(3), 1400);
  EXPECT_EQ(rx.fr().Gauge(4), 5000);
  EXPECT_EQ(rx.b().FighterFlags.GaugePreset(3), 0);
}

}  // namespace
}  // namespace qrzt
