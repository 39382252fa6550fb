// The castle of the castle town (maps 553..556), built inside the town's
// range procedure; other ids leave the tables as they are.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void BuildCastle(Game& g, int16_t map_id);

}  // namespace qrzt
