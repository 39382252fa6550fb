// The acting fighter's motion while its action executes: the pose, the
// weapon it swings, the small effects of the command, the motion's sounds,
// and the frame at which the action strikes.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The frame at which a motion that has no impact of its own (a weapon style
// or an action category without a motion) strikes, so that its action goes
// on instead of waiting for ever.
constexpr int16_t kDefaultImpactFrame = 12;

// Frame `frame` (0 or 1) of weapon picture `row` at (x, y), at its own size.
void DrawWeaponSprite(Game& g, int32_t x, int32_t y, int32_t row, int32_t frame);

// One frame of the motion of `action` (of `category`) by `actor`, timed by
// `timer` (the phase timer, which the motion may hold or reset); sets
// ImpactFlag at the striking frame, and shows a captured monster being
// released.
void DrawCommandMotion(Game& g, int32_t actor, int32_t action, int32_t category, int16_t& timer);

}  // namespace qrzt
