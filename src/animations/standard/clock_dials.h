// A clock dial over the target whose hand turns through eight positions,
// ticking each time it moves; when the dial's time is up a chime sounds and
// four sparks fly apart from its centre.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

// How the hand moves and how long the dial stays.
enum class DialForm : int32_t { Slowing, Fast, FastReverse, Hesitating, Boss };

// The hand position (1 up, then clockwise to 8 up-left) on frame f of a
// dial of the form, or 0 once the dial is gone.
int32_t DialHand(DialForm form, int32_t f);
// The last frame the dial shows.
int32_t DialFrames(DialForm form);

// param: the DialForm.
void ClockDialEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
