// Pinning the random source for the battle rules' tests: the next draws
// are made to fall in chosen ranges, so that a case can say "the critical
// roll succeeds, the evasion roll hits" and work its arithmetic by hand.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "frame/random.h"

namespace qrzt::testing_support {

// A draw in [lo, hi).
struct DrawRange {
  double lo;
  double hi;
};

// A draw for which Int(Rnd x n) is k, kept clear of the edges.
inline DrawRange Roll(int k, int n) {
  const double margin = 1e-6;
  return {static_cast<double>(k) / n + margin, static_cast<double>(k + 1) / n - margin};
}

// A draw within a millionth above v (v = 0 gives a factor of Rnd that is
// practically 0).
inline DrawRange Near(double v) { return {v, v + 1e-6}; }

// A draw within w above v: for a draw among several, where a looser pin
// leaves the generator room to meet the others.
inline DrawRange Within(double v, double w) { return {v, v + w}; }

// Seeds r so that its next draws fall in the ranges, in order. Returns
// false when no state of the generator gives that sequence.
inline bool PinDraws(Random& r, const std::vector<DrawRange>& ranges) {
  if (ranges.empty()) return true;
  constexpr uint32_t kMul = 1140671485u & 0xFFFFFF;
  constexpr uint32_t kAdd = 12820163u & 0xFFFFFF;
  uint32_t inverse = kMul;  // Newton's iteration for the inverse mod 2^32
  for (int i = 0; i < 5; ++i) inverse *= 2 - kMul * inverse;
  const DrawRange first = ranges.front();
  const auto lo = static_cast<uint32_t>(first.lo * 16777216.0);
  for (uint32_t x = lo; x < (1u << 24) && x / 16777216.0 < first.hi; ++x) {
    if (x / 16777216.0 < first.lo) continue;
    const uint32_t seed = ((x - kAdd) * inverse) & 0xFFFFFF;
    Random trial(seed);
    bool fits = true;
    for (const DrawRange& want : ranges) {
      const double v = trial.Next();
      if (v < want.lo || v >= want.hi) {
        fits = false;
        break;
      }
    }
    if (fits) {
      r.Seed(seed);
      return true;
    }
  }
  return false;
}

// The number of draws taken between two states of the source (up to 64).
inline int DrawsBetween(const Random& before, const Random& after) {
  Random r = before;
  for (int n = 0; n <= 64; ++n) {
    if (r.State() == after.State()) return n;
    r.Next();
  }
  return -1;
}

}  // namespace qrzt::testing_support
