// Effects that fill the battlefield at fixed screen places: a figure zooming
// over a flickering grey field, a figure descending over a dark field with
// falling sparks, bursts at four places, and a figure beside three waves of
// cells that switch the action's picture on the way.
#include <array>

#include "animations/pictures/families.h"
#include "animations/pictures/picture_drawing.h"
#include "frame/music.h"

namespace qrzt::pictures {

namespace {

void BlitEnemySheet(Game& g, int32_t sheet, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t x, int32_t y) {
  BlitCell(g, EnemySheet(g, sheet), sx, sy, w, h, x, y);
}

}  // namespace

// Pictures stream past from the right while a figure from enemy sheet 9
// shrinks in, holds, and grows away again.
void ZoomingFigure(EffectContext& e, int32_t) {
  struct Stream {
    int32_t k, dy, parity;
  };
  static constexpr std::array<Stream, 6> kStreams = {
      {{800, 0, 1}, {850, 100, 0}, {950, 30, 1}, {1050, 120, 0}, {1100, 60, 1}, {1150, 20, 0}}};
  Game& g = e.g;
  const int32_t f = e.F();
  const int32_t d = f <= 10 ? 5 * (10 - f) : f <= 50 ? 0 : 6 * (f - 50);
  const int32_t y0 = (f % 2) * 14;
  for (int32_t m = 0; m < 4; ++m) {
    for (const Stream& s : kStreams) {
      const int32_t c = (f + s.parity) % 2;
      Blit(e, c * 96, 0, 96, 96, s.k - 40 * f + 500 * m, y0 + s.dy);
    }
  }
  const int32_t v = f % 2 == 1 ? 155 - f : 100 - f;
  Tint(e, v, v, v);
  if (f >= 10 && f <= 60) {
    if (f % 10 == 0) e.Sound(283);
    if (f % 10 == 5) PlaySoundChannel4(g, 283);
  }
  if (f == 1) PlaySoundChannel4(g, 281);
  StretchCell(g, EnemySheet(g, 9), 0, 240, 100, 100, 180 - d, 60 - d, 2 * d + 100, 2 * d + 100);
  if (f >= 70) g.battle.BattleFlashColor = 0;
  e.EndAt(75);
}

// A figure from enemy sheet 12 slides down over a darkening field and
// blinks before the end, while sparks fall in seven columns, twice each.
void DescendingFigure(EffectContext& e, int32_t) {
  static constexpr std::array<int32_t, 7> kSparkX = {40, 160, 210, 90, 180, 60, 200};
  Game& g = e.g;
  const int32_t f = e.F();
  g.battle.BattleVars.HidePartySprites() = 0;
  if (f > 0 && f <= 10) {
    const int32_t v = (20 - f) * 10;
    Tint(e, v + 1, v, v);
  } else if (f > 10) {
    Tint(e, 1, 1, 1);
  }
  if (f < 18) {
    BlitEnemySheet(g, 12, 240, 0, 120, 120, 100, 10 * f - 120);
  } else if (f <= 90 || (f <= 110 && f % 2 == 1)) {
    BlitEnemySheet(g, 12, 240, 0, 120, 120, 100, 50);
  }
  for (int32_t i = 0; i < 7; ++i) {
    const int32_t x = kSparkX[static_cast<size_t>(i)];
    for (int32_t n = 0; n < 2; ++n) {
      const int32_t q = f - 21 - 5 * i - 35 * n;
      if (q == 0 && i % 3 == 0) e.Sound(338);
      if (q == 4 && i % 2 == 0) PlaySoundChannel4(g, 337);
      if (q > 0 && q < 4) BlitPictureCell(e, q, x, -10);
      if (q >= 4 && q < 15) BlitPictureCell(e, q, x, (q - 4) * 15 + 5);
    }
  }
  EndAndClearFlash(e, 110);
}

// Eleven bursts ten frames apart at four places in turn; another procedure
// ends the effect.
void FourPlaceBursts(EffectContext& e, int32_t) {
  struct Place {
    int32_t x, y;
  };
  static constexpr std::array<Place, 4> kPlaces = {{{40, 40}, {90, 70}, {20, 90}, {100, 50}}};
  Game& g = e.g;
  const int32_t f = e.F();
  for (int32_t i = 0; i <= 10; ++i) {
    const int32_t q = f - 11 - 10 * i;
    if (q == 0) {
      if (i % 2 == 1) {
        e.Sound(261);
      } else {
        PlaySoundChannel4(g, 261);
      }
    }
    if (q < 0) continue;
    const Place& p = kPlaces[static_cast<size_t>(i % 4)];
    StretchCell(g, Picture(e), CellX(q), CellY(q), 96, 96, 5 * i + p.x, p.y, 96, 96);
  }
}

// A figure from enemy sheet 1 slides in from the right while three waves of
// cells play at six places; the second and third waves ask for other action
// pictures. Another procedure ends the effect.
void FigureWithWaves(EffectContext& e, int32_t) {
  static constexpr std::array<int32_t, 6> kX = {40, 80, 120, 120, 80, 40};
  static constexpr std::array<int32_t, 6> kY = {20, 50, 80, 20, 50, 80};
  Game& g = e.g;
  auto& vars = g.battle.BattleVars;
  const int32_t f = e.F();
  if (f == 1) PlaySoundChannel4(g, 202);
  if (f < 10) {
    BlitEnemySheet(g, 1, 100, 460, 100, 100, 290 - 10 * f, 70);
  } else if (f < 100) {
    BlitEnemySheet(g, 1, 100, 460, 100, 100, 190, 70);
  }
  if (f >= 10 && f < 35) {
    for (size_t i = 0; i < 6; ++i) {
      const int32_t q = f - 10 - 4 * static_cast<int32_t>(i);
      if (q == 0) e.Sound(113);
      if (q >= 0 && q < 18) BlitPictureCell(e, q, kX[i], kY[i] + 10);
    }
  }
  if (f >= 36 && f < 71) {
    vars.GifOverride() = 264;
    for (size_t i = 0; i < 6; ++i) {
      const int32_t q = f - 35 - 4 * static_cast<int32_t>(i) + 2;
      if (q == 2) e.Sound(207);
      if (q >= 2 && q <= 16) BlitPictureCell(e, q, kX[i], kY[i]);
    }
  }
  if (f >= 66 && f < 95) {
    vars.GifOverride() = 212;
    for (size_t i = 0; i < 6; ++i) {
      const int32_t q = f - 66 - 4 * static_cast<int32_t>(i);
      if (q == 2) e.Sound(252);
      if (q >= 0 && q <= 14) BlitPictureCell(e, q, kX[i], kY[i] + 10);
    }
  }
}

}  // namespace qrzt::pictures
