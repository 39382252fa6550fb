// Job points earned in a won battle.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Adds the points to the member's current job and writes the victory
// pages of its level-ups from page `base` on; returns how many it wrote.
int16_t AddJobPoints(Game& g, int16_t member, int16_t points, int16_t base);

}  // namespace qrzt
