// Wave chain, squash, beam and vanish.
#include <cmath>
#include <cstdlib>

#include "animations/abilities/families.h"
#include "battle/battle_state.h"
#include "frame/display.h"

namespace qrzt::abilities {

namespace {
constexpr double kTwelfthTurn = 0.5235986666666668;
// The two comparisons each give 0 or 1, so v = -7 gives 0 - 1 = -1, v = 5 gives 1 and v = 0 gives
// 0.
int32_t Sign(int32_t v) { return (v > 0) - (v < 0); }
}  // namespace

void WaveChain(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t a = e.Actor(), t = e.target;
  e.SoundAt(1, 178);
  const int32_t dy = FCY(g, t) - FCY(g, a);
  const int32_t dx = FCX(g, t) - FCX(g, a);
  const int32_t s = Sign(dx);
  // One link per 14 pixels of horizontal distance: dx = 100 gives n = 7, and the loop draws links
  // 0 to 7.
  int32_t n = std::abs(dx) / 14;
  // The floor of 2 keeps dy / n from dividing by zero when the fighters stand almost level.
  if (n <= 1) n = 2;
  const int32_t step = dy / n;
  // Actor slots below 4 start from the sprite's left edge, the others from its right edge.
  const int32_t x0 = a < 4 ? FX(g, a) : FX(g, a) + FW(g, a);
  const int32_t y0 = FY(g, a) + FH(g, a) / 2 - 8;
  // The sway is one value per frame, and 2 * i * w makes links farther from the actor swing wider.
  const double w = std::sin(kTwelfthTurn * e.F());
  for (int32_t i = 0; i <= n; ++i)
    BlitCell(g, g.display.EffectSheets[0], 74 + 16 * (e.F() % 2), 232, 16, 16, i * 14 * s + x0,
             y0 + 2 * i * w + i * step);
  e.EndAt(25);
}

void Squash(EffectContext& e, int32_t) {
  auto& r = e.g.battle.FighterRecord;
  e.SoundAt(1, 131);
  // Each frame up to 10 moves the top down 2 and shrinks the height by 2.
  if (e.F() <= 10) {
    r.Y(e.target) += 2;
    r.Height(e.target) -= 2;
  }
  // Taking back 20 pixels undoes exactly ten squashing frames, for example frames 1 to 10.
  if (e.At(20)) {
    r.Y(e.target) -= 20;
    r.Height(e.target) += 20;
  }
  e.EndAt(22);
}

namespace {
platform::RgbColor BeamColour(int32_t palette, int32_t j) {
  // The shade fades with distance from the beam's middle line: palette 0 at j = 8 gives (95, 95,
  // 255).
  const int32_t a = std::abs(j);
  switch (palette) {
    case 0: return EffectColour(255 - 20 * a, 255 - 20 * a, 255);
    case 1: return EffectColour(150 + 10 * a, 150 + 10 * a, 150 + 10 * a);
    default: return EffectColour(200 - 20 * a, 250, 200 - 20 * a);
  }
}
}  // namespace

void Beam(EffectContext& e, int32_t palette) {
  Game& g = e.g;
  const int32_t a = e.Actor(), t = e.target;
  e.SoundAt(1, 181);
  const int32_t x0 = t > 3 ? FX(g, a) : FX(g, a) + FW(g, a);
  int32_t ddx = x0 - FCX(g, t);
  // Zero becomes -1 so the slope division below is defined.
  if (ddx == 0) ddx = -1;
  const int32_t ddy = FCY(g, a) - FCY(g, t);
  const double slope = static_cast<double>(ddy) / ddx;
  const int32_t sx = Sign(ddx);
  // dv picks the vertical direction and fabs drops the slope's own sign, so the beam rises or
  // falls toward the target.
  const int32_t dv = FCY(g, a) >= FCY(g, t) ? -1 : 1;
  // Both ends move 15 pixels of x a frame, the tail starting 15 frames behind: at frame 20 the
  // line runs from 75 to 300 pixels off x0.
  const int32_t tail = e.F() > 15 ? e.F() - 15 : 0;
  const int32_t head = e.F();
  const double ay = FCY(g, a);
  for (int32_t j = -8; j <= 8; ++j) {
    SetFore(g, BeamColour(palette, j));
    EffectLine(g, x0 - 15 * tail * sx, ay + dv * std::fabs(15 * tail * slope) + j, x0 - 15 * head * sx,
               ay + dv * std::fabs(15 * head * slope) + j);
  }
  SetFore(g, EffectColour(255, 255, 255));
  e.EndFrom(35);
}

void Vanish(EffectContext& e, int32_t) {
  BattleState& b = e.g.battle;
  e.SoundAt(1, 169);
  // Even frames below 15 add 300 and the others subtract it, so each pair cancels and the fighter
  // flickers off its place and back.
  if (e.F() < 15 && e.F() % 2 == 0) {
    b.FighterRecord.X(e.target) += 300;
  } else {
    b.FighterRecord.X(e.target) -= 300;
  }
  if (e.At(15)) {
    // From frame 15 the target is marked inactive and its Absent field is set to 20000.
    b.HitState.WasActive(e.target) = 0;
    b.FighterFlags.Absent(e.target) = 20000;
  }
  e.EndFrom(20);
}

}  // namespace qrzt::abilities
