// The action list of the battle command input (window code 1): the spells
// or abilities a command offers, in three columns (command category 0) or
// two (category 4), greyed when unusable, with the member's MP and the
// highlighted entry's MP cost.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The keys of the list for member m.
void ActionListKeys(Game& g, int16_t m);
// The list window, rebuilt from the command's list every frame.
void DrawActionList(Game& g, int16_t m);

}  // namespace qrzt
