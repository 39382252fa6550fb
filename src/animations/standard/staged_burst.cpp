/*
 * Draws eight growing explosions at kExplosionPoints around the target's centre, each starting
 * three frames after the one before. Their cells come from the block unpacked from param. The
 * remark's id keeps going past 35, shows its line from frame 31, and clears it when ending at 60.
 */
#include "animations/standard/staged_burst.h"

#include <array>

#include "animations/effect_helpers.h"
#include "animations/standard/battle_talk.h"
#include "frame/game.h"

namespace qrzt {

namespace {

constexpr int32_t kLateStart = 9;
constexpr int32_t kRemarkId = 807;

}  // namespace

void StagedBurstEffect(EffectContext& c, int32_t param) {
  // StagedBurstParam(50, 100, true) is 501001: ox 50, oy 100, and last digit 1 for the late start.
  const int32_t ox = param / 10000, oy = param % 10000 / 10;
  FrameShift shifted(c, param % 10 == 1 ? kLateStart : 0);
  const int32_t f = c.F();
  c.SoundAt(1, 176);
  c.SoundAt(10, 176);
  const int32_t cx = c.Cx(), cy = c.Cy();
  for (int32_t i = 0; i < 8; ++i) {
    const PointOffset& p = kExplosionPoints[static_cast<size_t>(i)];
    DrawGrowingExplosion(c, f - 3 * i, cx + p.dx, cy + p.dy, ox, oy);
  }
  if (c.id != kRemarkId) {
    c.EndAt(35);
    return;
  }
  if (f >= 31) c.g.frame.MessageText = EffectLine(c.g, kRemarkId, 0);
  if (c.At(60)) {
    c.g.frame.MessageText.clear();
    c.End();
  }
}

}  // namespace qrzt
