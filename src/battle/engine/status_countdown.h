// Status counters, periodic effects and the battle-wide timers.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Counts fighter f's statuses down and queues its periodic actions.
void StatusCountdown(Game& g, int16_t f, float battle_speed_factor);
// Counts the battle-wide timers down.
void CountDownBattleTimers(Game& g);

}  // namespace qrzt
