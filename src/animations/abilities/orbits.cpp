// Orbit, hit sequence and sparkles.
#include <array>
#include <cmath>

#include "animations/abilities/effect_texts.h"
#include "animations/abilities/families.h"
#include "animations/hit_marks.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/random.h"

namespace qrzt::abilities {

namespace {
constexpr double kEighthTurn = 0.785398;

// One pass of the orbiting sprites: those behind the target (sine below 0)
// or those in front of it.
void OrbitPass(EffectContext& e, bool front, double r, int32_t rise) {
  Game& g = e.g;
  const auto& w = g.battle.AnimWork;
  for (int32_t i = 0; i <= 7; ++i) {
    // Eight sprites an eighth turn apart, all turning together with the frame.
    const double a = 30.0 * e.F() + kEighthTurn * i;
    // The caller's front flag selects one half of the ring, so each sprite is drawn in exactly one
    // of the two passes.
    if ((std::sin(a) >= 0) != front) continue;
    // The x radius is three times the y radius, which flattens the orbit into a wide ellipse; -6
    // roughly centres the 13-pixel cell.
    const int32_t x = RoundHalfEven(3 * r * std::cos(a) + FCX(g, e.target) - 6);
    const int32_t y = RoundHalfEven(r * std::sin(a) + FCY(g, e.target) - rise);
    BlitCell(g, g.display.EffectSheets[0], w[0], w[1], 13, 13, x, y);
  }
}
}  // namespace

void Orbit(EffectContext& e, int32_t cell) {
  Game& g = e.g;
  e.SoundAt(1, 209);
  e.SoundAt(30, 208);
  // The parameter packs the sheet cell: 74232 gives x 74 and y 232, which OrbitPass reads back
  // from AnimWork[0] and [1].
  g.battle.AnimWork[0] = cell / 1000;
  g.battle.AnimWork[1] = cell % 1000;
  // The radius grows 1 a frame up to 12; after frame 30 the ring lifts 8 pixels a frame.
  const double r = e.F() < 12 ? e.F() : 12;
  const int32_t rise = e.F() > 30 ? 8 * (e.F() - 30) : 0;
  // Back sprites, then the fighter, then front sprites: this order makes the ring pass behind and
  // in front of the target.
  OrbitPass(e, false, r, rise);
  RedrawFighter(g, e.target);
  OrbitPass(e, true, r, rise);
  e.EndAt(60);
}

namespace {
constexpr int32_t kSpeakingId = 835;
}  // namespace

void HitSequence(EffectContext& e, int32_t) {
  Game& g = e.g;
  e.SoundAt(1, 194);
  DrawQuickHits(g, e.F(), FCX(g, e.target), FCY(g, e.target));
  if (e.id == kSpeakingId) {
    if (e.Between(20, 44)) g.frame.MessageText = EffectText(e.id, 1);
    if (e.Between(45, 74)) g.frame.MessageText = EffectText(e.id, 2);
  }
  e.EndAt(75);
}

namespace {
// A sparkle shown for four frames each at 10, 25 and 50 pixels, then hidden.
void DrawSparkle(EffectContext& e, int32_t p, int32_t x, int32_t y, int32_t sy) {
  Game& g = e.g;
  const platform::SurfaceRef& sheet = g.display.EffectSheets[0];
  if (p == 2) BlitCell(g, sheet, 400, sy, 50, 50, x, y);
  if (p == 1) StretchCell(g, sheet, 400, sy, 50, 50, x + 12, y + 12, 25, 25);
  if (p == 0) StretchCell(g, sheet, 400, sy, 50, 50, x + 20, y + 20, 10, 10);
}
}  // namespace

void Sparkles(EffectContext& e, int32_t sy) {
  Game& g = e.g;
  auto& w = g.battle.AnimWork;
  // Clearing on frame 1 zeroes every x, so each sparkle gets a place on its first frame.
  if (e.At(1)) ClearAnimWork(g);
  e.SoundAt(1, 211);
  for (int32_t k = 0; k <= 14; ++k) {
    // Each sparkle is offset by k and spends 4 frames per phase: k = 5 at frame 7 gives (12 / 4) %
    // 4 = 3, hidden and moved.
    const int32_t p = ((k + e.F()) / 4) % 4;
    // x is kept in work slots 0 to 14, y in slots 15 to 29.
    const auto x = static_cast<size_t>(k), y = static_cast<size_t>(k + 15);
    if (w[x] == 0 || p == 3) {
      w[y] = RandomBelow(g.rnd, 120) + 12;
      // x is 200 to 259 for a member target, otherwise 50 to 169; y is always 12 to 131.
      w[x] = e.TargetIsMember() ? RandomBelow(g.rnd, 60) + 200 : RandomBelow(g.rnd, 120) + 50;
    }
    DrawSparkle(e, p, w[x], w[y], sy);
  }
  e.EndAt(50);
}

}  // namespace qrzt::abilities
