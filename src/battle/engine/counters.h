// Answers to a hit: when a target's result display reaches its fifth frame,
// an enemy may counter through the counter entries of its data or one of
// its traits, and a party member may counter, return a spell, drink a
// potion, fill its gauge or pick up money through its abilities. Every
// answer is queued as a counterattack entry (kind 1) and runs later like
// any other action; nothing here changes HP.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The answers of target slot t (0..11) to the hit of the current action.
// Nothing is queued for an action that cannot be answered, for a running
// action that keeps the actor's gauge, or while entry 15 of the queue is
// taken.
void QueueCountersAfterHit(Game& g, int32_t t);

}  // namespace qrzt
