// Area scripts of chapter 3: each fills the current map's event tables (events, conditions,
// commands, shop rows, walkers) for the map ids of its range when the map is entered.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void AreaScript690To700(Game& g, int16_t map_id);  // maps 690..700
void AreaScript701To710(Game& g, int16_t map_id);  // maps 701..710
void AreaScript711To713(Game& g, int16_t map_id);  // maps 711..713

}  // namespace qrzt
