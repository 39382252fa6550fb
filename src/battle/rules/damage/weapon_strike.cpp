/*
 * Fills the amount and multiplier of a DamageCalc for a weapon strike. RunWeaponStrike reads the
 * current action id and runs BaseValues first. WeaponAttackPower and WeaponMultiplier set the
 * base, and a party member then gets either the bare-hand bonus or ArmedStrike's stat, element,
 * grip and blade changes. Actions 8 and 24 go on to JumpStrike, which folds the multiplier into
 * the amount. Listed resolving actions then halve the multiplier, and ByActionId applies
 * per-action changes; CriticalRules and the member weapon abilities run only for actions 1 and 2.
 * The current action id and BattleState's ResolvingAction are both read, and they select different
 * cases.
 */
#include "battle/rules/damage/weapon_strike.h"

#include "battle/rules/damage/damage.h"
#include "battle/rules/damage/damage_support.h"
#include "battle/rules/damage/formula_families.h"
#include "battle/rules/damage/weapon_power.h"
#include "battle/rules/queue/availability.h"
#include "battle/rules/resistances/companions.h"
#include "battle/rules/resistances/resistances.h"
#include "frame/game.h"
#include "frame/random.h"

namespace qrzt {

namespace {

using namespace damage;

// BladeCode values, which ArmedStrike derives as the blade status minus 20000.
constexpr int32_t kDrainBlade = 18;
constexpr int32_t kHeavyBlade = 16;

// Bare hands of a fighter trained to strike with them: + L up to level 19,
// then 1.4, 1.6, 1.8 and 2 x L from levels 20, 45, 70 and 95.
double BareHandBonus(int32_t level) {
  // The step at 20 is a jump: level 19 gives 19, level 20 gives 28, and level 50 gives 80.
  if (level < 20) return level;
  if (level <= 44) return 1.4 * level;
  if (level <= 69) return 1.6 * level;
  if (level <= 94) return 1.8 * level;
  return 2.0 * level;
}

// Weapon types that strike with magic, and with vitality.
bool StrikesWithMagic(int32_t type) { return type == 16 || type == 17 || type == 24; }
constexpr int32_t kVitalityWeaponType = 18;
constexpr int32_t kJumpWeaponType = 15;
constexpr int32_t kKeenWeaponType = 14;

// Runs only for party members holding an item in at least one hand. Later writes to Multiplier
// replace earlier ones: the stamina power of the listed resolving actions replaces a magic or
// vitality multiplier, and a drain blade resets it to 1.
void ArmedStrike(Game& g, DamageCalc& c, int32_t action) {
  const ItemData& items = g.db.ItemTable;
  const PartyRecordTable& pr = g.party.PartyRecord;
  const int32_t right = pr.RightHand(c.Actor);
  const int32_t left = pr.LeftHand(c.Actor);
  const int32_t resolving = g.battle.ResolvingAction;
  const double level = c.ActorLevel;
  if (action == 1 || action == 2) {
    const int32_t type = items.TypeOr0(HandItem(g, c.Actor, action));
    // Example: magic 40 at level 32 gives Int(1280 / 128) + 4 = 14.
    if (StrikesWithMagic(type)) c.Multiplier = static_cast<float>(Int(c.ActorMagic * level / 128) + 4);
    if (type == kVitalityWeaponType) c.Multiplier = static_cast<float>(Int(c.ActorVitality * level / 128) + 4);
  }
  if (OneOf(resolving, 1721, 1724, 1726, 1727)) c.Multiplier = static_cast<float>(c.StaminaPower);
  const int16_t category = g.db.ActionTable.CategoryOr0(c.ActionId);
  // Category 21 takes the element of the right-hand item and 22 that of the left; other categories
  // add none, and only codes 1 to 9 set a flag.
  const int32_t element = category == 21   ? items.WeaponElementOr0(right)
                          : category == 22 ? items.WeaponElementOr0(left)
                                           : 0;
  if (element >= 1 && element <= 9) c.ElementFlags[static_cast<size_t>(element)] = 1;

  // The grip bonus holds when one hand's item has digit 1 at 100 in its equip flags, the other
  // hand is 0 or less, and the fighter has ability 202 in slot 1 or job 4. It scales the amount,
  // not the multiplier.
  if (!OneOf(resolving, 8, 710, 1720, 1721, 1722, 1723, 1725, 1726, 1727)) {
    const bool trained = pr.Abilities(c.Actor, 1) == 202 || pr.Job(c.Actor) == 4;
    auto gripped = [&](int32_t held, int32_t other) {
      return Digit(items.EquipFlagsOr0(held), 100) == 1 && other <= 0 && trained;
    };
    if (gripped(right, left) || gripped(left, right)) c.Amount *= 1.75;
  }
  // Keyed on the current action id, while the checks above use the resolving action.
  if (action == 1720) c.Multiplier = static_cast<float>(c.Multiplier * (RandomTimes(g.rnd, 1.25) + 0.5));
  if (action == 1726) {
    // A max HP of 0 (damaged data) makes the HP share 0.
    const double max_hp = MaxHp(g, c.Actor);
    // Example for 1726: full HP gives share 1 and factor 0.5, half HP gives 0.5 + 0.9 = 1.4, and 0
    // HP or a max HP of 0 gives 2.3.
    const double share = max_hp == 0 ? 0 : g.battle.FighterRecord.Hp(c.Actor) / max_hp;
    c.Multiplier = static_cast<float>(c.Multiplier * (0.5 + 1.8 * (1 - share)));
  }
  if (action == 1727) c.Multiplier = static_cast<float>(c.Multiplier * (RandomTimes(g.rnd, 1.5) + 1.01));

  // Reset on every strike so that a code from an earlier strike never carries over. A code is set
  // only when the hand's item has digit 1 at 10 in its flags and the category names that hand.
  c.BladeCode = 0;
  const int16_t blade = g.statuses.FighterStatus(c.Actor, StatusBlade);
  if (blade >= 1) {
    if (Digit(items.EquipFlagsOr0(right), 10) == 1 && category == 21) c.BladeCode = blade - 20000;
    if (Digit(items.EquipFlagsOr0(left), 10) == 1 && category == 22) c.BladeCode = blade - 20000;
  }
  if (c.BladeCode == kHeavyBlade) c.Amount += 50;
  // A drain blade discards the weapon value: the amount becomes 5 x level with multiplier 1,
  // counted as MP. Example: level 40 gives 200, but a target with 300 MP caps it at 75.
  if (c.BladeCode == kDrainBlade) {
    c.Amount = 5 * level;
    c.Multiplier = 1.0f;
    g.battle.BattleVars.AmountIsMp() = 1;
    const int32_t quarter_mp = IDiv(g.battle.FighterRecord.Mp(c.Target), 4);
    if (quarter_mp < c.Amount) c.Amount = quarter_mp;
  }
}

// Enemies keep the WeaponAttackPower and WeaponMultiplier values. A member with both hands empty
// gets BareHandBonus only with ability 405 or job 7, and never reaches ArmedStrike, so bare hands
// add no element, grip or blade.
void BaseValues(Game& g, DamageCalc& c, int32_t action) {
  c.Amount = WeaponAttackPower(g, c.Actor, action);
  c.Multiplier = static_cast<float>(WeaponMultiplier(c));
  if (!IsMember(c.Actor)) return;
  const PartyRecordTable& pr = g.party.PartyRecord;
  if (pr.RightHand(c.Actor) == 0 && pr.LeftHand(c.Actor) == 0) {
    if (Has(g, c.Actor, 405) || pr.Job(c.Actor) == 7) c.Amount += BareHandBonus(c.ActorLevel);
    return;
  }
  ArmedStrike(g, c, action);
}

// Jump-like strikes fold the multiplier into the amount; a fighter marked
// by a boss scene is struck back.
void JumpStrike(Game& g, DamageCalc& c) {
  BattleState& b = g.battle;
  // f is a percentage: 133 as the base, plus 33 for ability 263, 50 for ability 752 and 33 for a
  // jump weapon in either hand, so 249 at most. Example: amount 90 with ability 263 gives 90 x 166
  // / 100 = 149.4.
  int32_t f = 133;
  if (Has(g, c.Actor, 263)) f += 33;
  if (Has(g, c.Actor, 752)) f += 50;
  if (IsMember(c.Actor) && (g.db.ItemTable.TypeOr0(HandItem(g, c.Actor, 1)) == kJumpWeaponType ||
                            g.db.ItemTable.TypeOr0(HandItem(g, c.Actor, 2)) == kJumpWeaponType))
    f += 33;
  c.Amount = c.Amount * f / 100;
  if (g.statuses.FighterStatus(c.Actor, StatusShrunk) > 0) c.Multiplier = 1.0f;
  // The multiplier stays in c after the fold, so the later halving and per-action steps still
  // change it.
  c.Amount = Int(c.Amount * c.Multiplier);
  // The counter blow flag makes the target strike back once, because the flag is cleared after the
  // write. Hand id 8 makes WeaponAttackPower use the target's attack stat. Example: level 64 and
  // strength 50 give m = Int(3200 / 128) + 4 = 29.
  if (b.FighterFlags.CounterBlow(c.Actor) > 0) {
    const auto a = static_cast<float>(WeaponAttackPower(g, c.Target, 8) * 1.33);
    // The target's plain level and strength, not softened.
    const double level = GetFighterStat(g, c.Target, StatLevel);
    const double m = Int(level * GetFighterStat(g, c.Target, StatStrength) / 128) + 4;
    b.HitState.Amount(c.Actor) = RoundHalfEvenClamped(Int(m * a));
    b.HitState.NumberFrame(c.Actor) = 1;
    b.FighterFlags.CounterBlow(c.Actor) = 0;
  }
}

// The critical threshold of the striking item against the target.
float MemberThreshold(Game& g, DamageCalc& c, int32_t action, float t) {
  const ItemData& items = g.db.ItemTable;
  const auto& status = g.statuses.FighterStatus;
  // t is the threshold of CriticalRules: a draw of RandomBelow(g.rnd, 100) at or above t makes the
  // hit critical, so a lower t gives more criticals and 0 makes every draw critical.
  const int32_t item = HandItem(g, c.Actor, action);
  // Called only for actions 1 and 2, so 3 - action names the other hand.
  const int32_t other = HandItem(g, c.Actor, 3 - action);
  if (items.TypeOr0(item) == kKeenWeaponType) t = 88;
  const int32_t granted = items.GrantedAbilityOr0(item);
  // Creature killers: ability 731 + (family - 1) always strikes family
  // 1..14 critically.
  if (granted >= 731 && granted <= 744 && FighterIsKind(g, c.Target, granted - 730) == 1) t = 0;
  if (granted == 733 && (status(c.Target, StatusUndead) > 0 || Has(g, c.Target, 550))) t = 0;
  if (granted == 765 && (status(c.Actor, StatusUndead) > 0 || Has(g, c.Actor, 550))) c.Amount *= 1.5;
  // The 0.85 and 0.9 cuts stack: the first needs digit 2 at 100 with the other hand held, the
  // second needs both hand items to be of kind 2.
  if (Digit(items.EquipFlagsOr0(item), 100) == 2 && other > 0) c.Amount *= 0.85;
  if (items.KindOr0(HandItem(g, c.Actor, 1)) == 2 && items.KindOr0(HandItem(g, c.Actor, 2)) == 2) c.Amount *= 0.9;
  return t;
}

void MemberWeaponAbilities(Game& g, DamageCalc& c, int32_t action) {
  const PartyRecordTable& pr = g.party.PartyRecord;
  // Example: multiplier 20 with 50 kills gives RoundHalfEvenClamped(20 x 550) = 11000, and IDiv by
  // 500 gives 22. Families outside 0..20 count no kills.
  if (Has(g, c.Actor, 246) || pr.Job(c.Actor) == 26) {
    // Every kill of the target's family adds a five-hundredth.
    const int32_t family = g.db.EnemyTable.FamilyOr0(g.battle.FighterRecord.DataId(c.Target), 0);
    const int32_t kills = family >= 0 && family < 21 ? g.play.FamilyHuntCounts[static_cast<size_t>(family)] : 0;
    const int32_t scaled = RoundHalfEvenClamped(static_cast<double>(c.Multiplier) * (kills + 500.0));
    c.Multiplier = static_cast<float>(IDiv(scaled, 500));
  }
  const int32_t item = HandItem(g, c.Actor, action);
  if (Grants(g, item, 721)) {  // a healing weapon
    c.Amount = 52;
    c.ElementFlags[0] = 1;
    // Example: magic 64 at level 32 gives a multiplier of -(8 + 4) = -12.
    c.Multiplier = static_cast<float>(-(c.ActorMagic * static_cast<double>(c.ActorLevel) / 256 + 4));
  }
  if (Grants(g, item, 722)) {  // the strike resolves as action 761
    c.ActionId = 761;
    c.Amount = 1;
    c.Multiplier = 1.0f;
  }
}

void CriticalRules(Game& g, DamageCalc& c, int32_t action) {
  BattleState& b = g.battle;
  const int32_t resolving = b.ResolvingAction;
  // Members start at 96 and enemies at 100. Resolving action 343 and the critical bonuses do not
  // stack: 343 applies 0.6 (96 becomes 57.6), otherwise ability 231 or a helper applies 0.8 (96
  // becomes 76.8).
  float t = IsMember(c.Actor) ? 96.0f : 100.0f;
  if (IsMember(c.Actor)) t = MemberThreshold(g, c, action, t);
  if (resolving == 343)
    t *= 0.6f;
  else if (Has(g, c.Actor, 231) || PartyHasHelper(g, c.Actor, HelperCritical) == 1)
    t *= 0.8f;
  // Ability 511 on the target sets t to 0, so every strike against it is critical.
  if (Has(g, c.Target, 511)) t = 0;
  if (resolving == 1373) b.BattleVars.CriticalHit() = 1;
  // The flag may already be 1 from action 1373; the roll only ever sets it, never clears it.
  if (static_cast<float>(RandomBelow(g.rnd, 100)) >= t) b.BattleVars.CriticalHit() = 1;
  if (b.BattleVars.CriticalHit() == 1) c.Multiplier *= 2;
  if (resolving == 391) c.Amount *= Has(g, c.Actor, 824) ? 2 : 1.5;
  if (Has(g, c.Actor, 279)) c.Amount *= 0.8;
  // Runs after the critical doubling, so the hunt bonus scales the doubled multiplier, while the
  // healing and 722 weapons overwrite it.
  if (IsMember(c.Actor)) MemberWeaponAbilities(g, c, action);
}

void ByActionId(Game& g, DamageCalc& c, int32_t action) {
  switch (action) {
    case 1:
    case 2: CriticalRules(g, c, action); break;
    // Example: 9.5 rounds half to even to 10, and halving gives 5.
    case 717: c.Multiplier = static_cast<float>(IDiv(RoundHalfEven(c.Multiplier), 2)); break;
    case 851:
      if (g.statuses.FighterStatus(c.Actor, StatusHaste) > 0) c.Multiplier *= 2;
      break;
    case 856:
    case 858: c.Multiplier *= 2; break;
    case 1222: c.ElementFlags[ElementFire] = 1; break;
    case 1260: c.ElementFlags[ElementPoison] = 1; break;
    case 1816:
      // Only the flag is set here; the doubling in CriticalRules runs just for actions 1 and 2.
      if (FighterIsKind(g, c.Target, 2) == 1) g.battle.BattleVars.CriticalHit() = 1;
      break;
    default: break;
  }
}

}  // namespace

void RunWeaponStrike(Game& g, DamageCalc& c) {
  const int32_t action = g.battle.CurrentAction.ActionId();
  BaseValues(g, c, action);
  if (action == 8 || action == 24) JumpStrike(g, c);
  // Runs after JumpStrike, so for jumps it halves only the multiplier left in c, not the amount
  // the fold already produced.
  if (OneOf(g.battle.ResolvingAction, 326, 942, 943, 944, 945, 946, 1724)) c.Multiplier /= 2;
  ByActionId(g, c, action);
  // This is the last step, so the random factor applies to the multiplier after every other
  // change.
  if (action == 1757) c.Multiplier = static_cast<float>(c.Multiplier * (RandomTimes(g.rnd, 1.5) + 0.5));
}

}  // namespace qrzt
