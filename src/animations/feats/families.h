// The recipes of animation type 7, one function a group; the parameter is
// the group's per-id value, 0 where the group has none.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt::feats {

// Sparkle fields, rings, pillars, beams, barriers, marches and the roulette.

// Flags of SparkleField's parameter.
constexpr int32_t kSparklesAdvance = 1;  // acting enemies step up, hold and step back
constexpr int32_t kSparklesSide = 2;     // spread over the target's side of the screen
constexpr int32_t kSparklesSecondRow = 4;
// Fifteen sparkles twinkle in turn around the target or over its side.
void SparkleField(EffectContext& e, int32_t flags);
// Eight flakes circle the target, before and behind it.
void ColdRing(EffectContext& e, int32_t);
// Sixteen pillars of light rise around the target; `green` 1 tints them
// green, 0 blue.
void LightPillars(EffectContext& e, int32_t green);
// A band of light sweeps across the field toward the target's side.
void SweepingBeam(EffectContext& e, int32_t);
// Dashes stream inside a diamond around the target.
void AbsorbBarrier(EffectContext& e, int32_t);
// An army marches across the darkened field and mobs the standing members.
void ArmyMarch(EffectContext& e, int32_t);
// Two waves of runners in four rows dash in, recoil and run on.
void RunnerWaves(EffectContext& e, int32_t);
// A wheel of weapons spins around the actor, stops on one at random and
// queues the action that belongs to it.
void WeaponRoulette(EffectContext& e, int32_t);

}  // namespace qrzt::feats
