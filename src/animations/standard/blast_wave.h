// Five waves of eight explosions over the target's whole side of the
// battlefield; at the end the target answers with an action against the
// party.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

void BlastWaveEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
