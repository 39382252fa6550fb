// Eight bursts, one every three frames, each growing through four cells at
// one of four points around the target's centre.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

// The block of effect sheet 0 the cells come from, and whether the effect
// starts nine frames in, packed into an effect table's parameter.
constexpr int32_t StagedBurstParam(int32_t ox, int32_t oy, bool late_start) {
  return ox * 10000 + oy * 10 + (late_start ? 1 : 0);
}
void StagedBurstEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
