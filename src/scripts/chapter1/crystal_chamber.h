// The tower's crystal chamber (maps 598..600) and the scene outside the tower
// (601), built inside the tower's range procedure; other ids leave the tables
// as they are.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void BuildCrystalChamber(Game& g, int16_t map_id);

}  // namespace qrzt
