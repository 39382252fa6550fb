// The attack animations of the battle: the table from an action's animation
// type to the procedure that draws that type's effects, one frame a call.
//
// A procedure selects its effect by the effect id alone (an action id, or a
// follow-up id for the hit outcomes), draws frame `frame` (1 on the first
// call, one call per battle frame) on the back buffer for the target slot,
// and writes 0 into `frame` in the call that draws the effect's last frame.
// It returns whether it knows the id: one that does not draws nothing and
// leaves `frame` alone. Each type keeps its effects in a table of its own
// keyed by effect id (the ids of different types collide), one file per
// family of effects.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

using AnimationProcedure = bool (*)(Game& g, int32_t effect, int32_t target, int32_t& frame);

// Types 100 and above draw the picture whose number is the type; they share
// one procedure, filed under this type.
constexpr int32_t kPictureAnimationType = 100;

// An effect that no procedure knows (an unknown id, or a type without a
// procedure) draws nothing and ends on this frame, as an absent target's
// animation does, so that the action goes on rather than waiting for ever.
constexpr int32_t kUnknownAnimationLastFrame = 8;

// Ends an effect that nobody knows (`known` false) once its frame reaches
// that last frame.
void EndIfUnknown(bool known, int32_t& frame);

// The procedure of an animation type (types above 100 share the one of
// type 100), or none when the type has none.
AnimationProcedure AnimationProcedureOf(int32_t type);

// Draws frame `frame` of effect `effect` of animation type `type` on target
// slot `target` through the type's procedure; writes 0 into `frame` when the
// effect has ended. The battle's attack-animation dispatcher calls it once a
// frame for every running target.
void DrawAttackAnimation(Game& g, int32_t type, int32_t effect, int32_t target, int32_t& frame);

}  // namespace qrzt
