#include "animations/standard/crossing_sparkles.h"

#include <cstdlib>

#include "frame/game.h"

namespace qrzt {

namespace {

constexpr SheetCell kGlint = {240, 20, 7, 13};
constexpr SheetCell kFirstPair = {212, 0, 18, 18};
constexpr SheetCell kSecondPair = {230, 0, 18, 18};

// A pair at height step h: the left cell climbs right, the right one left.
void Pair(EffectContext& c, const SheetCell& cell, int32_t h, int32_t cx, int32_t foot) {
  c.Cell(cell, cx - 37 + 6 * h, foot - 6 * h);
  c.Cell(cell, cx + 25 - 6 * h, foot - 6 * h);
}

}  // namespace

void CrossingSparklesEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  c.SoundAt(1, 137);
  const int32_t cx = c.Cx(), foot = c.Y() + c.H();
  if (f >= 1 && f <= 7) {
    c.Cell(kGlint, cx - 30, foot - 7 * (f + 1));
    c.Cell(kGlint, cx + 27, foot - 7 * (f + 1));
  }
  if (f >= 8 && f <= 27) {
    Pair(c, kFirstPair, std::abs(f - 17), cx, foot);
    Pair(c, kSecondPair, 10 - std::abs(f - 17), cx, foot);
  }
  c.EndAt(34);
}

}  // namespace qrzt
