// Tint steps: the battlefield's tint deepens in five steps, speed lines
// flicker across the field and five stars swell and fly across the screen
// toward the target's side.
#include <algorithm>
#include <array>
#include <cstddef>

#include "animations/effect_drawing.h"
#include "animations/techniques/families.h"
#include "frame/random.h"

namespace qrzt::techniques {

namespace {

constexpr int32_t kYellow = 1208, kBlue = 1209;

struct TintStyle {
  int16_t star_row;
  int32_t step_sound;  // 0: the steps are silent
  int32_t r, g, b;     // how much each step takes from each component
};

TintStyle StyleOf(int32_t id) {
  if (id == kYellow) return {13, 225, 0, 1, 1};
  if (id == kBlue) return {0, 228, 1, 0, 0};
  return {0, 0, 0, 0, 0};
}

struct Star {
  int32_t first, start, speed, drift, ox, oy;  // shown while first < f < first + 140
};
constexpr std::array<Star, 5> kStars = {{{0, 40, 14, -2, 230, 65},
                                         {5, 45, 15, -1, 200, 95},
                                         {10, 50, 16, 1, 260, 95},
                                         {15, 55, 17, 3, 230, 135},
                                         {20, 60, 18, 0, 230, 90}}};

void SetFlash(Game& g, platform::RgbColor c) { g.battle.BattleFlashColor = static_cast<int32_t>(c); }

// 38 rows of lines 4 pixels apart from y 15, kept between x 40 and 280.
void SpeedLines(Game& g) {
  for (int32_t k = 0; k <= 37; ++k) {
    double x1 = RandomTimes(g.rnd, 240) + 20;
    double x2 = x1 + RandomTimes(g.rnd, k % 3 == 1 ? 40 : 100);
    if (x1 < 40) {
      x2 += 40 - x1;
      x1 = 40;
    }
    if (x2 > 280) x2 = 280;
    EffectLine(g, x1, 4 * k + 15, x2, 4 * k + 15);
  }
}

void Stars(EffectContext& e, int16_t row) {
  const int32_t f = e.F();
  const int32_t s = f < 25 ? 0 : std::min(f - 25, 10);
  // Over an enemy the stars start above the party's side and fly left; over
  // a member they start 150 further left and fly right.
  const int32_t d = e.TargetIsMember() ? -1 : 1;
  const int32_t b = e.TargetIsMember() ? 150 : 0;
  const SheetCell cell = {88, static_cast<int16_t>(205 + row), 13, 13};
  for (const Star& st : kStars) {
    if (f <= st.first || f >= st.first + 140) continue;
    const int32_t t = f > st.start ? f - st.start : 0;
    const auto xs = static_cast<int16_t>(-st.speed * d * t);
    const auto ys = static_cast<int16_t>(st.drift * t);
    e.Stretch(cell, st.ox - s + xs - b, st.oy - s + ys, 2 * s + 13, 2 * s + 13);
  }
}

}  // namespace

void TintSteps(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F();
  const TintStyle st = StyleOf(e.id);
  if (e.id == kYellow) SetFore(g, platform::Rgb(255, 255, 0));
  if (e.id == kBlue) SetFore(g, platform::Rgb(150, 150, 255));
  if (f >= 1 && f <= 21 && (f - 1) % 5 == 0) {
    const int32_t m = 4 * f + 6;  // 10, 30, 50, 70, 90
    SetFlash(g, EffectColour(255 - m * st.r, 255 - m * st.g, 255 - m * st.b));
    if (st.step_sound != 0) e.Sound(st.step_sound);
  }
  if (e.id == kYellow) {
    e.SoundAt(40, 225);
    if (f > 40) {
      SetFlash(g, EffectColour(295 - f, 165 - 2 * (f - 40), 165 - 2 * (f - 40)));
      SetFore(g, EffectColour(255, 255 - 4 * (f - 40), 0));
    }
  }
  if (e.id == kBlue && f > 40) {
    SetFlash(g, EffectColour(165 - 3 * (f - 40), 255 - (f - 40), 255 - (f - 40)));
    SetFore(g, EffectColour(150 + 2 * (f - 40), 150 + 2 * (f - 40), 255));
  }
  if (f > 20) SpeedLines(g);
  SetFore(g, platform::Rgb(255, 255, 255));
  Stars(e, st.star_row);
  if (e.At(80)) {
    e.End();
    SetFlash(g, 0);
  }
}

}  // namespace qrzt::techniques
