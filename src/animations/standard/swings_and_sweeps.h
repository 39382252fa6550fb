// Type-2 effects that cross the target with tall cells: the swinging
// sprite, the crossing pair and the single sweep.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

// The swing's cells start at (x, y) of the sheet's swing block, packed as
// x * 1000 + y.
constexpr int32_t SwingBase(int32_t x, int32_t y) { return x * 1000 + y; }

void SwingingSpriteEffect(EffectContext& c, int32_t base);
// `variant` 0 or 1 picks the pair of cells, 50 pixels apart on the sheet.
void CrossingPairEffect(EffectContext& c, int32_t variant);
void SingleSweepEffect(EffectContext& c, int32_t);

}  // namespace qrzt
