// Fighter sprite primitives.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void DrawEnemySprite(Game& g, int16_t fighter, int32_t& x, int32_t& y, int16_t mode);

}  // namespace qrzt
