// Type-2 effects that write the fighters' records: a burst on the actor and
// then on the target while the actor falls (one form also brings back the
// enemies of slots 6 to 11), and a trembling of the target's sprite.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

void SelfDestructEffect(EffectContext& c, int32_t param);
void TremblingTargetEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
