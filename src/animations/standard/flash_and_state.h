// Type-2 effects that draw no sprite: the battlefield's flash in white and
// a tint, and short effects whose purpose is a change of battle state on a
// fixed frame.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

// White on odd frames below 19, the tint (an RGB colour, 0 for none) on
// frames 2, 6, 10, 14 and 18. param: the tint.
void FlashEffect(EffectContext& c, int32_t param);

// A chant of 25 frames that sends the actor berserk for good.
void BerserkChantEffect(EffectContext& c, int32_t param);

// After 40 frames the vanished members act on themselves, the actor queues
// its next form's entrance and becomes the enemy of the next id.
void NextFormEffect(EffectContext& c, int32_t param);

// Raises the scripted battle's step on its only frame.
void ScriptStepEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
