// The field: one frame of the field screen, and the sprite drawing the rest
// of the game borrows from it.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void FieldFrame(Game& g);
// Draws a field character sprite of the given look and facing at (x, y).
void DrawCharacterSprite(Game& g, int16_t x, int16_t y, int16_t facing, int16_t look);

}  // namespace qrzt
