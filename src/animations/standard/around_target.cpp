#include "animations/standard/around_target.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "animations/effect_drawing.h"
#include "animations/enemy_cut.h"
#include "animations/standard/battle_talk.h"
#include "battle/display/fighter_sprites.h"
#include "frame/basic_math.h"
#include "frame/game.h"

namespace qrzt {

namespace {

constexpr double kRadPerDegree = 0.01745328888888889;
constexpr int32_t kComboId = 1450;  // a combo: its caption first, the sparks 30 frames late
constexpr int32_t kComboDelay = 30;
constexpr int32_t kComboEnd = 55;
constexpr int32_t kShortGatherId = 190;  // gathers only, never returns

// Eight copies of a 13 x 13 cell on a ring of radius r around (cx, cy).
void Ring(EffectContext& c, const SheetCell& cell, double r) {
  const int32_t cx = c.Cx(), cy = c.Cy();
  for (int32_t k = 0; k < 8; ++k) {
    const double a = 45 * k * kRadPerDegree;
    c.Cell(cell, RoundHalfEven(cx + r * std::cos(a) - 7), RoundHalfEven(cy + r * std::sin(a) - 7));
  }
}

// Step g of the gathering sparks: the ring closes on the target, then one
// spark flies back to the actor at 10 pixels a frame. Tells whether the
// sparks have run their course.
bool GatherStep(EffectContext& c, const SheetCell& cell, int32_t g) {
  if (g == 1) c.Sound(117);
  if (g >= 1 && g < 15) Ring(c, cell, 4.0 * (15 - g));
  const int32_t a = c.Actor(), cx = c.Cx(), cy = c.Cy();
  const auto n = static_cast<int32_t>(Int((FCX(c.g, a) - cx) / 10.0));
  const int32_t span = std::abs(n), s = n > 0 ? 1 : (n < 0 ? -1 : 0);
  const double vy = n != 0 ? static_cast<double>(FCY(c.g, a) - cy) / span : 0;
  if (g >= 15 && g <= span + 15) c.Cell(cell, cx + 10 * s * (g - 15) - 6, RoundHalfEven(cy + vy * (g - 15) - 6));
  return g >= span + 30;
}

// A twinkle: where it stands from the centre, the frames it shows between
// (exclusive) and its phase against the frame cycle.
struct Twinkle {
  int16_t dx, dy, after, before, phase;
};
constexpr std::array<Twinkle, 5> kTwinkles = {{
    {2, 6, 0, 15, 0},
    {-13, -18, 6, 29, 5},
    {15, -13, 27, 45, 3},
    {-27, 10, 10, 37, 6},
    {2, 6, 25, 51, 0},
}};

// The picture cycle's column for frame f (0: nothing drawn).
int32_t CycleColumn(int32_t f) {
  constexpr int32_t kColumns[] = {300, 320, 340, 360, 340};
  for (int32_t k = 0; k < 5; ++k)
    if (f > 8 * k + 2 && f <= 8 * (k + 1) + 2) return kColumns[k];
  return f > 42 && f <= 60 ? 360 : 0;
}

void DrawCopy(Game& g, int32_t t, int32_t x, int32_t y, int32_t pose) {
  if (t < 4) {
    DrawPartySprite(g, t, x, y, pose);
  } else {
    DrawEnemyCut(g, t, x, y);
  }
}

}  // namespace

void GatheringSparksEffect(EffectContext& c, int32_t param) {
  const int32_t f = c.F();
  const SheetCell cell = MakeCell(305, param, 13, 13);
  if (c.id != kComboId) {
    const bool done = GatherStep(c, cell, f);
    if (c.id == kShortGatherId) {
      c.EndAt(13);
    } else if (done) {
      c.End();
    }
    return;
  }
  c.SoundAt(1, 282);
  if (f >= 11) c.g.frame.MessageText = EffectLine(c.g, kComboId, f <= kComboDelay ? 0 : 1);
  GatherStep(c, cell, f - kComboDelay);
  c.EndAt(kComboEnd);
}

void BurstRingEffect(EffectContext& c, int32_t param) {
  const int32_t f = c.F();
  c.SoundAt(1, 104);
  c.SoundAt(16, 104);
  if (f < 30) Ring(c, MakeCell(305, param, 13, 13), 4.0 * Mod(f, 15));
  c.EndAt(35);
}

void TwinklesEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  c.SoundAt(1, 108);
  for (const Twinkle& t : kTwinkles) {
    if (f <= t.after || f >= t.before) continue;
    const int32_t p = c.g.frame.FrameCycle + t.phase;
    c.Cell(MakeCell(16 * Mod(p / 4, 2), 182, 16, 16), c.Cx() + t.dx, c.Cy() + t.dy);
  }
  c.EndAt(53);
}

void PictureCycleEffect(EffectContext& c, int32_t param) {
  const int32_t column = CycleColumn(c.F());
  if (column > 0) c.Clipped(MakeCell(column, 400 + param, 20, 20), c.X() - 20, c.Y() - 20);
  c.EndAt(63);
}

void SplitImageEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F(), t = c.target;
  c.SoundAt(1, 119);
  if (Mod(c.g.frame.FrameCycle, 2) == 0 && f < 30) {
    const int32_t x = c.X(), y = c.Y();
    const int32_t spread = f < 15 ? 2 * f : 60 - 2 * f;
    const int32_t pose = f < 15 ? 0 : 1;
    DrawCopy(c.g, t, x - spread, y, pose);
    DrawCopy(c.g, t, x + spread + 10, y, pose);
  }
  c.EndAt(31);
}

}  // namespace qrzt
