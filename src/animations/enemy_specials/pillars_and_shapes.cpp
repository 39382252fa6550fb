// The creature effects drawn with pillars, shapes and lines: the light
// pillars, the growing ellipse, the streaked band and the particle spray.
#include <array>
#include <cmath>

#include "animations/effect_drawing.h"
#include "animations/enemy_specials/type4_groups.h"
#include "frame/basic_math.h"
#include "frame/random.h"

namespace qrzt::creatures {

namespace {

platform::Surface& Back(Call& c) { return *c.e.g.display.BackBuffer; }

// Solid fill in `fill`, outlines in `fore`.
void Pens(Call& c, platform::RgbColor fill, platform::RgbColor fore) {
  platform::Surface& s = Back(c);
  s.fill_style = platform::FillSolid;
  s.fill_color = fill;
  s.fore_color = fore;
}

// Blacks out everything outside the 240 x 212 battlefield, then leaves the
// fore colour white.
void BlackBorder(Call& c) {
  Pens(c, 0, 0);
  platform::Surface& s = Back(c);
  platform::DrawBox(s, 0, 224, 280, 240);
  platform::DrawBox(s, 0, 0, 280, 12);
  platform::DrawBox(s, 0, 0, 40, 240);
  platform::DrawBox(s, 280, 0, 320, 240);
  s.fore_color = platform::Rgb(255, 255, 255);
}

// The fill flickers between full and 200 every third frame.
int32_t Flicker(int32_t f) { return f % 3 == 1 ? 255 : 200; }

}  // namespace

// Four pillars rise from below, stand rippling, and leave upward; the
// creature stands behind the last two.
int32_t SwayingPillars(Call& c, int32_t) {
  static constexpr std::array<int32_t, 4> kBase = {120, 180, 90, 140};
  static constexpr std::array<int32_t, 4> kSway = {10, 5, 10, 15};
  EffectContext& e = c.e;
  const int32_t f = e.F();
  e.SoundAt(1, 203);
  const platform::SurfaceRef& sheet = Effects(c, 0);
  const auto body = [&](int32_t x, int32_t y) { Blit(c, sheet, 100, 437, 28, 50, x, y); };
  for (size_t i = 0; i < 4; ++i) {
    const int32_t x = RoundHalfEven(50 * std::cos(kDegree * kSway[i] * f) + kBase[i]);
    if (f < 15) {
      const int32_t top = (15 - f) * 14;
      Blit(c, sheet, 100, 427, 28, 10, x, top + 12);
      for (int32_t j = 0; j < 3; ++j) body(x, top + 22 + 50 * j);
    } else if (f < 50) {
      const int32_t m = f % 5;
      for (int32_t j = 0; j < 3; ++j) body(x, m * 10 + 12 + 50 * j);
      Blit(c, sheet, 100, 487 - 10 * m, 28, 10 * m, x, 12);
      Blit(c, sheet, 100, 437, 28, 20, x, m * 10 + 162);
    } else if (f < 65) {
      const int32_t top = (50 - f) * 14;
      for (int32_t j = 0; j < 3; ++j) body(x, top + 12 + 50 * j);
      Blit(c, sheet, 100, 487, 28, 10, x, top + 162);
    }
    if (i == 1 && ((f >= 15 && f <= 50) || f % 2 != 0)) Blit(c, Monsters(c, 1), 350, 460, 75, 100, 100, 60);
  }
  return 60;
}

// The ellipse grows from frame 10 while the creature hovers in front of the
// party; the party is drawn again over it.
int32_t GrowingEllipse(Call& c, int32_t) {
  EffectContext& e = c.e;
  const int32_t f = e.F();
  e.SoundAt(1, 257);
  e.SoundAt(10, 260);
  e.g.battle.BattleVars.HidePartySprites() = 0;
  const int32_t v = Flicker(f);
  Pens(c, platform::Rgb(v, v, 255), platform::Rgb(140, 140, 255));
  if (f >= 10 && f < 50) {
    const int32_t d = f - 10;
    platform::DrawEllipse(Back(c), 160 - 6 * d, 110 - 9 * d, 160 + 6 * d, 110 + 9 * d);
  }
  const platform::SurfaceRef& sheet = Monsters(c, 2);
  if (f < 10) {
    Blit(c, sheet, 60, 530, 60, 60, 280 - 15 * f, 80 + 5 * (10 - f));
  } else if (f < 40) {
    Blit(c, sheet, 60, 530, 60, 60, 130, 80);
  } else {
    Blit(c, sheet, 60, 530, 60, 60, 130 - 25 * (f - 40), 80 - 5 * (f - 40));
  }
  for (int32_t i = 0; i <= 3; ++i) RedrawFighter(e.g, i);
  BlackBorder(c);
  return 60;
}

// A band opens to 80 high and closes again, streaked by random slanting
// lines; the creature stands in it from frame 15 and leaves at once at 50.
int32_t StreakedBand(Call& c, int32_t) {
  EffectContext& e = c.e;
  const int32_t f = e.F();
  e.SoundAt(1, 261);
  e.g.battle.BattleVars.HidePartySprites() = 0;
  Pens(c, platform::Rgb(255, Flicker(f), 255), platform::Rgb(255, 140, 255));
  int32_t h = f < 20 ? 2 * f : 40;
  if (f > 50) h = 2 * (70 - f);
  if (f > 70) h = 0;
  platform::DrawBox(Back(c), 40, 120 - h, 280, 120 + h);
  for (int32_t j = 0; j <= 360; ++j) {
    if (RandomSingle(e.g.rnd, 6) < 1)
      platform::DrawLine(Back(c), 2 * j - 60, 120 - h, 2 * j - 60 + 2 * h, 120 + h);
  }
  BlackBorder(c);
  int32_t x = 0;
  bool shown = true;
  if (f >= 10 && f < 15) {
    x = 280 - 20 * (f - 10);
  } else if (f >= 15 && f < 50) {
    x = 130;
  } else if (f >= 50 && f < 55) {
    x = 280 - 20 * (f - 35);
  } else {
    shown = false;
  }
  if (shown) Blit(c, Monsters(c, 2), 0, 530, 60, 60, x, 90);
  return 65;
}

// A spray of white dots fans out leftward from (220, 100) inside a wedge and
// thins from the right after frame 60; ends itself at frame 75.
int32_t ParticleSpray(Call& c, int32_t) {
  EffectContext& e = c.e;
  const int32_t f = e.F();
  e.SoundAt(1, 115);
  Back(c).fore_color = platform::Rgb(255, 255, 255);
  const double a = f < 20 ? 9.0 * f : 180.0;
  const double b = f > 60 ? 9.0 * (f - 60) : 0.0;
  for (int32_t y = 12; y <= 170; ++y) {
    double x = 220 - Rnd(c) * a;
    if (b > 0 && b <= 180) x = 40 + (180 - b) * Rnd(c);
    if ((y < 100 && x <= 120 + y) || (y >= 100 && x <= 320 - y)) {
      const int32_t px = RoundHalfEven(x);
      platform::DrawLine(Back(c), px, y, px, y - 1);
    }
  }
  e.EndAt(75);
  return 70;
}

}  // namespace qrzt::creatures
