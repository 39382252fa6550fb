// Spark orbit and random hits.
#include <cmath>

#include "animations/abilities/families.h"
#include "animations/hit_marks.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/random.h"

namespace qrzt::abilities {

namespace {
constexpr double kDegree = 0.01745328888888889;
}  // namespace

void SparkOrbit(EffectContext& e, int32_t) {
  Game& g = e.g;
  const platform::SurfaceRef& sheet = g.display.EffectSheets[0];
  const int32_t f = e.F(), cx = FCX(g, e.target), cy = FCY(g, e.target);
  e.SoundAt(1, 122);
  // The radius holds at 25 through frame 20, then shrinks 1 a frame, down to 4 at frame 41.
  const double r = f <= 20 ? 25 : 25 - (f - 20);
  if (f < 42) {
    for (int32_t i = 0; i <= 1; ++i) {
      // Two large sprites half a turn apart, each trailed by a small one 45 degrees behind on a
      // radius 2 larger.
      const double a1 = kDegree * (15.0 * f + 180 * i);
      BlitCell(g, sheet, 212, 18, 26, 26, r * std::cos(a1) + cx - 13, r * std::sin(a1) + cy - 13);
      const double a2 = kDegree * (15.0 * f + 180 * i - 45);
      BlitCell(g, sheet, 212 + 18 * (f % 2), 0, 18, 18, (r + 2) * std::cos(a2) + cx - 9,
               (r + 2) * std::sin(a2) + cy - 9);
    }
  } else {
    // The burst takes its numbers on every frame, also the last two blank ones.
    for (int32_t k = 0; k <= 6; ++k) {
      // The burst scatters over a 60-pixel square starting 36 pixels up and left of the centre.
      const int32_t a = RandomBelow(g.rnd, 60);
      const int32_t b = RandomBelow(g.rnd, 60);
      // Small sparks through frame 50, larger ones through 60; frames 61 and 62 draw nothing.
      if (f <= 50)
        BlitCell(g, sheet, 200, 12 * ((f + k) % 2), 12, 12, cx - 36 + a, cy - 36 + b);
      else if (f <= 60)
        BlitCell(g, sheet, 212 + 18 * ((f + k) % 2), 0, 18, 18, cx - 39 + a, cy - 39 + b);
    }
  }
  e.EndAt(62);
}

void RandomHits(EffectContext& e, int32_t) {
  Game& g = e.g;
  // Marks fall on frames 1, 5, up to 37: ten in all, each with a sound.
  if (e.F() >= 0 && e.F() < 40 && e.F() % 4 == 1) {
    const double r1 = RandomTimes(g.rnd, 1.0);
    const double r2 = RandomTimes(g.rnd, 1.0);
    const int32_t t = e.target;
    // A random point in the target's box, moved back 8 so the 16-pixel mark centres on it.
    DrawHitMarkSized(g, kLargeSpark, RoundHalfEven(r1 * FW(g, t) + FX(g, t) - 8),
                     RoundHalfEven(r2 * FH(g, t) + FY(g, t) - 8), 16, 16);
    e.Sound(194);
  }
  e.EndAt(40);
}

}  // namespace qrzt::abilities
