// The recipes of animation type 7, one function a group; the parameter is
// the group's per-id value, 0 where the group has none.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt::feats {

}  // namespace qrzt::feats
