// Command motions and weapon sprites.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// One frame of the actor's motion; sets ImpactFlag at the striking frame.
void DrawCommandMotion(Game& g, int16_t actor, int16_t action, int16_t category, int16_t& timer);

}  // namespace qrzt
