#include "field/world_view.h"

#include "frame/game.h"

namespace qrzt {

// The world overview arrives with its issue; until then the frame shows nothing.
void WorldViewFrame(Game&) {}

}  // namespace qrzt
