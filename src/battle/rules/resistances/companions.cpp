/*
 * Works out what a party companion does. PartyHasHelper scans every party slot's StatusHelper for
 * the value 20000 plus the kind, so a companion on any member counts for the whole party.
 * HelperEffect draws one random slot up front and then applies the kind's effect. That effect is
 * one of: lifting a fallen slot to 1 HP, filling a gauge, raising a stat bonus, or granting a
 * random buff. It returns a random delay scaled by the status time factor.
 */
#include "battle/rules/resistances/companions.h"

#include "battle/rules/time_factor.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/random.h"

namespace qrzt {

namespace {

constexpr int32_t kHelperBase = 20000;
constexpr int32_t kFullGauge = 6400;
constexpr int32_t kBoostCap = 40;

// One of the three party slots other than `fighter`, each equally likely.
int32_t OtherMember(Game& g, int32_t fighter) {
  const int32_t o = RandomBelow(g.rnd, 3);
  // Shifting draws at or above `fighter` up by one skips the caller's own slot. For example, if
  // the draw is 0..2 and fighter is 1, the draws 0, 1 and 2 give 0, 2 and 3.
  return o >= fighter ? o + 1 : o;
}

// Raises a living slot's battle bonus by 1, up to the cap.
void Boost(Game& g, int32_t slot, int32_t& bonus) {
  // A fallen slot's bonus is left untouched, and a bonus already at 40 stays at 40.
  if (g.battle.FighterRecord.Hp(slot) > 0 && bonus < kBoostCap) bonus += 1;
}

// Rounds half to even and then narrows to int16, so scaled durations lose their fraction here.
int16_t Ticks(float ticks) { return static_cast<int16_t>(RoundHalfEven(ticks)); }

void Bless(Game& g, int32_t slot, float t) {
  auto& status = g.statuses.FighterStatus;
  // There are five outcomes, numbered 1..5. Haste clears Slow first. Float gets a fixed 20000 that
  // `t` does not scale. Regen adds a second random draw to the scaled 500.
  switch (RandomBelow(g.rnd, 5) + 1) {
    case 1: status(slot, StatusPhysicalBarrier) = Ticks(t * 600); break;
    case 2: status(slot, StatusMagicBarrier) = Ticks(t * 600); break;
    case 3:
      status(slot, StatusSlow) = 0;
      status(slot, StatusHaste) = Ticks(t * 500);
      break;
    case 4: status(slot, StatusFloat) = 20000; break;
    default: {
      const int32_t extra = RandomBelow(g.rnd, 600);
      status(slot, StatusRegen) = Ticks(static_cast<float>(extra) + t * 500);
      break;
    }
  }
}

}  // namespace

int16_t PartyHasHelper(const Game& g, int32_t fighter, int32_t kind) {
  // Enemy slots always get 0. For party slots, the scan ignores who asks, so it matches any
  // member's companion.
  if (fighter >= kPartySize) return 0;
  for (int m = 0; m < kPartySize; ++m)
    if (g.statuses.FighterStatus(m, StatusHelper) == kHelperBase + kind) return 1;
  return 0;
}

float HelperEffect(Game& g, int32_t fighter, int32_t kind) {
  const float t = StatusTimeFactor(g);
  FighterRecordTable& fr = g.battle.FighterRecord;
  // This draw happens before the switch, so every call consumes it, even for kinds that never use
  // `s`. Changing this order would shift every later random result.
  const int32_t s = RandomBelow(g.rnd, 4);
  double d = 0;
  switch (kind) {
    case HelperRevival: {
      const int32_t slot = OtherMember(g, fighter);
      // Only a slot at exactly 0 HP is lifted to 1.
      if (fr.Hp(slot) == 0) fr.Hp(slot) = 1;
      d = RandomTimes(g.rnd, 100) + 120;
      break;
    }
    case HelperGaugeFill: {
      const int32_t slot = OtherMember(g, fighter);
      if (fr.Hp(slot) > 0) fr.Gauge(slot) = kFullGauge;
      d = RandomTimes(g.rnd, 160) + 40;
      break;
    }
    case HelperStrength:
      Boost(g, s, fr.StrengthBonus(s));
      d = RandomTimes(g.rnd, 70) + 20;
      break;
    case HelperVitality:
      Boost(g, s, fr.VitalityBonus(s));
      d = RandomTimes(g.rnd, 50) + 20;
      break;
    case HelperMagic:
      Boost(g, s, fr.MagicBonus(s));
      d = RandomTimes(g.rnd, 70) + 20;
      break;
    case HelperBlessing:
      if (fr.Hp(s) > 0) Bless(g, s, t);
      d = RandomTimes(g.rnd, 120) + 30;
      break;
    default: return 0;
  }
  // The random base is scaled by the time factor. For example, a base of 150 with t = 1.5 gives
  // 225.
  return static_cast<float>(d * t);
}

}  // namespace qrzt
