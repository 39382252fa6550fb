// Area scripts of chapter 1: each fills the current map's event tables (events, conditions,
// commands, shop rows, walkers) for the map ids of its range when the map is entered.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void AreaScript500To509(Game& g, int16_t map_id);  // maps 500..509
void AreaScript510To515(Game& g, int16_t map_id);  // maps 510..515
void AreaScript516To524(Game& g, int16_t map_id);  // maps 516..524
void AreaScript525To536(Game& g, int16_t map_id);  // maps 525..536
void AreaScript537To548(Game& g, int16_t map_id);  // maps 537..548
void AreaScript549To551(Game& g, int16_t map_id);  // maps 549..551
void AreaScript552To562(Game& g, int16_t map_id);  // maps 552..562
void AreaScript563To572(Game& g, int16_t map_id);  // maps 563..572
void AreaScript573To579(Game& g, int16_t map_id);  // maps 573..579
void AreaScript580To589(Game& g, int16_t map_id);  // maps 580..589
void AreaScript590To601(Game& g, int16_t map_id);  // maps 590..601

}  // namespace qrzt
