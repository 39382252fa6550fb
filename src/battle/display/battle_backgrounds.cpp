#include "battle/display/battle_backgrounds.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/random.h"

namespace qrzt {

namespace {

constexpr int32_t kFieldWidth = 240;
constexpr int32_t kFieldHeight = 160;

// Copies the 240 x 160 rectangle at (sx, sy) of the sheet to the battlefield.
void DrawField(Game& g, const SurfaceRef& sheet, int32_t sx, int32_t sy, int16_t keyed) {
  const BattleVarsTable& bv = g.battle.BattleVars;
  BltFastClipped(g.display.BackBuffer, 40 + bv.BattleShakeX(), 12 + bv.BattleShakeY(), kFieldWidth, kFieldHeight,
                 sheet, sx, sy, keyed);
}

void DrawStackedFrame(Game& g, int32_t k) { DrawField(g, g.display.BattlefieldSheet, 0, kFieldHeight * k, 0); }

// The six-frame sequence, one step per 2 frames.
constexpr std::array<int8_t, 40> kCycle6 = {0, 0, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 3, 4, 5, 4, 3, 4, 5,
                                            4, 5, 5, 5, 4, 5, 4, 3, 4, 5, 4, 3, 2, 1, 0, 1, 2, 1, 0, 1};
constexpr std::array<int8_t, 6> kCycle4 = {0, 1, 2, 3, 2, 1};

// Steps of one 40-frame leg: the base sways fastest in the middle of its
// leg, the front drifts fastest at the ends of its.
struct LegStep {
  int8_t last;  // the step holds for frames up to this one of the leg
  int8_t base, front;
};
constexpr std::array<LegStep, 7> kLeg = {{
    {2, 1, 7},
    {7, 2, 4},
    {12, 4, 2},
    {26, 7, 1},
    {31, 4, 2},
    {36, 2, 4},
    {39, 1, 7},
}};

int32_t BaseStep(int32_t a) {
  for (const LegStep& s : kLeg)
    if (a <= s.last) return s.base;
  return 0;
}

int32_t FrontStep(int32_t d) {
  for (const LegStep& s : kLeg)
    if (d <= s.last) return s.front;
  return 0;
}

// One frame of motion: the base sways, the base picture is drawn, the
// front drifts.
void MoveScroll(Game& g) {
  BattleVarsTable& bv = g.battle.BattleVars;
  const int32_t cycle = g.frame.FrameCycle;
  bv.ScrollCycle() = cycle;
  if (bv.ScrollBaseY() == 0) bv.ScrollBaseY() = 1000;
  const int32_t leg = (cycle / 40) % 4;
  const int32_t step = BaseStep(cycle % 40);
  bv.ScrollBaseY() += (leg == 0 || leg == 3) ? step : -step;
  DrawField(g, g.display.BattlefieldSheet, 0, Mod(3 * bv.ScrollBaseY(), 369), 0);

  const int32_t d = (cycle + 20) % 40;
  auto& drift = g.battle.ScrollDrift;
  if (d == 0) {
    drift[0] = static_cast<int16_t>(RandomBelow(g.rnd, 4));
    drift[1] = static_cast<int16_t>(RandomBelow(g.rnd, 4));
  }
  const int32_t t = FrontStep(d);
  bv.ScrollFrontX() += drift[0] <= 2 ? t : -t;
  bv.ScrollFrontY() += drift[1] != 0 ? -t : t;
}

// Brings a front position back into 1000..20000 without moving the
// picture (the span is a whole number of the picture's periods).
void KeepInRange(int32_t& v, int32_t span) {
  if (v > 20000) v -= span;
  if (v < 1000) v += span;
}

}  // namespace

void DrawBackgroundCycle6(Game& g) {
  DrawStackedFrame(g, kCycle6[static_cast<size_t>((g.frame.FrameCycle / 2) % 40)]);
}

void DrawBackgroundCycle4(Game& g) {
  DrawStackedFrame(g, kCycle4[static_cast<size_t>((g.frame.FrameCycle / 6) % 6)]);
}

void DrawScrollingBackground(Game& g) {
  BattleVarsTable& bv = g.battle.BattleVars;
  if (g.frame.FrameCycle != bv.ScrollCycle()) MoveScroll(g);
  KeepInRange(bv.ScrollFrontX(), 6400);
  KeepInRange(bv.ScrollFrontY(), 4800);
  // A front position far above its range would give a negative row: the
  // picture's rows repeat every 480, so the row is taken within them.
  int32_t row = Mod(30000 - 3 * bv.ScrollFrontY(), 480);
  if (row < 0) row += 480;
  DrawField(g, g.display.BattleScrollSheet, Mod(3 * bv.ScrollFrontX() + 3000, 640), row, 1);
}

}  // namespace qrzt
