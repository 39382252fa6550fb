// Effects that move the target's own sprite: the shudder, and the lift by a
// small body rising beside it.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

void ShudderEffect(EffectContext& c, int32_t param);
void LiftEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
