// The recipes of the screen effects, one function per effect family, and
// the drawing helpers they share. Only the effect files include this; the
// rest of the game goes through events/screen_effects.h.
//
// A recipe draws frame f of its effect and returns the counter after its
// own changes: f while it goes on, 0 on its last frame, f + 3 for a fast-
// forwarded record frame, -1 when it turns its slot idle.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt::fx {

using platform::RgbColor;
using platform::Rgb;

inline constexpr RgbColor kWhite = Rgb(255, 255, 255);
inline constexpr RgbColor kBlack = Rgb(0, 0, 0);
inline constexpr RgbColor kPaleBlue = Rgb(200, 200, 255);

// Degrees to radians as the effects compute it.
inline constexpr double kDegree = 0.01745328888888889;

using Recipe = int32_t (*)(Game& g, int16_t effect, int32_t f);

// ---- Recipes (one file per family) -----------------------------------------

// screen_effects_geometry.cpp
int32_t FourRings(Game& g, int16_t effect, int32_t f);
int32_t GrowingCircle(Game& g, int16_t effect, int32_t f);
int32_t ShrinkingDisc(Game& g, int16_t effect, int32_t f);
int32_t MarkedPicture(Game& g, int16_t effect, int32_t f);
int32_t WhiteWipe(Game& g, int16_t effect, int32_t f);
int32_t SpeedLines(Game& g, int16_t effect, int32_t f);
int32_t CirclingOrbs(Game& g, int16_t effect, int32_t f);
int32_t BlueOrb(Game& g, int16_t effect, int32_t f);
int32_t WhiteFlash(Game& g, int16_t effect, int32_t f);  // 34 and 42

// screen_effects_pictures.cpp
int32_t BattleBurst(Game& g, int16_t effect, int32_t f);  // 35..41
int32_t SixFigures(Game& g, int16_t effect, int32_t f);
int32_t OrbitingSprites(Game& g, int16_t effect, int32_t f);
int32_t JobSpritesRise(Game& g, int16_t effect, int32_t f);
int32_t JobSpritesCircle(Game& g, int16_t effect, int32_t f);
// Jobs 0..40 some member has, without 1, 6, 7, 9 and 10.
int CountedJobs(const Game& g);

// screen_effects_narration.cpp
int32_t Narration(Game& g, int16_t effect, int32_t f);  // 5..22
int32_t ToBeContinued(Game& g, int16_t effect, int32_t f);

// screen_effects_credits.cpp
int32_t Credits(Game& g, int16_t effect, int32_t f);

// screen_effects_record.cpp
int32_t PartyRecord(Game& g, int16_t effect, int32_t f);  // 48..51
// The party slot whose record effect 48..51 shows.
int RecordMember(const Game& g, int16_t effect);

// ---- Drawing helpers on the back buffer --------------------------------------
// Colours and styles stay set on the back buffer between calls and frames,
// exactly as the recipes leave them.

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
