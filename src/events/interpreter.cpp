#include "events/interpreter.h"

#include "frame/game.h"

namespace qrzt {

// The interpreter arrives with the event scripts' issue; until then an
// event runs no command and ends at once.
void RunEventScript(Game&, int16_t&) {}

}  // namespace qrzt
