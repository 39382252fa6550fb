// Status counters, periodic effects and the battle-wide timers.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// One frame of battle time for one fighter (0..11): its statuses count
// down and its periodic actions are queued.
void CountDownStatuses(Game& g, int16_t fighter);
// Counts the battle-wide timers down.
void CountDownBattleTimers(Game& g);

}  // namespace qrzt
