// The victory screen.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void VictoryScreen(Game& g, int16_t& screen_frame);

}  // namespace qrzt
