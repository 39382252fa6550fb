// The second procedure's cell sequences: numbered cells of the action's
// picture played on the target or at fixed places on its side of the field,
// with sounds, field flashes and a shaking target; a volley of stretched
// cells, a cell loop and a scrolling band over the whole battlefield.
#include <array>

#include "animations/pictures/families.h"
#include "animations/pictures/picture_drawing.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt::pictures {

namespace {

// The target shakes over frames 1 to 20: two pixels right on frames with
// f Mod 4 = 0 or 1, two left on the others; it ends where it started.
void ShakeTarget(EffectContext& e) {
  const int32_t f = e.F();
  if (f < 1 || f > 20) return;
  e.g.battle.FighterRecord.X(e.target) += f % 4 <= 1 ? 2 : -2;
}

// A red flash on frames 1, 4 and 7, cells 0 to 18 at (x, y), and the shake.
void RedFlashingHit(EffectContext& e, int32_t x, int32_t y) {
  const int32_t f = e.F();
  SetFlash(e, f % 3 == 1 && f < 10 ? TintColour(200, 0, 0) : 0);
  e.SoundAt(1, 252);
  if (f - 1 < 19) BlitPictureCell(e, f - 1, x, y);
  ShakeTarget(e);
  e.EndAt(20);
}

struct Place {
  int32_t x, y;
};
// Five places by the target's side, for a party target and an enemy target.
constexpr std::array<Place, 5> kPartySidePlaces = {{{170, 60}, {195, 85}, {145, 35}, {125, 85}, {215, 35}}};
constexpr std::array<Place, 5> kEnemySidePlaces = {{{60, 60}, {85, 85}, {35, 35}, {15, 85}, {105, 35}}};

// Places on the target's half of the field.
constexpr std::array<int32_t, 8> kPartyHalfX = {160, 190, 220, 200, 160, 190, 220, 200};
constexpr std::array<int32_t, 8> kEnemyHalfX = {40, 80, 130, 100, 40, 80, 130, 100};
int32_t HalfX(const EffectContext& e, int32_t i) {
  return (e.TargetIsMember() ? kPartyHalfX : kEnemyHalfX)[static_cast<size_t>(i)];
}

}  // namespace

void TrailingCopies(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  for (int32_t i = 0; i < 4; ++i) BlitPictureCell(e, f - 1 - 10 * i, e.Cx() - 54 + 3 * i, e.Cy() - 54 + 3 * i);
  if (f % 15 == 1 && f < 40) e.Sound(178);
  e.EndAt(50);
}

// Five tall columns on the target's half of the field, five frames apart,
// played twice.
void TallColumns(EffectContext& e, int32_t) {
  struct Column {
    int32_t start, x;
  };
  static constexpr std::array<Column, 5> kColumns = {{{1, 170}, {6, 140}, {11, 190}, {16, 155}, {21, 215}}};
  const int32_t f = e.F(), shift = e.TargetIsMember() ? 0 : 100;
  for (int32_t i = 0; i < 2; ++i) {
    for (const Column& c : kColumns) {
      const int32_t q = f - c.start - 25 * i;
      if (q >= 0 && q <= 12) StretchPictureCell(e, q, c.x - shift, 12, 96, 160);
    }
  }
  e.SoundAt(1, 225);
  e.SoundAt(21, 225);
  e.EndAt(70);
}

// Cells 10 down to 1 above the target, two frames a cell; cell 1 blinks,
// then stays from frame 50.
void Countdown(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  int32_t k = (60 - f) / 2;
  k = k > 20 ? k - 19 : 1;
  e.SoundAt(6, 238);
  e.SoundAt(22, 227);
  e.SoundAt(50, 217);
  if (k > 1 || f % 2 == 1 || f >= 50) BlitPictureCell(e, k, e.Cx() - 48, e.Foot() - 96);
  e.EndAt(65);
}

// Cell 1 above the target (blinking for the first ten frames), then cells 2
// to 16 from frame 42, two frames a cell.
void CountUp(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  int32_t k = f / 2;
  k = k > 20 ? k - 19 : 1;
  if (f > 10 || f % 2 == 1) BlitPictureCell(e, k, e.Cx() - 48, e.Foot() - 96);
  e.EndAt(70);
}

void RedFlashingHitAtTheFeet(EffectContext& e, int32_t) { RedFlashingHit(e, e.Cx() - 48, e.Foot() - 96); }
void RedFlashingHitOnTheCentre(EffectContext& e, int32_t) { RedFlashingHit(e, e.Cx() - 48, e.Cy() - 48); }

// Five bursts by the target's side, four frames apart, each start flashing
// the field grey and playing `sound`.
void StaggeredBursts(EffectContext& e, int32_t sound) {
  const int32_t f = e.F();
  if (f % 4 == 1 && f < 22) {
    e.Sound(sound);
    SetFlash(e, TintColour(200, 200, 200));
  } else {
    SetFlash(e, 0);
  }
  for (size_t j = 0; j < 5; ++j) {
    const Place& p = e.TargetIsMember() ? kPartySidePlaces[j] : kEnemySidePlaces[j];
    BlitPictureCell(e, f - 1 - 4 * static_cast<int32_t>(j), p.x, p.y);
  }
  e.EndAt(40);
}

// Cells 1 to 25 forward, then 23 back to 0, beside the target.
void RiseAndFall(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  const int32_t px = e.TargetIsMember() ? e.X() - 50 : e.X() + e.W() - 35;
  e.SoundAt(1, 248);
  BlitPictureCell(e, f > 25 ? 49 - f : f, px, e.Foot() - 96);
  e.EndAt(60);
}

// The first two cells of the picture grow from the target's centre, the
// second five frames after the first.
void TwoGrowingPictures(EffectContext& e, int32_t) {
  const int32_t f = e.F(), cx = e.Cx(), cy = e.Cy();
  e.SoundAt(1, 252);
  if (f < 10) Stretch(e, 0, 0, 96, 96, cx - 10 * f, cy - 10 * f, 20 * f, 20 * f);
  if (f >= 6 && f < 15) {
    const int32_t k = f - 6;
    Stretch(e, 96, 0, 96, 96, cx - 10 * k, cy - 10 * k, 20 * k, 20 * k);
  }
  e.EndAt(20);
}

// Twelve waves of six streaking copies of a cell cross toward the target's
// side of the field under a tint that pales from red to white.
void StreakingVolley(EffectContext& e, int32_t) {
  static constexpr std::array<Place, 6> kPartyDest = {{{145, 1}, {140, 5}, {135, 10}, {20, 1}, {15, 5}, {10, 10}}};
  static constexpr std::array<int32_t, 6> kPartySpeed = {5, 5, 5, 20, 20, 20};
  static constexpr std::array<Place, 6> kEnemyDest = {
      {{180, 1}, {175, 5}, {170, 10}, {120, 10}, {130, 1}, {125, 4}}};
  static constexpr std::array<int32_t, 6> kEnemySpeed = {10, 10, 10, 20, 20, 20};
  const int32_t f = e.F();
  SetFlash(e, f < 40 ? TintColour(255, 4 * f + 95, 4 * f + 95) : TintColour(254, 254, 254));
  for (int32_t i = 0; i < 12; ++i) {
    const int32_t q = f - 1 - 6 * i;
    if (q == 0 && i % 6 == 0) e.Sound(173);
    if (q == 0 && i % 6 == 3) e.Sound4(173);
    if (q < 0 || q > 9) continue;
    const int32_t r = i % 3;
    for (size_t c = 0; c < 6; ++c) {
      if (e.TargetIsMember()) {
        // Rows 2 and 3 of the picture, counted from the right.
        Stretch(e, 480 - (q % 5) * 96, (q / 5) * 96 + 192, 96, 95, kPartySpeed[c] * q + kPartyDest[c].x,
                30 * r + kPartyDest[c].y, 96, 150);
      } else {
        const int32_t band = c < 3 ? 30 : 20;
        Stretch(e, kCellSize * (q % 5), kCellSize * (q / 5), 96, 95, kEnemyDest[c].x - kEnemySpeed[c] * q,
                band * r + kEnemyDest[c].y, 96, 150);
      }
    }
  }
  EndAndClearFlash(e, 100);
}

// Three overlapping runs of cells above the target, four frames apart.
void OverlappingRuns(EffectContext& e, int32_t) {
  const int32_t f = e.F(), k = f + 15, y = e.Foot() - 96;
  e.SoundAt(1, 176);
  BlitPictureCell(e, k, e.Cx() - 48, y);
  if (f >= 5) BlitPictureCell(e, k - 4, e.Cx() - 55, y);
  if (f >= 9) BlitPictureCell(e, k - 8, e.Cx() - 40, y);
  e.EndAt(25);
}

// Cells 0 to 6 on the target, over and over.
void RepeatedSeven(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  e.SoundAt(1, 286);
  for (int32_t i = 0; i < 7; ++i) {
    const int32_t q = f - 1 - 7 * i;
    if (q >= 0 && q <= 6) BlitPictureCell(e, q, e.Cx() - 48, e.Cy() - 48);
  }
  e.EndAt(30);
}

// Thirteen cells in a loop over the whole battlefield.
void FieldCellLoop(EffectContext& e, int32_t) {
  e.Sound4At(1, 188);
  e.SoundAt(20, 299);
  StretchPictureCell(e, e.F() % 13, 40, 12, 240, 160);
  e.EndAt(50);
}

// Fifteen cells on the target; the end is any frame from 25 on, so that a
// call entered late still ends.
void FifteenCells(EffectContext& e, int32_t) {
  const int32_t q = e.F() - 1;
  e.SoundAt(1, 128);
  if (q >= 0 && q <= 14) BlitPictureCell(e, q, e.Cx() - 48, e.Cy() - 48);
  e.EndFrom(25);
}

void FifteenCellsStanding(EffectContext& e, int32_t) {
  const int32_t q = e.F() - 1;
  e.SoundAt(1, 207);
  if (q >= 0 && q <= 14) BlitPictureCell(e, q, e.Cx() - 48, e.Foot() - 96);
  e.EndAt(25);
}

// The weapon strike's effect cell, sliding down-left, without the member.
void SlidingStrikeCell(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  e.SoundAt(5, 297);
  if (f < 10) Blit(e, ((f - 1) / 3) * 96, 0, 96, 96, e.Cx() - 2 * f - 35, e.Cy() + 2 * f - 65);
  e.EndAt(20);
}

// Three runs of cells 0 to 19 on the target, seven frames apart.
void ThreeRuns(EffectContext& e, int32_t) {
  static constexpr std::array<Place, 3> kOffsets = {{{-48, -48}, {-40, -70}, {-53, -20}}};
  const int32_t f = e.F();
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t start = 1 + 7 * i;
    e.SoundAt(start, 219);
    const int32_t q = f - start;
    const Place& o = kOffsets[static_cast<size_t>(i)];
    if (q >= 0 && q <= 19) BlitPictureCell(e, q, e.Cx() + o.x, e.Cy() + o.y);
  }
  e.EndAt(40);
}

// Cells 0 to 18, a ten-cell loop of 18 and 9 to 17 twice, then 19 to 23.
void LoopedRun(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  e.SoundAt(1, 249);
  e.SoundAt(39, 146);
  int32_t q = f - 1;
  if (q > 18 && q <= 38) q = q % 10 + 9;
  if (q > 38 && q <= 43) q -= 20;
  if (q >= 0 && q <= 23) BlitPictureCell(e, q, e.Cx() - 48, e.Cy() - 48);
  e.EndAt(45);
}

// The picture as a band 256 pixels wide, wrapping round, scrolls across the
// battlefield toward the target's side, faster from frames 10 and 20; the
// parameter is the speed.
void ScrollingBand(EffectContext& e, int32_t speed) {
  const int32_t f = e.F();
  e.SoundAt(1, 115);
  e.SoundAt(30, 115);
  const int32_t s = f < 10 ? speed * f : f < 20 ? speed * 2 * (f - 5) : speed * 3 * (f - 10);
  int32_t o = (8 * s) % 256;
  if (e.TargetIsMember()) o = 256 - o;
  const int32_t w = 256 - o >= 240 ? 240 : 256 - o;
  Blit(e, o, 1, w, 160, 40, 12);
  if (w < 240) Blit(e, 0, 1, 240 - w, 160, 40 + w, 12);
  e.EndAt(60);
}

// Seven bursts on the target's half, four frames apart, flashing the field
// white then red; three more flashes follow without bursts.
void FlashingBurstVolley(EffectContext& e, int32_t) {
  static constexpr std::array<int32_t, 8> kY = {20, 50, 75, 40, 85, 70, 30, 80};
  const int32_t f = e.F();
  e.SoundAt(1, 181);
  e.SoundAt(11, 181);
  e.Sound4At(6, 181);
  SetFlash(e, 0);
  for (int32_t i = 0; i <= 9; ++i) {
    const int32_t q = f - 4 * i;
    if (q == 1) SetFlash(e, TintColour(250, 250, 250));
    if (q == 3) SetFlash(e, TintColour(250, 80, 80));
    if (q >= 1 && q <= 16 && i <= 6) BlitPictureCell(e, q, HalfX(e, i), kY[static_cast<size_t>(i)]);
  }
  EndAndClearFlash(e, 45);
}

// Eight drops fall on the target's half, three frames apart, with pale
// flashes.
void FallingDrops(EffectContext& e, int32_t) {
  static constexpr std::array<int32_t, 8> kCells = {15, 12, 16, 13, 17, 14, 18, 0};
  const int32_t f = e.F();
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t q = f - 1 - 3 * i;
    if (q == 0 && i % 4 == 0) {
      e.Sound(175);
      SetFlash(e, TintColour(240, 240, 255));
    }
    if (q == 0 && i % 4 == 2) {
      e.Sound4(175);
      SetFlash(e, TintColour(220, 220, 255));
    }
    if (q >= 0 && q <= 5) {
      BlitPictureCell(e, kCells[static_cast<size_t>(i)], HalfX(e, i), 10 * q + 10);
    } else if (q == 6 || q == 7) {
      BlitPictureCell(e, 18, HalfX(e, i), 10 * q + 10);
    }
  }
  EndAndClearFlash(e, 50);
}

// Two columns sweep across the target's half and back, and a pair of marks
// flickers from place to place, under a yellow flicker of the field.
void SweepingColumns(EffectContext& e, int32_t) {
  static constexpr std::array<int32_t, 8> kY = {20, 50, 70, 40, 90, 60, 30, 100};
  static constexpr std::array<int32_t, 8> kEnemyX = {30, 80, 120, 100, 50, 90, 140, 120};
  static constexpr std::array<int32_t, 8> kPartyX = {160, 190, 220, 200, 160, 190, 220, 200};
  const int32_t f = e.F(), k = f % 2 == 1 ? 13 : 1;
  const bool member = e.TargetIsMember();
  int32_t a = 0, b = 0;  // the two columns' left edges
  if (f >= 1 && f <= 30) {
    a = member ? 2 * f + 160 : 3 * f + 30;
    b = member ? 230 - 2 * f : 100 - 3 * f;
  } else if (f >= 31 && f <= 60) {
    a = member ? 220 - 2 * (f - 30) : 120 - 3 * (f - 30);
    b = member ? 2 * (f - 30) + 170 : 3 * (f - 30) + 10;
  }
  if (f >= 1 && f <= 60) {
    StretchPictureCell(e, k, a, 10, 96, 180);
    StretchPictureCell(e, k, b, 10, 96, 180);
  }
  const auto& xs = member ? kPartyX : kEnemyX;
  for (int32_t i = 0; i <= 30; ++i) {
    const int32_t j = i % 8;
    const auto at = static_cast<size_t>(j);
    if (f % 8 == j) Blit(e, 288, 288, 96, 96, xs[at], kY[at]);
    if (f % 8 + 1 == j) Blit(e, 384, 288, 96, 96, xs[at], kY[at]);
  }
  SetFlash(e, 0);
  if (f % 6 == 1) e.Sound(146);
  if (f % 6 == 1 || f % 6 == 2) SetFlash(e, TintColour(255, 255, 100));
  if (f % 6 == 4 || f % 6 == 5) SetFlash(e, TintColour(255, 255, 250));
  EndAndClearFlash(e, 60);
}

}  // namespace qrzt::pictures
