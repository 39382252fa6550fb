// The special actions of the special-action command: one-off story effects
// (vehicles parked at story places, countdowns, cleared tiles, an item
// topped up, screens opened) and the steps of a colosseum visit (entry,
// battle, result, prize), with the draw of the colosseum prize.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Runs special action n (1..36); 23, 24 and every other number do nothing.
void SpecialEventAction(Game& g, int32_t n);

// The prize of the colosseum rank won (ColosseumPrize): drawn once per
// visit from the rank's list, replaced by a first-time reward where the
// record at the rank calls for one; item 2 for a rank outside 0..8.
int32_t PickColosseumPrize(Game& g);

}  // namespace qrzt
