// The effect groups of animation type 5, one function a group; the
// parameter is the group's per-id value (a sheet column, a palette), 0 where
// the group has none.
#pragma once

#include <cstdint>

#include "animations/effect_drawing.h"

namespace qrzt::abilities {

void LaneRunners(EffectContext& e, int32_t column);
void ConvergingLines(EffectContext& e, int32_t palettes);
void WaveChain(EffectContext& e, int32_t);
void Squash(EffectContext& e, int32_t);
void Beam(EffectContext& e, int32_t palette);
void Vanish(EffectContext& e, int32_t);
void Orbit(EffectContext& e, int32_t cell);  // the cell's x x 1000 + y
void HitSequence(EffectContext& e, int32_t);
void Sparkles(EffectContext& e, int32_t cell_y);
void Laser(EffectContext& e, int32_t edge_colour);
void Triangle(EffectContext& e, int32_t end);
void Rings(EffectContext& e, int32_t colour);
void Earthquake(EffectContext& e, int32_t amplitude);
void Parade(EffectContext& e, int32_t);
void SparkOrbit(EffectContext& e, int32_t);
void RandomHits(EffectContext& e, int32_t);
void ScreenFlash(EffectContext& e, int32_t colour);
void RainOfDots(EffectContext& e, int32_t colour);  // -1: the colour left set
void PulsingRings(EffectContext& e, int32_t);
void Streaks(EffectContext& e, int32_t);
void SacrificeStrike(EffectContext& e, int32_t);
void Control(EffectContext& e, int32_t);
void Capture(EffectContext& e, int32_t);
void ConvertToMoney(EffectContext& e, int32_t);
void WalkIn(EffectContext& e, int32_t);
void SlideIn(EffectContext& e, int32_t);
void RiseUp(EffectContext& e, int32_t);
void StandUp(EffectContext& e, int32_t);
void RescueScene(EffectContext& e, int32_t);
void Stampede(EffectContext& e, int32_t);
void FallingSwarm(EffectContext& e, int32_t);

// The battlefield jolted by up to a pixels left or right and 0..2a down.
void QuakeStep(Game& g, int32_t a);

}  // namespace qrzt::abilities
