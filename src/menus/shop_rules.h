// The rules of the shops and the inn that do not draw: prices and sale
// values, how many of an item may be bought or sold, the purchase and the
// sale, the night at the inn, and the wares that stand for another item.
#pragma once

#include <cstdint>

#include "events/event_state.h"
#include "frame/state.h"

namespace qrzt {

struct Game;

constexpr int32_t kShopStockLimit = 99;  // owned and worn together
constexpr int32_t kTypeLinkedWare = 112;
// A linked ware that names this item stays counted under it while bought.
constexpr int32_t kItemKeptUnderLink = 1537;

// How many of the item the four members wear.
int32_t WornCount(const Game& g, int32_t item);
// What one piece costs (buying) or brings (selling: half the price,
// rounded down).
int32_t UnitPrice(const Game& g, int32_t item, bool buying);
// Whether a processing or synthesis shop uses up materials for the item.
bool UsesMaterials(const Game& g, int16_t kind, int32_t item);
// The highest quantity of the quantity window. Buying: what the money
// pays for, within the stock limit, and in a processing or synthesis shop
// what the owned materials make; a price or material need of 0 sets no
// limit of its own. Selling: the owned count.
int32_t HighestQuantity(const Game& g, int16_t kind, int32_t item, bool buying);

// The purchase of `quantity` pieces: the money, the materials, the items.
void Purchase(Game& g, int16_t kind, int32_t item, int32_t quantity);
// The sale of `quantity` pieces; the money is held at 99,999,999.
void Sale(Game& g, int32_t item, int32_t quantity);

// The wares of shop row `row` that stand for another item take that item's
// stock for the quantity window, and give it back after.
void MoveStockOntoWares(Game& g, int32_t row);
void MoveStockBack(Game& g, int32_t row);

// A night at the inn: every member's HP and MP to the maximum and every
// status but one cured.
void RestParty(Game& g);

}  // namespace qrzt
