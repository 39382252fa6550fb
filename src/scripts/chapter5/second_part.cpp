#include "scripts/chapter5/second_part.h"

#include "frame/game.h"

namespace qrzt {

// The maps of chapter 5, second part are filled with their chapter's issue; until then every map of
// these ranges stays empty.
void AreaScript890To899(Game&, int16_t) {}
void AreaScript900To909(Game&, int16_t) {}
void AreaScript930To939(Game&, int16_t) {}
void AreaScript980To999(Game&, int16_t) {}
void AreaScript1080To1089(Game&, int16_t) {}
void AreaScript1230To1239(Game&, int16_t) {}

}  // namespace qrzt
