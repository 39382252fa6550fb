// Area scripts of the world map, the colosseum and the bonus areas: each fills the current map's
// event tables (events, conditions, commands, shop rows, walkers) for the map ids of its range when
// the map is entered.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void AreaScript100To150(Game& g, int16_t map_id);  // maps 100..150
void AreaScript1240To1249(Game& g, int16_t map_id);  // maps 1240..1249
void AreaScript1400To1429(Game& g, int16_t map_id);  // maps 1400..1429
void AreaScript1430To1449(Game& g, int16_t map_id);  // maps 1430..1449
void AreaScript1450To1479(Game& g, int16_t map_id);  // maps 1450..1479
void AreaScript1480To1499(Game& g, int16_t map_id);  // maps 1480 and up

}  // namespace qrzt
