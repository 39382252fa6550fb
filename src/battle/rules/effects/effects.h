// The side effects of a landed hit: statuses given, rolled for and taken
// away, HP, MP, gauge and stat changes, cancelled commands, drains,
// battle-wide switches, enemy-skill learning and the one-line message of a
// special effect.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Applies everything the running action does to the target slot (0..11)
// besides its HP or MP amount. Called once per target whose hit landed.
void ApplyActionEffects(Game& g, int32_t target);

// Message n = 1..16 for 30 ticks; any other n changes nothing.
void ShowSpecialEffectMessage(Game& g, int32_t n);

}  // namespace qrzt
