// Type-2 effects of scripted enemies that change their form: a new enemy
// id (picture and data), spoken lines, and a new start of the enemy's
// pattern with a fresh time gauge.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

// The change with a four-line warning, ended with a gauge from 3000.
void WarningFormChangeEffect(EffectContext& c, int32_t);
void QuickFormChangeEffect(EffectContext& c, int32_t);
// The change with the enemy's line and a narration, ended with a gauge
// from 4000.
void SpokenFormChangeEffect(EffectContext& c, int32_t);
// The enemy flickers between two forms, packed as a * 1000 + b, and keeps b.
constexpr int32_t FlickerForms(int32_t a, int32_t b) { return a * 1000 + b; }
void FlickeringFormChangeEffect(EffectContext& c, int32_t forms);

}  // namespace qrzt
