// Area scripts of chapter 6: each fills the current map's event tables (events, conditions,
// commands, shop rows, walkers) for the map ids of its range when the map is entered.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void AreaScript1000To1014(Game& g, int16_t map_id);  // maps 1000..1014
void AreaScript1015To1028(Game& g, int16_t map_id);  // maps 1015..1028
void AreaScript1029To1039(Game& g, int16_t map_id);  // maps 1029..1039
void AreaScript1040To1049(Game& g, int16_t map_id);  // maps 1040..1049
void AreaScript1050To1059(Game& g, int16_t map_id);  // maps 1050..1059
void AreaScript1060To1079(Game& g, int16_t map_id);  // maps 1060..1079
void AreaScript1110To1119(Game& g, int16_t map_id);  // maps 1110..1119
void AreaScript1120To1139(Game& g, int16_t map_id);  // maps 1120..1139

}  // namespace qrzt
