// Fighter sprite primitives.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void DrawEnemySprite(Game& g, int32_t fighter, int32_t x, int32_t y, int32_t mode);

}  // namespace qrzt
