// Type-2 effects drawn mostly with the back buffer's own lines: a beam from
// the actor's hand that bursts into rays and rings on the target, a column
// of two-pixel particles over the target's lower part, and three rising
// lines followed by a growing pillar.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

// param: the beam's RGB colour, or -1 to draw in the colour left before it.
void BeamBurstEffect(EffectContext& c, int32_t param);
// param: the particles' RGB colour; ids 376 to 380 run at double speed.
void ParticleColumnEffect(EffectContext& c, int32_t param);
void RisingLinesEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
