#include "battle/engine/status_countdown.h"

#include <array>

#include "battle/rules/queue/action_queue.h"
#include "battle/rules/queue/availability.h"
#include "battle/rules/resistances/companions.h"
#include "battle/rules/targets/usability.h"
#include "battle/rules/time_factor.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt {
namespace {

bool Counting(int32_t v) { return v >= 1 && v < kLasting; }

int16_t& StatusOf(Game& g, int f, int s) { return g.statuses.FighterStatus(f, s); }
bool Active(const Game& g, int f) { return GetFighterState(g, f) == FighterActive; }
bool Has(const Game& g, int f, int ability) { return HasAbility(g, f, ability) == 1; }
int16_t Cycle(const Game& g) { return g.frame.FrameCycle; }

// An action the fighter's state performs on the fighter itself.
void QueueOnSelf(Game& g, int f, int action, int kind, int keep_gauge) {
  QueueAction(g, f, action, 0, f, kind, keep_gauge);
}

// A stopped fighter's counters are frozen but the stop's own; a pending
// forced turn freezes them all.
void CountDown(Game& g, int f) {
  int16_t& stop = StatusOf(g, f, StatusStop);
  if (Counting(stop)) {
    --stop;
    return;
  }
  if (g.battle.ForcedTurn >= 1) return;
  for (int s = 1; s < kStatusCount; ++s) {
    int16_t& v = StatusOf(g, f, s);
    if (Counting(v) && !(s == StatusActionCountdown && v == 1)) --v;
  }
  if (f >= 4 || !Active(g, f) || g.battle.FighterFlags.ChargeMode(f) <= 0) return;
  int16_t& charge = g.party.ChargeGauge[static_cast<size_t>(f)];
  --charge;
  if (charge <= 1) g.battle.FighterFlags.ChargeMode(f) = 0;
}

// The companion leaves when its action cannot be used or the fighter is
// berserk.
void DismissCompanion(Game& g, int f) {
  int16_t& helper = StatusOf(g, f, StatusHelper);
  if (helper > 0 && CanUseAction(g, f, 1300 + helper - kLasting) == 0) helper = 0;
  if (StatusOf(g, f, StatusBerserk) > 0 || Has(g, f, 209) || Has(g, f, 505)) helper = 0;
}

// The HP drain stops at 1 HP, stunning the fighter with action 17.
void DrainHp(Game& g, int f) {
  if (Cycle(g) % 3 != 0 || StatusOf(g, f, StatusPetrify) != 0) return;
  if (StatusOf(g, f, StatusHpDrain) <= 0 && !Has(g, f, 509)) return;
  int32_t& hp = g.battle.FighterRecord.Hp(f);
  if (hp == 1) {
    QueueOnSelf(g, f, 17, QueueTimedStatus, 1);
    StatusOf(g, f, StatusStunned) = kLasting;
    StatusOf(g, f, StatusHpDrain) = 0;
  } else if (hp > 0) {
    --hp;
  }
}

void DrainMp(Game& g, int f) {
  if (Cycle(g) % 10 != 0) return;
  if (StatusOf(g, f, StatusMpDrain) <= 0 && !Has(g, f, 514)) return;
  int32_t& mp = g.battle.FighterRecord.Mp(f);
  if (mp > 0) --mp;
}

// A periodic action fires when the counter is a multiple of the interval;
// an interval of 0 fires nothing.
void FireOnInterval(Game& g, int f, int32_t counter, int32_t interval, int action) {
  if (interval != 0 && Mod(counter, interval) == 0) QueueOnSelf(g, f, action, QueuePeriodic, 1);
}

int32_t Stat(const Game& g, int f, int stat) { return static_cast<int32_t>(GetFighterStat(g, f, stat)); }
int32_t VitalityInterval(const Game& g, int f) { return 130 - IDiv(Stat(g, f, StatVitality), 3); }

void Poison(Game& g, int f) {
  const int16_t poison = StatusOf(g, f, StatusPoison);
  if (poison <= 0 || g.battle.ForcedTurn != 0) return;
  FireOnInterval(g, f, poison, 3 * (Stat(g, f, StatSpeed) + 10), 6);
}

// A status that an ability or a companion keeps up starts again with a new
// random duration once it has run out.
void Renew(Game& g, int f, int status, int ability, int helper) {
  const bool kept = Has(g, f, ability) || PartyHasHelper(g, f, helper) == 1;
  if (!kept || !Active(g, f) || StatusOf(g, f, status) != 0) return;
  const float factor = StatusTimeFactor(g);
  StatusOf(g, f, status) = Wrap16(RoundHalfEven(static_cast<float>(500 + RandomBelow(g.rnd, 600)) * factor));
}

void Regen(Game& g, int f) {
  Renew(g, f, StatusRegen, 205, HelperRegen);
  const int16_t v = StatusOf(g, f, StatusRegen);
  if (v > 0 && g.battle.ForcedTurn == 0 && g.battle.GuestBattle != 8)
    FireOnInterval(g, f, v, VitalityInterval(g, f), 7);
}

void MpRegen(Game& g, int f) {
  Renew(g, f, StatusMpRegen, 276, HelperAbility276);
  const int16_t v = StatusOf(g, f, StatusMpRegen);
  if (v > 0 && g.battle.ForcedTurn == 0) FireOnInterval(g, f, v, VitalityInterval(g, f), 5);
}

// The action countdown runs to action 19: twice as fast with haste, a step
// back every fourth frame with slow.
void ActionCountdown(Game& g, int f) {
  int16_t& v = StatusOf(g, f, StatusActionCountdown);
  if (Has(g, f, 551) && v == 0 && Active(g, f)) v = 600;
  if ((Has(g, f, 210) || StatusOf(g, f, StatusHaste) > 0) && v > 1) --v;
  if ((Has(g, f, 510) || StatusOf(g, f, StatusSlow) > 0) && v > 1 && Cycle(g) % 4 == 1) ++v;
  if (v == 1) {
    v = 0;
    QueueOnSelf(g, f, 19, QueueTimedStatus, 1);
  }
}

void LevelDrain(Game& g, int f) {
  if (StatusOf(g, f, StatusLevelDrain) > 0 && Cycle(g) % 50 == 0) --g.battle.FighterRecord.LevelBonus(f);
}

void CompanionEffects(Game& g, int f) {
  if (StatusOf(g, f, StatusHelperTimer) != 0 || StatusOf(g, f, StatusHelper) <= 0) return;
  static constexpr std::array<int32_t, 6> kActing = {HelperStrength, HelperVitality,  HelperMagic,
                                                     HelperBlessing, HelperGaugeFill, HelperRevival};
  for (int32_t kind : kActing)
    if (PartyHasHelper(g, f, kind) == 1)
      StatusOf(g, f, StatusHelperTimer) =
          static_cast<int16_t>(Clamp(RoundHalfEvenClamped(HelperEffect(g, f, kind)), 0, kLasting - 1));
}

bool PeriodicEffectsRun(const Game& g, int f) {
  const BattleState& b = g.battle;
  return b.FighterFlags.Vanished(f) == 0 && g.statuses.FighterStatus(f, StatusStop) == 0 &&
         b.ActionQueue.Actor(20) == ActionQueueTable::Empty && b.FighterFlags.Absent(f) == 0;
}

void PeriodicEffects(Game& g, int f) {
  DismissCompanion(g, f);
  DrainHp(g, f);
  DrainMp(g, f);
  Poison(g, f);
  Regen(g, f);
  MpRegen(g, f);
  ActionCountdown(g, f);
  LevelDrain(g, f);
  CompanionEffects(g, f);
}

bool SideHasTargetable(const Game& g, bool enemies) {
  for (int s = enemies ? 4 : 0; s < (enemies ? 12 : 4); ++s)
    if (IsTargetable(g, s) == 1) return true;
  return false;
}

// A vanished fighter counts down and lands: striking the slot it aimed at
// while that side has a target, else on its own.
void ReturnVanished(Game& g, int f) {
  FighterFlagsTable& flags = g.battle.FighterFlags;
  if (flags.Vanished(f) <= 1) return;
  const int32_t v = --flags.Vanished(f);
  const bool cycling = g.battle.BattleVars.CycleBackground() == 1;
  if (Mod(v, 1000) != 2 && !cycling) return;
  const int32_t t = (v - 2) / 1000;
  const bool slot_ok = t >= 0 && t < 12;
  if (cycling) {
    flags.Vanished(f) = 1;
    QueueOnSelf(g, f, 1906, QueueReactionKind, 1);
    flags.VanishReturn(f) = 0;
  } else if (flags.VanishReturn(f) != 0 || !slot_ok || !SideHasTargetable(g, t >= 4)) {
    flags.Vanished(f) = 1;
    flags.VanishReturn(f) = 0;
    QueueOnSelf(g, f, flags.CounterBlow(f) != 0 ? 24 : 9, QueueOrdinary, 0);
  } else {
    QueueAction(g, f, 8, 0, t, QueueOrdinary, 0);
  }
}

}  // namespace

void CountDownStatuses(Game& g, int16_t fighter) {
  if (fighter < 0 || fighter >= 12) return;
  CountDown(g, fighter);
  if (PeriodicEffectsRun(g, fighter)) PeriodicEffects(g, fighter);
  ReturnVanished(g, fighter);
}

void CountDownBattleTimers(Game& g) {
  for (int16_t& t : g.battle.BattleTimers)
    if (Counting(t)) --t;
}

}  // namespace qrzt
