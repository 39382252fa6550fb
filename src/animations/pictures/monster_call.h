// Animation type 11, the monster call: a called monster flies onto the
// battlefield, performs its attack by replaying the effect of the same id in
// another procedure, and flies away. Two ids beside the calls make the first
// enemy slot flicker between two enemies.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Frame `frame` of the monster call `effect` on target slot `target`; writes
// 0 into `frame` when the call ends. Returns false, drawing nothing, for an
// id outside the calls and the two flickers.
bool AttackAnimation11(Game& g, int32_t effect, int32_t target, int32_t& frame);

}  // namespace qrzt
