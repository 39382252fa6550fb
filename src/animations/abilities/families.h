// The effect groups of animation type 5, one function a group; the
// parameter is the group's per-id value (a sheet column, a palette), 0 where
// the group has none.
#pragma once

#include <cstdint>

#include "animations/ability_helpers.h"

namespace qrzt::abilities {

void LaneRunners(EffectFrame& e, int32_t column);
void ConvergingLines(EffectFrame& e, int32_t palettes);
void WaveChain(EffectFrame& e, int32_t);
void Squash(EffectFrame& e, int32_t);
void Beam(EffectFrame& e, int32_t palette);
void Vanish(EffectFrame& e, int32_t);
void Orbit(EffectFrame& e, int32_t cell);  // the cell's x x 1000 + y
void HitSequence(EffectFrame& e, int32_t);
void Sparkles(EffectFrame& e, int32_t cell_y);
void Laser(EffectFrame& e, int32_t edge_colour);
void Triangle(EffectFrame& e, int32_t end);
void Rings(EffectFrame& e, int32_t colour);
void Earthquake(EffectFrame& e, int32_t amplitude);
void Parade(EffectFrame& e, int32_t);
void SparkOrbit(EffectFrame& e, int32_t);
void RandomHits(EffectFrame& e, int32_t);
void ScreenFlash(EffectFrame& e, int32_t colour);
void RainOfDots(EffectFrame& e, int32_t colour);  // -1: the colour left set
void PulsingRings(EffectFrame& e, int32_t);
void Streaks(EffectFrame& e, int32_t);

// The battlefield jolted by up to a pixels left or right and 0..2a down.
void QuakeStep(Game& g, int32_t a);

}  // namespace qrzt::abilities
