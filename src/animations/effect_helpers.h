// Drawing pieces shared by several families of the standard effects.
#pragma once

#include <array>
#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

// A column from the battlefield's top (y 12) down to the foot line `foot`:
// segments w x 50 every 25 pixels, alternating the even and the odd source
// cell (stretched to w wide), then a last piece from the odd cell's corner,
// w x (foot - 25 k - 12), at y = last_top + 25 k, k the number of segments.
void DrawSegmentColumn(EffectContext& c, int32_t left, int32_t w, const SheetCell& even, const SheetCell& odd,
                       int32_t foot, int32_t last_top);

// Eight points around a centre where explosions start one after another;
// the second four repeat the first four in another order.
struct PointOffset {
  int16_t dx, dy;
};
constexpr std::array<PointOffset, 8> kExplosionPoints = {
    {{2, 6}, {-13, -18}, {15, -13}, {-27, 10}, {2, 6}, {15, -13}, {-13, -18}, {-27, 10}}};

// One explosion growing through four cells of three frames each, k frames
// into it (1..12; other values draw nothing), around (x, y), its cells taken
// from the block (ox, oy) of effect sheet 0 and clipped to the screen.
void DrawGrowingExplosion(EffectContext& c, int32_t k, int32_t x, int32_t y, int32_t ox, int32_t oy);

}  // namespace qrzt
