// Animation type 3: actions whose animation is mostly a change of battle
// state shown by the fighters themselves: defend and guard, the row change,
// the ticks of three periodic statuses, the jump (take-off, landing on the
// target, coming back down), a technique learned, and the scan family that
// shows a target's level, HP and weaknesses in the message line.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Draws frame `frame` of the type-3 effect `action` on target slot
// `target`; writes 0 into `frame` in the call that draws its last frame.
// Returns false, drawing nothing, for an id that has no such effect.
bool AttackAnimation03(Game& g, int32_t action, int32_t target, int32_t& frame);

}  // namespace qrzt
