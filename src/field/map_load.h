// Map loading: entering a map or a world sector.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void LoadMap(Game& g, int16_t map_id);

}  // namespace qrzt
