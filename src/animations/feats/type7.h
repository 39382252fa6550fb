// Animation type 7: party abilities that change the battlefield, enemy
// techniques, absorb barriers and a few boss lines. One call draws one frame
// of the recipe that lists the action id, plays its sounds, applies its
// changes to the battle and ends the animation on the recipe's last frame.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Draws frame `frame` of the effect of `action` on target slot `target`;
// writes 0 into `frame` when the effect ends. Returns false, drawing nothing
// and leaving `frame` alone, for an action that no recipe lists.
bool AttackAnimation07(Game& g, int32_t action, int32_t target, int32_t& frame);

}  // namespace qrzt
