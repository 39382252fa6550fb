// The weapon list of the battle command input (window code 6): every
// weapon the party has ever obtained, strongest first, two to a row; the
// chosen one is recorded as the member's command item and its action is
// queued on the member itself.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The action that throws the chosen weapon.
constexpr int32_t kWeaponThrowAction = 1753;

void WeaponListKeys(Game& g, int16_t m);
void DrawWeaponList(Game& g, int16_t m);

}  // namespace qrzt
