// Drawing helpers for the effects drawn over the game, the screen effects of
// the events and the attack animations of the battle: colours, styles,
// shapes, text and picture cells on the back buffer.
//
// Colours and styles stay set on the back buffer between calls and frames,
// exactly as the effects leave them.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt::fx {

using platform::Rgb;
using platform::RgbColor;

inline constexpr RgbColor kWhite = Rgb(255, 255, 255);
inline constexpr RgbColor kBlack = Rgb(0, 0, 0);
inline constexpr RgbColor kPaleBlue = Rgb(200, 200, 255);

// Degrees to radians as the effects compute it.
inline constexpr double kDegree = 0.01745328888888889;

inline platform::Surface& Screen(Game& g) { return *g.display.BackBuffer; }
inline void Fore(Game& g, RgbColor c) { Screen(g).fore_color = c; }
inline void FillColour(Game& g, RgbColor c) { Screen(g).fill_color = c; }
inline void Solid(Game& g) { Screen(g).fill_style = platform::FillSolid; }
inline void SolidPen(Game& g) { Screen(g).draw_style = platform::DrawSolid; }
inline void Circle(Game& g, int32_t x, int32_t y, int32_t r) { platform::DrawCircle(Screen(g), x, y, r); }
inline void Box(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  platform::DrawBox(Screen(g), x1, y1, x2, y2);
}
inline void EllipseBox(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  platform::DrawEllipse(Screen(g), x1, y1, x2, y2);
}
inline void Line(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  platform::DrawLine(Screen(g), x1, y1, x2, y2);
}
// A text and its trailing blank: the blank leaves no mark, so only the text
// is drawn.
inline void Text(Game& g, int32_t x, int32_t y, std::string_view text) {
  if (!text.empty()) platform::DrawText(Screen(g), x, y, text);
}
// Fore and fill in one colour, the shape's outline and body alike.
inline void Paint(Game& g, RgbColor c) {
  Fore(g, c);
  FillColour(g, c);
}

// A keyed cell of a picture with its top-left at (x, y); a missing picture
// or a cell outside it draws nothing.
inline void Cell(Game& g, int32_t x, int32_t y, int32_t w, int32_t h, const platform::SurfaceRef& sheet,
                 int32_t sx, int32_t sy) {
  BltFastClipped(g.display.BackBuffer, x, y, w, h, sheet, sx, sy, 1);
}

// A coordinate from a cosine or a sine: nearest whole pixel, halves to even.
inline int32_t Pixel(double v) { return RoundHalfEven(v); }

}  // namespace qrzt::fx
