/*
 * Runs one formula row against a DamageCalc. RunFamily uses the row's family to index a table of
 * procedures, and each procedure sets Amount and Multiplier from the prologue's powers and the
 * row's parameters. Some procedures also set element flags or mark the amount as MP. The
 * procedures read the game state, but the only state they write is the shared MP flag.
 */
#include "battle/rules/damage/formula_families.h"

#include <algorithm>

#include "battle/rules/damage/damage_support.h"
#include "battle/rules/damage/weapon_power.h"
#include "battle/rules/damage/weapon_strike.h"
#include "battle/rules/queue/availability.h"
#include "battle/rules/resistances/resistances.h"
#include "frame/game.h"
#include "frame/random.h"

namespace qrzt {

namespace {

using namespace damage;

constexpr int32_t kUndeadFamily = 3;
constexpr int32_t kFlyingFamily = 1;

// Only bits 1 to 9 are read, so a mask can never set the restorative flag at index 0. Flags are
// only set, never cleared. For example, kFire | kHoly sets entries 1 and 7.
void SetElements(DamageCalc& c, uint16_t mask) {
  for (size_t e = 1; e <= 9; ++e)
    if ((mask >> e) & 1) c.ElementFlags[e] = 1;
}

void Restorative(DamageCalc& c) { c.ElementFlags[0] = 1; }
void AmountIsMp(Game& g) { g.battle.BattleVars.AmountIsMp() = 1; }

// Int(a + k x Rnd) for whole a and k.
double Draw(Game& g, int32_t a, int32_t k) { return a + RandomBelow(g.rnd, k); }

bool EnemyActor(const DamageCalc& c) { return !IsMember(c.Actor); }
// Both by-side forms let an enemy actor draw enemy_a and enemy_k in place of a and k.
bool BySide(Form f) { return f == Form::BySide || f == Form::BySideBattleKindEnemy; }

void Weapon(Game& g, DamageCalc& c, const FormulaRow&) { RunWeaponStrike(g, c); }

void WeaponSkill(Game& g, DamageCalc& c, const FormulaRow& row) {
  const double attack = WeaponAttackPower(g, c.Actor, c.ActionId);
  const double wm = WeaponMultiplier(c);
  // With strength 60 at level 50, wm = Int(3000 / 128) + 4 = 27.
  c.Amount = attack;
  double m = wm;
  switch (row.form) {
    case Form::WeaponScaled: m = wm * row.factor; break;
    case Form::WeaponRandomFactor: m = wm * (RandomTimes(g.rnd, 150) + 1) / 100; break;
    case Form::WeaponWoundFactor: {
      // A max HP of 0 (damaged data) makes the HP share 0.
      const double max_hp = MaxHp(g, c.Actor);
      // At 250 of 500 HP, the multiplier is 27 x 3 x 250 / 500 = 40.5.
      m = max_hp == 0 ? 0 : wm * 3 * g.battle.FighterRecord.Hp(c.Actor) / max_hp;
      break;
    }
    // The sturdy form ignores wm; SturdyPower + 4 becomes the multiplier.
    case Form::WeaponSturdy: m = c.SturdyPower + 4; break;
    // The five-sixths and half forms change the amount and keep wm as the multiplier.
    case Form::WeaponFiveSixths: c.Amount = static_cast<double>(IDivRound(attack, 6) * 5); break;
    case Form::WeaponHalf: c.Amount = static_cast<double>(IDivRound(attack, 2)); break;
    case Form::WeaponLevelMatch:
      // A party actor gets 7 x wm only when the target's level equals its own clamped level, and 0
      // otherwise.
      m = EnemyActor(c) ? wm * 1.25 : GetFighterStat(g, c.Target, StatLevel) == c.ActorLevel ? wm * 7 : 0;
      break;
    default: break;
  }
  c.Multiplier = static_cast<float>(m);
}

void Throw(Game& g, DamageCalc& c, const FormulaRow&) {
  // Only party members reserve items; another actor throws nothing.
  const int32_t item = IsMember(c.Actor) ? g.battle.PendingItems(c.Actor, 0) : 0;
  c.Amount = 2.0 * g.db.ItemTable.AttackOr0(item);
  const double level = c.ActorLevel;
  // Speed 40 and strength 60 at level 50 give 15.6 + 23.4 + 2 = 41.
  c.Multiplier = static_cast<float>(c.ActorSpeed * level / 128 + c.ActorStrength * level / 128 + 2);
}

// The random and strength spells: a draw times a power, with the side,
// battle-kind and creature variants.
void PowerSpell(Game& g, DamageCalc& c, const FormulaRow& row, int32_t power) {
  const bool enemy = EnemyActor(c);
  const bool other_side = enemy && BySide(row.form);
  c.Amount = Draw(g, other_side ? row.enemy_a : row.a, other_side ? row.enemy_k : row.k);
  c.Multiplier = static_cast<float>(power);
  SetElements(c, row.elements);
  const bool kind5 = g.battle.BattleKind == 5;
  // BattleKind forms scale the drawn amount, not the multiplier, and only when BattleKind is 5.
  if (row.form == Form::BattleKind && kind5) c.Amount *= row.factor;
  if ((row.form == Form::BattleKindEnemy || row.form == Form::BySideBattleKindEnemy) && kind5 && enemy)
    c.Amount *= row.factor;
  if (row.form == Form::FlyingTarget && FighterIsKind(g, c.Target, kFlyingFamily) == 1) c.Multiplier *= 1.5f;
}

void RandomSpell(Game& g, DamageCalc& c, const FormulaRow& row) { PowerSpell(g, c, row, c.MagicPower); }
void StrengthSpell(Game& g, DamageCalc& c, const FormulaRow& row) { PowerSpell(g, c, row, c.StrengthPower); }

void MagicLevelSpell(Game& g, DamageCalc& c, const FormulaRow& row) {
  c.Amount = Draw(g, row.a, row.k);
  // Magic 50 at level 40 with factor 32 gives Int(62.5) + 4 = 66.
  c.Multiplier = static_cast<float>(Int(c.ActorMagic * static_cast<double>(c.ActorLevel) / row.factor) + 4);
}

void FixedSpell(Game& g, DamageCalc& c, const FormulaRow& row) {
  int32_t power = EnemyActor(c) && BySide(row.form) ? row.enemy_a : row.a;
  // These are the same three undead tests as in Reversals. Any other target gets power 0.
  if (row.form == Form::UndeadOnly) {
    const bool undead = FighterIsKind(g, c.Target, kUndeadFamily) == 1 ||
                        g.statuses.FighterStatus(c.Target, StatusUndead) > 0 || Has(g, c.Target, 550);
    power = undead ? row.a : 0;
  }
  c.Amount = power;
  c.Multiplier = static_cast<float>(c.MagicPower);
  SetElements(c, row.elements);
}

void HealingSpell(Game& g, DamageCalc& c, const FormulaRow& row) {
  const int16_t group = g.battle.CurrentAction.TargetGroup();
  // On a single target the early return leaves the amount at the prologue's 0. The negative magic
  // power below is what turns the amount into a heal.
  if (row.form == Form::WholeSideOnly && group != 1 && group != 2) return;
  c.Amount = row.a;
  c.Multiplier = static_cast<float>(-c.MagicPower);
  Restorative(c);
}

void MpSpell(Game& g, DamageCalc& c, const FormulaRow& row) {
  c.Amount = row.a;
  c.Multiplier = static_cast<float>(c.MagicPower);
  AmountIsMp(g);
}

void FixedAmount(Game&, DamageCalc& c, const FormulaRow& row) {
  c.Amount = row.a;
  SetElements(c, row.elements);
}

void FixedRestore(Game& g, DamageCalc& c, const FormulaRow& row) {
  double n = row.a;
  // The actor's own HP replaces a, and NotOnSelf then zeroes the amount when the actor targets
  // itself.
  if (row.form == Form::ActorHp) n = g.battle.FighterRecord.Hp(c.Actor);
  if (row.form == Form::NotOnSelf && c.Target == c.Actor) n = 0;
  c.Amount = 0.0 - n;
  Restorative(c);
  if (row.mp) AmountIsMp(g);
}

void RecipeRestore(Game& g, DamageCalc& c, const FormulaRow& row) {
  const int32_t recipe = g.battle.ResolvingAction - 1600;  // no row outside a recipe: 0
  const RecipeData& recipes = g.db.RecipeTable;
  const bool hp = row.form == Form::RecipeHp;
  // A restore amount is stored negative, so the recipe's value becomes a heal.
  c.Amount = 0.0 - (hp ? recipes.HpRestoreOr0(recipe) : recipes.MpRestoreOr0(recipe));
  Restorative(c);
  if (!hp) AmountIsMp(g);
}

double LowestPartyMaxHp(const Game& g) {
  double m = 99999.0;
  // Slots 0 to 3 are read; starting at 99999 keeps the result at or below it.
  for (int s = 0; s < 4; ++s) m = std::min(m, MaxHp(g, s));
  return m;
}

void TargetHpFraction(Game& g, DamageCalc& c, const FormulaRow& row) {
  const int64_t hp = g.battle.FighterRecord.Hp(c.Target);
  const double max_hp = MaxHp(g, c.Target);
  double& a = c.Amount;
  switch (row.form) {
    // Integer division rounds up: HP 7 gives 4.
    case Form::HalfHpUp: a = static_cast<double>((hp + 1) / 2); break;
    // HP 7 gives 24 / 4 = 6. The 64-bit HP keeps 3 x HP from overflowing.
    case Form::ThreeQuartersHpUp: a = static_cast<double>((3 * hp + 3) / 4); break;
    case Form::AllHp: a = static_cast<double>(hp); break;
    case Form::AllHpButOne: a = static_cast<double>(hp - 1); break;
    // The share is 33 plus a draw below 33, as a percent of HP, truncated.
    case Form::RandomPartOfHp: a = Int((RandomBelow(g.rnd, 33) + 33) * static_cast<double>(hp) / 100); break;
    case Form::HalfMaxHp: a = static_cast<double>(IDivRound(max_hp, 2)); break;
    case Form::HalfMaxHpUp: a = static_cast<double>(IDivRound(max_hp + 1, 2)); break;
    case Form::QuarterMaxHpUp: a = static_cast<double>(IDivRound(max_hp + 3, 4)); break;
    case Form::EighthMaxHpUp: a = static_cast<double>(IDivRound(max_hp + 7, 8)); break;
    case Form::NineTenthsMaxHp: a = static_cast<double>(IDivRound((max_hp + 1) * 9, 10)); break;
    case Form::HealEighth:
      // The negative divisor makes this a heal of about an eighth of max HP. Ability 822 doubles
      // it.
      a = static_cast<double>(IDivRound(max_hp + 7, -8));
      Restorative(c);
      if (Has(g, c.Actor, 822)) a *= 2;
      break;
    case Form::HealQuarter: a = static_cast<double>(IDivRound(-(max_hp + 3), 4)); break;
    // The amount is HP minus max HP, a heal to full: 300 of 500 gives -200.
    case Form::HealToFull: a = static_cast<double>(hp) - max_hp; break;
    case Form::LowestPartyMaxHp: a = LowestPartyMaxHp(g) - 1; break;
    case Form::SparedBlow:
      // Any target but slot 0 is left alive with some HP to spare.
      if (c.Target != 0)
        a = static_cast<double>(hp) + 100 + RandomTimes(g.rnd, 1000);
      else
        a = static_cast<double>(hp - 1);
      break;
    case Form::PoisonTick:
      // Based on the actor's max HP, and ability 278 turns it into a heal.
      a = Int(MaxHp(g, c.Actor) / 16);
      c.ElementFlags[ElementPoison] = 1;
      if (Has(g, c.Actor, 278)) a *= -1;
      break;
    default: break;
  }
  SetElements(c, row.elements);
}

void ActorHpAmount(Game& g, DamageCalc& c, const FormulaRow& row) {
  const int64_t hp = g.battle.FighterRecord.Hp(c.Actor);
  const double max_hp = MaxHp(g, c.Actor);
  double& a = c.Amount;
  switch (row.form) {
    case Form::ActorAllHp: a = static_cast<double>(hp); break;
    // Integer division truncates: HP 7 gives 3.
    case Form::ActorHalfHp: a = static_cast<double>(hp / 2); break;
    case Form::ActorThirdHp: a = static_cast<double>(hp / 3); break;
    case Form::ActorMissingHp: a = max_hp - static_cast<double>(hp); break;
    case Form::ActorHalfMissingHp: a = static_cast<double>(IDivRound(max_hp - static_cast<double>(hp), 2)); break;
    case Form::ActorHalfMissingHpUp:
      a = static_cast<double>(IDivRound(max_hp - static_cast<double>(hp) + 1, 2));
      break;
    case Form::ActorHalfMaxHpUp: a = static_cast<double>(IDivRound(max_hp + 3, 2)); break;
    default: break;
  }
}

void MpAmount(Game& g, DamageCalc& c, const FormulaRow& row) {
  const int64_t mp = g.battle.FighterRecord.Mp(c.Target);
  const double level = c.ActorLevel;
  double& a = c.Amount;
  switch (row.form) {
    case Form::ResistedHalfMp:
      // A resist of 25 leaves 0.8 of half the MP rounded up: MP 99 gives 0.8 x 50 = 40.
      a = (1 - GetResistValue(g, c.Target, 53) / 125.0) * static_cast<double>((mp + 1) / 2);
      break;
    case Form::AllMp: a = static_cast<double>(mp); break;
    case Form::MpByLevel: a = RandomBelow(g.rnd, 3) + IDiv(c.ActorLevel, 2); break;
    case Form::MpRestoreByLevel: a = -3 * level; break;
    case Form::MpRestoreByStats: a = -Int(c.ActorVitality * level / 255); break;
    default: break;
  }
  // This runs for every form, so even an unlisted form leaves the MP flag set.
  AmountIsMp(g);
}

double Defeats(const Game& g) {
  float sum = 0;
  // Column 1 of all 2000 monster records is summed, then multiplied by 1.5.
  for (int e = 0; e < 2000; ++e) sum += static_cast<float>(g.play.MonsterRecords(e, 1));
  return 1.5 * sum;
}

void SpecialAmount(Game& g, DamageCalc& c, const FormulaRow& row) {
  const double level = c.ActorLevel;
  double& a = c.Amount;
  switch (row.form) {
    case Form::RegenTick: a = -Int(c.ActorVitality * level / 4); break;
    case Form::LevelAndChance: a = RandomBelow(g.rnd, 40) + 10 * level; break;
    case Form::LevelTimesFifty:
      a = 50 * level;
      if (Has(g, c.Actor, 838)) a *= 2;
      break;
    // The record at index 1 is divided by 64 with IDiv.
    case Form::Steps: a = IDiv(g.play.PlayRecord[1], 64); break;
    case Form::Defeats: a = Defeats(g); break;
    case Form::AnimationHits: {
      int hits = 0;
      // Entries 1 to 10 that equal the target each add 1000: three matches give 3000.
      for (int i = 1; i <= 10; ++i) hits += g.battle.AnimWork[static_cast<size_t>(i)] == c.Target ? 1 : 0;
      a = 1000.0 * hits;
      break;
    }
    case Form::FixedMultiplierBurst:
      // The multiplier is a fixed 8, whatever the actor's powers.
      a = IsMember(c.Actor) ? Draw(g, 50, 150) : Draw(g, 40, 130);
      c.Multiplier = 8.0f;
      break;
    default: break;
  }
}

using FamilyProcedure = void (*)(Game&, DamageCalc&, const FormulaRow&);
// RunFamily indexes this table by the Family value, so entries must follow the enum's order.
constexpr FamilyProcedure kFamilies[] = {
    Weapon,           WeaponSkill,   Throw,    RandomSpell,   StrengthSpell, MagicLevelSpell,
    FixedSpell,       HealingSpell,  MpSpell,  FixedAmount,   FixedRestore,  RecipeRestore,
    TargetHpFraction, ActorHpAmount, MpAmount, SpecialAmount,
};
// The assert checks only the count; a swapped order would still compile.
static_assert(std::size(kFamilies) == static_cast<size_t>(Family::Count));

}  // namespace

int32_t WeaponMultiplier(const DamageCalc& c) {
  // Truncating where StrengthPower rounds gives strength 60 at level 50 a multiplier of 27, not
  // 27.4 rounded.
  return static_cast<int32_t>(Int(c.ActorStrength * static_cast<double>(c.ActorLevel) / 128)) + 4;
}

void RunFamily(Game& g, DamageCalc& c, const FormulaRow& row) {
  // row.family must lie below Family::Count; nothing here checks it.
  kFamilies[static_cast<size_t>(row.family)](g, c, row);
}

}  // namespace qrzt
