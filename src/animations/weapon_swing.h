// The acting member's weapon swing over an effect: the weapon picture drawn
// first, under the member's sprite in the raised or the swung pose.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The weapon picture row of the item in fighter s's right hand; 0 (no
// weapon) for an enemy, which holds nothing.
int32_t RightHandWeaponGraphic(const Game& g, int32_t s);

// The weapon picture row of the weapon fighter s swings: the left hand's
// when it holds a blade or another swung class, else the right hand's when
// it does, else 0; always 0 for an enemy, which has no hands.
int32_t HeldWeaponGraphic(const Game& g, int32_t s);

// Fighter s raised (weapon picture 0 at (X + 18, Y - 5), pose 2) or swung
// (picture 1 at (X - 10, Y + 2), pose 3), with weapon picture row w.
void DrawWeaponSwing(Game& g, int32_t s, bool raised, int32_t w);

}  // namespace qrzt
