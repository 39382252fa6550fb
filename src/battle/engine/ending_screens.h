// The wipe-out, escape and forced-end screens.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void WipeoutScreen(Game& g, int16_t& screen_frame);
void EscapeScreen(Game& g, int16_t& screen_frame);
void ForcedEndScreen(Game& g, int16_t& screen_frame);

}  // namespace qrzt
