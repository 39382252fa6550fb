#include "scripts/chapter1/area_scripts.h"

#include "frame/game.h"

namespace qrzt {

// The maps of chapter 1 are filled with their chapter's issue; until then every map of these ranges
// stays empty.
void AreaScript500To509(Game&, int16_t) {}
void AreaScript510To515(Game&, int16_t) {}
void AreaScript516To524(Game&, int16_t) {}
void AreaScript525To536(Game&, int16_t) {}
void AreaScript537To548(Game&, int16_t) {}
void AreaScript549To551(Game&, int16_t) {}
void AreaScript552To562(Game&, int16_t) {}
void AreaScript563To572(Game&, int16_t) {}
void AreaScript573To579(Game&, int16_t) {}
void AreaScript580To589(Game&, int16_t) {}
void AreaScript590To601(Game&, int16_t) {}

}  // namespace qrzt
