// A column of earth and rock: bursts grow at the target's feet, rock sprays
// up beside it, a beam of rock comes down onto it and a last burst
// flickers where it stands. Every piece is a keyed stretch of effect sheet 0.
#include "animations/boss_scenes/families.h"
#include "animations/effect_drawing.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt::boss_scenes {

void EarthColumn(EffectContext& e, int32_t) {
  Game& g = e.g;
  const platform::SurfaceRef& sheet = g.display.EffectSheets[0];
  const auto piece = [&](int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx, int32_t dy, int32_t dw,
                         int32_t dh) { StretchCell(g, sheet, sx, sy, sw, sh, dx, dy, dw, dh); };
  const int32_t f = e.F();
  const int32_t bx = e.Cx(), by = e.Foot();
  e.SoundAt(1, 113);
  // Three bursts grow one after another, each the top 10 k rows of its cell
  // squeezed into a square of side 10 k on the ground line.
  int32_t k = 0, left = 0;
  if (f >= 1 && f <= 4) k = f + 1, left = bx - 25;
  if (f >= 5 && f <= 9) k = f - 4, left = bx - 15;
  if (f >= 10 && f <= 14) k = f - 9, left = bx - 5;
  if (k > 0) piece(0, 0, 50, 10 * k, left, by - 10 * k, 10 * k, 10 * k);
  e.SoundAt(8, 175);
  // The middle spray.
  if (f >= 10 && f <= 14) piece(50, 2, 15, 6 * (f - 5), bx - 8, by - 6 * (f - 5), 15, 6 * (f - 5));
  if (f == 15 || f == 16) piece(65, 15 * (f - 15), 35, 15, bx - 17, by - 50, 35, 15);
  if (f == 18) piece(65, 30, 35, 20, bx - 17, by - 50, 35, 20);
  // The side sprays, 10 pixels either side of the middle one's place.
  for (int32_t side : {10, -10}) {
    if (f >= 7 && f <= 17) piece(50, 2, 15, 6 * (f - 9), bx - 8 + side, by - 6 * (f - 9), 15, 6 * (f - 9));
    if (f == 18 || f == 19) piece(65, 15 * (f - 18), 35, 15, bx - 17 + side, by - 50, 35, 15);
    if (f == 20) piece(65, 30, 35, 20, bx - 17 + side, by - 50, 35, 20);
  }
  e.SoundAt(16, 174);
  // The beam: 50-pixel segments every 25 pixels from y 12, alternating two
  // cells that swap every frame, and a last piece down to the feet.
  if (f >= 11 && f <= 24) {
    const int32_t last = static_cast<int32_t>(Int((by - 12) / 25.0)) - 2;
    const int32_t even = 100 + 25 * (f % 2), odd = 125 - 25 * (f % 2);
    for (int32_t n = 0; n <= last; ++n) piece(n % 2 == 0 ? even : odd, 0, 25, 50, bx - 12, 25 * n + 12, 25, 50);
    const int32_t n = last < 0 ? 0 : last + 1;
    piece(odd, 0, 25, by - 25 * n - 12, bx - 12, 25 * n + 12, 25, by - 25 * n - 12);
  }
  if (f >= 19 && f <= 26) piece(150, 25 * (f % 2), 25, 25, bx - 12, by - 25, 25, 25);
  e.EndAt(30);
}

}  // namespace qrzt::boss_scenes
