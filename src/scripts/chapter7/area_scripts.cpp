#include "scripts/chapter7/area_scripts.h"

#include "frame/game.h"

namespace qrzt {

// The maps of chapter 7 are filled with their chapter's issue; until then every map of these ranges
// stays empty.
void AreaScript910To929(Game&, int16_t) {}
void AreaScript940To959(Game&, int16_t) {}
void AreaScript960To979(Game&, int16_t) {}
void AreaScript1090To1109(Game&, int16_t) {}
void AreaScript1140To1149(Game&, int16_t) {}
void AreaScript1150To1169(Game&, int16_t) {}
void AreaScript1170To1179(Game&, int16_t) {}
void AreaScript1180To1199(Game&, int16_t) {}
void AreaScript1200To1229(Game&, int16_t) {}

}  // namespace qrzt
