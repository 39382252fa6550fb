// Action-picture scenes over the whole battlefield: falling objects, a giant
// picture that grows toward the viewer, darkness with lights or closing
// curtains, rings of symbols, shards flying together, and an enemy that
// sinks into the ground and falls.
#include <array>

#include "animations/effect_drawing.h"
#include "animations/enemy_cut.h"
#include "animations/pictures/families.h"
#include "animations/pictures/picture_drawing.h"
#include "frame/game.h"
#include "party/fighter_stats.h"
#include "platform/surface.h"

namespace qrzt::pictures {

namespace {

// The giant picture's growth: it grows until 50, holds for 15 frames, then
// grows on.
int32_t Growth(int32_t t) {
  if (t <= 50) return t;
  return t < 65 ? 50 : t - 15;
}

// A picture cell grown by t toward the viewer from the middle of the
// battlefield; nothing while it does not fit.
void GrowingPicture(EffectContext& e, int32_t sy, int32_t t) {
  Stretch(e, 0, sy, 94, 54, 155 - 2 * t, 145 - 2 * t, (t - 20) * 4 + 94, (t - 20) * 3 + 54);
}

// On odd frames every active fighter of the target's side is drawn again
// over the picture, in slot order.
void RedrawTargetSide(EffectContext& e) {
  if (e.F() % 2 != 1) return;
  const int32_t first = e.TargetIsMember() ? 0 : 4, last = e.TargetIsMember() ? 3 : 11;
  for (int32_t s = first; s <= last; ++s) {
    if (GetFighterState(e.g, s) == 1) RedrawFighter(e.g, s);
  }
}

// The battlefield fades from grey to almost black over frames 1 to 20.
void Darken(EffectContext& e) {
  const int32_t f = e.F();
  const int32_t grey = 5 * (20 - f);
  SetFlash(e, f <= 20 ? TintColour(1 + grey, grey, grey) : TintColour(1, 1, 1));
}

}  // namespace

void FallingObjects(EffectContext& e, int32_t) {
  static constexpr std::array<int32_t, 3> kColumn = {80, 230, 150};
  const int32_t f = e.F();
  for (int32_t k = 0; k < 3; ++k) {
    const int32_t x = kColumn[static_cast<size_t>(k)], y = 6 * f - 30 * k + 10;
    if (y == 10) e.Sound(142);
    if (y == 160) e.Sound(143);
    if (y >= 0 && y < 120) {
      Stretch(e, 192, 0, 96, 96, x, y, 26, 26);
    } else if (y >= 120 && y < 155) {
      const int32_t grow = y - 120;
      Stretch(e, 192, 0, 96, 96, x - grow, 240 - y, 2 * grow + 26, 2 * grow + 26);
    } else if (y >= 155 && y <= 200) {
      Stretch(e, 192, 0, 96, 96, x - 35, 85, 96, 96);
    }
  }
  e.EndAt(55);
}

void ApproachingPictureWithRain(EffectContext& e, int32_t) {
  static constexpr std::array<int32_t, 4> kRainColumn = {120, 230, 60, 180};
  Game& g = e.g;
  const int32_t f = e.F();
  e.SoundAt(1, 217);
  e.SoundAt(11, 274);
  if (f < 12) {
    SetOutline(g);
    SetFore(g, platform::Rgb(140, 140, 255));
    platform::DrawEllipse(*g.display.BackBuffer, 160 - 15 * f, 140 - 2 * f, 160 + 15 * f, 140 + 2 * f);
  }
  GrowingPicture(e, 54, Growth(f - 10));
  RedrawTargetSide(e);
  for (int32_t k = 0; k < 9; ++k) {
    int32_t y = 6 * f - 40 * k - 140;
    if (y > 80 && y < 120) y = 100 + f % 2;
    if (y < 80) y += 40;
    if (y < 160) Blit(e, 94, 0, 16, 54, kRainColumn[static_cast<size_t>(k % 4)] + (k % 3) * 10, y);
  }
  e.EndAt(120);
}

void ApproachingPicture(EffectContext& e, int32_t) {
  e.SoundAt(1, 274);
  GrowingPicture(e, 0, Growth(e.F()));
  RedrawTargetSide(e);
  e.EndAt(100);
}

// A pillar rises at the target's feet. An enemy target is taken off its
// place and drawn by the effect instead, sinking into the ground from frame
// 33 until it has fallen.
void Sinking(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F(), t = e.target;
  const int32_t x0 = e.Cx() - 16;
  auto& fr = g.battle.FighterRecord;
  int32_t yb = fr.Y(t) + fr.Height(t) + 4;
  e.SoundAt(1, 257);
  e.SoundAt(33, 264);
  if (!e.TargetIsMember()) {
    // Its own sprite goes 1000 pixels up; the base line stays where it was.
    if (f == 1) fr.Y(t) -= 1000;
    yb += 1000;
    const int32_t w = fr.Width(t), h = fr.Height(t);
    const int32_t sunk = f < 33 ? 0 : 3 * (f - 33);
    const EnemySpriteSource src = EnemySpriteOf(g, t);
    if (src.sheet && h - sunk > 0) BlitCell(g, *src.sheet, src.x, src.y, w, h - sunk, fr.X(t), yb - 4 - h + sunk);
  }
  if (f >= 1 && f <= 20) {
    Blit(e, 0, 0, 32, 2 * f, x0, yb - 2 * f);
  } else if (f >= 21 && f <= 32) {
    Blit(e, f <= 24 ? 0 : f <= 27 ? 32 : 64, 0, 32, 40, x0, yb - 40);
  } else if (f >= 33 && f <= 52) {
    Blit(e, 64, 0, 32, 2 * (52 - f), x0, yb - 2 * (52 - f));
  }
  if (e.TargetIsMember()) {
    e.EndAt(55);
  } else if (f >= fr.Height(t) / 3 + 40) {
    e.End();
    g.battle.HitState.WasActive(t) = 0;
    fr.Hp(t) = 0;
  }
}

void ShardsFlyTogether(EffectContext& e, int32_t) {
  struct Shard {
    int32_t start, sx, sy, side, rise;  // side: -1 left, 0 middle, 1 right; rise: -1 above, 1 below
  };
  static constexpr std::array<Shard, 6> kShards = {{{0, 0, 0, -1, -1},
                                                    {4, 0, 41, -1, 1},
                                                    {8, 32, 0, 0, -1},
                                                    {12, 32, 41, 0, 1},
                                                    {15, 64, 0, 1, -1},
                                                    {18, 64, 41, 1, 1}}};
  const int32_t f = e.F();
  const int32_t x0 = e.Cx() - 16, ys = e.Foot() - 20;
  for (const Shard& s : kShards) {
    const int32_t t = f - s.start;
    if (t < 1 || t > 10) continue;
    const int32_t d = (10 - t) * 4;
    Stretch(e, s.sx, s.sy, 32, 41, x0 + s.side * d + 10, ys + s.rise * d, 32 - 3 * t, 41 - 3 * t);
  }
  e.SoundAt(1, 286);
  e.EndAt(35);
}

void DarknessWithLights(EffectContext& e, int32_t) {
  struct Point {
    int32_t x, y;
  };
  static constexpr std::array<Point, 7> kLights = {
      {{60, 80}, {210, 60}, {140, 100}, {180, 80}, {230, 50}, {80, 110}, {220, 100}}};
  Game& g = e.g;
  const int32_t f = e.F();
  const int32_t sy = (g.frame.FrameCycle / 2) % 2 == 1 ? 49 : 0;
  for (int32_t k = 0; k < 7; ++k) {
    const int32_t t = f - 6 * k;
    if (t < 1 || t > 15) continue;
    const Point& p = kLights[static_cast<size_t>(k)];
    StretchCell(g, g.display.EffectSheets[2], 0, sy, 32, 49, p.x - 2 * t, p.y - 3 * t, 4 * t + 8, 6 * t + 13);
    if (t == 1 && k % 2 == 0) e.Sound(150);
  }
  Darken(e);
  EndAndClearFlash(e, 100);
}

void DarknessAndCurtains(EffectContext& e, int32_t) {
  static constexpr std::array<int32_t, 3> kBarStart = {0, 220, 0};
  Game& g = e.g;
  platform::Surface& s = *g.display.BackBuffer;
  const int32_t f = e.F();
  Darken(e);
  SetSolidFill(g);
  s.fore_color = platform::Rgb(0, 0, 0);
  s.fill_color = platform::Rgb(0, 0, 0);
  e.SoundAt(10, 274);
  if (f > 20) {
    int32_t w = 0;
    for (const int32_t start : kBarStart) {
      int32_t u = (10 * (f - 20) + start) % 440;
      if (f > 35) w += f - 35;
      if (u > 220) u = 440 - u;
      platform::DrawBox(s, u + 40, 12, u + 45 + w, 190);
    }
  }
  if (f >= 20 || f % 2 == 1) Blit(e, 0, 0, 96, 95, 110, 60);
  if (f > 30) {
    platform::DrawBox(s, 40, 12, 2 * (f - 40) + 40, 190);
    platform::DrawBox(s, 280 - 2 * (f - 40), 12, 280, 190);
  }
  SetOutline(g);
  EndAndClearFlash(e, 120);
}

// Six rings of ten symbol segments turn in place, each shown for 29 frames,
// ten frames after the last.
void SymbolRings(EffectContext& e, int32_t) {
  struct Segment {
    int32_t from, to;  // shown while from <= p <= to, or, when `wraps`, p >= from or p <= to
    bool wraps;
    int32_t w, h, sx, sy, dx, dy;
  };
  static constexpr std::array<Segment, 10> kSegments = {{{0, 4, false, 25, 14, 0, 0, 0, 23},
                                                         {1, 5, false, 32, 14, 25, 0, 10, 27},
                                                         {2, 6, false, 30, 14, 57, 0, 31, 28},
                                                         {3, 7, false, 32, 15, 87, 0, 55, 27},
                                                         {4, 8, false, 25, 15, 119, 0, 70, 23},
                                                         {5, 9, false, 25, 15, 119, 15, 70, 16},
                                                         {6, 0, true, 32, 15, 87, 15, 55, 13},
                                                         {7, 1, true, 30, 15, 57, 15, 31, 12},
                                                         {8, 2, true, 32, 15, 25, 15, 10, 13},
                                                         {9, 3, true, 25, 15, 0, 15, 0, 16}}};
  static constexpr std::array<int32_t, 6> kMemberX = {130, 160, 150, 180, 140, 160};
  static constexpr std::array<int32_t, 6> kEnemyX = {60, 100, 50, 140, 80, 120};
  static constexpr std::array<int32_t, 6> kY = {50, 100, 70, 90, 60, 110};
  const int32_t f = e.F();
  e.SoundAt(1, 288);
  for (int32_t k = 0; k < 6; ++k) {
    if (f <= 10 * k || f >= 10 * k + 30) continue;
    const auto i = static_cast<size_t>(k);
    const int32_t x = e.TargetIsMember() ? kMemberX[i] : kEnemyX[i], y = kY[i];
    const int32_t p = (f + 2 * k) % 8;
    for (const Segment& s : kSegments) {
      const bool shown = s.wraps ? (p >= s.from || p <= s.to) : (p >= s.from && p <= s.to);
      if (shown) Blit(e, s.sx, s.sy, s.w, s.h, x + s.dx, y + s.dy);
    }
  }
  e.EndAt(100);
}

}  // namespace qrzt::pictures
