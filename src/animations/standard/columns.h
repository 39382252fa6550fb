// Columns from the top of the battlefield down to the target's feet: the
// scrolling light pillar, the flickering bolt, the twin bolts and the great
// bolt.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

void LightPillarEffect(EffectContext& c, int32_t param);
void BoltEffect(EffectContext& c, int32_t param);
void TwinBoltsEffect(EffectContext& c, int32_t param);
// param: -1 or +1 moves the actor to the neighbouring enemy id of the same
// name on every frame; 0 changes nothing.
void GreatBoltEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
