// The damage calculation: the amount the running action takes from (or
// gives to) one target, through one fixed pipeline:
//   the prologue (the actor's softened stats and powers, the critical
//   carry-over, the formula id), the action's formula, the adjustments
//   before defence with the affinity vote, the class path (physical, magic,
//   plain or none), and the final adjustments with the caps.
// Every stage reads and writes the values of one DamageCalc.
#pragma once

#include <array>
#include <cstdint>

namespace qrzt {

struct Game;

// The values the stages share for one target.
struct DamageCalc {
  int32_t Actor = 0;
  int32_t Target = 0;
  int32_t ActionId = 0;   // the ActionTable row the stages read; one weapon rule replaces it
  int32_t FormulaId = 0;  // selects the formula
  int32_t ActorLevel = 1;
  int32_t ActorVitality = 0;
  int32_t ActorStrength = 0;
  int32_t ActorSpeed = 0;
  int32_t ActorMagic = 0;
  int32_t MagicPower = 0;
  int32_t StrengthPower = 0;
  int32_t SturdyPower = 0;
  int32_t StaminaPower = 0;
  float StatusTimeFactor = 1;
  double Amount = 0;  // damage above 0, healing below 0; an empty amount is 0
  float Multiplier = 1;
  std::array<int16_t, 10> ElementFlags{};  // 1..9 the elements, 0 restorative
  int32_t BladeCode = 0;                   // the enchantment of the striking weapon
  int32_t PercentWeapon = 0;
  int32_t DefenceFactor = 1;  // 1: the target's defence counts
  int32_t CombinedAffinity = 0;
};

// The amount of CurrentAction on the target (0..11): positive damage,
// negative healing. The battle scene stores it rounded half to even; the
// amount always fits the 32-bit table.
double CalculateDamage(Game& g, int32_t target);

// The stages, in the order CalculateDamage runs them.
void RunDamagePrologue(Game& g, DamageCalc& c);
void RunDamageFormula(Game& g, DamageCalc& c);
void AdjustBeforeDefence(Game& g, DamageCalc& c);
void ResolveHitByClass(Game& g, DamageCalc& c);
void FinalDamageAdjustments(Game& g, DamageCalc& c);

}  // namespace qrzt
