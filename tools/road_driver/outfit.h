// Outfitting the party as a player does between the story's places: buying
// at a shop's counter and wearing the best of what the party holds, through
// the shop's and the menu's own screens.
#pragma once

#include <initializer_list>

#include "autopilot.h"

namespace qrzt {

struct Game;

namespace road {

// Speaks at the counter on (x, y) and buys `count` of the item its shop
// sells, then leaves the shop; fails when the shop does not sell the item
// or the purchase does not reach the party's items (a spell's book: the
// party's spells).
void Buy(Autopilot& p, Game& g, int x, int y, int item, int count);
// Steps onto the counter tile (x, y), whose shop opens as the party steps
// on it, buys one of each item, then leaves the shop.
void BuyOnStep(Autopilot& p, Game& g, int x, int y, std::initializer_list<int> items);
// Opens the field menu and gives every member the equipment screen's
// optimum, then closes the menu again.
void WearTheBest(Autopilot& p, Game& g);

}  // namespace road
}  // namespace qrzt
