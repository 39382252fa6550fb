// The cold ring (eight flakes circling the target on an ellipse three times
// wider than tall) and the light pillars (sixteen vertical lines on an
// ellipse around the target that rise into place, hold and rise off).
#include <algorithm>
#include <cmath>

#include "animations/effect_drawing.h"
#include "animations/feats/families.h"
#include "animations/orbit_ring.h"
#include "frame/basic_math.h"
#include "frame/display.h"

namespace qrzt::feats {

namespace {
constexpr double kEighthTurn = 0.785398;
constexpr float kRadiansPerDegree = 3.141592f / 180.0f;
}  // namespace

void ColdRing(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F();
  e.SoundAt(1, 182);
  e.SoundAt(10, 182);
  if (f < 40) {
    const int32_t r = std::min(f, 14), cx = e.Cx(), cy = e.Cy();
    DrawOrbitRing(
        g, e.target, 8, [f](int32_t i) { return 30.0 * f + kEighthTurn * i; },
        [&](int32_t, double a) {
          const int32_t px = RoundHalfEven(r * std::cos(a) * 3 + cx - 6);
          const int32_t py = RoundHalfEven(r * std::sin(a) + cy - 10);
          BlitCell(g, g.display.EffectSheets[0], 200, 280, 20, 20, px, py);
        });
  }
  if (f > 10) g.frame.MessageText = "冷気に弱くなった！";
  e.EndAt(55);
}

void PillarRing(EffectContext& e, int32_t green) {
  Game& g = e.g;
  const int32_t f = e.F();
  e.SoundAt(1, 248);
  e.SoundAt(30, 167);
  const int32_t lift = f < 30 ? 90 - 3 * f : (f < 50 ? 0 : 150 - 3 * f);
  const int32_t cx = e.Cx(), cy = e.Cy();
  for (int32_t k = 0; k <= 3; ++k) {
    const int32_t fade = 255 - 30 * k;
    SetFore(g, green ? platform::Rgb(fade, 255, fade) : platform::Rgb(fade, fade, 255));
    for (int32_t j = 0; j <= 3; ++j) {
      const float theta = static_cast<float>(7 * ((f - 4) + 24 * (k + 4 * j))) * kRadiansPerDegree;
      const float x = static_cast<float>(cx + 30.0 * std::cos(theta));
      const float y = static_cast<float>(lift + cy + 15.0 * std::sin(theta));
      EffectLine(g, x, y, x, y - 100.0);
    }
  }
  e.EndAt(120);
}

}  // namespace qrzt::feats
