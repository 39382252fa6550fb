// Damage numbers over a fighter.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void DrawDamageNumber(Game& g, int32_t fighter, int32_t frame, int32_t amount);

}  // namespace qrzt
