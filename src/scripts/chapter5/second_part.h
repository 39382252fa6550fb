// Area scripts of chapter 5, second part: each fills the current map's event tables (events,
// conditions, commands, shop rows, walkers) for the map ids of its range when the map is entered.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void AreaScript890To899(Game& g, int16_t map_id);  // maps 890..899
void AreaScript900To909(Game& g, int16_t map_id);  // maps 900..909
void AreaScript930To939(Game& g, int16_t map_id);  // maps 930..939
void AreaScript980To999(Game& g, int16_t map_id);  // maps 980..999
void AreaScript1080To1089(Game& g, int16_t map_id);  // maps 1080..1089
void AreaScript1230To1239(Game& g, int16_t map_id);  // maps 1230..1239

}  // namespace qrzt
