#include "field/walkers.h"

#include "frame/game.h"

namespace qrzt {

// Walker movement arrives with the walkers' issue; until then walkers stand
// where the map placed them.
void MoveWalker(Game&, int32_t, int32_t) {}
void SetWalkerRoute(Game&, int32_t, int32_t) {}

}  // namespace qrzt
