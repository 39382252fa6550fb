/*
 * Rebuilds the inventory's slot order from the owned counts, placing each owned item into the
 * shared menu list with PlaceAfterKey.
 */
#include "party/inventory_order.h"

#include <cstddef>

#include "frame/game.h"
#include "party/menu_list.h"

namespace qrzt {

void SortInventory(Game& g) {
  auto& list = g.lists.MenuList;
  list.fill(0);
  InventoryTable& inv = g.inventory.Inventory;
  const ItemData& items = g.db.ItemTable;
  int n = 0;
  for (int item = 1; item < kItemIds; ++item) {
    if (inv.Count(item) <= 0) continue;
    n = PlaceAfterKey(list, n, static_cast<int16_t>(item), items.SortKey(item));
  }
  // Every slot is overwritten from the list, which was zero-filled first.
  for (int i = 0; i < kMenuListSize; ++i) inv.Slot(i) = list[static_cast<size_t>(i)];
}

}  // namespace qrzt
