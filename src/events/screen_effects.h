// The full-screen event effects: starting an effect in one of the eleven
// slots, the runner that the field frame calls once per drawing pass, and
// the drawing of one frame of any effect.
#pragma once

#include <cstdint>

#include "events/screen_effects_state.h"

namespace qrzt {

struct Game;

// The start of an effect asked for by an event: the slot (0..10) gets the
// effect, frame 1 and the drawing pass, whatever it held before (a running
// effect starts over; effect 0 parks the slot). A slot outside 0..10 is
// refused: nothing is written and the result is false.
bool StartScreenEffect(Game& g, int32_t slot, int32_t layer, int32_t effect);

// Draws one frame of every running effect slot of the pass, in slot order:
// 0 before the map layer, 1 beside the sprites, 2 after the sprites and the
// overhead layer. Each slot takes the frame DrawScreenEffect hands back; an
// effect that has ended leaves its slot parked (effect 0 at frame 1).
void RunScreenEffects(Game& g, int16_t pass);

// Draws frame `frame` (1 on the first) of the effect on the back buffer and
// returns the slot's next frame: frame + 1 while it runs, 1 on its last
// frame, 0 when the credits find no music to follow. The counter never runs
// past 32767: an effect without an end stays on its last counted frame.
int16_t DrawScreenEffect(Game& g, int16_t effect, int16_t frame);

}  // namespace qrzt
