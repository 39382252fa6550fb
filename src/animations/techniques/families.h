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

// Party jolts, farewell scene, rift, queued scene, enemy swaps, orbiting
// orbs, MP cut, side lunge, eruptions, streaming lines, gathering sparks,
// ring of eight, page summons and data drain.

// The standing members shake under unseen blows and are put back; `end` is
// the last frame, the longest one going on into the farewell scene that
// ends the battle.
void JoltedParty(EffectContext& e, int32_t end);
// Fallen members shake, slide and are dragged off to one point of the
// field, out of the battle.
void RiftOfFallen(EffectContext& e, int32_t);
// Queues the actor's scene of speeches and actions and ends at once.
void QueuedScene(EffectContext& e, int32_t);
// The single enemy in slot 10 and the six in slots 4 to 9 trade places
// while the enemy side flickers; `to_single` 1 brings in the single one.
void SwapEnemySides(EffectContext& e, int32_t to_single);
// Three orbs circle the target on a pulsing radius, colours cycling.
void OrbitingOrbs(EffectContext& e, int32_t);
// A sprite rises beside the target and changes; `end` is the last frame,
// the longer run showing the MP line after the sprite.
void MpCut(EffectContext& e, int32_t end);
// A sprite lunges in from the side of the target that faces its foes.
void SideLunge(EffectContext& e, int32_t);
// Eight eruptions spring up around the target's feet one after another;
// `cell_block` is the corner of their cells, x * 1000 + y.
void Eruptions(EffectContext& e, int32_t cell_block);
// Streaks pour down over the middle of the screen in colours by id.
void StreamingLines(EffectContext& e, int32_t);
// Four sparks fly in from the diagonals onto the target, a spark glowing
// at its centre.
void GatheringSparks(EffectContext& e, int32_t);
// Eight sparks appear clockwise in a ring around the target and fade;
// `sy` is the row of their cells on the sheet.
void RingOfEight(EffectContext& e, int32_t sy);
// A monster from a page opens beside the target, its name in the message,
// and punches rain on the target.
void FirstPageSummon(EffectContext& e, int32_t);
// A second monster rises from below the field and shakes while two
// circles swell from the field's middle.
void SecondPageSummon(EffectContext& e, int32_t);
// Takes a fifth of the target's maximum HP and level on the first frame
// while a glowing square closes in on it.
void DataDrain(EffectContext& e, int32_t);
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
