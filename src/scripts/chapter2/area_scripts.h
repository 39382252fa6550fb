// Area scripts of chapter 2: each fills the current map's event tables (events, conditions,
// commands, shop rows, walkers) for the map ids of its range when the map is entered.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void AreaScript602To619(Game& g, int16_t map_id);  // maps 602..619
void AreaScript620To630(Game& g, int16_t map_id);  // maps 620..630
void AreaScript631To640(Game& g, int16_t map_id);  // maps 631..640
void AreaScript641To649(Game& g, int16_t map_id);  // maps 641..649
void AreaScript650To669(Game& g, int16_t map_id);  // maps 650..669
void AreaScript670To689(Game& g, int16_t map_id);  // maps 670..689

}  // namespace qrzt
