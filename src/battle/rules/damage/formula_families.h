// The families of per-action damage formulas. A formula row names its
// family, the family's form and the parameters; the table of rows keyed by
// action id is in formula_table.cpp, and the family procedures here run a
// row against the values of one DamageCalc. A formula only sets the
// amount, the multiplier, the element flags and the few values its family
// names; none applies damage.
#pragma once

#include <cstdint>

#include "battle/rules/damage/damage.h"

namespace qrzt {

struct Game;

enum class Family : int16_t {
  WeaponStrike,      // the plain attack and most weapon commands
  WeaponSkill,       // weapon attack, a multiple of the weapon multiplier
  ThrowFormula,      // a thrown item
  RandomSpell,       // Int(a + k x Rnd) times the magic power
  StrengthSpell,     // Int(a + k x Rnd) times the strength power
  MagicLevelSpell,   // Int(a + k x Rnd) times a truncated magic multiplier
  FixedSpell,        // a fixed power times the magic power
  HealingSpell,      // a fixed power times minus the magic power
  MpSpell,           // a fixed power times the magic power, from MP
  FixedAmount,       // a fixed amount
  FixedRestore,      // a fixed restore
  RecipeRestore,     // the recipe book's restore
  TargetHpFraction,  // a share of the target's HP or max HP
  ActorHpAmount,     // from the actor's HP
  MpAmount,          // MP amounts
  SpecialAmount,     // one-off rules on levels and records
  Count,
};

// Elements of a row as bits 1..9 of a mask.
enum ElementBits : uint16_t {
  kNoElement = 0,
  kFire = 1 << 1,
  kCold = 1 << 2,
  kThunder = 1 << 3,
  kWind = 1 << 4,
  kWater = 1 << 5,
  kEarth = 1 << 6,
  kHoly = 1 << 7,
  kDark = 1 << 8,
  kPoison = 1 << 9,
  kAllNine = 0x3FE,
};

// The forms within a family.
enum class Form : int16_t {
  Plain,
  // Weapon skills.
  WeaponScaled,
  WeaponRandomFactor,
  WeaponWoundFactor,
  WeaponSturdy,
  WeaponFiveSixths,
  WeaponHalf,
  WeaponLevelMatch,
  // Spells.
  BySide,           // party and enemy actors draw (or take) different values
  BattleKind,       // the amount x factor in battle kind 5
  BattleKindEnemy,  // ... only for an enemy actor
  BySideBattleKindEnemy,
  FlyingTarget,   // the multiplier x 1.5 on a creature of family 1
  UndeadOnly,     // the power only against an undead target
  WholeSideOnly,  // nothing on a single target
  // Restores.
  ActorHp,    // the actor's own HP
  NotOnSelf,  // on any target but the actor
  RecipeHp,
  RecipeMp,
  // Target HP fractions.
  HalfHpUp,
  ThreeQuartersHpUp,
  AllHp,
  AllHpButOne,
  RandomPartOfHp,
  HalfMaxHp,
  HalfMaxHpUp,
  QuarterMaxHpUp,
  EighthMaxHpUp,
  NineTenthsMaxHp,
  HealEighth,
  HealQuarter,
  HealToFull,
  LowestPartyMaxHp,
  SparedBlow,
  PoisonTick,
  // Actor HP amounts.
  ActorAllHp,
  ActorHalfHp,
  ActorThirdHp,
  ActorMissingHp,
  ActorHalfMissingHp,
  ActorHalfMissingHpUp,
  ActorHalfMaxHpUp,
  // MP amounts.
  ResistedHalfMp,
  AllMp,
  MpByLevel,
  MpRestoreByLevel,
  MpRestoreByStats,
  // Special amounts.
  RegenTick,
  LevelAndChance,
  LevelTimesFifty,
  Steps,
  Defeats,
  AnimationHits,
  FixedMultiplierBurst,
};

// One row of the formula table.
struct FormulaRow {
  const char* ids;  // the action ids sharing the row: "376-380, 388"
  Family family;
  Form form = Form::Plain;
  int32_t a = 0;        // the base of a draw, a fixed power or amount
  int32_t k = 0;        // the width of a draw
  int32_t enemy_a = 0;  // an enemy actor's a and k (form BySide)
  int32_t enemy_k = 0;
  double factor = 1;  // a weapon multiple, a battle-kind factor, a divisor d
  uint16_t elements = kNoElement;
  bool mp = false;  // the amount applies to MP
};

// Runs the row's family on the calculation.
void RunFamily(Game& g, DamageCalc& c, const FormulaRow& row);

// Int(ActorStrength x ActorLevel / 128) + 4: truncates where StrengthPower
// rounds.
int32_t WeaponMultiplier(const DamageCalc& c);

}  // namespace qrzt
