#include "field/map_load.h"

#include "frame/game.h"

namespace qrzt {

// Map loading arrives with the field's issue; until then entering a map loads nothing.
void LoadMap(Game&, int16_t) {}

}  // namespace qrzt
