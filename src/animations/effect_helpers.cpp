/*
 * Drawing steps shared by several effects: a column of stretched cells that alternate down to a
 * trimmed last piece, and an explosion that picks one of four stage cells by frame count and
 * places it relative to its point.
 */
#include "animations/effect_helpers.h"

#include <array>
#include <cstddef>

#include "frame/basic_math.h"

namespace qrzt {

void DrawSegmentColumn(EffectContext& c, int32_t left, int32_t w, const SheetCell& even, const SheetCell& odd,
                       int32_t foot, int32_t last_top) {
  // With foot 212, Int(200 / 25.0) is 8, so n is 6 and segments i = 0..6 are drawn; k is then 7
  // and the last piece is 212 - 175 - 12 = 25 high.
  const auto n = static_cast<int32_t>(Int((foot - 12) / 25.0)) - 2;
  for (int32_t i = 0; i <= n; ++i) c.Stretch(i % 2 == 0 ? even : odd, left, 12 + 25 * i, w, 50);
  const int32_t k = n >= 0 ? n + 1 : 0;
  const int32_t h = foot - 25 * k - 12;
  c.Stretch({odd.x, odd.y, odd.w, static_cast<int16_t>(h)}, left, last_top + 25 * k, w, h);
}

namespace {

// A growth stage: the cell in block (0, 0) and its place from the point.
struct Stage {
  SheetCell cell;
  int16_t dx, dy;
};
constexpr std::array<Stage, 4> kStages = {{
    {{400, 33, 14, 16}, 0, 0},
    {{427, 0, 23, 26}, -2, -4},
    {{400, 0, 27, 32}, -7, -9},
    {{420, 27, 30, 23}, -4, -6},
}};

}  // namespace

void DrawGrowingExplosion(EffectContext& c, int32_t k, int32_t x, int32_t y, int32_t ox, int32_t oy) {
  if (k < 1 || k > 12) return;
  // Frames 1..3 use stage 0, 4..6 stage 1, 7..9 stage 2 and 10..12 stage 3.
  const Stage& s = kStages[static_cast<size_t>((k - 1) / 3)];
  const SheetCell cell = {static_cast<int16_t>(s.cell.x + ox), static_cast<int16_t>(s.cell.y + oy), s.cell.w,
                          s.cell.h};
  c.Clipped(cell, x + s.dx, y + s.dy);
}

}  // namespace qrzt
