// Small cells around the target: two bursts of random sparkles, four
// sprites circling above the head, and two cells converging on the feet
// before a burst grows there.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

void SparkleBurstEffect(EffectContext& c, int32_t param);
// param frames skipped after the first frame's sound.
void OrbitingSpritesEffect(EffectContext& c, int32_t param);
void ConvergingStrikeEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
