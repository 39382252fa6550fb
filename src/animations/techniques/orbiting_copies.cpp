// Orbiting copies: eight copies of the acting member circle the target on a
// flat ellipse, those on the far side behind it.
#include <cmath>

#include "animations/orbit_ring.h"
#include "animations/techniques/families.h"
#include "battle/display/fighter_sprites.h"
#include "frame/basic_math.h"

namespace qrzt::techniques {

namespace {
constexpr double kEighthTurn = 0.785398;
constexpr int32_t kCopyPose = 11;
}  // namespace

void OrbitingCopies(EffectContext& e, int32_t) {
  Game& g = e.g;
  e.SoundAt(1, 109);
  if (e.F() > 15 && e.F() % 3 == 1) e.Sound(237);
  const int32_t r = e.F() < 20 ? e.F() : 20;
  const int32_t f = e.F();
  const int32_t actor = e.Actor(), cx = e.Cx(), cy = e.Cy();
  // Thirty radians a frame: the copies jump round rather than glide.
  const auto angle = [f](int32_t n) { return kEighthTurn * n + 30.0 * f; };
  const auto draw = [&](int32_t, double a) {
    const auto x = static_cast<int16_t>(RoundHalfEven(3 * r * std::cos(a) + cx - 6));
    const auto y = static_cast<int16_t>(RoundHalfEven(r * std::sin(a) + cy));
    DrawPartySprite(g, actor, x, y - 27, kCopyPose);
  };
  DrawOrbitRing(g, e.target, 8, angle, draw);
  e.EndAt(60);
}

}  // namespace qrzt::techniques
