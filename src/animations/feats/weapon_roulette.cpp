// The weapon roulette: six weapon pictures spin around the acting enemy
// under a blinking bracket, come to rest with the weapon drawn on the first
// frame in the bracket, and after twenty frames at rest the action that
// belongs to that weapon is queued.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "animations/effect_drawing.h"
#include "animations/feats/families.h"
#include "battle/rules/queue/action_queue.h"
#include "battle/rules/targets/target_choice.h"
#include "frame/display.h"

namespace qrzt::feats {

namespace {

constexpr float kRadiansPerDegree = 3.141592f / 180.0f;

// The wheel's cells by index.
constexpr SheetCell kWheel[6] = {{0, 0, 20, 20},    {240, 40, 20, 20}, {400, 20, 20, 20},
                                 {320, 40, 20, 20}, {160, 20, 20, 20}, {0, 20, 20, 20}};

struct FollowUp {
  int16_t action;
  int16_t mode;
};
// The follow-up of each wheel value -1 to 4.
constexpr FollowUp kFollowUps[6] = {{1346, TargetRandomMember}, {1344, TargetRandomMember},
                                    {1347, TargetPartySide},    {1345, TargetRandomMember},
                                    {1343, TargetRandomMember}, {606, TargetPartySide}};

void Tick(EffectContext& e) { e.Sound4(273); }

void DrawBracket(Game& g, int32_t cx, int32_t cy) {
  platform::Surface& s = *g.display.BackBuffer;
  for (const int32_t y : {cy - 43, cy - 23}) {
    const int32_t inward = y == cy - 43 ? 5 : -5;
    platform::DrawLine(s, cx - 10, y, cx - 5, y);
    platform::DrawLine(s, cx + 10, y, cx + 5, y);
    platform::DrawLine(s, cx - 10, y, cx - 10, y + inward);
    platform::DrawLine(s, cx + 10, y, cx + 10, y + inward);
  }
}

}  // namespace

void WeaponRoulette(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F(), a = e.Actor();
  if (f == 1) {
    g.battle.AnimWork[0] = e.Random(6) - 1;
    e.Sound(272);
  }
  // Read back on every frame: whatever the work table holds decides. Kept
  // wide, so that a value another effect left there cannot overflow.
  const int64_t v = g.battle.AnimWork[0];
  const int64_t stop = 106 - 10 * v;
  const int32_t cx = FCX(g, a), cy = FCY(g, a);
  const int32_t steps = f <= 60 ? 30 : 60;
  double phase = -10.0 * static_cast<double>(v) - 14;
  if (f <= stop) {
    phase = f;
    if (f % 10 == 4) Tick(e);
  }
  const int32_t radius = 3 * std::min(f, 12);
  for (int32_t i = 0; i <= 5; ++i) {
    const double degrees = (360.0 / steps) * (i * (steps / 6) + phase);
    const double angle = degrees * kRadiansPerDegree;
    const SheetCell& c = kWheel[i];
    BlitCell(g, g.display.WeaponSheet, c.x, c.y, c.w, c.h, cx + radius * std::cos(angle) - 10,
             cy + radius * std::sin(angle) - 10);
  }
  if (f >= 12 && f % 3 > 0) DrawBracket(g, cx, cy);
  if (f < 12 && f - 20 < stop && f % 10 == 9) Tick(e);
  if (f - 20 > stop) {
    e.End();
    // A value outside -1..4 (the table overwritten meanwhile) has no
    // follow-up.
    if (v >= -1 && v <= 4) {
      const FollowUp& next = kFollowUps[static_cast<size_t>(v + 1)];
      QueueActionWithTarget(g, a, next.action, next.mode, QueueReactionKind, 1);
    }
  }
}

}  // namespace qrzt::feats
