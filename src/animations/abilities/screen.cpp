// Coloured screen flash, rain of dots, pulsing rings and streaks.
#include <array>

#include "animations/abilities/families.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/random.h"

namespace qrzt::abilities {

namespace {
const platform::RgbColor kWhite = EffectColour(255, 255, 255);
// The rain's first layer keeps the colour the screen was left with.
constexpr int32_t kKeepColour = -1;
}  // namespace

void ScreenFlash(EffectContext& e, int32_t colour) {
  // The colour shows on frames where F % 3 == 1, such as 1 and 4 before the end at 5, and 0 clears
  // it between them.
  e.g.battle.BattleFlashColor = e.F() % 3 == 1 ? colour : 0;
  e.EndAt(5);
}

void RainOfDots(EffectContext& e, int32_t colour) {
  Game& g = e.g;
  e.SoundAt(1, 229);
  // An 80-pixel strip moving 3 pixels a frame: rightward from 10 for a member target, leftward
  // from 280 otherwise.
  const float xb =
      e.TargetIsMember() ? 10.0f + 3.0f * static_cast<float>(e.F()) : 280.0f - 3.0f * static_cast<float>(e.F());
  if (colour != kKeepColour) SetFore(g, static_cast<platform::RgbColor>(colour));
  // Every row gets one dot, and the row that the frame rotates through every third gets a second.
  for (int32_t y = 12; y <= 170; ++y) {
    double r = RandomTimes(g.rnd, 80);
    EffectLine(g, xb + r, y, xb + r, y - 1);
    if ((y + e.F()) % 3 == 1) {
      r = RandomTimes(g.rnd, 80);
      EffectLine(g, xb + r, y, xb + r, y - 1);
    }
  }
  SetFore(g, kWhite);
  // White dots fall on every fourth row, 5 to 74 pixels into the strip.
  for (int32_t y = 12; y <= 168; y += 4) {
    const double r = RandomTimes(g.rnd, 70) + 5;
    EffectLine(g, xb + r, y, xb + r, y - 1);
  }
  e.EndAt(90);
}

namespace {
int32_t RingStep(int32_t f) {
  // The step rises, falls back, rises and falls again: f = 25 gives 15, and from frame 50 on it is
  // 0.
  if (f < 20) return f;
  if (f < 30) return 40 - f;
  if (f < 40) return f - 20;
  if (f < 50) return 60 - f;
  return 0;
}
platform::RgbColor PulseColour(int32_t hue, int32_t k) {
  // k runs 0 to 4, so v goes from 0 to 160; the hue is the effect id, and two ids keep one full
  // channel.
  const int32_t v = 40 * k;
  switch (hue) {
    case 191: return EffectColour(255, v, v);
    case 192: return EffectColour(v, v, 255);
    default: return EffectColour(255, 255, v);
  }
}
}  // namespace

void PulsingRings(EffectContext& e, int32_t) {
  Game& g = e.g;
  e.SoundAt(1, 227);
  const int32_t step = RingStep(e.F());
  // Outline mode makes the circles rings; solid fill and white are set back afterwards.
  SetOutline(g);
  for (int32_t k = 0; k <= 4; ++k) {
    SetFore(g, PulseColour(e.id, k));
    // Ring k has radius 3 * (step - k), so inner rings trail the outer one and are skipped while
    // not positive.
    if (step - k > 0) EffectCircle(g, FCX(g, e.target), FCY(g, e.target), 3 * (step - k));
  }
  SetSolidFill(g);
  SetFore(g, kWhite);
  e.EndAt(50);
}

void Streaks(EffectContext& e, int32_t) {
  Game& g = e.g;
  e.SoundAt(1, 220);
  e.SoundAt(15, 220);
  const int32_t c = FCX(g, e.target), d = FCY(g, e.target);
  // Row offsets scale with target height: height 35 gives q = 2, so the rows span -24 to 20
  // pixels.
  const double q = (FH(g, e.target) + 5) / 20.0;
  const std::array<double, 8> rows = {5 * q, -5 * q, 10 * q, 0, -4 * q, 3 * q, -12 * q, 2 * q};
  const int32_t s = e.TargetIsMember() ? 1 : -1;
  const int32_t picture_row = e.TargetIsMember() ? 0 : 7;
  for (int32_t n = 0; n <= 2; ++n) {
    for (int32_t i = 0; i <= 7; ++i) {
      const int32_t u = 10 * e.F() - 50 - 10 * i - 100 * n;
      // A streak is drawn only while u + 17 * s lies within [-100, 0], a 100-pixel window by the
      // target's centre.
      if (u + 17 * s < -100 || u + 17 * s > 0) continue;
      BlitCell(g, g.display.EffectSheets[0], 32, 150 + picture_row, 17, 7, c + s * u,
               d + RoundHalfEven(rows[static_cast<size_t>(i)]));
    }
  }
  e.EndAt(45);
}

}  // namespace qrzt::abilities
