// Type-2 effects of small sprites around, over or across the target: the
// rising helix, the swirl, the particle stream, the falling sprites, the
// stacked layers under a pale tint and the crossing sprites under a blue one.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

// The sheet's small spinning particle, `step` frames into its four-frame
// spin of three frames each.
SheetCell SpinningParticle(int32_t step);

// The helix strips' cell, packed as x * 1000 + y.
constexpr int32_t HelixCell(int32_t x, int32_t y) { return x * 1000 + y; }

void RisingHelixEffect(EffectContext& c, int32_t cell);
void SwirlingSpritesEffect(EffectContext& c, int32_t);
void ParticleStreamEffect(EffectContext& c, int32_t);
void FallingSpritesEffect(EffectContext& c, int32_t);
// `tinted` 1: the field flashes pale twice a layer; 0: no tint.
void StackedLayersEffect(EffectContext& c, int32_t tinted);
void CrossingSpritesEffect(EffectContext& c, int32_t);

}  // namespace qrzt
