// The order of the item list.
#pragma once

namespace qrzt {

struct Game;

// Rebuilds the ordered item list from the counts.
void SortInventory(Game& g);

}  // namespace qrzt
