// The timed state of the fighters in running battle time: status counters,
// drains, the periodic actions of poison and the other periodic statuses,
// the companions' effects, the return of vanished fighters, and the
// battle-wide timers.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// One frame of battle time for one fighter (0..11).
void CountDownStatuses(Game& g, int16_t fighter);
// One frame for the battle-wide timers.
void CountDownBattleTimers(Game& g);

}  // namespace qrzt
