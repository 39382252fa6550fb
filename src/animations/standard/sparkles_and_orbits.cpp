#include "animations/standard/sparkles_and_orbits.h"

#include <array>

#include "frame/game.h"

namespace qrzt {

namespace {

constexpr SheetCell kLargeSparkle = {230, 0, 18, 18};

SheetCell SmallSparkle(int32_t step) { return {200, static_cast<int16_t>(12 * step), 12, 12}; }

// A stretch of the orbit's path: from phase `first`, x and y at that phase
// and their steps per phase, and the row of cells.
struct OrbitLeg {
  int16_t first, x0, dx, y0, dy, row;  // x from cx, y from Y
};
constexpr std::array<OrbitLeg, 6> kOrbit = {{
    {0, 12, -4, -15, 0, 1},
    {10, -28, -2, -15, 1, 1},
    {15, -38, 2, -10, 1, 0},
    {20, -28, 4, -5, 0, 0},
    {30, 12, 2, -5, -1, 0},
    {35, 32, -2, -10, -1, 1},
}};

// A burst's size and place by frame: destination size, and x from cx plus
// a jitter step per f Mod 5, y from the feet.
struct BurstStage {
  int16_t first, last, w, h, dx, jitter, dy;
};
constexpr std::array<BurstStage, 4> kBurstStages = {{
    {4, 8, 10, 10, -5, 2, -5},
    {9, 13, 30, 15, -17, 5, -15},
    {14, 30, 50, 25, -40, 10, -25},
    {31, 40, 50, 50, -25, 0, -50},
}};

}  // namespace

void SparkleBurstEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  c.SoundAt(1, 102);
  const int32_t cx = c.Cx(), cy = c.Cy(), foot = c.Y() + c.H();
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t rx = c.Random(50);
    const int32_t ry = c.Random(50);
    if (f >= 1 && f <= 7) c.Cell(SmallSparkle(f / 2), cx - 25 + rx, cy - 25 + ry);
    if (f == 8 || f == 9) c.Cell(kLargeSparkle, cx - 30 + rx, cy - 30 + ry);
  }
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t rx = c.Random(50);
    const int32_t ry = c.Random(50);
    // The foot burst takes rx for both offsets: its sparkles lie on a diagonal.
    if (f >= 4 && f <= 11) c.Cell(SmallSparkle((f - 4) / 2), cx - 25 + rx, foot - 25 + rx);
    if ((f >= 1 && f <= 3) || (f >= 12 && f <= 14)) c.Cell(kLargeSparkle, cx - 30 + rx, cy - 30 + ry);
  }
  c.EndAt(15);
}

void OrbitingSpritesEffect(EffectContext& c, int32_t skip) {
  c.SoundAt(1, 158);
  FrameShift shifted(c, skip);
  const int32_t f = c.F();
  const int32_t cx = c.Cx(), y = c.Y();
  for (int32_t i = 0; i < 4 && f < 75; ++i) {
    const int32_t p = (10 * i + f) % 40;
    size_t leg = kOrbit.size() - 1;
    while (p < kOrbit[leg].first) --leg;
    const OrbitLeg& l = kOrbit[leg];
    const int32_t k = p - l.first;
    c.Cell({static_cast<int16_t>(16 * (p % 2)), static_cast<int16_t>(150 + 16 * l.row), 16, 16},
           cx + l.x0 + l.dx * k, y + l.y0 + l.dy * k);
  }
  c.EndAt(75);
}

void ConvergingStrikeEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  c.SoundAt(1, 140);
  const int32_t cx = c.Cx(), foot = c.Y() + c.H();
  int32_t step = -1;
  if (f >= 1 && f <= 5) step = f;
  if (f >= 8 && f <= 12) step = f - 8;
  if (f == 16) step = 0;
  if (step >= 0) {
    c.Cell({0, 50, 25, 25}, cx - 45 + 5 * step, foot - 45 + 5 * step);
    c.Cell({25, 50, 25, 25}, cx + 30 - 5 * step, foot - 45 + 5 * step);
  }
  const int32_t odd = f % 2;
  for (const BurstStage& s : kBurstStages) {
    if (f < s.first || f > s.last) continue;
    const auto source_h = static_cast<int16_t>(s.first == 31 ? 50 - 25 * odd : 25);
    c.Stretch({0, static_cast<int16_t>(75 * odd), 50, source_h}, cx + s.dx + s.jitter * (f % 5), foot + s.dy, s.w,
              s.h);
  }
  c.EndAt(40);
}

}  // namespace qrzt
