#include "scripts/chapter3/area_scripts.h"

#include "frame/game.h"

namespace qrzt {

// The maps of chapter 3 are filled with their chapter's issue; until then every map of these ranges
// stays empty.
void AreaScript690To700(Game&, int16_t) {}
void AreaScript701To710(Game&, int16_t) {}
void AreaScript711To713(Game&, int16_t) {}

}  // namespace qrzt
