// Action-picture cell plays at fixed places on the battlefield: bursts on
// the target or in rows, a swarm, figures that run off, a swooping figure
// with a red glow, and the actor's self-destruction.
#include <array>

#include "animations/pictures/families.h"
#include "animations/pictures/picture_drawing.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt::pictures {

namespace {

// The near-black tint of a dark battlefield.
constexpr int32_t kDark = 1;

}  // namespace

// Four bursts on the target, seen only on every other display frame.
void BlinkingBurst(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  e.SoundAt(1, 214);
  for (int32_t k = 0; k < 4; ++k) {
    const int32_t c = (f - 12 * k) / 2;
    if (c >= 0 && c <= 7 && e.g.frame.FrameCycle % 2 == 1) BlitPictureCell(e, c, e.Cx() - 48, e.Cy() - 48);
  }
  EndAndClearFlash(e, 20);
}

// Eight places on the target's side, each bursting twice, 30 frames apart.
void EightBursts(EffectContext& e, int32_t) {
  static constexpr std::array<int32_t, 8> kEnemySideX = {50, 100, 70, 130, 30, 90, 60, 120};
  static constexpr std::array<int32_t, 8> kPartySideX = {180, 210, 160, 190, 170, 230, 210, 150};
  static constexpr std::array<int32_t, 8> kY = {40, 90, 70, 110, 90, 60, 40, 70};
  const int32_t f = e.F();
  e.SoundAt(1, 139);
  for (size_t k = 0; k < 8; ++k) {
    const int32_t x = e.TargetIsMember() ? kPartySideX[k] : kEnemySideX[k];
    for (int32_t m = 0; m < 2; ++m) {
      const int32_t c = f - 1 - 5 * static_cast<int32_t>(k) - 30 * m;
      if (c >= 0 && c <= 14) BlitPictureCell(e, c, x, kY[k] - 20);
    }
  }
  e.EndAt(100);
}

// Three rows of 46 flapping sprites cross the field toward the target's side.
void CrossingSwarm(EffectContext& e, int32_t) {
  static constexpr std::array<int32_t, 8> kRowHeight = {25, 40, 70, 50, 60, 53, 30, 45};
  const int32_t f = e.F();
  e.Sound4At(1, 229);
  for (int32_t r = 0; r < 3; ++r) {
    for (int32_t k = 0; k < 46; ++k) {
      const int32_t d = 8 * f - 10 * k - 26 * r;
      const int32_t x = e.TargetIsMember() ? d : 300 - d;
      const int32_t y = 43 * r + kRowHeight[static_cast<size_t>(k % 8)];
      Blit(e, 26 + 13 * (((f + k) / 2) % 2), 8 * (k % 2), 13, 8, x, y);
    }
  }
  e.EndAt(100);
}

// Two large explosions; the actor falls on frame 22.
void SelfDestruction(EffectContext& e, int32_t) {
  BattleState& b = e.g.battle;
  const int32_t s = e.F() + 3;
  e.SoundAt(1, 257);
  e.SoundAt(21, 257);
  e.Sound4At(10, 328);
  e.Sound4At(30, 328);
  if (s >= 4 && s <= 21) StretchPictureCell(e, s, 40, 20, 150, 150);
  if (s >= 24 && s <= 41) StretchPictureCell(e, s - 20, 160, 20, 150, 150);
  if (e.At(22)) {
    const int32_t a = e.Actor();
    b.HitState.WasActive(a) = 0;
    b.FighterRecord.Hp(a) = 0;
  }
  e.EndAt(50);
}

// A flash grows about (212, 97), then a large cell play runs up and back.
void GrowingFlashAndCellPlay(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  e.SoundAt(1, 324);
  e.SoundAt(21, 325);
  e.SoundAt(41, 326);
  if (f >= 1 && f <= 20) {
    const int32_t size = 10 * f;
    Stretch(e, f <= 10 ? 192 : 288, 0, 96, 96, 216 - size / 2, 101 - size / 2, size - 8, size - 8);
  } else if (f >= 21 && f <= 30) {
    StretchPictureCell(e, f % 2 + 3, 120, 5, 192, 192);
  } else if (f >= 31 && f <= 41) {
    StretchPictureCell(e, f - 26, 120, 5, 192, 192);
  } else if (f >= 42 && f <= 52) {
    StretchPictureCell(e, 53 - f, 120, 5, 192, 192);
  }
  e.EndAt(70);
}

// A burst in the middle and three columns of four, each column later.
void FanOfBursts(EffectContext& e, int32_t) {
  struct Column {
    int32_t delay, x, y0, dy;
  };
  static constexpr std::array<Column, 3> kColumns = {{{5, 150, 30, 30}, {10, 180, 25, 35}, {15, 210, 15, 40}}};
  const int32_t f = e.F();
  if (f - 1 <= 24) BlitPictureCell(e, f - 1, 120, 70);
  for (const Column& col : kColumns) {
    const int32_t c = f - col.delay;
    if (c < 0 || c > 24) continue;
    for (int32_t k = 0; k < 4; ++k) BlitPictureCell(e, c, col.x, col.dy * k + col.y0);
  }
  e.SoundAt(1, 177);
  e.SoundAt(10, 177);
  e.Sound4At(5, 177);
  e.Sound4At(15, 177);
  e.EndAt(45);
}

// Seven figures stand in a row on a dark field and run off one after another.
void FiguresRunOff(EffectContext& e, int32_t) {
  struct Figure {
    int32_t start, sx, sy, w, rest_x;
    int32_t vx, vy, last;  // the path: (vx u + rest_x, vy u + 52) up to t = last
  };
  static constexpr std::array<Figure, 7> kFigures = {{{40, 96, 96, 96, 12, 17, -4, 26},
                                                      {35, 192, 96, 96, 22, 10, 0, 26},
                                                      {30, 0, 96, 96, 32, 13, 4, 26},
                                                      {25, 384, 0, 96, 42, 10, -1, 26},
                                                      {20, 192, 0, 192, 4, 6, 3, 25},
                                                      {15, 96, 0, 96, 62, 14, 1, 26},
                                                      {10, 0, 0, 96, 72, 10, -2, 26}}};
  constexpr int32_t kRestY = 52;
  const int32_t f = e.F();
  if (e.At(1)) {
    e.Sound(153);
    SetFlash(e, kDark);
  }
  for (const Figure& fig : kFigures) {
    const int32_t t = f - fig.start;
    if (t <= 5) {
      Blit(e, fig.sx, fig.sy, fig.w, 96, fig.rest_x, kRestY);
    } else if (t <= fig.last) {
      const int32_t u = t - 5;
      Blit(e, fig.sx, fig.sy, fig.w, 96, fig.vx * u + fig.rest_x, fig.vy * u + kRestY);
    }
  }
  EndAndClearFlash(e, 80);
}

// Nine tall bursts in a row under a red tint.
void NineTallBursts(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  if (e.At(1)) SetFlash(e, TintColour(255, 100, 100));
  for (int32_t k = 0; k < 9; ++k) {
    const int32_t c = f - 5 * k;
    if (c == 0) e.Sound(325);
    if (c >= 0 && c <= 13) StretchPictureCell(e, c, 20 * k + 60, 5, 96, 192);
  }
  EndAndClearFlash(e, 60);
}

// Three bursts at the target's feet on a dark field.
void ThreeBurstsInTheDark(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  if (e.At(1)) SetFlash(e, kDark);
  for (int32_t k = 0; k < 3; ++k) {
    const int32_t c = f - 5 * k - 10;
    if (c == 0) e.Sound(325);
    if (c >= 0 && c <= 7) BlitPictureCell(e, c, e.Cx() - 48 + 20 * k + 10, e.Foot() - 96);
  }
  EndAndClearFlash(e, 30);
}

// A figure swoops in and grows; the party shakes in a red glow.
void SwoopAndRedGlow(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  if (e.At(1)) SetFlash(e, kDark);
  e.Sound4At(1, 329);
  e.Sound4At(17, 328);
  if (f < 17) BlitPictureCell(e, f % 3, 10 * f + 20, 10 * f - 100);
  if (f >= 17 && f <= 22) {
    const int32_t g = f - 16;
    StretchPictureCell(e, f - 14, 190 - 10 * g, 70 - 10 * g, 96 + 10 * g, 96 + 10 * g);
  }
  if (f >= 17 && f <= 50) {
    SetFlash(e, f > 35 ? TintColour(250 - 10 * (f - 35), 0, 0) : TintColour(250 - 10 * (35 - f), 10, 10));
    for (int32_t s = 0; s < 4; ++s) e.g.battle.FighterRecord.X(s) += f % 2 == 1 ? 3 : -3;
  }
  EndAndClearFlash(e, 66);
}

}  // namespace qrzt::pictures
