// Scripted enemy HP thresholds and death scenes.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The HP scripts of enemy t on one of its result frames.
void RunEnemyHpScripts(Game& g, int32_t t);

}  // namespace qrzt
