// The blink of a fighter or a value that the effects flicker: raised by a
// step on odd frames and lowered by it on even ones, so that after an even
// frame it is back where it started.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

inline void Blink(const EffectContext& e, int32_t& value, int32_t step) { value += e.F() % 2 == 1 ? step : -step; }

}  // namespace qrzt
