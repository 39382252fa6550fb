// Type-2 effects that place fixed cells of effect sheet 0 on or around the
// target: a cycling strip, four pairs of crossing slashes, a crest growing
// on the head, and six twinkling points.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

void StripEffect(EffectContext& c, int32_t param);
// param: frames skipped at the start (the short form plays the last pair).
void SlashesEffect(EffectContext& c, int32_t param);
void CrestEffect(EffectContext& c, int32_t param);
// param: the end frame.
void TwinklePointsEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
