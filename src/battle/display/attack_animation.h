// The attack-animation dispatcher: one frame of the running action's
// animation on the target the execution phase is at.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Draws one frame of the animation of `actionId` (the running action's id
// itself) on the target slot SceneTarget: the main animation of the
// action's type, or the follow-up of a special outcome; loads the action's
// picture when it needs one; ends the target's animation (its counter to 0)
// when the animation says so, when Shift+E is held, when another target
// holds a shared animation, or after a short fixed run when nothing draws
// it.
void PlayAttackAnimation(Game& g, int16_t& actionId);

}  // namespace qrzt
