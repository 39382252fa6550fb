// The unseen knight who keeps a crystal fragment: met in the hall of graves
// (729) or, once the worlds are one, on the hilltop by the hall of seals
// (963, 964), and only once in a game.
#pragma once

#include <cstdint>

namespace qrzt {

class ScriptWriter;

// His challenge, the fight with the formation, and the job he hands over:
// 33 commands from the counter, the last one ending the event.
void TheKnight(ScriptWriter& w, int32_t formation);

}  // namespace qrzt
