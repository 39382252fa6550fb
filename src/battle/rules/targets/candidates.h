// The random choice among the fighters of a slot range that pass a test:
// the candidates are counted in ascending slot order, one draw Int(Rnd x n)
// picks how many to pass, and the next candidate is the choice.
#pragma once

#include <cstdint>

#include "frame/game.h"
#include "frame/random.h"

namespace qrzt {

constexpr int kPartySlots = 4;
constexpr int kFighterSlots = 12;

// The slot drawn among first..last - 1, or -1 (without a draw) when no slot
// passes.
template <typename Test>
int32_t DrawCandidate(Game& g, int first, int last, Test is_candidate) {
  int n = 0;
  for (int f = first; f < last; ++f)
    if (is_candidate(f)) ++n;
  if (n == 0) return -1;
  int passed = RandomBelow(g.rnd, n);
  for (int f = first; f < last; ++f) {
    if (!is_candidate(f)) continue;
    if (passed == 0) return f;
    --passed;
  }
  return -1;
}

constexpr bool IsFighterSlot(long slot) { return slot >= 0 && slot < kFighterSlots; }
constexpr bool IsPartySlot(long slot) { return slot >= 0 && slot < kPartySlots; }

}  // namespace qrzt
