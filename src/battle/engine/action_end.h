// The end of an action: the return phase booked, the per-action state
// reset, the action's costs charged, and what it left on every fighter
// settled.
#pragma once

namespace qrzt {

struct Game;

// Run once, on the frame the execution phase finds nothing left to show.
void EndOfAction(Game& g);

}  // namespace qrzt
