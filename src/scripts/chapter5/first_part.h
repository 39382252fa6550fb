// Area scripts of chapter 5, first part: each fills the current map's event tables (events,
// conditions, commands, shop rows, walkers) for the map ids of its range when the map is entered.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void AreaScript765To778(Game& g, int16_t map_id);  // maps 765..778
void AreaScript779To789(Game& g, int16_t map_id);  // maps 779..789
void AreaScript790To799(Game& g, int16_t map_id);  // maps 790..799
void AreaScript800To829(Game& g, int16_t map_id);  // maps 800..829
void AreaScript830To849(Game& g, int16_t map_id);  // maps 830..849
void AreaScript850To869(Game& g, int16_t map_id);  // maps 850..869
void AreaScript870To879(Game& g, int16_t map_id);  // maps 870..879
void AreaScript880To889(Game& g, int16_t map_id);  // maps 880..889

}  // namespace qrzt
