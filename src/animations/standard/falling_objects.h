// Objects dropped onto the target: a small blinking body with two drops
// that splashes at the feet, and five stones or boulders falling on a
// slant, each striking a spark.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

void SmallDropEffect(EffectContext& c, int32_t param);
// param 0 the stones, 1 the boulders.
void FiveStonesEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
