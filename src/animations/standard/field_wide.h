// Type-2 effects drawn over the whole battlefield: a large picture that
// sweeps across the upper field growing taller, and three jagged bolts
// drawn anew at random on every frame.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

void SweepingPictureEffect(EffectContext& c, int32_t param);
void RandomBoltsEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
