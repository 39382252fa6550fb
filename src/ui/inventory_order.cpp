#include "ui/inventory_order.h"

#include "frame/game.h"

namespace qrzt {

// Ordering the item list arrives with the jobs-and-equipment issue; until then the list stays as it is.
void SortInventory(Game&) {}

}  // namespace qrzt
