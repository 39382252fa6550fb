// Small sprites moved about the target: a dive at 45 degrees that turns
// into a widening ring, three shots from the actor to three heights on the
// target, and a sprite that bobs in and flits from side to side.
#include <cmath>
#include <cstdlib>

#include "animations/effect_drawing.h"
#include "animations/orbit_ring.h"
#include "animations/runners.h"
#include "animations/techniques/families.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/random.h"

namespace qrzt::techniques {

namespace {

constexpr double kEighthTurn = 0.785398;

SheetCell DiveCell(int32_t id) {
  if (id == 1394) return {261, 164, 13, 13};
  if (id == 1484) return {283, 178, 13, 13};
  return {261, 178, 13, 13};
}

// A shot flies 12 pixels a frame.
constexpr double kShotSpeed = 12;

}  // namespace

void DiveAndOrbit(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  const SheetCell c = DiveCell(e.id);
  const SheetCell spark9 = {static_cast<int16_t>(c.x + 13), c.y, 9, 9};
  const SheetCell spark5 = {static_cast<int16_t>(c.x + 13), static_cast<int16_t>(c.y + 9), 5, 5};
  e.SoundAt(1, 120);
  // The frame on which a sprite falling 6 pixels a frame from the top
  // reaches two thirds of the way down the target.
  const auto n = static_cast<int32_t>(std::floor((e.Y() + (2 * e.H()) / 3) / 6.0));
  const int32_t m = e.TargetIsMember() ? 1 : -1;
  if (f < n) {
    const auto x0 = static_cast<int16_t>(e.Cx() + 6 * m * (f - n));
    const auto y0 = static_cast<int16_t>(6 * f);
    e.Stretch(c, x0 + 7 * m, y0 - 7, 13, 13);
    e.Stretch(spark9, x0 - m, y0 - 12, 9, 9);
    e.Stretch(spark5, x0 - 6 * m, y0 - 15, 5, 5);
  }
  if (f > n && f < n + 70) {
    const int32_t d = f - n;
    const int32_t r = d <= 10 ? d : (d <= 40 ? 10 : d - 30);
    const int32_t cx = e.Cx(), cy = e.Cy();
    const auto angle = [f](int32_t k) { return 30.0 * f + k * kEighthTurn; };
    const auto draw = [&](int32_t, double a) {
      const auto x = static_cast<int16_t>(RoundHalfEven(3 * r * std::cos(a) + cx - 6));
      const auto y = static_cast<int16_t>(RoundHalfEven(3 * r * std::sin(a) + cy - 6));
      e.Clipped(c, x, y);
    };
    DrawOrbitRing(e.g, e.target, 8, angle, draw);
  }
  if (f - n > 80) e.End();
}

void TripleShot(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F();
  const int32_t a = e.Actor();
  e.SoundAt(1, 230);
  const double dx = e.Cx() - FCX(g, a) - 3;
  const int32_t quarter = e.H() / 4;
  const int32_t heights[3] = {e.Cy(), e.Y() + quarter, e.Y() + quarter * 3};
  // A target straight ahead of the actor has no distance to cover: its
  // shots land at once.
  const double frames = std::abs(dx / kShotSpeed);
  const int32_t row = (f / 2) % 4 == 3 ? 1 : (f / 2) % 4;
  const SheetCell cell = {344, static_cast<int16_t>(70 + 6 * row), 6, 6};
  for (const int32_t h : heights) {
    const auto slope =
        frames == 0 ? int16_t{0} : static_cast<int16_t>(RoundHalfEven((h - FCY(g, a) - 3) / frames));
    if (f <= std::abs(dx) / kShotSpeed - 1) {
      const int32_t x = dx >= 0 ? FCX(g, a) + 12 * f : FCX(g, a) - 12 * f;
      e.Clipped(cell, x, FCY(g, a) + 6 + f * slope);
    } else {
      e.Clipped(cell, e.Cx() - 3, h - 3);
    }
  }
  if (f > std::abs(RoundHalfEven(dx)) / 12 + 1) e.End();
}

void FlittingSprite(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F();
  // s: 0 on a member's side (left of its centre), 1 on an enemy's.
  int32_t s = e.TargetIsMember() ? 0 : 1;
  const auto anchor = [&e](int32_t side) { return e.Cx() - 20 + 20 * side; };
  int32_t x0 = anchor(s);
  const int32_t y0 = e.Cy() - 8;
  const auto small = [&](double x, double y) {
    BlitCell(g, g.display.EffectSheets[0], 408, 332 - 17 * s, 20, 17, x, y);
  };
  if (f < 30) {
    small(x0 - 3 * (1 - 2 * s) * (30 - f), y0 + 3 * RunnerBob(f));
  } else if (f < 40) {
    small(x0, y0 + 3 * RunnerBob(f));
  } else if (f <= 60) {
    // On odd frames the sprite is on the target's other side.
    if (f % 2 == 1) {
      s = 1 - s;
      x0 = anchor(s);
    }
    const double y = y0 - e.H() / 2 + RandomTimes(g.rnd, e.H());
    if ((f / 4) % 2 == 0) {
      BlitCell(g, g.display.EffectSheets[0], 380, 333 - 17 * s, 28, 17, x0 - 8 + 8 * s, y);
    } else {
      small(x0, y);
    }
  }
  e.EndAt(60);
}

}  // namespace qrzt::techniques
