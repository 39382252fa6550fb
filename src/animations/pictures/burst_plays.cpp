// Action-picture burst plays: bursts with flashes, streams and rows of
// cells, large overlapping cell plays, a spinning figure, and an enemy that
// dissolves from its own picture.
#include <array>
#include <limits>

#include "animations/enemy_cut.h"
#include "animations/pictures/families.h"
#include "animations/pictures/picture_drawing.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt::pictures {

namespace {

constexpr int32_t kWhite = TintColour(255, 255, 255);

// A 192 x 96 piece (two cells side by side) of the picture.
void BlitWide(EffectContext& e, int32_t sx, int32_t sy, int32_t x, int32_t y) { Blit(e, sx, sy, 192, 96, x, y); }

}  // namespace

// The enemy leaves its place and is drawn by the effect: its sprite, then
// the cells of its own dissolving picture (sprite-sized, five to a row),
// shaking; it falls at the end.
void Dissolve(EffectContext& e, int32_t) {
  Game& g = e.g;
  BattleState& b = g.battle;
  const int32_t f = e.F(), t = e.target;
  if (e.At(1)) b.FighterRecord.X(t) += 1000;
  const int32_t x0 = e.X() - 1000, y = e.Y(), w = e.W(), h = e.H();
  if (e.At(1) || e.At(20)) {
    b.BattleFlashColor = kWhite;
    e.Sound(331);
  } else {
    b.BattleFlashColor = 0;
  }
  e.SoundAt(30, 332);
  if (f >= 1 && f <= 30) {
    const EnemySpriteSource src = EnemySpriteOf(g, t);
    if (src.sheet) BlitCell(g, *src.sheet, src.x, src.y, w, h, x0, y);
  } else if (f >= 31 && f <= 80) {
    const int32_t c = (f - 30) / 5;
    Blit(e, w * (c % 5), h * (c / 5), w, h, x0 + 5 * (f % 2), y);
  }
  if (e.At(80)) {
    e.End();
    b.FighterRecord.Hp(t) = 0;
    b.HitState.Amount(t) = 0;
  }
}

// Ten cells stream down a diagonal, three frames apart.
void DiagonalStream(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  for (int32_t k = 0; k < 10; ++k) {
    const int32_t c = f - 3 * k;
    if (c == 0) e.Sound(292);
    BlitPictureCell(e, c, 4 * c + 165, 10 * k + 30);
  }
  e.EndAt(75);
}

// One cell play at the target's feet, two frames a cell.
void CellPlayAtTheFeet(EffectContext& e, int32_t) {
  const int32_t c = (e.F() - 1) / 2;
  e.Sound4At(1, 333);
  if (c == 0) e.Sound(322);
  BlitPictureCell(e, c, e.Cx() - 48, e.Foot() - 76);
  e.EndAt(60);
}

// One cell play on the target's centre; the parameter picks how many cells
// show and when the second sound plays.
void CellPlayOnTheCentre(EffectContext& e, int32_t variant) {
  struct Play {
    int32_t cells, second_sound;
  };
  static constexpr std::array<Play, 2> kPlays = {{{19, 10}, {std::numeric_limits<int32_t>::max(), 16}}};
  const Play& p = kPlays[static_cast<size_t>(variant)];
  const int32_t c = e.F() - 1;
  e.SoundAt(1, 280);
  e.SoundAt(p.second_sound, 285);
  if (c < p.cells) BlitPictureCell(e, c, e.Cx() - 48, e.Cy() - 48);
  e.EndAt(30);
}

// Four small bursts with a two-cell-wide middle, then a large one.
void FourBurstsThenALargeOne(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  for (int32_t k = 0; k < 4; ++k) {
    const int32_t px = 13 * k + 174, py = 30 * k + 15, c = f - 1 - 5 * k;
    if (c == 0) e.Sound(281);
    if (c >= 0 && c < 8) {
      BlitPictureCell(e, c, px, py);
    } else if (c == 8) {
      BlitWide(e, 288, 96, px - 48, py);
    } else if (c == 9) {
      BlitWide(e, 0, 192, px - 48, py);
    } else if (c >= 10 && c <= 23) {
      BlitPictureCell(e, c + 2, px, py);
    }
  }
  const int32_t c = f - 46;
  e.SoundAt(46, 310);
  if (c >= 0 && c < 8) StretchPictureCell(e, c, 140, 20, 130, 160);
  if (c == 8) StretchPictureCell(e, 8, 10, 20, 260, 160);
  if (c == 9) StretchPictureCell(e, 10, 10, 20, 260, 160);
  if (c >= 9 && c < 23) StretchPictureCell(e, c + 2, 140, 20, 130, 160);
  e.EndAt(100);
}

// Eleven bursts in a row across the target, four frames apart.
void RowOfElevenBursts(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  for (int32_t k = 0; k < 11; ++k) {
    const int32_t c = f - 1 - 4 * k;
    if (c == 0) e.Sound(292);
    if (c < 25) BlitPictureCell(e, c, 6 * k + e.Cx() - 78, e.Cy() - 48 + 10 * (k % 3));
  }
  e.EndAt(60);
}

// Three waves of bursts over eight places, each start flashing the field:
// grey, then yellow, then red, white at the first place.
void ThreeWavesOfBursts(EffectContext& e, int32_t) {
  static constexpr std::array<int32_t, 8> kX = {50, 170, 160, 60, 30, 150, 190, 110};
  static constexpr std::array<int32_t, 8> kY = {40, 90, 70, 110, 90, 60, 40, 70};
  static constexpr std::array<int32_t, 3> kSounds = {328, 329, 332};
  BattleState& b = e.g.battle;
  const int32_t f = e.F();
  b.BattleFlashColor = 0;
  for (int32_t w = 0; w < 3; ++w) {
    for (int32_t k = 0; k < 8; ++k) {
      const int32_t c = f - 1 - (7 - 2 * w) * k - 40 * w;
      if (c == 0) {
        const int32_t v = 35 * k;
        const int32_t wave[3] = {TintColour(v, v, v), TintColour(255, 255, v), TintColour(255, v, v)};
        b.BattleFlashColor = k == 0 ? kWhite : wave[w];
        e.Sound(kSounds[static_cast<size_t>(w)]);
      }
      if (c < 25) BlitPictureCell(e, c, kX[static_cast<size_t>(k)], kY[static_cast<size_t>(k)]);
    }
  }
  e.EndAt(150);
}

// Eleven large bursts, those further left drawn over those to their right.
void ElevenLargeBursts(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  for (int32_t k = 10; k >= 0; --k) {
    const int32_t c = f + 1 - 5 * k;
    if (c == 0) e.Sound(286);
    if (c < 24) StretchPictureCell(e, c, 10 * k + 30, 15, 200, 200);
  }
  e.EndAt(100);
}

// A figure spins at the target's feet and opens into a wide picture.
void SpinningFigure(EffectContext& e, int32_t) {
  // The wide frames after the spin: each a 192 x 96 piece at x0 - 48.
  struct Wide {
    int32_t c, sx, sy;
  };
  static constexpr std::array<Wide, 7> kWide = {
      {{8, 288, 96}, {9, 0, 192}, {10, 192, 192}, {12, 96, 288}, {13, 288, 288}, {14, 0, 384}, {15, 192, 384}}};
  const int32_t x0 = e.Cx() - 48, y0 = e.Foot() - 96, c = e.F() - 19;
  e.SoundAt(1, 335);
  e.SoundAt(19, 336);
  if (c <= 4) {
    Blit(e, 96 * ((c + 100) % 5), 0, 96, 96, x0, y0);
  } else if (c <= 7) {
    BlitPictureCell(e, c, x0, y0);
  } else if (c == 11) {
    Blit(e, 384, 192, 96, 96, x0 - 48, y0);
    Blit(e, 0, 288, 96, 96, x0 + 48, y0);
  } else if (c == 16) {
    Blit(e, 384, 384, 96, 96, x0, y0);
  } else {
    for (const Wide& w : kWide)
      if (w.c == c) BlitWide(e, w.sx, w.sy, x0 - 48, y0);
  }
  e.EndAt(55);
}

}  // namespace qrzt::pictures
