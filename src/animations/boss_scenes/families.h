// The scene groups of animation type 10, one function a group; the
// parameter is the group's per-id value, 0 where the group has none.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt::boss_scenes {

// The battle ends at once, without rewards.
void ForcedEnd(EffectContext& e, int32_t);
// The boss flashes, speaks its last words and falls apart in strands.
void StrandDeath(EffectContext& e, int32_t);
// The boss flashes and melts downward.
void MeltingDeath(EffectContext& e, int32_t);
// The next of the final boss's forms comes in.
void NextForm(EffectContext& e, int32_t);
// The next colosseum challenger slides in.
void NextChallenger(EffectContext& e, int32_t);
// Three fallen minions rise and walk back in.
void MinionsCalledBack(EffectContext& e, int32_t);
// A small creature unrolls into slot 4.
void CreatureGrows(EffectContext& e, int32_t);
// The boss's two arms unroll at slots 4 and 8.
void ArmsRegrow(EffectContext& e, int32_t);
// Fallen enemies of one kind fly back and rise.
void KindRevived(EffectContext& e, int32_t);
// A whirlwind carries four boss parts off.
void PartsCarriedOff(EffectContext& e, int32_t);
// A whirlwind carries the targeted member off.
void MemberCarriedOff(EffectContext& e, int32_t);
// Slashes hail on random points; with `swing` 1 the member swings along.
void SparkHail(EffectContext& e, int32_t swing);
// Twenty-seven slashes while the member swings.
void ComboStrike(EffectContext& e, int32_t);
// A streak crosses the screen and a slash lands.
void DashStrike(EffectContext& e, int32_t);
// The actor dashes right and comes back.
void ActorDash(EffectContext& e, int32_t);
// Fourteen monster-sheet cells shown in turn.
void PictureSequence(EffectContext& e, int32_t);
// Sparks burst and shrink around the target.
void SparkBursts(EffectContext& e, int32_t);
// Four sparkles open and close.
void FourSparkles(EffectContext& e, int32_t);
// Two creatures leap across the target.
void LeapingCreatures(EffectContext& e, int32_t);
// Eight stars circle the target.
void CirclingStars(EffectContext& e, int32_t);
// A ring of particles grows, another shrinks.
void ParticleRings(EffectContext& e, int32_t);
// Earth bursts, rock sprays and a beam of rock comes down.
void EarthColumn(EffectContext& e, int32_t);

}  // namespace qrzt::boss_scenes
