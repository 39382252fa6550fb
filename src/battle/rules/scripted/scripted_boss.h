// The two guest battles played as fixed scenes: whoever's gauge fills
// plays the next step of the battle's table.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Raises the step counter and queues the step's entries for the fighter
// (slot 0..11); outside guest battles 1 and 8 nothing happens.
void ScriptedBossAction(Game& g, int16_t fighter);

}  // namespace qrzt
