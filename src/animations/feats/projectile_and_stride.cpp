// Drawings that change nothing in the battle: the bobbing ball, the burst
// out of the actor, the swinging weapon and the giant's stride.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "animations/effect_drawing.h"
#include "animations/feats/families.h"
#include "animations/weapon_swing.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt::feats {

void BobbingProjectile(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F(), a = e.Actor();
  // The ball moves 3 pixels a frame sideways, so a target 90 pixels to the right takes 30 frames;
  // vy spreads the vertical distance over those frames.
  const auto n = static_cast<int32_t>(Int((e.Cx() - FCX(g, a)) / 3.0));
  const int32_t s = (n > 0) - (n < 0), steps = std::abs(n);
  // With the target straight above or below, steps is 0 and the ball appears at the target at
  // once.
  const float vy = n != 0 ? static_cast<float>(e.Cy() - FCY(g, a)) / static_cast<float>(steps) : 0.0f;
  // A 4-pixel bob with a 12-frame period, added both in flight and while the ball rests at the
  // target.
  const double bob = 4 * std::sin((f % 12) * 3.141592 / 6);
  e.SoundAt(1, 188);
  const auto& sheet = g.display.EffectSheets[0];
  if (f < steps) {
    const float y = static_cast<float>(FCY(g, a)) + vy * static_cast<float>(f) - 12.0f + static_cast<float>(bob);
    StretchCell(g, sheet, 50, 480, 20, 20, FCX(g, a) + 3 * s * f - 12, RoundHalfEven(y), 20, 20);
  } else {
    StretchCell(g, sheet, 50, 480, 20, 20, e.Cx() - 12, RoundHalfEven(e.Cy() - 12 + bob), 20, 20);
  }
  // The ball rests on the target for ten frames after it arrives.
  e.EndFrom(steps + 10);
}

void Burst(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F(), a = e.Actor();
  e.SoundAt(3, 268);
  if (f < 8) {
    // On frame 3 the cell is stretched to 120 by 60, starting 70 left of the actor's centre and 30
    // above its top.
    StretchCell(g, g.display.EffectSheets[0], 70, 480, 30, 20, FCX(g, a) - 20 * f - 10, FY(g, a) - 10 * f, 40 * f,
                20 * f);
  }
  e.EndAt(10);
}

void SwingingWeapon(EffectContext& e, int32_t) {
  constexpr int32_t kWeaponPicture = 36;
  const int32_t f = e.F();
  DrawWeaponSwing(e.g, e.Actor(), f % 6 < 3, kWeaponPicture);
  if (f % 6 == 1) e.Sound(269);
  e.EndAt(20);
}

void GiantStride(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F();
  e.SoundAt(1, 229);
  int32_t x = 0;
  if (e.TargetIsMember()) {
    // Toward a member the figure walks right 4 pixels a frame to x 116 by frame 19, backs from 120
    // to 93 over frames 20 to 29, then moves on from 70 at 6 a frame. Toward an enemy the path is
    // mirrored.
    x = f < 20 ? 40 + 4 * f : f < 30 ? 120 - 3 * (f - 20) : 70 + 6 * (f - 30);
  } else {
    x = f < 20 ? 280 - 4 * f : f < 30 ? 200 + 3 * (f - 20) : 250 - 6 * (f - 30);
  }
  // After frame 60 the figure is pushed 1000 pixels right for the last frames before the end at
  // 65.
  if (f > 60) x += 1000;
  // Per step of four frames: source x, width and the shift of the figure.
  struct StrideCell {
    int16_t sx, w, shift;
  };
  // Four cells cycle, one per frame, and the two wider ones sit 10 pixels to the right.
  constexpr StrideCell kCells[] = {{152, 66, 0}, {0, 76, 0}, {218, 66, 10}, {76, 76, 10}};
  const StrideCell& c = kCells[f % 4];
  const auto& sheet = g.display.EffectSheets[1];
  BlitCell(g, sheet, c.sx, 384, c.w, 96, x + c.shift, 12);
  // The cell's top 65 rows are drawn a second time below, at y 107.
  BlitCell(g, sheet, c.sx, 384, c.w, 65, x + c.shift, 107);
  e.EndAt(65);
}

}  // namespace qrzt::feats
