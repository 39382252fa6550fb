// Animation type 1, the strikes: the plain attacks of members and enemies
// and a fixed list of actions. One call draws one frame of hit sprites
// around the target (sparks, slashes, claws, a volley of small missiles, a
// thrown weapon), plays the strike sound on frame 1, whitens the
// battlefield on critical hits and ends the animation itself.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The strike style of the action for the current actor: the actor's own
// (an enemy's from its data, a member's from the weapon in the hand that
// action 1 or 2 strikes with), unless the action has a style of its own.
int32_t StrikeStyle(const Game& g, int32_t action);

// Draws frame `frame` of the strike of `action` on target slot `target`;
// writes 0 into `frame` in the call that draws its last frame. Returns
// false, drawing nothing, when the action's style has no drawing.
bool AttackAnimation01(Game& g, int32_t action, int32_t target, int32_t& frame);

}  // namespace qrzt
