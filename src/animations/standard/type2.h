// Animation type 2: further standard effects, and the follow-up effects
// of hits that were blocked, parried, evaded, turned back or guarded.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Draws frame `frame` of the type-2 effect `effect` on target slot
// `target`; writes 0 into `frame` in the call that draws its last frame.
// An id with no effect ends at once. Always returns true.
bool AttackAnimation02(Game& g, int32_t effect, int32_t target, int32_t& frame);

}  // namespace qrzt
