// Experience and level-ups of party members.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

constexpr int32_t kMaxExperience = 99999999;
constexpr int32_t kMaxLevel = 99;

// Adds the experience earned (raised by a quarter with ability 237, lowered
// by a quarter with ability 516) to the member (0..3), capped at 99,999,999,
// and raises the level as far as ExpTable allows, growing the six bases at
// each new level: by the job's growth, or by 125 on the bases that
// abilities 251..256 choose. Returns the number of levels gained.
int16_t GainExperience(Game& g, int32_t member, int32_t amount);

}  // namespace qrzt
