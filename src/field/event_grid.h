// The event grid of the current map: the tile-stack helpers the walkers use,
// the reachability of a layer from vehicle 4, and the search for the usable
// event of a tile.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// 1 when some layer of the tile holds an event (a value above 0), else 0.
int16_t HasEventAt(const Game& g, int32_t x, int32_t y);
// Every layer of the target tile takes the source tile's value.
void CopyEventStack(Game& g, int32_t from_x, int32_t from_y, int32_t to_x, int32_t to_y);
// Empties all ten layers of the tile.
void ClearEventsAt(Game& g, int32_t x, int32_t y);
// 1 when events of the layer may be used from where the party is: always on
// foot; from vehicle 4 only the landing-place looks under the party.
int16_t IsEventReachable(const Game& g, int32_t layer);
// The topmost usable event of the tile (its condition chain holds, its layer
// is reachable, and it is no decoration), 0 when none; sets FoundEventLayer
// to its layer + 1, or 0.
int16_t GetActiveEventAt(Game& g, int32_t x, int32_t y);

}  // namespace qrzt
