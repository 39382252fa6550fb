// Default settings of the configuration screen, the duplicate listings of
// learned spells, and the default names the name entry offers.
#pragma once

#include <cstdint>
#include <string_view>

namespace qrzt {

struct Game;

// Puts the configuration values back to their defaults (the cursor wait and
// key-wait multiplier from config.txt); the cursor memory, the battle theme
// and the unnamed values keep theirs.
void DefaultSettings(Game& g);

// Marks every listing of a learned spell under its other magic kinds as
// learned too. Only ever sets entries; running it twice changes nothing more.
void LinkSpellFlags(Game& g);

// A name drawn at random from the fixed list of the character (codes 0..3);
// empty for any other code.
std::string_view RandomDefaultName(Game& g, int32_t character);

}  // namespace qrzt
