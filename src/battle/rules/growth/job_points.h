// Job points of a won battle: the member's current job earns them, rises
// through its levels while the points reach the thresholds, and teaches
// each passed level's ability; the victory screen shows the lines written.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Adds the points for member 0..3 and writes its result lines into the
// victory lines from base on; returns the number of lines written.
int16_t AddJobPoints(Game& g, int16_t member, int16_t points, int16_t base);

}  // namespace qrzt
