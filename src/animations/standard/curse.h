// A curse icon that flies in from the target's opponents' side, small and
// then enlarged, while some curses show the caster's spoken line.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

// param: the icon's offset on the sheet, packed as x x 1000 + y.
void CurseEffect(EffectContext& c, int32_t param);

}  // namespace qrzt
