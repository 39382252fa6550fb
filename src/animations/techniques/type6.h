// Animation type 6, the techniques: abilities and enemy techniques such as
// banishment, MP cuts, page summons and the scripted boss scenes. One call
// draws one frame of the effect group that lists the action id, plays its
// sounds, applies its changes to the battle and ends the animation on the
// group's last frame.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Draws frame `frame` of the effect of `action` on target slot `target`;
// writes 0 into `frame` when the effect ends. Returns false, drawing nothing
// and leaving `frame` alone, for an action that no group lists.
bool AttackAnimation06(Game& g, int32_t action, int32_t target, int32_t& frame);

}  // namespace qrzt
