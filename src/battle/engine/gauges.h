// Time gauges and the start of a fighter's turn.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

constexpr int32_t kGaugeEmpty = 1400;
constexpr int32_t kGaugeFull = 6400;

// One gauge pass over the twelve slots: raises the gauges of the fighters
// that can act and starts the turn of each fighter whose gauge is full.
void GaugePass(Game& g, float gauge_speed_factor);

// The gauge increment of fighter f before the speed factor and the
// battle-wide multiplier: speed (and a member's vitality), slow and haste.
int32_t GaugeIncrement(const Game& g, int f);

}  // namespace qrzt
