// The event command interpreter.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Runs the command at the index (EventState element 0, which the field
// passes) and every command chained to it in the same frame.
void RunEventScript(Game& g, int16_t& command);

}  // namespace qrzt
