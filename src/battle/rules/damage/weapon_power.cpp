/*
 * Computes how hard a fighter strikes with a hand and how the target answers a physical blow.
 * WeaponAttackPower takes a party member's power from the held item through MemberPower, where an
 * empty hand, a paired ability or a blunt ability can override it, and takes an enemy's from its
 * attack stat; ability factors and a small random gain follow. ResolvePhysicalDefense draws one
 * roll out of 100 and lays windows end to end over it: accuracy, each hand's evade window, image,
 * helper evasion, then blindness. The window that holds the roll sets HitState.Outcome of the
 * target. It also reads CurrentAction, ResolvingAction and the SureHit and CriticalHit flags, so
 * callers must set these first, as StanceAndRoll does with SureHit. CheckGuardReaction can turn an
 * enemy's hit on a member into a guard.
 */
#include "battle/rules/damage/weapon_power.h"

#include "battle/rules/damage/damage_support.h"
#include "battle/rules/resistances/companions.h"
#include "frame/game.h"
#include "frame/random.h"

namespace qrzt {

namespace {

using namespace damage;

constexpr int kPenaltyAbility = 764;           // attack falls with the penalty counter
constexpr int kPairedAbility = 777;            // a pair of these strikes for 70
constexpr int kBluntAbilities[] = {761, 762};  // strike for 3 outside plain attacks
constexpr int kWeakAbility = 519;
constexpr int kStrongAbility = 267;

bool GrantsBlunt(const Game& g, int32_t item) {
  for (int ability : kBluntAbilities)
    if (Grants(g, item, ability)) return true;
  return false;
}

// hand 1 or 2 uses the item in that hand; a hand above 2 uses the attack stat; any other hand
// leaves power at 0.
double MemberPower(const Game& g, int32_t member, int32_t hand) {
  const int32_t right = HandItem(g, member, 1);
  const int32_t left = HandItem(g, member, 2);
  double power = 0;
  if (hand == 1 || hand == 2) {
    const int32_t item = HandItem(g, member, hand);
    double penalty = 1;
    if (Grants(g, item, kPenaltyAbility)) {
      // Each penalty point takes off 7 percent. For example, a counter of 5 gives 0.65, and 13 or
      // more falls to the 0.1 floor.
      penalty = (100 - 7 * g.battle.FighterFlags.AttackPenalty(member)) / 100.0;
      if (penalty < 0.1) penalty = 0.1;
    }
    // An empty hand strikes for 3.
    power = item <= 0 ? 3 : penalty * g.db.ItemTable.AttackOr0(item);
    if (Grants(g, right, kPairedAbility) && Grants(g, left, kPairedAbility)) power = 70;
  }
  if (hand > 2) power = GetFighterStat(g, member, StatAttack);
  const int32_t resolving = g.battle.ResolvingAction;
  if ((hand == 1 || hand == 2) && resolving != 1 && resolving != 2 && GrantsBlunt(g, HandItem(g, member, hand)))
    power = 3;
  // For the listed actions, a blunt item in either hand forces 3, whichever hand is used.
  if (OneOf(resolving, 8, 397, 399, 710, 723, 1720, 1721, 1722, 1723, 1725, 1726, 1727) &&
      (GrantsBlunt(g, right) || GrantsBlunt(g, left)))
    power = 3;
  return power;
}

// The evade window of a held item, widened by ability 319.
int32_t Window(const Game& g, int32_t target, int32_t item) {
  const int32_t evade = g.db.ItemTable.EvadeOr0(item);
  int32_t bonus = 0;
  // For example, evade 15 gains 20, giving 35; evade 0 gains nothing.
  if (Has(g, target, 319)) bonus = evade > 30 ? 30 : evade > 10 ? 20 : evade >= 1 ? 10 : 0;
  return evade + bonus;
}

// The outcome of a roll in a hand's window: parried by a weapon, blocked
// by a shield, nothing by other kinds.
void HandOutcome(const Game& g, int32_t item, int32_t& outcome) {
  const int32_t kind = g.db.ItemTable.KindOr0(item);
  if (kind == 2) outcome = OutcomeParried;
  if (kind == 3) outcome = OutcomeBlocked;
}

// The window bound of a party target: hands, image and companion.
int32_t PartyWindows(Game& g, int32_t target, int32_t actor, int32_t r, int32_t h, int32_t& c) {
  int32_t bound = h;
  if (target != actor) {
    const int32_t right = HandItem(g, target, 1);
    const int32_t left = HandItem(g, target, 2);
    const int32_t b1 = Window(g, target, right) + h;
    if (r >= 0 && r < b1) HandOutcome(g, right, c);
    const int32_t b2 = Window(g, target, left) + b1;
    if (r >= b1 && r < b2) HandOutcome(g, left, c);
    bound = b2;
    if (g.battle.BattleAbilitySlots(target, 5) == 302 && b2 < 100) {
      // The image window takes a quarter of what remains below 100. For example, b2 = 40 gives
      // Int(60 / 4) = 15, so it ends at 55.
      const int32_t b3 = RoundHalfEven(Int((100 - b2) / 4.0) + b2);
      if (r >= b2 && r < b3) c = OutcomeImage;
      bound = b3;
    }
  }
  if (PartyHasHelper(g, target, HelperEvasion) == 1 && bound < 100) {
    // Helper evasion covers half of what remains. For example, a bound of 55 gives a window from
    // 55 to 77.
    const int32_t b4 = bound + IDiv(100 - bound, 2);
    if (r >= bound && r < b4) c = OutcomeEvaded;
    bound = b4;
  }
  return bound;
}

}  // namespace

double WeaponAttackPower(Game& g, int32_t fighter, int32_t hand) {
  double power = IsMember(fighter) ? MemberPower(g, fighter, hand) : GetFighterStat(g, fighter, StatAttack);
  if (Has(g, fighter, kWeakAbility)) power *= 0.8;
  if (Has(g, fighter, kStrongAbility)) power *= 1.2;
  const auto gain = static_cast<float>((80 + RandomTimes(g.rnd, 5)) / 80);
  power *= gain;
  // A member attacking with a hand of 0 or less gets 0, after all the other factors.
  if (IsMember(fighter) && hand <= 0) power = 0;
  return power;
}

void ResolvePhysicalDefense(Game& g, int32_t target) {
  BattleState& b = g.battle;
  int32_t& outcome = b.HitState.Outcome(target);
  const int32_t actor = b.CurrentAction.Actor();
  const int32_t action = b.CurrentAction.ActionId();
  const int32_t resolving = b.ResolvingAction;
  // An outcome already set, or an action with an evasion digit, is left untouched.
  if (outcome > 0 || EvasionDigit(g, action) != 0) return;
  // The roll is drawn before the early returns below, so action 941, image and the sure-hit cases
  // still use one random number.
  const int32_t r = RoundHalfEven(RandomTimes(g.rnd, 100));
  if (resolving == 941) {
    outcome = OutcomeEvaded;
    return;
  }
  // 20000 + n: the next n + 1 physical hits miss, whatever follows.
  int16_t& image = g.statuses.FighterStatus(target, StatusImage);
  if (image >= 20000) {
    image -= 1;
    if (image < 20000) image = 0;
    outcome = OutcomeEvaded;
    return;
  }
  if (Has(g, actor, 270) || resolving == 328) return;
  if (Has(g, actor, 279) && (action == 1 || action == 2)) return;
  if (b.BattleVars.CriticalHit() == 0 && resolving == 343) {
    outcome = OutcomeEvaded;  // lands only as a critical hit
    return;
  }
  if (b.BattleVars.SureHit() == 1) return;
  int32_t h = 0;
  // Weapon accuracy becomes a negative start bound. For example, accuracy 10 puts h at -10, so the
  // windows begin at -10 and only a roll at or below -10 misses at once.
  if (IsMember(actor) && (action == 1 || action == 2))
    h = -static_cast<int16_t>(g.db.ItemTable.AccuracyOr0(HandItem(g, actor, action)));
  if (r <= h) {
    outcome = OutcomeEvaded;
    return;
  }
  int32_t c = OutcomeHit;
  int32_t bound = 0;
  if (IsMember(target)) {
    bound = PartyWindows(g, target, actor, r, h, c);
  } else {
    // An enemy target has a single evasion window, from 0 up to its evasion stat plus h.
    bound = static_cast<int16_t>(RoundHalfEven(GetFighterStat(g, target, StatEvasion)) + h);
    if (r >= 0 && r < bound) c = OutcomeEvaded;
  }
  if (g.statuses.FighterStatus(actor, StatusBlind) > 0 && bound < 100) {
    // Blindness on the actor adds a window covering half of what is left above the current bound.
    const int32_t b5 = RoundHalfEven(Int((100 - bound) / 2.0) + bound);
    if (r >= bound && r < b5) c = OutcomeEvaded;
  }
  outcome = c;
}

void CheckGuardReaction(Game& g, int32_t target) {
  BattleState& b = g.battle;
  if (EvasionDigit(g, b.CurrentAction.ActionId()) > 0 || b.BattleVars.SureHit() == 1) return;
  // Only an enemy actor hitting a party member with ability 322 can trigger a guard.
  if (b.CurrentAction.Actor() <= 3 || !IsMember(target) || !Has(g, target, 322)) return;
  // The chance is 25 in 100; debug mode adds 100, so the guard always happens.
  if (RandomTimes(g.rnd, 100) < 25 + 100 * g.settings.DebugMode) b.HitState.Outcome(target) = OutcomeGuarded;
}

}  // namespace qrzt
