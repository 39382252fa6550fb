// The attack-animation dispatcher.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Draws one frame of the animation of the target in SceneTarget and ends
// the target's HitState.AnimCounter when the animation is over.
void PlayAttackAnimation(Game& g, int16_t& actionId);

}  // namespace qrzt
