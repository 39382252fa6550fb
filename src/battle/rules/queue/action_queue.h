// The one queue of battle actions. The battle engine starts entries from
// the head; insertion decides the order: entry kinds with a fixed priority
// (reactions, counters, follow-ups, timed status actions) against the
// remaining waits of the others.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Entry kinds of ActionQueue.Kind.
enum QueueKind : int16_t {
  QueueOrdinary = 0,      // commands, enemy actions, automatic actions
  QueueReactionKind = 1,  // performed in the reaction phase
  QueuePeriodic = 2,      // periodic status actions
  QueueCounter = 3,       // runs before everything else, first in first out
  QueueEnemyKind = 4,
  QueueAsInput = 5,  // placed like a counter, stored as a reaction
  QueueFollowUp = 6,
  QueueTimedStatus = 7,
};

// Inserts one entry; a full queue with no place for it drops it.
void QueueAction(Game& g, int32_t actor, int32_t action, int32_t target_group, int32_t target, int32_t kind,
                 int32_t keep_gauge);

// Cancels the fighter's first queued ordinary entry and pushes its gauge
// back to a random 1400..3400 when it was higher.
void RemoveFromActionQueue(Game& g, int32_t fighter);

// Closes the first gap among the entries.
void CompactActionQueue(Game& g);

}  // namespace qrzt
