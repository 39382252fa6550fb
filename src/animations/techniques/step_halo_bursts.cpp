// Halo and bursts: the battlefield is tinted, a ring of four sprites spins
// down onto the target, then bursts of stars flare over it. The grey and the
// blue halo differ in their tint and their cells only.
#include <array>
#include <cmath>
#include <cstddef>

#include "animations/effect_drawing.h"
#include "animations/orbit_ring.h"
#include "animations/techniques/families.h"
#include "frame/basic_math.h"
#include "frame/random.h"

namespace qrzt::techniques {

namespace {

constexpr double kQuarterTurn = 1.570796;
constexpr int32_t kBursts = 8;

struct HaloStyle {
  bool grey;
  SheetCell ring;
  SheetCell large;
  // The small burst's cell by phase (f + k) Mod 8; phase 7 draws nothing.
  std::array<SheetCell, 7> small;
};

constexpr SheetCell Burst(int16_t x, int16_t y) { return {x, y, 20, 20}; }

constexpr HaloStyle kGrey = {true,
                             {283, 164, 13, 13},
                             Burst(380, 460),
                             {Burst(380, 460), Burst(380, 460), Burst(400, 460), Burst(400, 460), Burst(400, 460),
                              Burst(420, 460), Burst(420, 460)}};
constexpr HaloStyle kBlue = {false,
                             {283, 178, 13, 13},
                             Burst(300, 480),
                             {Burst(300, 480), Burst(300, 480), Burst(320, 480), Burst(320, 480), Burst(340, 480),
                              Burst(340, 480), Burst(340, 480)}};

void Tint(EffectContext& e, const HaloStyle& s) {
  const int32_t f = e.F();
  if (f >= 40) return;
  const platform::RgbColor c =
      s.grey ? EffectColour(170 - 4 * f, 170 - 4 * f, 170 - 4 * f) : EffectColour(90 + 4 * f, 90 + 4 * f, 255);
  e.g.battle.BattleFlashColor = static_cast<int32_t>(c);
}

// The ring comes down from 147 pixels above the target's centre, 3 pixels
// a frame, and spins on an ellipse 30 wide and 10 high either side.
void Ring(EffectContext& e, const HaloStyle& s) {
  const int32_t f = e.F();
  const double cx = e.Cx();
  const double cy = f < 50 ? e.Cy() + 3 * (f - 50) : e.Cy();
  const auto angle = [f](int32_t k) { return 30.0 * f + k * kQuarterTurn; };
  const auto draw = [&](int32_t, double a) {
    const auto x = static_cast<int16_t>(RoundHalfEven(30 * std::cos(a) + cx - 6));
    const auto y = static_cast<int16_t>(RoundHalfEven(10 * std::sin(a) + cy));
    e.Clipped(s.ring, x, y);
  };
  DrawOrbitRing(e.g, e.target, 4, angle, draw);
}

// The box a burst takes its place in: `extra` wider than a target above
// `over` pixels, else `least`.
int32_t BurstSpan(int32_t size, int32_t over, int32_t extra, int32_t least) {
  return size > over ? size + extra : least;
}

void Bursts(EffectContext& e, const HaloStyle& s) {
  Game& g = e.g;
  const int32_t f = e.F();
  auto& w = g.battle.AnimWork;
  for (int32_t k = 0; k < kBursts; ++k) {
    const bool large = f > 70 && k % 3 == 1;
    const int32_t bw = large ? BurstSpan(e.W(), 89, 20, 110) : BurstSpan(e.W(), 49, 10, 60);
    const int32_t bh = large ? BurstSpan(e.H(), 89, 20, 110) : BurstSpan(e.H(), 49, 10, 60);
    auto& x = w[static_cast<size_t>(k)];
    auto& y = w[static_cast<size_t>(k + 9)];
    const bool renew = x == 0 || (large ? (f + k) % 5 == 4 : ((f + k) / 2) % 8 == 3);
    if (renew) {
      x = RoundHalfEven(RandomTimes(g.rnd, bw) + e.Cx() - bw / 2 - 6);
      y = RoundHalfEven(RandomTimes(g.rnd, bh) + e.Cy() - bh / 2 - 6);
    }
    if (large) {
      switch ((f + k) % 5) {
        case 4:
          if (f % 2 + k == 1) e.Stretch(s.large, x - 25, y - 25, 70, 70);
          break;
        case 3: e.Stretch(s.large, x - 15, y - 15, 50, 50); break;
        case 2: e.Stretch(s.large, x - 5, y - 5, 30, 30); break;
        case 1: e.Stretch(s.large, x, y, 20, 20); break;
        default: e.Stretch(s.large, x + 5, y + 5, 10, 10); break;
      }
    } else if (const int32_t q = (f + k) % 8; q < 7) {
      e.Clipped(s.small[static_cast<size_t>(q)], x, y);
    }
  }
}

void Halo(EffectContext& e, int32_t end, const HaloStyle& s) {
  Game& g = e.g;
  Tint(e, s);
  if (e.At(1)) {
    e.Sound(263);
    ClearAnimWork(g);
  }
  // Cut short after the ring: the rest of this call reads frame 0, so the
  // ring is drawn once more at its starting height.
  if (end == 60 && e.At(60)) {
    e.End();
    g.battle.BattleFlashColor = 0;
  }
  e.SoundAt(60, 851);
  if (e.F() < 60) Ring(e, s);
  if (e.F() >= 60 && e.F() < 105) Bursts(e, s);
  if (e.At(125)) {
    e.End();
    g.battle.BattleFlashColor = 0;
  }
}

}  // namespace

void GreyHalo(EffectContext& e, int32_t end) { Halo(e, end, kGrey); }
void BlueHalo(EffectContext& e, int32_t end) { Halo(e, end, kBlue); }

}  // namespace qrzt::techniques
