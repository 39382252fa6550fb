// Where the escape spell leads out of each dungeon.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The exit point of the map: its map id (which 0), x (1) or y (2); 0 when
// the map has no exit, and for any other which. A few dungeons choose their
// exit by an event flag, read at the call.
int16_t GetEscapePoint(const Game& g, int32_t map_id, int32_t which);

}  // namespace qrzt
