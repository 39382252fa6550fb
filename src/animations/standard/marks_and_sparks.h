// Effects drawn around the target from small cells of effect sheet 0: the
// rising mark, the spark bursts, the falling drops and the four-point
// sparkle.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

// A mark flickers at the centre, rises above the head and blinks there
// under a hanging cell; lasts half the target's height plus 46 frames.
void RisingMarkEffect(EffectContext& c, int32_t param);
// Two bursts of three random sparks, over the body and at the feet.
void SparkBurstsEffect(EffectContext& c, int32_t param);
// Two waves of twinkles at two points, then two pairs of wobbling drops.
void FallingDropsEffect(EffectContext& c, int32_t param);
// Twinkles at four points, then four more, growing into bursts under a
// blinking flash; param frames skipped at the start.
void FourPointSparkleEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
