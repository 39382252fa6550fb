// Save files: the four slots, the last-slot file and the scratch snapshot.
#pragma once

namespace qrzt {

struct Game;

// Reads the number of the slot used last into LastSlot.
void ReadLastSlot(Game& g);

}  // namespace qrzt
