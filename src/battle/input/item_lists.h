// The item lists of the battle command input: the item list (window code
// 3) with its hands row, where a member uses an item, reorders the
// inventory and changes what it holds; and the item-command list (code 4),
// where a member picks the item a command uses.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The keys of the item list for member m.
void ItemListKeys(Game& g, int16_t m);
// The keys of the item-command list for member m.
void CommandItemListKeys(Game& g, int16_t m);
// The drawing both lists share.
void DrawItemLists(Game& g, int16_t m);

}  // namespace qrzt
