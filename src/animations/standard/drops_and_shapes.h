// Bodies that fall from the top of the screen beside the target and splash
// at its feet, and shapes that rise from its feet: the growing blocks and
// the flame columns.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

// param 0 the short drop, 1 the long one (which rests, blinks and throws a
// second row of splashes).
void FallingBodyEffect(EffectContext& c, int32_t param);
void GrowingBlocksEffect(EffectContext& c, int32_t param);
void FlameColumnsEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
