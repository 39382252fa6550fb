// The follow-up effects of a hit that did not land normally (blocked,
// parried, evaded, turned back, guarded) and the ids that share them.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

// An effect that draws nothing: an optional sound on frame 1, the end on a
// fixed frame. The parameter packs both (sound x 1000 + end frame).
constexpr int32_t PackQuiet(int32_t sound, int32_t end) { return sound * 1000 + end; }
void QuietFollowUpEffect(EffectContext& c, int32_t packed);

// The turned-back hit: a barrier beside the target, then the action passed
// on to the other side at frame 18.
void TurnedBackEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
