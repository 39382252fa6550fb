// Area scripts of chapter 4: each fills the current map's event tables (events, conditions,
// commands, shop rows, walkers) for the map ids of its range when the map is entered.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void AreaScript714To729(Game& g, int16_t map_id);  // maps 714..729
void AreaScript730To741(Game& g, int16_t map_id);  // maps 730..741
void AreaScript742To764(Game& g, int16_t map_id);  // maps 742..764

}  // namespace qrzt
