// An enemy's sprite cut from its sheet: the rectangle its enemy row names on
// enemy sheet (Sheet - 1), drawn at its own size with the colour key.
#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace qrzt {

struct Game;

// Where fighter s's enemy sprite lies: its sheet (EnemySheets) and the
// rectangle its enemy row names. Empty for a party slot or an enemy row whose
// sheet number is not one of the loaded sheets.
struct EnemySpriteSource {
  const platform::SurfaceRef* sheet = nullptr;
  int32_t x = 0, y = 0, w = 0, h = 0;
};
EnemySpriteSource EnemySpriteOf(const Game& g, int32_t s);

// Draws fighter s's enemy sprite with its top-left corner at (x, y);
// nothing for a party slot or an enemy row with no sheet.
void DrawEnemyCut(Game& g, int32_t s, int32_t x, int32_t y);

}  // namespace qrzt
