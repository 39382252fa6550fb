#include "scripts/chapter5/first_part.h"

#include "frame/game.h"

namespace qrzt {

// The maps of chapter 5, first part are filled with their chapter's issue; until then every map of
// these ranges stays empty.
void AreaScript765To778(Game&, int16_t) {}
void AreaScript779To789(Game&, int16_t) {}
void AreaScript790To799(Game&, int16_t) {}
void AreaScript800To829(Game&, int16_t) {}
void AreaScript830To849(Game&, int16_t) {}
void AreaScript850To869(Game&, int16_t) {}
void AreaScript870To879(Game&, int16_t) {}
void AreaScript880To889(Game&, int16_t) {}

}  // namespace qrzt
