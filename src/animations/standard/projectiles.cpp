/*
 * Throws a projectile from the actor's centre toward the target's centre at 3 pixels a frame
 * across, taking n frames, then shows the impact with four sparks around it. The large form's
 * impact turns into a burst three frames after arrival, and the effect ends at n + 20. Each call
 * also writes the vertical step into the battle state; the small form also writes its height
 * there.
 */
#include "animations/standard/projectiles.h"

#include <array>
#include <cstdlib>

#include "frame/basic_math.h"
#include "frame/game.h"

namespace qrzt {

namespace {

// A spark: its windows (first, last] after the flight time, its cell in
// the small and the large form, and its corner from the target's centre
// (in cell widths: -1 or 0).
struct Spark {
  std::array<int16_t, 4> windows;  // two (after, through) pairs
  int16_t third_after, third_through;
  SheetCell small, large;
  int16_t left, up;  // -1: one cell width left of / above the centre
};
constexpr std::array<Spark, 4> kSparks = {{
    {{3, 7, 10, 14}, 17, 18, {150, 125, 12, 12}, {50, 100, 25, 25}, -1, -1},
    {{5, 10, 14, 15}, 0, 0, {162, 137, 12, 12}, {75, 100, 25, 25}, 0, -1},
    {{7, 11, 15, 18}, 0, 0, {150, 125, 12, 12}, {50, 125, 25, 25}, -1, 0},
    {{11, 15, 14, 17}, 0, 0, {162, 137, 12, 12}, {75, 125, 25, 25}, 0, 0},
}};

// A window shows on frames n + after + 1 through n + through, and a pair with after not below
// through never shows, so the {0, 0} third pairs are off. With n 20 the first spark shows at
// frames 24 to 27, 31 to 34 and 38.
bool InWindow(int32_t f, int32_t n, int32_t after, int32_t through) {
  return after < through && f > n + after && f <= n + through;
}

constexpr SheetCell kSmallProjectile = {175, 100, 25, 25};
constexpr SheetCell kImpact = {150, 100, 25, 25};
constexpr SheetCell kImpactBurst = {0, 100, 50, 50};

}  // namespace

void ProjectileEffect(EffectContext& c, int32_t large) {
  Game& g = c.g;
  BattleState& b = g.battle;
  const int32_t f = c.F();
  const auto& fr = b.FighterRecord;
  const int32_t a = c.Actor();
  const int32_t ax = fr.X(a) + fr.Width(a) / 2, ay = fr.Y(a) + fr.Height(a) / 2;
  const int32_t tx = c.Cx(), ty = c.Cy();
  const auto v = static_cast<int32_t>(Int((tx - ax) / 3.0));
  // n is the flight length in frames and s the direction across; a target straight above or below
  // gives n 0 and no flight.
  const int32_t n = std::abs(v), s = v > 0 ? 1 : v < 0 ? -1 : 0;
  // Vertical step per frame, set to 0 when n is 0 to avoid dividing by zero.
  b.AnimMotionSpan = n > 0 ? static_cast<float>(ty - ay) / static_cast<float>(n) : 0.0f;
  const float y =
      static_cast<float>(ay) + b.AnimMotionSpan * static_cast<float>(f) - 12.0f + static_cast<float>((f / 5) % 2);
  if (large == 0) b.AnimMotionRate = y;
  c.SoundAt(1, 188);
  if (n > 0) c.SoundAt(n, 189);
  if (f < n) {
    // From frame n on, the small form keeps the impact cell; the large form swaps to the 50-wide
    // burst at n + 3.
    c.Cell(large == 0 ? kSmallProjectile : kImpact, ax + 3 * f * s - 12, RoundHalfEven(y));
  } else if (large != 0 && f >= n + 3) {
    c.Cell(kImpactBurst, tx - 25, ty - 25);
  } else {
    c.Cell(kImpact, tx - 12, ty - 12);
  }
  for (const Spark& k : kSparks) {
    const bool shown = InWindow(f, n, k.windows[0], k.windows[1]) || InWindow(f, n, k.windows[2], k.windows[3]) ||
                       InWindow(f, n, k.third_after, k.third_through);
    if (!shown) continue;
    const SheetCell& cell = large == 0 ? k.small : k.large;
    c.Cell(cell, tx + k.left * cell.w, ty + k.up * cell.h);
  }
  if (f >= n + 20) c.End();
}

}  // namespace qrzt
