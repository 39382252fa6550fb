// Default settings of the configuration screen.
#pragma once

namespace qrzt {

struct Game;

// Puts the configuration values back to their defaults (the cursor wait and
// key-wait multiplier from config.txt); the cursor memory, the battle theme
// and the unnamed values keep theirs.
void DefaultSettings(Game& g);

}  // namespace qrzt
