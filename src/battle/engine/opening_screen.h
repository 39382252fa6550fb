// The battle's opening screen.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void BattleOpeningScreen(Game& g, int16_t& screen_frame);

}  // namespace qrzt
