// Type-2 effects that move fighters: the step aside, the party step, the
// knock-back into the back row, the row change with its blinking markers
// and the markers alone.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

// `marks_hit` 1: the target's hit amount is held at 1 while it steps.
void StepAsideEffect(EffectContext& c, int32_t marks_hit);
void PartyStepEffect(EffectContext& c, int32_t marks_hit);
void KnockBackEffect(EffectContext& c, int32_t);
void RowChangeEffect(EffectContext& c, int32_t);
void RowMarkersEffect(EffectContext& c, int32_t);

}  // namespace qrzt
