// The full-screen event effects and the runner that draws them in the field.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Draws one frame of every running effect slot of the pass: 0 before the
// map layer, 1 beside the sprites, 2 after the sprites and the overhead layer.
void RunScreenEffects(Game& g, int16_t pass);

}  // namespace qrzt
