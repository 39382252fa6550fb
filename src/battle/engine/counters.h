// Counterattacks and reactions after a hit.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The counter and reaction rules for target t on its result frame 5.
void QueueCountersAfterHit(Game& g, int32_t t);

}  // namespace qrzt
