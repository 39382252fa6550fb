// The turn of a member who takes no commands (confused, or left to act on
// its own): a random usable command, a random usable spell of a magic
// command or else the plain attack, aimed with the two sides exchanged.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Queues the member's (0..3) action as an ordinary entry.
void AutoChooseCommand(Game& g, int16_t member);

}  // namespace qrzt
