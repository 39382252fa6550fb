// Two glints rise beside the target, then two pairs of sparkles sweep up
// and down across it on crossing diagonals.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

void CrossingSparklesEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
