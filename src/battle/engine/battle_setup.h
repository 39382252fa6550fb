// Battle set-up from an enemy formation.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Builds the battle of the formation (0 is replaced by 5 in the argument).
// It does not change the game mode: the caller sets ModeBattleOpening.
void SetupBattle(Game& g, int16_t& formation);

// The battle background number for the map the party stands on.
int16_t ChooseBattleBackground(const Game& g);

// Places party slot m by its battle row: 225 + 4m + 15 x row, 62 + 27m.
void PlacePartyFighter(Game& g, int m);

}  // namespace qrzt
