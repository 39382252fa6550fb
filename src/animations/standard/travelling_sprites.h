// Type-2 effects that carry a sprite from the actor to the target, or run
// rows of sprites across the field: the spinning sprite, the wide sprite,
// the thrown item and the rows of runners.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

void SpinningThrowEffect(EffectContext& c, int32_t);
void WideThrowEffect(EffectContext& c, int32_t);
void ThrownItemEffect(EffectContext& c, int32_t);
void RunnerRowsEffect(EffectContext& c, int32_t);

}  // namespace qrzt
