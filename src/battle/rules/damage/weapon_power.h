// The weapon's attack value, the physical-defence roll of a target and the
// guard reaction against an enemy's magic.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The attack value of a fighter for a hand: 1 the right hand, 2 the left;
// the weapon formulas pass the acting action id, so any id above 2 asks
// for the fighter's attack stat. Draws one number (a gain of 0 to 6.25 %).
double WeaponAttackPower(Game& g, int32_t fighter, int32_t hand);

// One roll per physical hit: the target is hit, evades, or parries or
// blocks with a hand; writes HitState.Outcome of the target.
void ResolvePhysicalDefense(Game& g, int32_t target);

// A party member with ability 322 stops an enemy's magic one time in four.
void CheckGuardReaction(Game& g, int32_t target);

}  // namespace qrzt
