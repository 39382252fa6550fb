// The start, return and idle phases of the running action, run by the
// battle scene once a frame. actor and actionId are CurrentAction.Actor and
// CurrentAction.ActionId themselves.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The actor steps out (a member) or flashes (an enemy), the action is
// substituted where the rules ask, weapon and support effects are queued,
// and the execution phase takes over.
void ActionStartPhase(Game& g, int16_t& actor, int16_t& actionId);

// The member steps back; every other actor returns at once.
void ActionReturnPhase(Game& g, int16_t& actor, int16_t& actionId);

// Closes a finished action (gauge, fall credits, hidden enemies) and drops
// the queued commands of fighters that can no longer act.
void ActionIdlePhase(Game& g, int16_t& actor, int16_t& actionId);

}  // namespace qrzt
