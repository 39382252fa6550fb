// Action-picture strikes on one target: shots, bursts, columns and figures
// cut from the action's picture.
#include <algorithm>
#include <array>

#include "animations/effect_drawing.h"
#include "animations/pictures/families.h"
#include "animations/pictures/picture_drawing.h"
#include "frame/basic_math.h"

namespace qrzt::pictures {

namespace {}  // namespace

void CrossingShot(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  e.SoundAt(1, 207);
  if (e.TargetIsMember()) {
    Blit(e, 0, 0, 96, 96, 15 * f, e.Cy() - 48);
  } else {
    Blit(e, 96, 0, 96, 96, 240 - 15 * f, e.Cy() - 48);
  }
  e.EndAt(30);
}

// The target is pushed across the screen by a shot from the actor and
// leaves the battle; its home is not kept, so it does not come back.
void BlownOut(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F(), a = e.Actor(), t = e.target;
  auto& work = g.battle.AnimWork[static_cast<size_t>(t)];
  if (e.At(1)) {
    e.Sound(264);
    ClearAnimWork(g);
    work = e.Cy() + 20;
  }
  const double step = (FCY(g, a) - work) / 12.0;
  const int32_t x = FCX(g, a) + 12 * f;
  auto& fr = g.battle.FighterRecord;
  if (x + 70 > fr.X(t)) {
    fr.X(t) += 12;
    fr.Y(t) -= RoundHalfEven(step);
  }
  Blit(e, 0, 0, 96, 96, x, RoundHalfEven(FCY(g, a) - 48 - step * f));
  if (e.At(30)) {
    g.battle.FighterFlags.Absent(t) = 20000;
    e.End();
  }
}

// A column grows from the target's feet to full height, then narrows.
void RisingColumn(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  const int32_t x0 = e.Cx() - 48, yb = e.Foot();
  int32_t v = 3 * f;
  const int32_t narrow = std::min(v >= 100 ? v - 100 : 0, 33);
  v = std::min(v, 96);
  StretchCell(e.g, Picture(e), 192, 0, 96, 96, x0 + narrow, yb - v, 96 - 2 * narrow, v);
  e.SoundAt(1, 285);
  e.SoundAt(20, 150);
  EndAndClearFlash(e, 55);
}

void FlickeringBurst(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  if (f < 50) {
    const int32_t cell = f <= 14 ? f % 2 + 1 : f % 2 + 2;
    Blit(e, (cell - 1) * 96, 0, 96, 96, e.Cx() - 48, e.Cy() - 48);
    if (f % 10 == 1) e.Sound(252);
  }
  EndAndClearFlash(e, 55);
}

void StrikeFromAbove(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  const int32_t x0 = e.Cx() - 48, yb = e.Foot();
  if (f < 15) Blit(e, 0, 68, 96, 28, x0, yb);
  if (f < 5) Blit(e, 0, 0, 96, 68, x0, yb - 68);
  if (f >= 6 && f <= 8) Blit(e, (f - 5) * 96, 0, 96, 96, x0, yb - 96);
  if (f >= 9 && f <= 15) Blit(e, 384, 0, 96, 96, x0, yb - 96);
  e.SoundAt(5, 296);
  e.EndAt(15);
}

// Two figures rise beside the target, then close in and shake toward each
// other.
void FiguresCloseIn(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  const int32_t x0 = e.Cx() - 16, y0 = e.Cy() - 25;
  int32_t left = x0 - 35, right = x0 + 35, y = y0 - 31;
  if (f < 4) {
    y = y0 - 15 - 4 * f;
  } else if (f >= 10) {
    const int32_t s = std::min(f - 10, 4);
    const int32_t j = f - 10 <= 4 ? 0 : 2 * (f % 2);
    left += 6 * s + j;
    right -= 6 * s + j;
    y += 8 * s;
  }
  Blit(e, 64, 0, 32, 49, left, y);
  Blit(e, 64, 49, 32, 49, right, y);
  e.SoundAt(10, 264);
  e.EndAt(35);
}

// Six bursts around the target, each three frames after the last.
void SixBursts(EffectContext& e, int32_t) {
  static constexpr std::array<int32_t, 6> kDx = {-20, 0, 20, -20, 0, 20};
  static constexpr std::array<int32_t, 6> kDy = {-30, 10, -10, -30, 10, -10};
  const int32_t f = e.F();
  for (int32_t k = 0; k < 6; ++k) {
    const int32_t start = 3 * k;
    int32_t cell = -1;
    if (f >= start && f <= start + 1) {
      cell = 0;
    } else if (f > start + 1 && f <= start + 2) {
      cell = 1;
    } else if (f > start + 2 && f <= start + 3) {
      cell = 2;
    }
    if (cell < 0) continue;
    const auto i = static_cast<size_t>(k);
    Blit(e, cell * 96, 0, 96, 96, e.Cx() + kDx[i] - 48, e.Cy() + kDy[i] - 48);
  }
  if (f % 3 == 0 && f >= 3 && f <= 15) e.Sound(252);
  e.EndAt(25);
}

void SmallFlicker(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  e.SoundAt(1, 150);
  if (f < 20) Blit(e, 0, (f % 2) * 49, 32, 49, e.Cx() - 16, e.Cy() - 30);
  e.EndAt(20);
}

void StrikeStrip(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  e.SoundAt(1, 128);
  e.SoundAt(8, 128);
  if (f < 16) Blit(e, (f % 3) * 96, 0, 96, 96, e.Cx() - 48, e.Y() + e.H() / 4 - 48);
  e.EndAt(20);
}

void LongStrip(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  e.SoundAt(1, 228);
  if (f < 80) Blit(e, ((f / 2) % 5) * 96, 0, 96, 96, e.Cx() - 48, e.Y() + e.H() / 4 - 48);
  e.EndAt(80);
}

}  // namespace qrzt::pictures
