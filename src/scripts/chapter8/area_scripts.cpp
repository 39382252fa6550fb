#include "scripts/chapter8/area_scripts.h"

#include "frame/game.h"

namespace qrzt {

// The maps of chapter 8 and the ending are filled with their chapter's issue; until then every map
// of these ranges stays empty.
void AreaScript1250To1269(Game&, int16_t) {}
void AreaScript1270To1279(Game&, int16_t) {}
void AreaScript1280To1284(Game&, int16_t) {}
void AreaScript1285To1294(Game&, int16_t) {}
void AreaScript1295To1304(Game&, int16_t) {}
void AreaScript1305To1329(Game&, int16_t) {}
void AreaScript1330To1339(Game&, int16_t) {}
void AreaScript1340To1399(Game&, int16_t) {}

}  // namespace qrzt
