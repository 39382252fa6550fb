#include "scripts/chapter2/area_scripts.h"

#include "frame/game.h"

namespace qrzt {

// The maps of chapter 2 are filled with their chapter's issue; until then every map of these ranges
// stays empty.
void AreaScript602To619(Game&, int16_t) {}
void AreaScript620To630(Game&, int16_t) {}
void AreaScript631To640(Game&, int16_t) {}
void AreaScript641To649(Game&, int16_t) {}
void AreaScript650To669(Game&, int16_t) {}
void AreaScript670To689(Game&, int16_t) {}

}  // namespace qrzt
