// An enemy's sprite cut from its sheet: the rectangle its enemy row names on
// enemy sheet (Sheet - 1), drawn at its own size with the colour key.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Draws fighter s's enemy sprite with its top-left corner at (x, y);
// nothing for a party slot or an enemy row with no sheet.
void DrawEnemyCut(Game& g, int32_t s, int32_t x, int32_t y);

}  // namespace qrzt
