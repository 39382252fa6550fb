// Whether the running action lands on one target: the per-action recipe of
// rolls against the target's resistances and tests of its state, level or
// kind. The battle engine asks once per target on the first frame of the
// target's hit animation; 0 makes the target evade.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// 1 when the current action lands on the target (0..11), 0 when it misses.
// Changes nothing but the random source.
int16_t RollActionStatus(Game& g, int32_t target);

}  // namespace qrzt
