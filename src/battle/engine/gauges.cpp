/*
 * Advances the time gauges once per pass and starts the turn of each fighter whose gauge reaches
 * full. GaugePass raises each able fighter's gauge by GaugeIncrement times a pass multiplier, then
 * applies presets and a forced turn and clamps the result. A full fighter with no queue entry goes
 * to StartTurn. StartTurn puts a member into InputQueue, clears its flags and runs
 * StartAutomaticAction, whose first matching rule queues an action, empties the gauge or passes
 * the choice to an enemy, scripted or automatic chooser.
 */
#include "battle/engine/gauges.h"

#include "battle/rules/automatic/auto_command.h"
#include "battle/rules/enemy_ai/enemy_choice.h"
#include "battle/rules/queue/action_queue.h"
#include "battle/rules/queue/availability.h"
#include "battle/rules/scripted/scripted_boss.h"
#include "battle/rules/targets/target_choice.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/random.h"
#include "party/fighter_stats.h"

namespace qrzt {
namespace {

bool IsQueuedActor(const Game& g, int f) {
  const ActionQueueTable& q = g.battle.ActionQueue;
  for (int i = 0; i < ActionQueueTable::Rows; ++i)
    if (q.Actor(i) == f) return true;
  return false;
}

bool Has(const Game& g, int f, int ability) { return HasAbility(g, f, ability) == 1; }
bool Chance(Game& g, double percent) { return RandomTimes(g.rnd, 100) < percent; }

// The automatic action of a fighter whose turn starts, by the first
// matching rule; a member without one waits in InputQueue for a command.
void StartAutomaticAction(Game& g, int f, bool just_filled) {
  BattleState& b = g.battle;
  const bool member = f < 4;
  const auto status = [&g, f](int s) { return g.statuses.FighterStatus(f, s); };
  if (member && Has(g, f, 534) && just_filled && Chance(g, 20)) {
    QueueActionWithTarget(g, f, 392, 2, 0, 0);
  } else if (status(StatusAutoStrike) >= 1) {
    QueueActionWithTarget(g, f, 1709, member ? 2 : 1, 0, 0);
  } else if (member && Has(g, f, 531) && just_filled && Chance(g, 20)) {
    QueueActionWithTarget(g, f, 3, 0, 0, 0);
  } else if (member && Has(g, f, 530) && just_filled && Chance(g, 30)) {
    QueueActionWithTarget(g, f, 4, 0, 0, 0);
  } else if (status(StatusBerserk) > 0 || Has(g, f, 209) || Has(g, f, 505)) {
    QueueActionWithTarget(g, f, 1, member ? 2 : 1, 0, 0);
    if (Has(g, f, 881)) {
      for (int i = 0; i < 5; ++i) QueueActionWithTarget(g, f, 1, 1, 0, 0);
      g.statuses.FighterStatus(f, StatusHaste) = 20000;
    }
  } else if (member && status(StatusHelper) > 0) {
    // A helper member's gauge drops to empty, so nothing is queued and its turn starts again only
    // after the gauge refills.
    b.FighterRecord.Gauge(f) = kGaugeEmpty;
  } else if (member && ((Has(g, f, 533) && Chance(g, 30) && just_filled) || status(StatusConfusion) > 0)) {
    AutoChooseCommand(g, static_cast<int16_t>(f));
  } else if (b.GuestBattle == 1 || b.GuestBattle == 8) {
    ScriptedBossAction(g, static_cast<int16_t>(f));
  } else if (!member) {
    ChooseEnemyAction(g, static_cast<int16_t>(f));
  }
}

void StartTurn(Game& g, int f, bool just_filled) {
  BattleState& b = g.battle;
  if (f < 4) {
    bool waiting = false;
    // A member already waiting is not added twice; otherwise it takes the first slot holding 4,
    // and is left out when no slot holds 4. A full member without a queue entry comes through here
    // on every pass, so this check keeps it to one entry.
    for (int16_t m : b.InputQueue) waiting = waiting || m == f;
    for (int16_t& m : b.InputQueue) {
      if (waiting) break;
      if (m == 4) {
        m = static_cast<int16_t>(f);
        waiting = true;
      }
    }
  }
  for (int c = 0; c <= 10; ++c) b.FighterFlags(f, c) = 0;
  StartAutomaticAction(g, f, just_filled);
}

}  // namespace

int32_t GaugeIncrement(const Game& g, int f) {
  const int32_t speed = static_cast<int32_t>(GetFighterStat(g, f, StatSpeed));
  int32_t i = speed + 10;
  if (f < 4) {
    int32_t v = static_cast<int32_t>(GetFighterStat(g, f, StatVitality));
    // Vitality above 80 counts half beyond that, so 100 becomes 90. When speed is above this
    // vitality the two are averaged: speed 60 with vitality 40 gives 60 instead of 70.
    if (v > 80) v = IDiv(v, 2) + 40;
    if (v < 1) v = 1;
    if (speed > v) i = IDiv(speed + v, 2) + 10;
  }
  const auto& st = g.statuses.FighterStatus;
  // Slow or ability 510 halves the increment and takes precedence over haste. Haste or ability 210
  // multiplies it by 1.65 through Fix, so 70 becomes Fix(115.5).
  if (HasAbility(g, f, 510) == 1 || st(f, StatusSlow) > 0) {
    i = IDiv(i, 2);
  } else if (HasAbility(g, f, 210) == 1 || st(f, StatusHaste) > 0) {
    i = static_cast<int32_t>(Fix(i * 1.65));
  }
  return i;
}

void GaugePass(Game& g, float gauge_speed_factor) {
  BattleState& b = g.battle;
  for (int f = 0; f < 12; ++f) {
    if (CanAct(g, f) != 1) continue;
    // The multiplier is 1.5 while BattleTimers[1] runs. It is zero while a forced turn is pending,
    // so then only the forced fighter's gauge changes, and it is set to full below.
    float m = b.BattleTimers[1] > 0 ? 1.5f : 1.0f;
    if (b.ForcedTurn > 0) m = 0;
    m = m * gauge_speed_factor;
    const int32_t i = GaugeIncrement(g, f);
    int32_t& gauge = b.FighterRecord.Gauge(f);
    // A fighter left full without a queued entry starts its turn again on every pass with
    // just_filled false. Because of this, the chance abilities roll only on the pass that fills
    // the gauge.
    const bool was_below = gauge < kGaugeFull;
    // During a reaction phase gauges do not rise, but presets and the forced turn still apply. For
    // example, 6300 + 1.5 × 70 gives 6405, which is clamped to 6400.
    if (b.BattleVars.ReactionPhase() == 0) gauge = RoundHalfEvenClamped(gauge + static_cast<double>(m) * i);
    int16_t& preset = b.FighterFlags.GaugePreset(f);
    // A preset above 0 replaces the gauge once and is then consumed.
    if (preset > 0) {
      gauge = preset;
      preset = 0;
    }
    // The value of ForcedTurn mod 10000 is the slot of the fighter whose turn is forced.
    if (b.ForcedTurn > 0 && Mod(b.ForcedTurn, 10000) == f) gauge = kGaugeFull;
    gauge = Clamp(gauge, kGaugeEmpty, kGaugeFull);
    if (gauge == kGaugeFull && b.FighterFlags.Vanished(f) == 0 && !IsQueuedActor(g, f)) StartTurn(g, f, was_below);
  }
}

}  // namespace qrzt
