// A projectile thrown in a straight line from the actor to the target, 3
// pixels a frame across, then the impact with four sparks around it.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

// param 0 the small projectile, 1 the large one (whose impact grows into a
// burst).
void ProjectileEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
