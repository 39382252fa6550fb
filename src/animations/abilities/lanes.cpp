// Lane runners and converging lines.
#include <array>
#include <cmath>
#include <cstdlib>

#include "animations/abilities/families.h"
#include "frame/display.h"

namespace qrzt::abilities {

namespace {

// ---- Lane runners: eight pairs of runners cross the screen on fixed lanes.

constexpr std::array<int16_t, 8> kLanesB = {90, 140, 137, 70, 160, 102, 153, 20};
constexpr std::array<int16_t, 8> kLanesA = {125, 100, 53, 82, 60, 150, 33, 66};
constexpr int32_t kRunnersStop = 70;

// A runner's cell: the source beside the sheet column, the destination
// beside the runner's x and its lane.
struct RunnerCell {
  int16_t sx, sy, sw, sh;
  int16_t dx, dy, dw, dh;
};

// Running right (toward the party) and running left (toward the enemies).
constexpr std::array<RunnerCell, 8> kRunRight = {{
    {0, 200, 43, 16, 0, -13, 44, 16},
    {37, 232, 37, 24, 5, -11, 38, 24},
    {0, 216, 43, 16, 0, -13, 44, 16},
    {0, 256, 37, 24, -5, -10, 38, 24},
    {43, 216, 43, 16, 0, -8, 44, 16},
    {37, 256, 37, 24, -5, -10, 38, 24},
    {43, 200, 43, 16, 0, -8, 44, 16},
    {0, 232, 37, 24, 5, -11, 38, 24},
}};
constexpr std::array<RunnerCell, 8> kRunLeft = {{
    {0, 200, 40, 16, 0, -13, 44, 16},
    {38, 232, 36, 24, 5, -9, 38, 24},
    {0, 216, 40, 16, 0, -13, 44, 16},
    {0, 256, 36, 24, -5, -10, 38, 24},
    {44, 216, 40, 16, 0, -6, 44, 16},
    {38, 256, 36, 24, -5, -10, 38, 24},
    {44, 200, 40, 16, 0, -6, 44, 16},
    {0, 232, 36, 24, 5, -9, 38, 24},
}};

void Runner(EffectContext& e, const RunnerCell& c, int32_t column, int32_t x, int32_t lane) {
  StretchCell(e.g, e.g.display.EffectSheets[0], column + c.sx, c.sy, c.sw, c.sh, x + c.dx, lane + c.dy, c.dw,
              c.dh);
}

// ---- Converging lines: bundles along the four diagonals, then rings.

constexpr double kEighthTurn = 0.785398;
constexpr double kTwelfthTurn = 0.5235986666666668;

struct Waves {
  double c4, s6, c6;
};

platform::RgbColor OuterBundleColour(int32_t p, int32_t j, const Waves& w) {
  const int32_t a = std::abs(j);
  switch (p) {
    case 0: return EffectColour(150 + 100 * a, 150 + 50 * a, 150 + 50 * w.c4);
    case 1: return EffectColour(150, 150 + 50 * a, 150 + 50 * w.c4);
    default: return EffectColour(250, 200 + 25 * w.c4, 200 + 25 * w.c4);
  }
}

platform::RgbColor InnerBundleColour(int32_t p, int32_t j, const Waves& w) {
  switch (p) {
    case 0: return EffectColour(150 + 50 * j, 100 + 50 * w.s6, 150 + 50 * w.c4);
    case 1: return EffectColour(150, 100 + 50 * w.s6, 150 + 50 * w.c4);
    default: return EffectColour(250, 150 + 50 * j, 120 + 50 * w.c4);
  }
}

platform::RgbColor RingColour(int32_t p, int32_t j, const Waves& w) {
  switch (p) {
    case 0: return EffectColour(100 + 15 * j, 150 + 75 * w.s6, 150);
    case 1: return EffectColour(100 + 15 * j, 150, 150 + 75 * w.s6);
    case 2: return EffectColour(50 + 30 * j, 150 + 50 * w.s6, 150 + 50 * w.c6);
    default: return EffectColour(250, 100 + 10 * j, 150 + 10 * j);
  }
}

// One diagonal (sx, sy = +1 or -1): the outer ends `outer` pixels from the
// centre, the inner ends `inner` pixels out.
void Diagonal(EffectContext& e, int32_t sx, int32_t sy, int32_t outer, int32_t inner, int32_t p0, int32_t p1,
              const Waves& w) {
  Game& g = e.g;
  const int32_t cx = FCX(g, e.target), cy = FCY(g, e.target);
  for (int32_t j = -2; j <= 2; ++j) {
    SetFore(g, OuterBundleColour(p0, j, w));
    EffectLine(g, cx + sx * (outer + j), cy + sy * outer, cx + sx * (inner + 7 + j), cy + sy * (inner + 6));
  }
  for (int32_t j = 0; j <= 2; ++j) {
    SetFore(g, InnerBundleColour(p1, j, w));
    EffectLine(g, cx + sx * (outer - 5 + j), cy + sy * outer, cx + sx * (inner + 2 + j), cy + sy * (inner + 6));
    EffectLine(g, cx + sx * (outer + 3 + j), cy + sy * outer, cx + sx * (inner + 10 + j), cy + sy * (inner + 6));
  }
}

}  // namespace

void LaneRunners(EffectContext& e, int32_t column) {
  e.SoundAt(1, 139);
  if (e.F() < kRunnersStop) {
    const bool right = e.TargetIsMember();
    const auto& cells = right ? kRunRight : kRunLeft;
    for (int32_t i = 0; i < 8; ++i) {
      const int32_t run = (e.F() - i / 2) * 4;
      const int32_t x = right ? run + 25 : 250 - run + 25;
      const RunnerCell& c = cells[static_cast<size_t>((e.g.frame.FrameCycle + i) % 8)];
      Runner(e, c, column, x, kLanesB[static_cast<size_t>(i)]);
      Runner(e, c, column, x, kLanesA[static_cast<size_t>(i)]);
    }
  }
  e.EndAt(80);
}

void ConvergingLines(EffectContext& e, int32_t palettes) {
  Game& g = e.g;
  e.SoundAt(1, 148);
  const int32_t p0 = palettes / 100, p1 = palettes / 10 % 10, p2 = palettes % 10;
  const int32_t f = e.F();
  const Waves w{std::cos(kEighthTurn * f), std::sin(kTwelfthTurn * f), std::cos(kTwelfthTurn * f)};
  if (f <= 14) {
    const int32_t inner = 40 * (f <= 4 ? 5 - f : 0);
    const int32_t outer = 200 - 40 * (f >= 10 ? f - 10 : 0);
    for (int32_t sx : {1, -1})
      for (int32_t sy : {1, -1}) Diagonal(e, sx, sy, outer, inner, p0, p1, w);
    SetFore(g, EffectColour(255, 255, 255));
  }
  if (f >= 6 && f < 30) {
    SetOutline(g);
    const double pulse = 2 * std::cos(kEighthTurn * std::floor(f / 3.0));
    for (int32_t j = 0; j <= 10; ++j) {
      SetFore(g, RingColour(p2, j, w));
      EffectCircle(g, FCX(g, e.target), FCY(g, e.target), pulse + 10 + j);
    }
    SetSolidFill(g);
    SetFore(g, EffectColour(255, 255, 255));
  }
  e.EndAt(35);
}

}  // namespace qrzt::abilities
