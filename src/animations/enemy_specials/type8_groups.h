// The effect groups of animation type 8, one function a group; the
// parameter is the group's per-id value, 0 where the group has none. Every
// group ends itself.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt::enemy_specials {

// The monster pages: the page opens, the monster shows up and acts.
void RingOfSparks(EffectContext& e, int32_t);   // 1428
void CoinRain(EffectContext& e, int32_t);       // 1429
void FallingLeaves(EffectContext& e, int32_t);  // 1430
void SwordSlashes(EffectContext& e, int32_t);   // 1431
void PartySparkles(EffectContext& e, int32_t);  // 1432
void NeedleBursts(EffectContext& e, int32_t);   // 1433
void Stabbing(EffectContext& e, int32_t);       // 1434

// Sixteen bars over the target; `rising` 0 sinks them, 1 raises them.
void StatBars(EffectContext& e, int32_t rising);
// Five light pillars shoot up on the target one after another; `removes_actor`
// 1 takes the actor out of the battle at the end.
void StaggeredPillars(EffectContext& e, int32_t removes_actor);
// Shrinking rings and a random element weakness kept in work slot 0.
void ElementWeakness(EffectContext& e, int32_t);
// A reinforcement drops into enemy slot `slot`.
void Reinforcement(EffectContext& e, int32_t slot);
// The actor carries a random active member off and leaves the field.
void CarryOff(EffectContext& e, int32_t);
// The carrier comes back down to its place.
void CarrierReturns(EffectContext& e, int32_t);
// The boss gives way to its next form, or to its last one.
void BossFormChange(EffectContext& e, int32_t);
// The boss takes its stance and becomes the next enemy of the table.
void Stance(EffectContext& e, int32_t);
// A piece of the target's equipment is knocked off into the inventory.
void KnockedOffEquipment(EffectContext& e, int32_t);

// Caption, three bolts and a field of sparks; `shift` 40 shows only the
// second half.
void TripleMagic(EffectContext& e, int32_t shift);
// A monster with two afterimages dashes across the field and onto the target.
void Dash(EffectContext& e, int32_t);
// Two flyers swoop in, then sparks flow from the target to every enemy.
void EnergyFlow(EffectContext& e, int32_t);

}  // namespace qrzt::enemy_specials
