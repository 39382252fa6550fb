// The order of the item list.
#pragma once

namespace qrzt {

struct Game;

// Rebuilds the ordered item list from the owned counts: items in id order,
// except that an item with a positive ItemTable.SortKey is listed directly
// after the last item whose id is not above its key. The same order is left
// in the menu list.
void SortInventory(Game& g);

}  // namespace qrzt
