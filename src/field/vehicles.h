// Vehicles: leaving the vehicle being ridden, and parking it with its
// boarding events on the current map and on the world sectors that show
// its tile.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Leaves vehicle 1, 3 or 4 when the landing tile allows it (vehicle 1 lands
// on the tile ahead, 3 and 4 on the party's own tile); a high airship starts
// its descent instead, and a refused airship landing climbs again.
void ToggleVehicle(Game& g);

// Parks vehicle v (1..11) on the tile the leader's walker row holds: its
// copies on the current map and, on world sectors, on the neighbours that
// show the tile; then builds the boarding events of every copy on the
// current map.
void ParkVehicle(Game& g, int32_t v);

// Neighbours of a world sector on its world's 5 x 5 torus.
int16_t SectorLeftOf(int32_t id);
int16_t SectorRightOf(int32_t id);
int16_t SectorUpOf(int32_t id);
int16_t SectorDownOf(int32_t id);

}  // namespace qrzt
