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
void PillarRing(EffectContext& e, int32_t green);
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
