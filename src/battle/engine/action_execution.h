// The execution phase of the running action: the actor's motion, each
// target resolved on the first frame of its attack animation, one frame of
// every running animation, then the hit results, until nothing is left to
// show.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Frames an attack animation may run before the phase ends it, so that an
// animation that never ends itself cannot hold the battle.
constexpr int32_t kLongestAnimation = 600;

// One frame of the execution phase; actor and actionId are
// CurrentAction.Actor and CurrentAction.ActionId themselves.
void ActionExecutionPhase(Game& g, int16_t& actor, int16_t& actionId);

}  // namespace qrzt
