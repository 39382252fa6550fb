/*
 * Follow-up effects for hits that did not land normally. The quiet effect unpacks a sound and an
 * end frame from one integer. The turned-back effect draws a barrier for 14 frames. At frame 18 it
 * passes the resolving action on, adding one repeat hit to the chosen fighters and setting their
 * animation counter and delay.
 */
#include "animations/standard/follow_ups.h"

#include <cstddef>

#include "battle/rules/targets/target_choice.h"
#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

constexpr SheetCell kBarrierFacingEnemies = {450, 150, 25, 50};
constexpr SheetCell kBarrierFacingParty = {475, 150, 25, 50};
constexpr int32_t kPassOnFrame = 18;
constexpr int32_t kReflectAllAbility = 908;

// The action goes on to fighter p after `delay` frames, as one more hit.
void PassOn(Game& g, int32_t p, int32_t delay) {
  // Picks outside slots 0 to 11 are dropped, so a failed choice passes nothing on.
  if (p < 0 || p > 11) return;
  BattleState& b = g.battle;
  auto& hits = b.RepeatHits[static_cast<size_t>(p)];
  hits = static_cast<int16_t>(hits + 1);
  b.HitState.AnimCounter(p) = 1;
  b.HitState.AnimDelay(p) = delay;
}

}  // namespace

void QuietFollowUpEffect(EffectContext& c, int32_t packed) {
  // For example, 134020 gives sound 134 and the end at frame 20. A packed value below 1000 plays
  // no sound.
  const auto sound = static_cast<int16_t>(packed / 1000);
  if (sound != 0) c.SoundAt(1, sound);
  c.EndAt(packed % 1000);
}

void TurnedBackEffect(EffectContext& c, int32_t) {
  Game& g = c.g;
  const bool party = c.target < 4;
  if (c.F() < 15) {
    if (party) {
      c.Cell(kBarrierFacingEnemies, c.Cx() - 50, c.Cy() - 25);
    } else {
      c.Cell(kBarrierFacingParty, c.Cx() + 35, c.Cy() - 25);
    }
  }
  if (!c.At(kPassOnFrame)) return;
  const int32_t target_type = g.db.ActionTable.TargetOr0(g.battle.ResolvingAction);
  // A target with ability 908 facing an action of target type 3 or 5 passes it four times, to
  // random picks with argument 1, at delays 1, 4, 7 and 10.
  if (HasAbility(g, c.target, kReflectAllAbility) == 1 && (target_type == 3 || target_type == 5)) {
    for (int32_t i = 0; i < 4; ++i) PassOn(g, PickRandomTarget(g, 1), 3 * i + 1);
  } else {
    // Otherwise there is one pass after 3 frames. A member target picks with argument 2 and an
    // enemy target with 1.
    PassOn(g, PickRandomTarget(g, party ? 2 : 1), 3);
  }
  c.End();
}

}  // namespace qrzt
