#include "events/screen_effects.h"

#include "frame/game.h"

namespace qrzt {

// The effects arrive with the screen effects' issue; until then no slot runs.
void RunScreenEffects(Game&, int16_t) {}

}  // namespace qrzt
