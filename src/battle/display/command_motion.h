// Command motions and weapon sprites.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// One frame of the actor's motion; sets ImpactFlag at the striking frame.
void DrawCommandMotion(Game& g, int32_t actor, int32_t action, int32_t category, int16_t& timer);

}  // namespace qrzt
