// Laser, triangle and rings.
#include <array>
#include <cmath>

#include "animations/abilities/effect_texts.h"
#include "animations/abilities/families.h"
#include "frame/basic_math.h"

namespace qrzt::abilities {

namespace {
const platform::RgbColor kWhite = EffectColour(255, 255, 255);
constexpr double kDegree = 0.01745328888888889;

// The laser's two ends on the target's row: the head flies in, the beam
// stands, its far end is pulled into the target.
struct LaserEnds {
  int32_t x1, x2;
};
LaserEnds LaserAt(int32_t f, int32_t cx, int32_t side) {
  LaserEnds e{cx, cx};
  if (f < 10) {
    e.x1 = cx + side * (250 - 25 * f);
    e.x2 = cx + side * 250;
  } else if (f < 20) {
    e.x2 = cx + side * 250;
  } else if (f < 30) {
    e.x1 = cx - side * 25 * (f - 30);
  }
  return e;
}
}  // namespace

void Laser(EffectContext& e, int32_t edge) {
  Game& g = e.g;
  if (e.At(1)) ClearAnimWork(g);
  e.SoundAt(1, 224);
  const int32_t cx = FCX(g, e.target), y = FCY(g, e.target);
  // The laser comes from the left onto a member, from the right onto an enemy.
  const LaserEnds l = LaserAt(e.F(), cx, e.TargetIsMember() ? -1 : 1);
  SetFore(g, static_cast<platform::RgbColor>(edge));
  EffectLine(g, l.x1, y - 1, l.x2, y - 1);
  EffectLine(g, l.x1, y + 1, l.x2, y + 1);
  SetFore(g, kWhite);
  EffectLine(g, l.x1, y, l.x2, y);
  e.EndAt(50);
}

void Triangle(EffectContext& e, int32_t end) {
  Game& g = e.g;
  e.SoundAt(1, 147);
  const double m = 10 * std::sin(kDegree * 15 * e.F());
  std::array<int32_t, 3> x{}, y{};
  for (int32_t i = 0; i <= 2; ++i) {
    const double a = kDegree * (30.0 * e.F() + 120 * i);
    x[static_cast<size_t>(i)] = RoundHalfEven((m + 30) * std::cos(a) + FCX(g, e.target));
    y[static_cast<size_t>(i)] = RoundHalfEven((m + 30) * std::sin(a) + FCY(g, e.target));
  }
  const auto side = [&](size_t a, size_t b, int32_t d) { EffectLine(g, x[a] + d, y[a] + d, x[b] + d, y[b] + d); };
  SetFore(g, EffectColour(150, 150, 150));
  for (int32_t d : {1, -1}) {
    side(0, 1, d);
    side(2, 1, d);
    side(0, 2, d);
  }
  SetFore(g, kWhite);
  side(0, 1, 0);
  side(1, 2, 0);
  side(2, 0, 0);
  e.EndAt(end);
}

namespace {
// Four rings a centre, each a coloured circle just inside a white one.
void RingSet(Game& g, int32_t cx, int32_t cy, int32_t base, platform::RgbColor colour) {
  for (int32_t i = 0; i <= 36; i += 12) {
    const int32_t r = (base + i) % 36;
    SetFore(g, colour);
    EffectCircle(g, cx, cy, r - 1);
    SetFore(g, kWhite);
    EffectCircle(g, cx, cy, r);
  }
}
constexpr int32_t kLevelHalved = 263, kLevelTaunt = 1224;
}  // namespace

void Rings(EffectContext& e, int32_t colour) {
  Game& g = e.g;
  e.SoundAt(1, 216);
  SetOutline(g);
  RingSet(g, FCX(g, e.Actor()), FCY(g, e.Actor()), e.F(), static_cast<platform::RgbColor>(colour));
  RingSet(g, FCX(g, e.target), FCY(g, e.target), 120 - e.F(), static_cast<platform::RgbColor>(colour));
  SetSolidFill(g);
  e.EndAt(80);
  if ((e.id == kLevelHalved || e.id == kLevelTaunt) && e.F() > 50) g.frame.MessageText = EffectText(e.id, 1);
}

}  // namespace qrzt::abilities
