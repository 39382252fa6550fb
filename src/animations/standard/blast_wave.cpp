#include "animations/standard/blast_wave.h"

#include <array>
#include <cstddef>

#include "animations/effect_helpers.h"
#include "battle/rules/queue/action_queue.h"
#include "frame/game.h"

namespace qrzt {

namespace {

// Where each wave is centred: x by the target's side, y for both.
constexpr std::array<int16_t, 5> kPartySideX = {200, 230, 240, 222, 195};
constexpr std::array<int16_t, 5> kEnemySideX = {50, 120, 90, 162, 100};
constexpr std::array<int16_t, 5> kWaveY = {45, 74, 117, 62, 135};

constexpr int32_t kAnswer = 775;
constexpr int32_t kLastFrame = 70;

}  // namespace

void BlastWaveEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  const auto& xs = c.target < 4 ? kPartySideX : kEnemySideX;
  for (size_t w = 0; w < 5; ++w) {
    const int32_t s = f - 10 * static_cast<int32_t>(w);
    for (size_t p = 0; p < 8; ++p) {
      if (s == 1 || s == 10) c.Sound(176);
      const PointOffset& o = kExplosionPoints[p];
      DrawGrowingExplosion(c, s - 3 * static_cast<int32_t>(p), o.dx + xs[w], o.dy + kWaveY[w], 0, 0);
    }
  }
  if (!c.At(kLastFrame)) return;
  c.End();
  // The target answers at once, against the party's side.
  Game& g = c.g;
  QueueAction(g, c.target, kAnswer, 1, 0, QueueCounter, 0);
  g.battle.BattleVars.ReactionTarget() = c.target + 1;
  g.battle.BattleVars.PendingReactions() = 1;
}

}  // namespace qrzt
