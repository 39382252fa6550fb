#include "scripts/chapter4/area_scripts.h"

#include "frame/game.h"

namespace qrzt {

// The maps of chapter 4 are filled with their chapter's issue; until then every map of these ranges
// stays empty.
void AreaScript714To729(Game&, int16_t) {}
void AreaScript730To741(Game&, int16_t) {}
void AreaScript742To764(Game&, int16_t) {}

}  // namespace qrzt
