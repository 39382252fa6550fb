// Fighters drawn in battle: a party member or an enemy in its pose, form
// and status marks.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void DrawPartyFighter(Game& g, int16_t fighter);
void DrawEnemyFighter(Game& g, int16_t fighter, int16_t mode);

}  // namespace qrzt
