// Small drawing pieces the attack-animation families share.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt {

// A colour from computed components: each rounded to the nearest whole
// number, halves to even, and held within 0..255.
platform::RgbColor EffectColour(double r, double g, double b);

// The back buffer's fore colour and fill style (outline or solid).
void SetFore(Game& g, platform::RgbColor c);
void SetOutline(Game& g);
void SetSolidFill(Game& g);
// A line and a circle in the fore colour; coordinates computed as reals are
// rounded halves to even.
void EffectLine(Game& g, double x1, double y1, double x2, double y2);
void EffectCircle(Game& g, double x, double y, double radius);

// A keyed stretch of a sheet's (sx, sy, sw, sh) onto (dx, dy, dw, dh); drawn
// only when the destination lies wholly on the screen.
void StretchCell(Game& g, const platform::SurfaceRef& sheet, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                 int32_t dx, int32_t dy, int32_t dw, int32_t dh);
// A keyed w x h cell of a sheet at (x, y), clipped to the screen.
void BlitCell(Game& g, const platform::SurfaceRef& sheet, int32_t sx, int32_t sy, int32_t w, int32_t h, double x,
              double y);

// Draws fighter s again over the effect, in the pose it was last drawn
// with; nothing for a fighter off the battlefield.
void RedrawFighter(Game& g, int32_t s);

// Clears the animations' shared work table.
void ClearAnimWork(Game& g);

// A fighter's box as the animations read it.
int32_t FX(const Game& g, int32_t s);
int32_t FY(const Game& g, int32_t s);
int32_t FW(const Game& g, int32_t s);
int32_t FH(const Game& g, int32_t s);
int32_t FCX(const Game& g, int32_t s);  // X + W \ 2
int32_t FCY(const Game& g, int32_t s);  // Y + H \ 2

}  // namespace qrzt
