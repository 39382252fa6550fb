// The class path of a hit: physical hits take rows, defending, the defence
// roll, criticals, weakness bonuses of enchanted weapons, defence, the
// multiplier, the statuses a landed blow ends, drains and recoil; magic
// hits take barriers, magic defence, the multiplier and the guard; plain
// hits only the multiplier; classes 3 and above pass unchanged.
#include "battle/rules/damage/damage.h"
#include "battle/rules/damage/damage_support.h"
#include "battle/rules/damage/weapon_power.h"
#include "battle/rules/queue/action_queue.h"
#include "battle/rules/queue/availability.h"
#include "battle/rules/resistances/companions.h"
#include "battle/rules/resistances/resistances.h"
#include "frame/game.h"
#include "frame/random.h"

namespace qrzt {

namespace {

using namespace damage;

constexpr int32_t kGuardWard = 20016;    // StatusWard code that raises defence
constexpr int32_t kNoDrainWard = 20005;  // StatusWard code that blocks weapon drains
// Passed to FighterIsKind in WeaponDrain; a target of this kind has the drained amount's sign
// reversed.
constexpr int32_t kUndeadFamily = 3;

// An enemy stands in the back row when a targetable enemy holds a lower
// slot of the same parity.
void SetEnemyRows(Game& g) {
  // Rows are recomputed on every physical hit, so enemies that drop out change the layout at once.
  FighterRecordTable& fr = g.battle.FighterRecord;
  // Every enemy slot, 4 to 11, starts in the front row (0).
  for (int f = 4; f <= 11; ++f) fr.Row(f) = 0;
  // Slots 10 and 11 have no higher slot of the same parity, so the scan stops at 9. For example, a
  // targetable enemy in slot 5 puts slots 7, 9 and 11 in the back row.
  for (int i = 9; i >= 4; --i) {
    if (IsTargetable(g, i) != 1) continue;
    for (int j = i + 2; j <= 11; j += 2) fr.Row(j) = 1;
  }
}

// 1 when the weapon in a member's hand strikes from the back row.
int32_t StrikesFromBackRow(const Game& g, int32_t member, int32_t hand) {
  // The equip flags are divided by 10000 and truncated. For example, flags 12345 give 1, and any
  // value under 10000 gives 0.
  return static_cast<int32_t>(Int(g.db.ItemTable.EquipFlagsOr0(HandItem(g, member, hand)) / 10000.0));
}

// Carries the row and defence weights from one step of PhysicalPath to the next; c refers to the
// caller's calculation, so every step edits it in place.
struct PhysicalHit {
  DamageCalc& c;
  int32_t row_free = 0;
  int32_t target_row_free = 0;
  int32_t actor_row_free = 0;
  double defence_weight = 1;
};

void RowsAndReach(Game& g, PhysicalHit& h) {
  DamageCalc& c = h.c;
  const ActionData& actions = g.db.ActionTable;
  SetEnemyRows(g);
  if (IsMember(c.Actor)) {
    const int16_t category = actions.CategoryOr0(c.ActionId);
    // Categories 21 and 22 read the weapon in hand 1 or hand 2; other categories and enemy actors
    // keep row_free at 0.
    if (category == 21) h.row_free = StrikesFromBackRow(g, c.Actor, 1);
    if (category == 22) h.row_free = StrikesFromBackRow(g, c.Actor, 2);
  }
  const int16_t reach = actions.ReachOr0(c.ActionId);
  // ContactHit is 0 only when the weapon strikes from the back row and the action has reach;
  // otherwise it is 1.
  g.battle.BattleVars.ContactHit() = h.row_free != 0 && reach != 0 ? 0 : 1;
  h.target_row_free = h.actor_row_free = h.row_free;
  // Ability 312 has a 33 in 100 chance to set the target defending before the defend check in
  // StanceAndRoll reads it.
  if (Has(g, c.Target, 312) && RandomTimes(g.rnd, 100) < 33) g.battle.FighterFlags.Defending(c.Target) = 1;
  if (Has(g, c.Actor, 513)) h.actor_row_free = 1;
  if (Has(g, c.Target, 512)) h.target_row_free = 1;
  if (Has(g, c.Actor, 245) || (IsMember(c.Actor) && g.party.PartyRecord.Job(c.Actor) == 32))
    h.target_row_free = h.actor_row_free = 1;
  // The actor and the target are halved separately, so two back-row fighters take a quarter of the
  // multiplier.
  if (reach == 1) {
    const FighterRecordTable& fr = g.battle.FighterRecord;
    if (h.target_row_free == 0 && fr.Row(c.Target) == 1) c.Multiplier /= 2;
    if (h.actor_row_free == 0 && (fr.Row(c.Actor) == 1 || Has(g, c.Actor, 512))) c.Multiplier /= 2;
  }
}

void StanceAndRoll(Game& g, PhysicalHit& h) {
  DamageCalc& c = h.c;
  BattleState& b = g.battle;
  const auto& status = g.statuses.FighterStatus;
  if (status(c.Actor, StatusBerserk) > 0 || Has(g, c.Actor, 209)) c.Multiplier *= 1.5f;
  if (status(c.Target, StatusVulnerable) > 0) c.Multiplier *= 2;
  if (EvasionDigit(g, c.ActionId) == 0 && (status(c.Target, StatusPhysicalBarrier) > 0 || Has(g, c.Target, 207) ||
                                           PartyHasHelper(g, c.Target, HelperPhysicalGuard) == 1))
    c.Multiplier /= 2;
  // A target that can act may be defending, which halves the multiplier, or guarded, which zeroes
  // the amount. Otherwise SureHit makes ResolvePhysicalDefense return before its windows and is
  // cleared afterwards so later hits are unaffected.
  if (CanAct(g, c.Target) == 1) {
    if (b.FighterFlags.Defending(c.Target) > 0) c.Multiplier /= 2;
    if (b.FighterFlags.Guarded(c.Target) > 0) c.Amount = 0;
    ResolvePhysicalDefense(g, c.Target);
  } else {
    b.BattleVars.SureHit() = 1;
    ResolvePhysicalDefense(g, c.Target);
    b.BattleVars.SureHit() = 0;
  }
  // Any outcome beyond a plain hit cancels the critical.
  if (b.HitState.Outcome(c.Target) > OutcomeHit) b.BattleVars.CriticalHit() = 0;
  // A critical ignores defence because the later subtraction is multiplied by DefenceFactor.
  if (b.BattleVars.CriticalHit() == 1) c.DefenceFactor = 0;
  // This raises any multiplier between 0 and 1 back to 1, so the earlier back-row and barrier
  // halvings only matter after a boost such as Berserk. For example, 1 halved to 0.5 becomes 1
  // again, while 1.5 halved to 0.75 also becomes 1. Negative multipliers are left as they are.
  if (status(c.Actor, StatusShrunk) > 0 || (c.Multiplier > 0 && c.Multiplier < 1)) c.Multiplier = 1;
}

void DefenceWeight(const Game& g, PhysicalHit& h) {
  DamageCalc& c = h.c;
  // Guard stance halves the defence that is subtracted later; evasion digits 1 and 3 then drop
  // defence entirely.
  h.defence_weight = g.statuses.FighterStatus(c.Target, StatusGuardStance) > 0 ? 0.5 : 1;
  const int32_t evasion = EvasionDigit(g, c.ActionId);
  if (evasion == 1 || evasion == 3) h.defence_weight = 0;
  if (IsMember(c.Actor)) {
    if (Has(g, c.Actor, 405) || g.party.PartyRecord.Job(c.Actor) == 7)
      h.defence_weight *= 1 - c.ActorLevel / 100.0;
    // Holding items that grant 777 in both hands ignores defence completely, whatever the earlier
    // steps set.
    if (Grants(g, HandItem(g, c.Actor, 1), 777) && Grants(g, HandItem(g, c.Actor, 2), 777)) h.defence_weight = 0;
  }
}

// Enchantment codes first..last test the weakness attribute offset + code
// and multiply a hit on it.
struct BladeWeakness {
  // The code range is inclusive. The attribute tested is offset + code.
  int32_t first, last, offset;
  double factor;
};
// For example, code 8 falls in 7..9 and tests attribute 62 with factor 3; code 17 tests attribute
// 67 with factor 4. The ranges do not overlap, so at most one factor applies.
constexpr BladeWeakness kBladeWeaknesses[] = {
    {1, 3, 60, 2}, {7, 9, 54, 3}, {10, 10, 59, 3}, {13, 15, 48, 4}, {17, 17, 50, 4},
};
constexpr int32_t kHolyBlade = 17;

// Enchanted weapons strike harder at a weakness and then ignore defence.
void WeaknessBonus(const Game& g, PhysicalHit& h) {
  DamageCalc& c = h.c;
  // A holy attack overrides any other enchantment, mapping to the 17 row.
  if (g.battle.FighterFlags.HolyAttack(c.Actor) > 0) c.BladeCode = kHolyBlade;
  auto weak = [&](int32_t attribute) { return GetResistValue(g, c.Target, attribute) == AffinityWeak; };
  const int32_t code = c.BladeCode;
  bool bonus = false;
  for (const BladeWeakness& w : kBladeWeaknesses) {
    if (code >= w.first && code <= w.last && weak(w.offset + code)) {
      c.Amount *= w.factor;
      bonus = true;
    }
  }
  // Against a target with ability 879, a holy blade turns a positive multiplier negative and
  // ignores defence, with or without a weakness.
  if (code == kHolyBlade && Has(g, c.Target, 879) && c.Multiplier > 0) {
    c.Multiplier = -c.Multiplier;
    h.defence_weight = 0;
  }
  if (bonus) {
    h.defence_weight = 0;
    // Ability 966 on the target cuts the weakness bonus to 66 percent; for example, a factor of 3
    // becomes 1.98 overall.
    if (Has(g, c.Target, 966)) c.Amount *= 0.66;
  }
}

// A landed blow wakes, brings to its senses, ends brittleness and frost,
// and frees a controlled enemy.
void LandedBlow(Game& g, DamageCalc& c) {
  BattleState& b = g.battle;
  auto& status = g.statuses.FighterStatus;
  // A status is cleared only if it is active; statuses flagged for dequeue also drop the target's
  // queued action.
  auto end = [&](int s, bool dequeue) {
    if (status(c.Target, s) <= 0) return;
    status(c.Target, s) = 0;
    if (dequeue) RemoveFromActionQueue(g, c.Target);
  };
  end(StatusSleep, true);
  end(StatusConfusion, true);
  end(StatusVulnerable, false);
  // A controlled enemy holds a value of at least 20000. Each member that controls it holds 20000
  // plus the enemy's slot, so those links are cleared too.
  if (status(c.Target, StatusControlLink) >= 20000 && !IsMember(c.Target)) {
    int32_t controller = -1;
    for (int m = 0; m < 4; ++m) {
      if (status(m, StatusControlLink) == 20000 + c.Target) {
        status(m, StatusControlLink) = 0;
        controller = m;
      }
    }
    status(c.Target, StatusControlLink) = 0;
    RemoveFromActionQueue(g, c.Target);
    int16_t& phase = b.CursorState[BattleState::CursorPhaseIndex];
    // If the freed controller is first in the input queue while the cursor phase is 2, the phase
    // returns to 0.
    if (controller >= 0 && phase == 2 && b.InputQueue[0] == controller) phase = 0;
  }
  end(StatusFrozen, true);
}

// Only actions 1 and 2 drain; the action id also selects the hand checked for ability 713.
void WeaponDrain(Game& g, DamageCalc& c) {
  if (c.ActionId != 1 && c.ActionId != 2) return;
  const BattleState& b = g.battle;
  const bool item_drains = IsMember(c.Actor) && Grants(g, HandItem(g, c.Actor, c.ActionId), 713);
  const bool chance_drains = Has(g, c.Actor, 232) && RandomTimes(g.rnd, 100) >= 50;
  if (!item_drains && !chance_drains && !Has(g, c.Actor, 823) && b.ResolvingAction != 855) return;
  // The sign flip on undead happens before the ward check, so a warded undead target still has its
  // amount reversed.
  if (FighterIsKind(g, c.Target, kUndeadFamily) == 1) c.Amount = -c.Amount;
  if (g.statuses.FighterStatus(c.Target, StatusWard) == kNoDrainWard) return;
  int32_t& actor_amount = g.battle.HitState.Amount(c.Actor);
  // Resist attribute 54 reduces the drain. For example, an amount of 200 with resist 25 drains
  // 150, which is subtracted from the actor's own amount.
  const int64_t drained = IDivRound(c.Amount * (100 - GetResistValue(g, c.Target, 54)), 100);
  actor_amount = RoundHalfEvenClamped(static_cast<double>(actor_amount) - static_cast<double>(drained));
  if (actor_amount != 0) g.battle.HitState.NumberFrame(c.Actor) = 1;
}

// The order matters: StanceAndRoll's reset to 1 follows the row halvings, and WeaknessBonus runs
// after DefenceWeight because it may zero the weight.
void PhysicalPath(Game& g, DamageCalc& c) {
  BattleState& b = g.battle;
  PhysicalHit h{c};
  RowsAndReach(g, h);
  StanceAndRoll(g, h);
  DefenceWeight(g, h);
  WeaknessBonus(g, h);
  const double d = g.statuses.FighterStatus(c.Target, StatusWard) == kGuardWard ? 20 : 0;
  // For example, defence 30 with the guard ward (+20), DefenceFactor 1 and weight 0.5 subtracts
  // 25.
  c.Amount -= (GetFighterStat(g, c.Target, StatDefence) + d) * c.DefenceFactor * h.defence_weight;
  if (c.Amount < 0) c.Amount = 0;
  const auto& status = g.statuses.FighterStatus;
  if (status(c.Target, StatusShrunk) > 0) c.Multiplier *= 1.5f;
  if (status(c.Target, StatusFrozen) > 0) c.Multiplier *= 2.5f;
  if (status(c.Target, StatusVulnerable) > 0) c.Multiplier *= 2;
  if (b.FighterFlags.ChargeMode(c.Actor) > 0) c.Amount *= 1.5;
  // Charge on the target divides the amount by 1.5, rounded through IDivRound.
  if (b.FighterFlags.ChargeMode(c.Target) > 0) c.Amount = static_cast<double>(IDivRound(c.Amount, 1.5));
  c.Amount = Int(c.Amount * c.Multiplier);
  // A missed or deflected blow deals nothing and ends no statuses.
  if (b.HitState.Outcome(c.Target) > OutcomeHit)
    c.Amount = 0;
  else
    LandedBlow(g, c);
  WeaponDrain(g, c);
  if (Has(g, c.Target, 952)) c.Amount = 0;
  if (Has(g, c.Actor, 277)) {  // recoil: a fifth of the raised blow hurts the actor
    c.Amount *= 1.3;
    int32_t& actor_amount = b.HitState.Amount(c.Actor);
    actor_amount = RoundHalfEvenClamped(actor_amount + c.Amount * 0.2);
    // The actor's amount is capped at 9999 after the recoil is added.
    if (actor_amount > 9999) actor_amount = 9999;
    b.HitState.NumberFrame(c.Actor) = 1;
  }
}

// The barrier halving happens here, before defence, and nothing later raises it back to 1.
void MagicPath(Game& g, DamageCalc& c) {
  BattleState& b = g.battle;
  const auto& status = g.statuses.FighterStatus;
  if (status(c.Target, StatusMagicBarrier) > 0 || Has(g, c.Target, 206) ||
      PartyHasHelper(g, c.Target, HelperMagicGuard) == 1)
    c.Multiplier /= 2;
  double weight = status(c.Target, StatusMagicStance) > 0 ? 0.5 : 1;
  const int32_t evasion = EvasionDigit(g, c.ActionId);
  if (evasion == 1 || evasion == 3) weight = 0;
  const double d = status(c.Target, StatusWard) == kGuardWard ? 10 : 0;
  // A negative multiplier or amount skips magic defence, so those values are not pulled toward 0.
  if (c.Multiplier >= 0 && c.Amount >= 0) {
    // An amount aimed at MP ignores magic defence.
    c.Amount -= (GetFighterStat(g, c.Target, StatMagicDefence) + d) * c.DefenceFactor *
                (1 - b.BattleVars.AmountIsMp()) * weight;
    if (c.Amount < 0) c.Amount = 0;
  }
  c.Amount = Int(c.Amount * c.Multiplier);
  CheckGuardReaction(g, c.Target);
  // Ability 321 cancels a positive amount with a 25 in 100 chance.
  if (Has(g, c.Target, 321) && c.Amount > 0 && RandomTimes(g.rnd, 100) < 25) c.Amount = 0;
  int16_t& doubling = b.FighterFlags.DoubleMagic(c.Actor);
  if (doubling > 0) {
    c.Amount *= 2;
    // After the amount is doubled, the flag is set to 10000 rather than cleared.
    doubling = 10000;
  }
  if (b.FighterFlags.ChargeMode(c.Actor) > 0) c.Amount *= 1.5;
  if (b.FighterFlags.ChargeMode(c.Target) > 0) c.Amount = static_cast<double>(IDivRound(c.Amount, 1.5));
}

}  // namespace

// Classes are read from the action table. A missing entry reads as 0, which only applies the
// multiplier.
void ResolveHitByClass(Game& g, DamageCalc& c) {
  switch (g.db.ActionTable.ClassOr0(c.ActionId)) {
    case 0: c.Amount = Int(c.Amount * c.Multiplier); break;
    case 1: MagicPath(g, c); break;
    case 2: PhysicalPath(g, c); break;
    default: break;  // the amount passes unchanged
  }
}

}  // namespace qrzt
