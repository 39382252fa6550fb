// What an enemy does when its turn comes: its trait rules first, then the
// automatic mark, its control link, a forced entry or a weighted pick among
// its eight action entries with the plain attack as fallback, and at the
// end the switch to a neighbouring form of the same name.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Queues the turn of the enemy in slot 4..11.
void ChooseEnemyAction(Game& g, int16_t fighter);

}  // namespace qrzt
