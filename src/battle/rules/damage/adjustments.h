// The affinity vote of the adjustments before defence (AdjustBeforeDefence
// is declared with the other stages in damage.h).
#pragma once

#include <array>
#include <cstdint>

namespace qrzt {

struct Game;

// How many of the hit's elements the target meets with each affinity.
struct AffinityCounts {
  int32_t neutral = 0;
  int32_t weak = 0;
  int32_t null = 0;
  int32_t halve = 0;
  int32_t absorb = 0;
};

// The target's affinities to the elements flagged 1 (entries 1..9).
AffinityCounts CountAffinities(const Game& g, int32_t target, const std::array<int16_t, 10>& elements);

// The one affinity the counts vote for.
int32_t AffinityVote(const AffinityCounts& counts);

}  // namespace qrzt
