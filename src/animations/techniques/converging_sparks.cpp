// Converging sparks: sparks close in on the target from eight directions,
// sparkles twinkle around it, a flash swells over it and sparks burst out.
#include <array>

#include "animations/effect_drawing.h"
#include "animations/sparkle_field.h"
#include "animations/techniques/families.h"
#include "frame/basic_math.h"
#include "frame/random.h"

namespace qrzt::techniques {

namespace {

constexpr int32_t kOwnCellId = 1440;
constexpr SheetCell kSpark = {305, 150, 13, 13};
constexpr SheetCell kOwnSpark = {88, 205, 13, 13};

// The eight directions by k / 10: the spark's corner as a multiple of its
// distance from the centre; the two vertical ones sit at a fixed x.
struct Direction {
  int8_t dx, dy;
  bool fixed_x;
};
constexpr std::array<Direction, 8> kDirections = {{{-1, -1, false},
                                                   {-1, 0, false},
                                                   {-1, 1, false},
                                                   {0, 1, true},
                                                   {1, 1, false},
                                                   {1, 0, false},
                                                   {1, -1, false},
                                                   {0, -1, true}}};

// Closing in: 24 sparks, 80 pixels out at first and 5 nearer each frame,
// stretched larger the farther out they are.
void CloseIn(EffectContext& e, const SheetCell& c) {
  const int32_t r = 80 - 5 * e.F();
  for (int32_t i = 0; i <= 140; i += 70) {
    for (int32_t k = 0; k <= 70; k += 10) {
      const int32_t d = i + k + r;
      if (d <= 0 || d >= 80) continue;
      const Direction& dir = kDirections[static_cast<size_t>(k / 10)];
      const int32_t x = dir.fixed_x ? e.Cx() - 7 : e.Cx() + dir.dx * d;
      const int32_t size = d / 5 + 13;
      e.Stretch(c, x, e.Cy() + dir.dy * d, size, size);
    }
  }
}

// A box around the target for the sparkles: 10 wider and taller than a
// target above 39 pixels, else 50.
int32_t SparkleSpan(int32_t size) { return size > 39 ? size + 10 : 50; }

void Twinkle(EffectContext& e, const SheetCell& c) {
  Game& g = e.g;
  const int32_t bw = SparkleSpan(e.W()), bh = SparkleSpan(e.H());
  const auto place = [&](int32_t, int32_t& x, int32_t& y) {
    x = RoundHalfEven(RandomTimes(g.rnd, bw) + (e.Cx() - bw / 2) - 6);
    y = RoundHalfEven(e.Cy() - bh / 2 + RandomTimes(g.rnd, bh) - 6);
  };
  const auto draw = [&](int32_t p, int32_t x, int32_t y) {
    if (p == 2) e.Clipped(c, x, y);
    if (p == 1) e.Stretch(c, x + 2, y + 2, 9, 9);
    if (p == 0) e.Stretch(c, x + 4, y + 4, 5, 5);
  };
  RunSparkleField(g, e.F(), 9, place, draw);
}

// Bursting out: 48 sparks leaving the centre two pixels a step, one after
// another; the downward spark sits 7 pixels left of the upward one.
void BurstOut(EffectContext& e, const SheetCell& c) {
  const int32_t r2 = 5 * (e.F() - 130);
  for (int32_t i = 0; i <= 100; i += 20) {
    for (int32_t k = 0; k <= 70; k += 10) {
      const int32_t step = r2 - i - k;
      if (step <= 0 || step >= 50) continue;
      const Direction& dir = kDirections[static_cast<size_t>(k / 10)];
      const int32_t x = dir.fixed_x ? e.Cx() - (dir.dy > 0 ? 14 : 7) : e.Cx() - 7 + 2 * dir.dx * step;
      e.Clipped(c, x, e.Cy() - 7 + 2 * dir.dy * step);
    }
  }
}

}  // namespace

void ConvergingSparks(EffectContext& e, int32_t end) {
  const SheetCell& c = e.id == kOwnCellId ? kOwnSpark : kSpark;
  if (end < 180) e.EndAt(end);
  e.SoundAt(1, 125);
  CloseIn(e, c);
  if (e.At(65)) {
    e.Sound(126);
    ClearAnimWork(e.g);
  }
  if (e.F() >= 65 && e.F() < 120) Twinkle(e, c);
  if (e.F() > 120 && e.F() < 130) {
    const int32_t s = e.F() - 120;
    e.Stretch(c, e.Cx() - 5 * s, e.Cy() - 5 * s, 10 * s, 10 * s);
  }
  e.SoundAt(130, 124);
  if (e.F() >= 130 && e.F() < 180) BurstOut(e, c);
  e.EndAt(180);
}

}  // namespace qrzt::techniques
