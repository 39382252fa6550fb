// The execution phase of the running action.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void ActionExecutionPhase(Game& g, int16_t& actor, int16_t& actionId);

}  // namespace qrzt
