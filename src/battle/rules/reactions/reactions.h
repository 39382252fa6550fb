// Immediate actions: counters and follow-ups queued to the front of the
// action queue, the second parts of two-part actions, and chained hits.
// Everything queued here runs before any ordinary action, in the reaction
// phase.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Queues a counter (entry kind 3) at the queue's front with wait 0.
void QueueCounterAction(Game& g, int32_t actor, int32_t action, int32_t target_group, int32_t target);

// Queues a follow-up (entry kind 6) at the queue's front with wait 0.
void QueueFollowUpAction(Game& g, int32_t actor, int32_t action, int32_t target_group, int32_t target);

// After a hit of the running action: queues the second part that belongs to
// ResolvingAction, performed by the actor. The action argument is unused.
void QueueReaction(Game& g, int32_t actor, int32_t action);

// Queues the chained hit or follow-up that belongs to ResolvingAction,
// performed by the actor. The action argument is unused.
void QueueChainedActions(Game& g, int32_t actor, int32_t action);

}  // namespace qrzt
