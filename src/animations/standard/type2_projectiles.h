// Type-2 effects that move small sprites along computed paths: a thrown
// missile, a volley, a spray fanning out of the actor, and an object that
// falls onto the target with a trail and lands in a growing splash.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

// A cell's corner packed into a row's parameter: x x 1000 + y.
constexpr int32_t PackCorner(int32_t x, int32_t y) { return x * 1000 + y; }

// param: the missile's 11 x 18 cell, packed.
void ThrownMissileEffect(EffectContext& c, int32_t param);
// param: which pair of cells the volley throws (0..3).
void VolleyEffect(EffectContext& c, int32_t param);
// param: the large shots' cell, packed; the small shots lie 14 to its right.
void SprayEffect(EffectContext& c, int32_t param);

// How a falling object plays.
enum class FallForm : int32_t { Whole, LandingOnly, FirstSplash };
// param: the FallForm.
void FallingObjectEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
