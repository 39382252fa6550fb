// Animation type 4, the creature effects: a large creature picture from the
// monster sheets comes onto the battlefield and acts (sparks, bolts, flocks,
// tints, a push, a quake, an instant fall of the enemies). One call draws one
// frame of the group that lists the action id, then the shared closing step:
// the creature picture blinks in, stands, blinks out after the group's end
// value E, and at E + 10 the animation ends and the tint, the hidden party
// and the picture override are cleared.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Draws frame `frame` of the effect of `action` on target slot `target`;
// writes 0 into `frame` when the effect ends. An action that no group lists
// draws nothing and runs the closing step with E = 0, so it ends at frame 10
// with the same clearing. Always true: every id is the family's own.
bool AttackAnimation04(Game& g, int32_t action, int32_t target, int32_t& frame);

}  // namespace qrzt
