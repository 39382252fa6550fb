// Battle set-up from an enemy formation.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Builds the battle of the formation (0 is replaced by 5 in the argument).
// It does not change the game mode: the caller sets ModeBattleOpening.
void SetupBattle(Game& g, int16_t& formation);

}  // namespace qrzt
