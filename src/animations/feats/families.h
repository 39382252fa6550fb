// The recipes of animation type 7, one function a group; the parameter is
// the group's per-id value, 0 where the group has none.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt::feats {

// Battle changes, the field, fighters on the move and small drawings.

// The target jitters 4 pixels left and back every frame.
void Shake(EffectContext& e, int32_t);
// The acting member's weapon breaks: `hand` 1 the right hand, 2 the left.
void Shatter(EffectContext& e, int32_t hand);
// The actor jumps beside the target, takes the party's money and jumps back.
void GoldTheft(EffectContext& e, int32_t);
// A mark sways and sinks onto the target.
void FallingMark(EffectContext& e, int32_t);
// The actor gathers power under two lines; a white flash; its gauge is preset.
void Charge(EffectContext& e, int32_t);
// The battlefield `field` rises into view unless the field may not change.
void FieldChange(EffectContext& e, int32_t field);
// The battle goes under water with a five-minute limit.
void Dive(EffectContext& e, int32_t);
// A sweeping line, then a slash on the target.
void LineAndSlash(EffectContext& e, int32_t);
// The actor dashes off to the right and comes back from the left; `kind`
// kDashStreak draws a streak on the target, kDashNextForm lowers the actor's
// enemy entry at the end.
constexpr int32_t kDashPlain = 0, kDashStreak = 1, kDashNextForm = 2;
void Dash(EffectContext& e, int32_t kind);
// The actor runs through the party, tossing the members about in a loop.
void ChargeThrough(EffectContext& e, int32_t);
// The actor leaps off the top and lands; jumping fighters are pulled down
// (kLeapPullDown) or shrunk (kLeapShrink).
constexpr int32_t kLeapPullDown = 1, kLeapShrink = 2;
void Leap(EffectContext& e, int32_t kind);
// A bobbing ball flies from the actor to the target at 3 pixels a frame.
void BobbingProjectile(EffectContext& e, int32_t);
// A burst grows out of the actor.
void Burst(EffectContext& e, int32_t);
// The actor swings a fixed weapon picture back and forth.
void SwingingWeapon(EffectContext& e, int32_t);
// A giant figure strides toward the target's side and out again.
void GiantStride(EffectContext& e, int32_t);

}  // namespace qrzt::feats
