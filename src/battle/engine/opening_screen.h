// The first frames of a battle: the curtains open, the fighters slide in
// and a first strike or back attack is announced.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// One frame of the opening; frame is the screen frame counter (1 on the
// first call). Hands the battle to the gauge fill on its last frame.
void BattleOpeningScreen(Game& g, int16_t& frame);

}  // namespace qrzt
