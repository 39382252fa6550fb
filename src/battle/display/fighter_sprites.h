// An enemy's battle sprite.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Draws enemy slot `fighter` (4..11) with its box's top-left corner at
// (x, y); mode 0 normal, 1 acting, 2 falling.
void DrawEnemySprite(Game& g, int32_t fighter, int32_t x, int32_t y, int32_t mode);

}  // namespace qrzt
