// The effect groups of animation type 6, one function a group; the
// parameter is the group's per-id value, 0 where the group has none.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt::techniques {

// Sparks fly in onto the target, sparkles twinkle, a flash swells and sparks
// burst out; `end` is the last frame (60 cuts it after the sparks close in).
void ConvergingSparks(EffectContext& e, int32_t end);
// Eight copies of the acting member circle the target.
void OrbitingCopies(EffectContext& e, int32_t);
// Five pillars rise in a row at the target's feet, then a double one.
void RisingPillars(EffectContext& e, int32_t);
// The battlefield dims, a herd crosses, a runner jumps about beside every
// standing member and a large figure crosses.
void Stampede(EffectContext& e, int32_t);
// Slashes strike the target in quick succession while the actor swings.
void SlashFlurry(EffectContext& e, int32_t);

// Halos and bursts, tint steps, script steps, advance and felling, ground
// ellipses and banishment, dive and orbit, triple shot, flitting sprite.

// The field is tinted, a ring of four sprites spins down onto the target,
// then bursts flare over it; `end` is the last frame (60 stops after the
// ring).
void GreyHalo(EffectContext& e, int32_t end);
void BlueHalo(EffectContext& e, int32_t end);
// The field's tint deepens in five steps, speed lines flicker and five
// stars swell and fly across toward the target's side.
void TintSteps(EffectContext& e, int32_t);
// The scripted battle's step: raised on every call (the fourth turns the
// enemies into their second forms), reset, or reset with the enemies
// turned back.
void ScriptStepCount(EffectContext& e, int32_t);
void ScriptStepReset(EffectContext& e, int32_t);
void ScriptStepRevert(EffectContext& e, int32_t);
// The target steps forward to a random height; past x 149 it takes its
// next form.
void Advance(EffectContext& e, int32_t);
// A monster picture slides across, the target shakes and falls.
void SlidingPictureFall(EffectContext& e, int32_t);
// The actor leaps over the enemies; those it fells are marked in the work
// table for the action's effect.
void FellingLeap(EffectContext& e, int32_t);
// A hole opens under the target: an enemy sinks into it and is taken off
// the field, a member only stands in it.
void Banishment(EffectContext& e, int32_t);
// A ring opens under the target, then under the actor, and closes.
void CrossingRings(EffectContext& e, int32_t);
// A sprite dives onto the target, then eight copies circle it in a ring
// that widens; the lower the target, the later it arrives.
void DiveAndOrbit(EffectContext& e, int32_t);
// Three shots fly from the actor to three heights on the target and stay.
void TripleShot(EffectContext& e, int32_t);
// A sprite bobs toward the target, hovers, then flits from side to side.
void FlittingSprite(EffectContext& e, int32_t);

}  // namespace qrzt::techniques
