// A field of sparkles that twinkle in turn: sparkle k runs through the
// phases 0, 1, 2 (growing) and 3 (hidden) four frames each, staggered by k
// frames. Its place is kept in the animations' work table, x in entry k and
// y in entry k + count, and is drawn anew on every hidden frame and whenever
// its x entry is 0 (so on the first frame after the table was cleared).
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/game.h"

namespace qrzt {

// The phase of sparkle k on frame f.
constexpr int32_t SparklePhase(int32_t f, int32_t k) { return ((f + k) / 4) % 4; }

// place(k, x, y) writes a new place; draw(phase, x, y) draws one sparkle.
template <class Place, class DrawSparkle>
void RunSparkleField(Game& g, int32_t f, int32_t count, Place place, DrawSparkle draw) {
  auto& w = g.battle.AnimWork;
  for (int32_t k = 0; k < count; ++k) {
    const int32_t p = SparklePhase(f, k);
    auto& x = w[static_cast<size_t>(k)];
    auto& y = w[static_cast<size_t>(k + count)];
    if (p == 3 || x == 0) place(k, x, y);
    draw(p, x, y);
  }
}

}  // namespace qrzt
