// The start, return and idle phases of the running action.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void ActionStartPhase(Game& g, int16_t& actor, int16_t& actionId);
void ActionReturnPhase(Game& g, int16_t& actor, int16_t& actionId);
void ActionIdlePhase(Game& g, int16_t& actor, int16_t& actionId);

}  // namespace qrzt
