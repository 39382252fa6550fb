#include "scripts/chapter6/area_scripts.h"

#include "frame/game.h"

namespace qrzt {

// The maps of chapter 6 are filled with their chapter's issue; until then every map of these ranges
// stays empty.
void AreaScript1000To1014(Game&, int16_t) {}
void AreaScript1015To1028(Game&, int16_t) {}
void AreaScript1029To1039(Game&, int16_t) {}
void AreaScript1040To1049(Game&, int16_t) {}
void AreaScript1050To1059(Game&, int16_t) {}
void AreaScript1060To1079(Game&, int16_t) {}
void AreaScript1110To1119(Game&, int16_t) {}
void AreaScript1120To1139(Game&, int16_t) {}

}  // namespace qrzt
