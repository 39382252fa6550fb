// Animation type 8, the enemy specials: the monster pages (a monster's page
// opens and the monster acts) and the enemy abilities that change the
// battle (an element weakness, reinforcements, carrying a member off, a
// boss's form change, a stance, knocked-off equipment) with the triple
// magic, the dash and the energy flow. One call draws one frame of the
// group that lists the action id, applies its changes to the battle and
// ends the animation on the group's last frame.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Draws frame `frame` of the effect of `action` on target slot `target`;
// writes 0 into `frame` when the effect ends. Returns false, drawing nothing
// and leaving `frame` alone, for an action that no group lists.
bool AttackAnimation08(Game& g, int32_t action, int32_t target, int32_t& frame);

}  // namespace qrzt
