// The stampede of runners over one side of a darkened field, and the swarm
// that drops onto the target one creature after another. Both scatter
// their sprites by offsets drawn on the first frame and end each run with
// the same blinking figure.
#include "animations/abilities/families.h"
#include "battle/battle_state.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/random.h"

namespace qrzt::abilities {

namespace {
// The side's direction of travel and its row of runner cells: onto the
// party from the left, onto the enemies from the right.
struct Heading {
  int32_t s, r;
};
Heading HeadingOf(const EffectContext& e) { return e.TargetIsMember() ? Heading{1, 0} : Heading{-1, 1}; }

// The figure a runner rests as, on odd frames, its two cells alternating,
// standing on (x0, y0).
void RestingFigure(EffectContext& e, int32_t x0, int32_t y0) {
  const platform::SurfaceRef& sheet = e.g.display.EffectSheets[0];
  if (e.F() % 4 == 3) BlitCell(e.g, sheet, 33, 416, 38, 32, x0 - 19, y0 - 30);
  if (e.F() % 4 == 1) BlitCell(e.g, sheet, 0, 416, 33, 32, x0 - 16, y0 - 30);
}

int32_t& Work(Game& g, int32_t k) { return g.battle.AnimWork[static_cast<size_t>(k)]; }
}  // namespace

void Stampede(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F();
  const int32_t grey = 10 * (20 - f);
  g.battle.BattleFlashColor = f <= 10 ? static_cast<int32_t>(platform::Rgb(grey + 1, grey, grey))
                                      : static_cast<int32_t>(platform::Rgb(1, 1, 1));
  const Heading h = HeadingOf(e);
  if (e.At(1)) {
    ClearAnimWork(g);
    for (int32_t j = 1; j <= 15; ++j) {
      Work(g, j) = h.s == 1 ? RandomBelow(g.rnd, 60) + 100 : RandomBelow(g.rnd, 140) - 130;
      Work(g, j + 15) = RandomBelow(g.rnd, 120) - 60;
    }
  }
  const int32_t base = h.s == 1 ? 120 : 180;
  if (f % 30 == 1 && f < 150) e.Sound(234);
  // Runner m takes lane m Mod 15 + 1 and starts 5 frames after the one
  // before; it arrives after 12 frames of 8 pixels a frame on both axes.
  for (int32_t m = 1; m <= 33; ++m) {
    const int32_t j = m % 15 + 1, t = f - 5 * (m - 1);
    const int32_t xo = Work(g, j), yo = Work(g, j + 15);
    if (t < 12) {
      const int32_t x1 = base + xo + h.s * 8 * (t - 12), y1 = yo + 8 * t;
      BlitCell(g, g.display.EffectSheets[0], 316 - 16 * h.r, m % 2 == 1 ? 266 : 250, 16, 16, x1 + 7 * h.s, y1 - 7);
    } else if (t < 32) {
      RestingFigure(e, base + xo, yo + 120);
    }
  }
  if (e.At(200)) {
    e.End();
    g.battle.BattleFlashColor = 0;
  }
}

void FallingSwarm(EffectContext& e, int32_t) {
  Game& g = e.g;
  const Heading h = HeadingOf(e);
  if (e.At(1)) {
    ClearAnimWork(g);
    const double a = e.W() > 49 ? 0.8 * e.W() : 40;
    const double c = e.H() > 49 ? 0.8 * e.H() : 40;
    for (int32_t j = 1; j <= 7; ++j) {
      Work(g, j) = static_cast<int32_t>(Int(RandomTimes(g.rnd, a))) - RoundHalfEven(a) / 2;
      Work(g, j + 8) = static_cast<int32_t>(Int(RandomTimes(g.rnd, c))) - RoundHalfEven(c) / 2;
    }
  }
  e.SoundAt(1, 234);
  e.SoundAt(20, 234);
  // The frames an item takes to fall to the target's centre, 9 pixels a
  // frame; items start 10 frames apart.
  const int32_t p = e.Cy() / 9;
  for (int32_t j = 1; j <= 7; ++j) {
    const int32_t t = e.F() - 10 * (j - 1);
    const int32_t xo = Work(g, j), yo = Work(g, j + 8);
    if (t < p) {
      const int32_t x1 = e.Cx() + xo + h.s * 9 * (t - p), y1 = yo + 9 * t;
      BlitCell(g, g.display.EffectSheets[0], 300 + 16 * h.r, 250, 13, 13, x1 + 7 * h.s, y1 - 7);
    } else if (t < p + 20) {
      RestingFigure(e, e.Cx() + xo, e.Cy() + yo);
    }
    // The last item's rest over: the end, also when a target that moved
    // has made the frame go past it.
    if (j == 7 && t >= p + 24) e.End();
  }
}

}  // namespace qrzt::abilities
