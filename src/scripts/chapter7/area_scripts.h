// Area scripts of chapter 7: each fills the current map's event tables (events, conditions,
// commands, shop rows, walkers) for the map ids of its range when the map is entered.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void AreaScript910To929(Game& g, int16_t map_id);  // maps 910..929
void AreaScript940To959(Game& g, int16_t map_id);  // maps 940..959
void AreaScript960To979(Game& g, int16_t map_id);  // maps 960..979
void AreaScript1090To1109(Game& g, int16_t map_id);  // maps 1090..1109
void AreaScript1140To1149(Game& g, int16_t map_id);  // maps 1140..1149
void AreaScript1150To1169(Game& g, int16_t map_id);  // maps 1150..1169
void AreaScript1170To1179(Game& g, int16_t map_id);  // maps 1170..1179
void AreaScript1180To1199(Game& g, int16_t map_id);  // maps 1180..1199
void AreaScript1200To1229(Game& g, int16_t map_id);  // maps 1200..1229

}  // namespace qrzt
