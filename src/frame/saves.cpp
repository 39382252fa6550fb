#include "frame/saves.h"

#include "frame/game.h"

namespace qrzt {

// Save files arrive with the saves-and-title issue; until then no slot was used last.
void ReadLastSlot(Game& g) { g.play.LastSlot = 0; }

}  // namespace qrzt
