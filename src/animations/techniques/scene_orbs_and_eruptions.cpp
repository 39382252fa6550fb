// Small effects of effect sheet 0: three orbs circling the target with
// cycling colours, the MP cut's rising sprite, a lunge from the side, and
// eight eruptions springing up around the target's feet.
#include <array>
#include <cmath>

#include "animations/effect_drawing.h"
#include "animations/techniques/families.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt::techniques {

namespace {

// Colour numbers of orbs 0, 1 and 2 by the phase (f \ 3) Mod 6.
constexpr std::array<std::array<int8_t, 3>, 6> kOrbColours = {
    {{0, 0, 2}, {1, 0, 0}, {1, 1, 0}, {2, 1, 1}, {2, 2, 1}, {0, 2, 2}}};
constexpr double kDegree = 0.01745328888888889;

constexpr SheetCell kMpRising = {350, 275, 26, 25};
constexpr SheetCell kMpChanged = {350, 250, 26, 25};
constexpr int32_t kMpLineId = 276;

constexpr SheetCell kLungeAtMember = {380, 350, 20, 25};
constexpr SheetCell kLungeAtEnemy = {380, 375, 20, 25};

constexpr std::array<int8_t, 8> kEruptionX = {-10, 20, 0, -40, 10, -10, 20, 0};

}  // namespace

void OrbitingOrbs(EffectContext& e, int32_t) {
  Game& g = e.g;
  if (e.F() % 25 == 1) e.Sound(246);
  const auto& colours = kOrbColours[static_cast<size_t>((e.F() / 3) % 6)];
  // Twenty degrees a frame; the orbs sit 40 radians apart, not degrees.
  const double a = 20 * (e.F() % 18) * kDegree;
  const double q = 10 * std::sin(a) + 20;
  for (int k = 0; k <= 2; ++k) {
    const double angle = 40 * k + a;
    BlitCell(g, g.display.EffectSheets[0], 284 + 15 * colours[static_cast<size_t>(k)], 35, 15, 15,
             q * std::cos(angle) + e.Cx() - 8, q * std::sin(angle) + e.Cy() - 8);
  }
  e.EndAt(65);
}

void MpCut(EffectContext& e, int32_t end) {
  e.SoundAt(18, 245);
  const int32_t f = e.F();
  if (f < 10) {
    const int32_t shrink = (10 - f) / 2;
    e.Stretch(kMpRising, e.X() - 15 - f, e.Y() - f, 26 - shrink, 25 - shrink);
  } else if (f < 25) {
    e.Stretch(kMpRising, e.X() - 25, e.Y() - 10, 26, 25);
  } else if (f < 35) {
    e.Stretch(kMpChanged, e.X() - 5, e.Y() - 10, 26, 25);
  }
  e.EndAt(end);
  if (e.id == kMpLineId && e.F() > 35) e.g.frame.MessageText = "ＭＰを減らした！";
}

void SideLunge(EffectContext& e, int32_t) {
  e.SoundAt(5, 230);
  const int32_t f = e.F();
  const int32_t y = e.Foot() - 25;
  // From the left of a member, from the right of an enemy: 8 pixels a frame
  // on frames 5 to 7, then standing.
  const int32_t step = f < 5 ? 0 : f < 8 ? 8 * (f - 4) : 24;
  if (e.TargetIsMember()) {
    e.Clipped(kLungeAtMember, e.X() - 30 + step, y);
  } else {
    e.Clipped(kLungeAtEnemy, e.X() + e.W() + 10 - step, y);
  }
  e.EndAt(20);
}

void Eruptions(EffectContext& e, int32_t cell_block) {
  e.SoundAt(1, 240);
  // The cell block: (0, 25) or (36, 0), packed as ox * 1000 + oy.
  const int32_t ox = cell_block / 1000, oy = cell_block % 1000;
  const int32_t foot = e.Foot();
  for (int k = 0; k <= 7; ++k) {
    const int32_t t = e.F() - 5 * k;
    const int32_t x = e.Cx() + kEruptionX[static_cast<size_t>(k)];
    if (t >= 1 && t < 4) {
      e.Stretch(MakeCell(331 + ox, oy + 15, 14, 9), x - 7, foot - 5 - 4 * t, 28, 18);
    } else if (t >= 5 && t < 9) {
      e.Stretch(MakeCell(331 + ox, oy, 14, 13), x - 7, foot - 7 - 4 * t, 28, 26);
    } else if (t >= 9 && t < 13) {
      e.Stretch(MakeCell(344 + ox, oy, 20, 25), x - 12, foot - 15 - 4 * t, 40, 50);
    }
  }
  e.EndAt(60);
}

}  // namespace qrzt::techniques
