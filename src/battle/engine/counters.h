// Counterattacks and reactions after a hit.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The counter and reaction rules for target t on its result frame 5.
void CounterReactions(Game& g, int16_t t);

}  // namespace qrzt
