// The stage after the formula: doubling abilities, the hit's elements made
// public, percentage weapons, spread halving, element-boosting equipment,
// and the vote that turns the target's affinities to the hit's elements
// into one combined affinity and the defence factor.
#include "battle/rules/damage/adjustments.h"

#include "battle/rules/damage/damage.h"
#include "battle/rules/damage/damage_support.h"
#include "battle/rules/resistances/resistances.h"
#include "frame/game.h"

namespace qrzt {

namespace {

using namespace damage;

constexpr int32_t kPercentWeaponType = 21;
constexpr int32_t kPiercingWeaponType = 19;
constexpr int32_t kBoostCode = 5;  // an armour element code: boosts the wearer's hits

void DoublingAbilities(const Game& g, DamageCalc& c) {
  // Ability 271 doubles actions 101, 107 and 113 only when the target is a party member. All three
  // steps can stack on one hit.
  if (OneOf(c.ActionId, 101, 107, 113) && Has(g, c.Actor, 271) && IsMember(c.Target)) c.Amount *= 2;
  // Either ability 249 or a member of job 23 doubles the listed actions.
  if (OneOf(c.ActionId, 501, 502, 504, 505, 506, 840, 841, 842, 843) &&
      (Has(g, c.Actor, 249) || (IsMember(c.Actor) && g.party.PartyRecord.Job(c.Actor) == 23)))
    c.Amount *= 2;
  if (Has(g, c.Actor, 248) && g.db.ActionTable.CategoryOr0(c.ActionId) == 4) c.Amount *= 1.5;
}

// A party member's plain attack with a weapon of type 21 takes a share of
// the target's current HP instead.
void PercentWeapon(const Game& g, DamageCalc& c) {
  // Only the plain attacks, actions 1 and 2, by a member. This step replaces Amount, so any
  // earlier change to Amount for those actions is discarded.
  if (!IsMember(c.Actor) || (c.ActionId != 1 && c.ActionId != 2)) return;
  const ItemData& items = g.db.ItemTable;
  const int32_t right = HandItem(g, c.Actor, 1);
  const int32_t left = HandItem(g, c.Actor, 2);
  auto percent = [&](int32_t item) {
    return items.KindOr0(item) == 2 && items.TypeOr0(item) == kPercentWeaponType;
  };
  if (!percent(right) && !percent(left)) return;
  c.PercentWeapon = 1;
  // The right hand's item is used when its type is 21; otherwise the left hand's is.
  const int32_t weapon = items.TypeOr0(right) == kPercentWeaponType ? right : left;
  const int64_t w = items.AttackOr0(weapon);
  // For example, HP 1000 and attack 80 give (1031 × 10) / 32 = 322 in integer steps.
  c.Amount = static_cast<double>((g.battle.FighterRecord.Hp(c.Target) + int64_t{31}) * (w / 8) / 32);
  // Overwrites the multiplier: 2 on a critical hit, otherwise 1.
  c.Multiplier = g.battle.BattleVars.CriticalHit() == 1 ? 2.0f : 1.0f;
  // For example, a level-10 actor is capped at 320, so 322 becomes 320.
  if (c.Amount > 32.0 * c.ActorLevel) c.Amount = 32.0 * c.ActorLevel;
  if (OneOf(g.battle.ResolvingAction, 326, 942, 943, 944, 945, 946, 1724))
    c.Amount = static_cast<double>(IDivRound(c.Amount, 2));
}

void SpreadHalving(const Game& g, DamageCalc& c) {
  const BattleState& b = g.battle;
  const int16_t target_type = g.db.ActionTable.TargetOr0(c.ActionId);
  const int16_t group = b.CurrentAction.TargetGroup();
  // Target types 5 and 7 aimed at a whole side or at everyone halve the multiplier. The listed
  // actions and an ItemsSpent of 4 or more are exempt.
  if ((target_type == 5 || target_type == 7) && (group == 1 || group == 2) &&
      !OneOf(b.CurrentAction.ActionId(), 143, 149, 278, 348, 606, 1255, 1550, 1852, 1888) &&
      b.BattleVars.ItemsSpent() < 4)
    c.Multiplier /= 2;
}

// At most one x 1.5 per hit, whatever the number of boosting items.
void ElementBoost(const Game& g, DamageCalc& c) {
  // Only class-1 actions by party members.
  if (g.db.ActionTable.ClassOr0(c.ActionId) != 1 || !IsMember(c.Actor)) return;
  const PartyRecordTable& pr = g.party.PartyRecord;
  const int32_t worn[] = {pr.RightHand(c.Actor), pr.LeftHand(c.Actor), pr.Head(c.Actor), pr.Body(c.Actor),
                          pr.Accessory(c.Actor)};
  // Elements 1..9 are checked in order; the first worn item with the boost code on any set element
  // ends the search.
  for (int e = 1; e <= 9; ++e) {
    if (c.ElementFlags[static_cast<size_t>(e)] != 1) continue;
    for (int32_t item : worn) {
      if (g.db.ItemTable.ElementAffinityOr0(item, e) == kBoostCode) {
        c.Multiplier *= 1.5f;
        return;
      }
    }
  }
}

}  // namespace

// Weakness is set against the neutral elements plus the weak ones; resistances are weighed against
// the neutral ones. For example, weak 1, neutral 1 and halve 2 give for_weak 2 equal to opposed 2,
// so the result is neutral. Weak 1 and absorb 2 give for_weak 1 < 2, so the result is absorb.
int32_t AffinityVote(const AffinityCounts& n) {
  const int32_t opposed = n.null + n.halve + n.absorb;
  if (n.weak > 0) {
    const int32_t for_weak = n.neutral + n.weak;
    if (for_weak < n.absorb) return AffinityAbsorb;
    if (for_weak < n.null + n.absorb) return AffinityNull;
    if (for_weak < opposed) return AffinityHalve;
    if (for_weak == opposed) return AffinityNeutral;
    return AffinityWeak;
  }
  if (n.absorb > 0) {
    if (n.neutral > opposed) return AffinityHalve;
    // A tie between neutral and the opposing counts under absorb gives null; more neutral gives
    // halve.
    if (n.neutral == opposed) return AffinityNull;
    return AffinityAbsorb;
  }
  if (n.null > 0) return n.neutral > n.null + n.halve ? AffinityHalve : AffinityNull;
  if (n.halve > 0) return n.neutral <= n.halve ? AffinityHalve : AffinityNeutral;
  return AffinityNeutral;
}

AffinityCounts CountAffinities(const Game& g, int32_t target, const std::array<int16_t, 10>& elements) {
  AffinityCounts n;
  // Only elements 1..9 flagged 1 are counted; index 0 is skipped.
  for (int e = 1; e <= 9; ++e) {
    if (elements[static_cast<size_t>(e)] != 1) continue;
    switch (GetResistValue(g, target, ElementAttribute(e))) {
      case AffinityNeutral: ++n.neutral; break;
      case AffinityWeak: ++n.weak; break;
      case AffinityNull: ++n.null; break;
      case AffinityHalve: ++n.halve; break;
      case AffinityAbsorb: ++n.absorb; break;
      default: break;  // any other code takes no part in the vote
    }
  }
  return n;
}

void AdjustBeforeDefence(Game& g, DamageCalc& c) {
  BattleState& b = g.battle;
  DoublingAbilities(g, c);
  // The hit's elements are published before the percentage, spread and boost steps change the
  // amount or multiplier.
  for (size_t i = 0; i < c.ElementFlags.size(); ++i) b.HitElements[i] = c.ElementFlags[i];
  PercentWeapon(g, c);
  SpreadHalving(g, c);
  ElementBoost(g, c);
  c.CombinedAffinity = AffinityVote(CountAffinities(g, c.Target, c.ElementFlags));
  // A weak or absorbed hit ignores defence.
  c.DefenceFactor = c.CombinedAffinity == AffinityWeak || c.CombinedAffinity == AffinityAbsorb ? 0 : 1;
  // HandItem takes the action id as the hand, so action 1 checks the right hand and action 2 the
  // left. A type-19 weapon there also ignores defence.
  if ((c.ActionId == 1 || c.ActionId == 2) && IsMember(c.Actor) &&
      g.db.ItemTable.TypeOr0(HandItem(g, c.Actor, c.ActionId)) == kPiercingWeaponType)
    c.DefenceFactor = 0;
  // The contact-hit flag is cleared on every call.
  b.BattleVars.ContactHit() = 0;
}

}  // namespace qrzt
