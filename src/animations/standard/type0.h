// Animation type 0: most spells and standard attacks. Each effect id plays
// one of the standard effect families; ids 1600 to 1699 all play the
// effect of id 137.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Draws frame `frame` of the type-0 effect `action` on target slot
// `target`; writes 0 into `frame` in the call that draws its last frame.
// An id with no effect ends at once. Always returns true.
bool AttackAnimation00(Game& g, int32_t action, int32_t target, int32_t& frame);

}  // namespace qrzt
