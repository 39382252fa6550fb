// Target selection of the battle command input (window code 2): the hand
// over single fighters or whole sides for the chosen action, and the queue
// entry the choice becomes, with the control link's hand-over to a
// commanded enemy and the store command's two records.
#pragma once

#include <cstdint>

#include "battle/rules/targets/target_choice.h"

namespace qrzt {

struct Game;

// The store command, whose two choices are replayed by one action.
constexpr int32_t kStoreCommand = 50;
constexpr int32_t kStoredReplayAction = 327;

// Places the target cursor for the selected action by its target type,
// leaving it as it is when the type offers no target. Type 0 places none.
void PlaceTargetCursor(Game& g);

// After the window code was set to 2 and the selected action chosen: a
// self-targeting action is queued for member m at once and the window
// closes; otherwise the cursor is placed. Without a cursor the input goes
// back to the command window and the selected action is cleared. True when
// a cursor was placed.
bool StartTargetSelection(Game& g, int32_t m);

// Back to the command window when no cursor stands: window code 0 and the
// selected action 0. True when a cursor stands.
bool KeepTargetWindowOrFallBack(Game& g);

// The per-frame check and the keys of the target window for member m.
void TargetWindowKeys(Game& g, int32_t m);

// The hands of the target window.
void DrawTargetWindow(Game& g);

}  // namespace qrzt
