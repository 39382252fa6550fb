// Type-2 effects played around the target: sparks that gather on it and fly
// back to the actor, a ring bursting out twice, twinkles that come and go, a
// picture cycle beside it, and a split image of it that drifts apart.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

// param: the row (y) of the 13 x 13 spark cell at x 305.
void GatheringSparksEffect(EffectContext& c, int32_t param);
// param: the row (y) of the 13 x 13 cell at x 305.
void BurstRingEffect(EffectContext& c, int32_t param);
void TwinklesEffect(EffectContext& c, int32_t param);
// param: the row offset of the 20 x 20 cells below y 400.
void PictureCycleEffect(EffectContext& c, int32_t param);
void SplitImageEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
