/*
 * Moves the target's own sprite by writing its FighterRecord position every frame. The shudder
 * adds a sideways step to X and bobs Y. The lift draws a small body rising beside the target,
 * nudges the target up while the body hovers, and puts the target back when it ends.
 */
#include "animations/standard/target_moves.h"

#include "frame/basic_math.h"
#include "frame/game.h"

namespace qrzt {

namespace {

// The shudder's sideways step: a small cycle, then a large one.
int32_t ShudderStep(int32_t f) {
  // Each cycle nets to zero: 3·3 − 3·6 + 3·6 − 3·3 = 0, and the same with 10. Because the steps
  // add up in X, the sprite is back where it started after frame 36.
  if (f >= 1 && f <= 3) return 3;
  if (f >= 4 && f <= 9) return -3;
  if (f >= 10 && f <= 15) return 3;
  if (f >= 16 && f <= 18) return -3;
  if (f >= 19 && f <= 21) return 10;
  if (f >= 22 && f <= 27) return -10;
  if (f >= 28 && f <= 33) return 10;
  if (f >= 34 && f <= 36) return -10;
  return 0;
}

// The lift's two drops, at the body's height `top`.
void LiftDrops(EffectContext& c, int32_t x, int32_t top, int32_t m, int32_t odd) {
  c.Cell({static_cast<int16_t>(300 + 5 * m), 95, 5, 5}, x - 30, top - 5 * odd);
  c.Cell({static_cast<int16_t>(300 + 5 * (1 - m)), 95, 5, 5}, x - 28 - 5 * odd, top);
}

}  // namespace

void ShudderEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  auto& fr = c.g.battle.FighterRecord;
  fr.X(c.target) += ShudderStep(f);
  // Y goes down 2 on frames 0 mod 4 and back up 2 on frames 2 mod 4, so it has no net drift.
  if (f % 4 == 0) fr.Y(c.target) += 2;
  if (f % 4 == 2) fr.Y(c.target) -= 2;
  if (c.At(40)) {
    c.End();
    c.g.battle.BattleVars.BattleShakeX() = 0;
  }
}

void LiftEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  auto& fr = c.g.battle.FighterRecord;
  const int32_t x = c.X(), y = c.Y();
  // t1 is the number of frames the body takes to rise 3 pixels a frame from 180 to about the
  // target's height: y 105 gives t1 30 and top 90. t2 is the number of frames it takes to rise on
  // from there.
  const auto t1 = static_cast<int32_t>(Int((195 - y) / 3.0));
  const auto t2 = static_cast<int32_t>(Int((y - 15) / 3.0));
  const int32_t m = (f / 2) % 2, odd = f % 2;
  const SheetCell body = {static_cast<int16_t>(300 + 25 * m), 50, 25, 20};
  const int32_t top = 180 - 3 * t1;  // where the rise ends
  if (f < t1) {
    c.Cell(body, x - 25, 180 - 3 * f);
  } else if (f < t1 + 20) {
    c.Cell(body, x - 25, top - static_cast<int32_t>(Int((f - t1 - 20) / 2.0)));
    // Any 20 frames hold exactly five with f % 4 == 3, so the hover lifts the target 5 pixels.
    if (f % 4 == 3) fr.Y(c.target) -= 1;
  } else if (f < t1 + 20 + t2) {
    c.Cell(body, x - 25, top - 10 - 3 * (f - t1 - 20));
  }
  if (f < t1 && f % 10 == 1) c.Sound(117);
  if (f < t1) LiftDrops(c, x, 180 - 3 * f, m, odd);
  if (f > t1 + 20) LiftDrops(c, x, top - 3 * (f - t1 - 20) - 10, m, odd);
  if (f > t1 + t2 + 30) {
    c.End();
    // Puts back the 5 pixels taken during the hover.
    fr.Y(c.target) += 5;
  }
}

}  // namespace qrzt
