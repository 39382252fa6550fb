// Fighters drawn in battle.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void DrawPartyFighter(Game& g, int32_t fighter);
void DrawEnemyFighter(Game& g, int32_t fighter, int32_t mode);

}  // namespace qrzt
