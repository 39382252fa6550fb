// The last stage: accessory shields, MP absorption, the side effects of the
// hit's elements, undead and absorption reversals, per-action caps, the
// combined affinity, ability factors, repeated hits, the damage caps, the
// immunities and transfers after the caps, and the contact statuses.
#include <cstdint>

#include "battle/rules/damage/damage.h"
#include "battle/rules/damage/damage_support.h"
#include "battle/rules/queue/action_queue.h"
#include "battle/rules/queue/availability.h"
#include "battle/rules/resistances/resistances.h"
#include "frame/game.h"
#include "frame/random.h"

namespace qrzt {

namespace {

using namespace damage;

constexpr int32_t kUndeadFamily = 3;
constexpr int32_t kSpentPhysicalShield = 1204;  // the accessory a physical shield becomes
constexpr int32_t kSpentMagicShield = 1205;     // ... a magic shield becomes
constexpr int32_t kForcedEntryAnswer = 20007;
constexpr double kSmallCap = 9999;
constexpr double kLargeCap = 99999;
// The lowest amount an action with the large-damage digit keeps: the
// amount is stored into a 32-bit table and may still be negated on the way.
constexpr double kLowestStoredAmount = -2147483647.0;

// Only an answer of exactly 1 from FighterIsKind counts, as with Has.
bool Undead(const Game& g, int32_t fighter) { return FighterIsKind(g, fighter, kUndeadFamily) == 1; }

// An enemy's hit on a party member meets the member's shielding accessory.
void AccessoryShields(Game& g, DamageCalc& c, int32_t cls) {
  // Only an enemy's hit on a party member that did not end past OutcomeHit reaches the shields.
  // The hundreds digit of the hit flags picks the branch: flags 1234 give family 2.
  if (IsMember(c.Actor) || g.battle.HitState.Outcome(c.Target) > OutcomeHit || !IsMember(c.Target)) return;
  const int32_t family = Digit(g.db.ActionTable.HitFlagsOr0(c.ActionId), 100);
  int32_t& accessory = g.party.PartyRecord.Accessory(c.Target);
  if (family == 4 || cls == 2) {
    if ((Has(g, c.Target, 842) && cls == 2) || family == 3) {
      c.Amount = 0;
      // The accessory is replaced by its spent form, so the same shield blocks one hit only.
      accessory = kSpentPhysicalShield;
    } else if (Has(g, c.Target, 843)) {
      c.Amount = 0;
      accessory = 0;
      // This shield is removed outright and queues action 1031 as a counter by the target on
      // itself.
      QueueAction(g, c.Target, 1031, 0, c.Target, QueueCounter, 1);
    }
  } else if (cls == 1) {
    if (Has(g, c.Target, 844)) {
      c.Amount = 0;
      accessory = kSpentMagicShield;
    } else if (Has(g, c.Target, 845)) {
      c.Amount = 0;
      accessory = 0;
      QueueAction(g, c.Target, 1032, 0, c.Target, QueueCounter, 1);
    }
  }
}

void Reversals(Game& g, DamageCalc& c, int32_t cls) {
  BattleState& b = g.battle;
  // The cost is read from the formula id's row. For ids 1263 to 1280 that is row 1, so a cost of
  // 20 there makes the amount -20, counted as MP.
  if (Has(g, c.Target, 894) && g.db.ActionTable.MpCostOr0(c.FormulaId) > 0) {
    c.Amount = -g.db.ActionTable.MpCostOr0(c.FormulaId);  // the target regains the spell's cost
    b.BattleVars.AmountIsMp() = 1;
  }
  if (c.ElementFlags[ElementFire] == 1) g.statuses.FighterStatus(c.Target, StatusFrozen) = 0;
  if (c.ElementFlags[ElementCold] == 1) g.statuses.FighterStatus(c.Target, StatusBurning) = 0;
  // Restorative amounts turn into damage on a target that is undead by family, by status or by
  // ability 550.
  if (c.ElementFlags[0] == 1) {
    if (Undead(g, c.Target) || g.statuses.FighterStatus(c.Target, StatusUndead) > 0 || Has(g, c.Target, 550))
      c.Amount = -c.Amount;
    // This runs after the flip above, so it only turns back a heal that is still negative. It
    // applies only to enemy targets.
    if (c.Amount < 0 && Has(g, c.Actor, 247) && !IsMember(c.Target)) c.Amount = -c.Amount;
  }
  if (c.ElementFlags[ElementPoison] == 1 && Undead(g, c.Target)) c.Amount = -c.Amount;
  if (c.ElementFlags[ElementThunder] == 1 &&
      (Has(g, c.Target, 994) || (Has(g, c.Target, 989) && g.statuses.FighterStatus(c.Target, StatusDeflect) == 0)))
    b.FighterFlags.ForcedEntry(c.Target) = kForcedEntryAnswer;
  // An action counts as magic when its evasion digit is 1 or its class is 1. Each absorb flag then
  // reverses only positive damage of its own kind.
  const bool magic_type = EvasionDigit(g, c.ActionId) == 1 || cls == 1;
  if (b.FighterFlags.AbsorbMagic(c.Target) > 0 && c.Amount > 0 && magic_type) c.Amount = -c.Amount;
  if (b.FighterFlags.AbsorbPhysical(c.Target) > 0 && c.Amount > 0 && !magic_type) c.Amount = -c.Amount;
}

// Actions whose amount is capped at the target's MP, and actions an undead
// target takes reversed.
constexpr int16_t kMpCapped[] = {136, 549, 767, 839, 1711, 1870, 1871};
constexpr int16_t kUndeadReversed[] = {318,  331,  548,  710,  716,  724,  725,  811,  870,
                                       1203, 1233, 1241, 1259, 1344, 1399, 1454, 1473, 1551,
                                       1590, 1708, 1783, 1868, 1869, 1882, 1883};
constexpr int32_t kMissingHpAction = 261;

template <size_t N>
bool Listed(const int16_t (&list)[N], int32_t id) {
  for (int16_t v : list)
    if (v == id) return true;
  return false;
}

void PerActionCaps(const Game& g, DamageCalc& c) {
  const FighterRecordTable& fr = g.battle.FighterRecord;
  bool reverse = Listed(kUndeadReversed, c.ActionId);
  // An MP-capped action is also reversed on an undead target, as the listed actions are.
  if (Listed(kMpCapped, c.ActionId)) {
    if (c.Amount > fr.Mp(c.Target)) c.Amount = fr.Mp(c.Target);
    reverse = true;
  }
  // The amount is held to both the target's HP and the actor's missing HP. With an actor at 300 of
  // 500 HP, an amount of 350 becomes 200.
  if (c.ActionId == kMissingHpAction) {
    if (c.Amount > fr.Hp(c.Target)) c.Amount = fr.Hp(c.Target);
    const double missing = MaxHp(g, c.Actor) - fr.Hp(c.Actor);
    if (c.Amount > missing) c.Amount = missing;
    reverse = true;
  }
  // Only the family test counts here; the undead status and ability 550 do not.
  if (reverse && Undead(g, c.Target)) c.Amount = -c.Amount;
}

void AffinityAndFactors(const Game& g, DamageCalc& c, int32_t cls) {
  switch (c.CombinedAffinity) {
    case AffinityWeak: c.Amount *= Has(g, c.Target, 966) ? 1.33 : 2; break;
    case AffinityNull: c.Amount *= 0; break;
    // Int drops the fraction: 75 becomes 37.
    case AffinityHalve: c.Amount = Int(c.Amount / 2); break;
    case AffinityAbsorb:
      if (c.Amount > 0) c.Amount = -c.Amount;
      break;
    default: break;
  }
  // This test reads the action id's MP cost, where Reversals reads the formula id's.
  if (Has(g, c.Actor, 241) && g.db.ActionTable.MpCostOr0(c.ActionId) > 0 && cls != 0) c.Amount *= 1.6;
  if (Has(g, c.Target, 518) && c.Amount > 0) c.Amount *= 2;
  if (Has(g, c.Target, 942) && c.Amount > 0) {
    // The divisor is 4 for the listed formulas, 10 for a percent weapon and 30 otherwise. Amount
    // 900 with divisor 30 becomes 30.
    const int32_t d = OneOf(c.FormulaId, 143, 149, 278, 348, 606, 1550) ? 4 : c.PercentWeapon == 1 ? 10 : 30;
    c.Amount = static_cast<double>(IDivRound(c.Amount, d));
  }
  const int16_t repeats = g.battle.RepeatHits[static_cast<size_t>(c.Target)];
  // The repeat count multiplies the amount for this target: 3 repeats make 400 into 1200.
  if (repeats > 0) c.Amount *= repeats;
}

void DamageCaps(const Game& g, DamageCalc& c) {
  // Only actions whose thousands digit of the hit flags is nonzero pass the ±9999 cap. All actions
  // are still held to 99999 and kLowestStoredAmount.
  if (Digit(g.db.ActionTable.HitFlagsOr0(c.ActionId), 1000) == 0) {
    if (c.Amount > kSmallCap) c.Amount = kSmallCap;
    if (c.Amount < -kSmallCap) c.Amount = -kSmallCap;
  }
  if (c.Amount > kLargeCap) c.Amount = kLargeCap;
  if (c.Amount < kLowestStoredAmount) c.Amount = kLowestStoredAmount;
}

// These rules come after the caps, which are not applied again.
void AfterTheCaps(Game& g, DamageCalc& c, int32_t cls) {
  const auto& status = g.statuses.FighterStatus;
  // Each rule draws separately, so an actor with both abilities can have damage flipped by one and
  // zeroed by the other.
  if (Has(g, c.Actor, 523) && c.Amount > 0 && !IsMember(c.Target) && RandomTimes(g.rnd, 100) < 25)
    c.Amount = -c.Amount;
  if (Has(g, c.Actor, 532) && c.Amount > 0 && RandomTimes(g.rnd, 100) < 25) c.Amount = 0;
  bool any_element = false;
  // Index 0, the restorative flag, counts as an element, so a heal escapes the non-elemental null.
  for (int16_t flag : c.ElementFlags) any_element = any_element || flag != 0;
  if (status(c.Target, StatusNonElementalNull) > 0 && !any_element) c.Amount = 0;
  // This comes first, so ability 506 cancels a heal before 553 or 524 could turn it into damage.
  if (c.Amount < 0 && Has(g, c.Target, 506)) c.Amount = 0;
  if (c.Amount < 0 && Has(g, c.Target, 553) && c.ElementFlags[ElementDark] != 1 &&
      c.ElementFlags[ElementPoison] != 1)
    c.Amount = -c.Amount;
  if (c.Amount < 0 && Has(g, c.Target, 524)) c.Amount = -c.Amount;
  if (status(c.Target, StatusMagicNull) > 0 && c.Amount > 0 && cls != 2) c.Amount = 0;
  // Half healing rounds the heal: -101 becomes about -50.
  if (c.Amount < 0 && g.battle.FighterFlags.HalfHealing(c.Target) > 0)
    c.Amount = static_cast<double>(IDivRound(c.Amount, 2));
}

// A melee blow on a fighter with a contact flag gives the attacker a status
// of 200 to 299 ticks, scaled.
void ContactStatuses(Game& g, DamageCalc& c) {
  BattleState& b = g.battle;
  // Action 1721 never causes contact statuses.
  if (b.CurrentAction.ActionId() == 1721 || b.BattleVars.ContactHit() != 1) return;
  auto give = [&](int status) {
    // A draw of 50 with a time factor of 1.5 gives (50 + 200) x 1.5 = 375 ticks. The freeze and
    // burn flags each give their own status.
    const float ticks = static_cast<float>(RandomBelow(g.rnd, 100) + 200) * c.StatusTimeFactor;
    g.statuses.FighterStatus(c.Actor, status) = static_cast<int16_t>(RoundHalfEven(ticks));
  };
  if (b.FighterFlags.ContactFreeze(c.Target) > 0) give(StatusFrozen);
  if (b.FighterFlags.ContactBurn(c.Target) > 0) give(StatusBurning);
}

void ClosingRules(Game& g, DamageCalc& c) {
  BattleState& b = g.battle;
  FighterRecordTable& fr = b.FighterRecord;
  if (c.BladeCode == 18) {  // the drain blade: the actor regains what the target loses
    if (Undead(g, c.Target)) c.Amount = -c.Amount;
    // The actor's shown amount is minus the target's, so 300 damage shows -300 on the actor, a
    // heal.
    b.HitState.Amount(c.Actor) = RoundHalfEvenClamped(-c.Amount);
    b.HitState.NumberFrame(c.Actor) = 1;
  }
  // This flag is written on every hit, so a hit by any other action clears it.
  b.BattleVars.SingleTargetCure() =
      OneOf(c.ActionId, 113, 1437, 1967) && b.CurrentAction.TargetGroup() == 0 ? 1 : 0;
  // A heal on a target at 0 HP is dropped unless the action may target fallen fighters.
  if (c.Amount < 0 && fr.Hp(c.Target) == 0 && g.db.ActionTable.TargetsFallenOr0(c.ActionId) == 0) c.Amount = 0;
  if (Has(g, c.Target, 884) && c.Amount > 1000) c.Amount = 0;
  if (c.Amount > 0) {
    // Damage passed on to an enemy slot; the target still takes it.
    auto pass = [&](int32_t slot) {
      // Each slot's HP rises by the amount and stops at its max. With 800 of 1000 HP and amount
      // 300, the slot ends at 1000.
      const double hp = fr.Hp(slot) + c.Amount;
      const double max_hp = MaxHp(g, slot);
      fr.Hp(slot) = RoundHalfEvenClamped(hp > max_hp ? max_hp : hp);
    };
    if (Has(g, c.Target, 888)) pass(5);
    if (Has(g, c.Target, 887)) pass(4);
  }
}

}  // namespace

// Class is read once for every step. Shields run before reversals, caps before the after-cap
// rules, and ClosingRules runs last, so the drain blade sees the final amount.
void FinalDamageAdjustments(Game& g, DamageCalc& c) {
  const int32_t cls = g.db.ActionTable.ClassOr0(c.ActionId);
  AccessoryShields(g, c, cls);
  Reversals(g, c, cls);
  PerActionCaps(g, c);
  AffinityAndFactors(g, c, cls);
  DamageCaps(g, c);
  AfterTheCaps(g, c, cls);
  ContactStatuses(g, c);
  ClosingRules(g, c);
}

}  // namespace qrzt
