// Walkers: the people and objects that wander, follow routes or are moved
// by event commands.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// One step attempt of a walker slot 1..16: direction 0 wanders or follows
// the route, 1 down, 2 left, 3 right, 4 up, 5 the way the leader faces.
void MoveWalker(Game& g, int32_t slot, int32_t direction);
// Writes the fixed patrol route of a slot (mode 1 once round, 2 for ever).
void SetWalkerRoute(Game& g, int32_t slot, int32_t mode);

}  // namespace qrzt
