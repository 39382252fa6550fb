/*
 * Builds one DamageCalc per target and runs the five damage stages over it in a fixed order. The
 * prologue reads the actor and action from the current action and softens the actor's stats. It
 * turns a pending critical mark into this hit's critical flag, then derives the four powers from
 * level and the softened stats. The later stages read these values and leave the result in Amount.
 */
#include "battle/rules/damage/damage.h"

#include "battle/rules/damage/damage_support.h"
#include "battle/rules/time_factor.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

using namespace damage;

int32_t Stat(const Game& g, int32_t fighter, int32_t stat) {
  // Rounding half to even here means every softening step below works on whole numbers.
  return RoundHalfEvenClamped(GetFighterStat(g, fighter, stat));
}

// A party member's strength or speed above vitality + 30 is brought half
// way back to it.
int32_t SoftenAgainst(int32_t stat, int32_t limit) { return stat > limit ? IDiv(stat + limit, 2) : stat; }

// An enemy's stat above 80 counts half beyond 40; below 1 it counts 1.
int32_t SoftenEnemy(int32_t stat) {
  if (stat > 80) stat = IDiv(stat, 2) + 40;
  if (stat < 1) stat = 1;
  return stat;
}

int32_t FormulaIdOf(const Game& g, int32_t action) {
  if (action >= 1263 && action <= 1280) return 1;  // strikes like the plain attack
  if (action >= 1600 && action <= 1699) return g.db.RecipeTable.HpRestore(action - 1600) != 0 ? 1600 : 1599;
  return action;
}

}  // namespace

void RunDamagePrologue(Game& g, DamageCalc& c) {
  BattleState& b = g.battle;
  c.StatusTimeFactor = StatusTimeFactor(g);
  c.ElementFlags.fill(0);
  c.Amount = 0;
  c.BladeCode = 0;
  c.PercentWeapon = 0;
  c.Actor = b.CurrentAction.Actor();
  c.ActionId = b.CurrentAction.ActionId();

  c.ActorLevel = Clamp(Stat(g, c.Actor, StatLevel), 1, 999);
  c.ActorVitality = Stat(g, c.Actor, StatVitality);
  // Vitality is softened as an enemy's stats are, for every actor, before it sets the party
  // limits. Vitality 40 gives strength and speed a limit of 70, so strength 90 becomes (90 + 70) /
  // 2 = 80; magic's limit is 2 x 40 + 50 = 130.
  if (c.ActorVitality > 80) c.ActorVitality = IDiv(c.ActorVitality, 2) + 40;
  if (c.ActorVitality < 1) c.ActorVitality = 1;
  const int32_t strength = Stat(g, c.Actor, StatStrength);
  const int32_t speed = Stat(g, c.Actor, StatSpeed);
  const int32_t magic = Stat(g, c.Actor, StatMagic);
  if (IsMember(c.Actor)) {
    c.ActorStrength = SoftenAgainst(strength, c.ActorVitality + 30);
    c.ActorSpeed = SoftenAgainst(speed, c.ActorVitality + 30);
    c.ActorMagic = SoftenAgainst(magic, 2 * c.ActorVitality + 50);
  } else {
    c.ActorStrength = SoftenEnemy(strength);
    c.ActorSpeed = SoftenEnemy(speed);
    c.ActorMagic = SoftenEnemy(magic);
  }

  // A critical mark for the next hit makes this one critical; a flag left
  // by an earlier hit is cleared.
  int32_t& critical = b.BattleVars.CriticalHit();
  // Testing 1 before 2 keeps a mark just turned from 2 into 1 from being cleared in the same call.
  if (critical == 1) critical = 0;
  if (critical == 2) critical = 1;

  c.Multiplier = 1.0f;
  const double level = c.ActorLevel;
  const double vitality = c.ActorVitality;
  const double str = c.ActorStrength;
  // Example: magic 50 at level 50 gives 2500 / 256 + 4 = 13.77, stored as 14.
  c.MagicPower = RoundHalfEvenClamped(c.ActorMagic * level / 256 + 4);
  c.StrengthPower = RoundHalfEvenClamped(str * level / 128 + 4);
  c.SturdyPower = RoundHalfEvenClamped((1.5 * vitality + str) * level / 2.25 / 128 + 4);
  c.StaminaPower = RoundHalfEvenClamped((2 * vitality + str) * level / 2.25 / 128 + 4);
  c.FormulaId = FormulaIdOf(g, c.ActionId);
}

// A fresh DamageCalc per call means no value carries over from one target to the next.
double CalculateDamage(Game& g, int32_t target) {
  DamageCalc c;
  c.Target = target;
  RunDamagePrologue(g, c);
  RunDamageFormula(g, c);
  AdjustBeforeDefence(g, c);
  ResolveHitByClass(g, c);
  FinalDamageAdjustments(g, c);
  return c.Amount;
}

}  // namespace qrzt
