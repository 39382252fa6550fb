// The coast town's shop buildings (maps 581..583), built inside the coast
// town's range procedure; other ids leave the tables as they are.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void BuildCoastTownShops(Game& g, int16_t map_id);

}  // namespace qrzt
