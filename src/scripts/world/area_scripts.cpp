#include "scripts/world/area_scripts.h"

#include "frame/game.h"

namespace qrzt {

// The maps of the world map, the colosseum and the bonus areas are filled with their chapter's
// issue; until then every map of these ranges stays empty.
void AreaScript100To150(Game&, int16_t) {}
void AreaScript1240To1249(Game&, int16_t) {}
void AreaScript1400To1429(Game&, int16_t) {}
void AreaScript1430To1449(Game&, int16_t) {}
void AreaScript1450To1479(Game&, int16_t) {}
void AreaScript1480To1499(Game&, int16_t) {}

}  // namespace qrzt
