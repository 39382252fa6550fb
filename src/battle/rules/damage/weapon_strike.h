// The weapon strike: the formula of the plain attack (actions 1 and 2, one
// per hand) and of most weapon commands.
#pragma once

namespace qrzt {

struct Game;
struct DamageCalc;

// Sets the attack value and the hit multiplier of a strike, with the
// striking stat, bare hands, the two-hand grip, the weapon's element and
// enchantment, jump-like strikes with the counter blow, and for the plain
// attack the critical hit and the weapon abilities.
void RunWeaponStrike(Game& g, DamageCalc& c);

}  // namespace qrzt
