// Walkers: the people and objects that wander, follow routes or are moved
// by event commands. Each carries its event stack along when it steps.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Route codes of WalkerRoutes.
enum RouteCode : int16_t {
  RouteDown = 1,
  RouteLeft = 2,
  RouteRight = 3,
  RouteUp = 4,
  RouteRepeat = 5,  // back to step 1
  RouteStop = 6,
  RouteFaceDown = 11,
  RouteFaceLeft = 12,
  RouteFaceRight = 13,
  RouteFaceUp = 14,
};
constexpr int kLastRouteStep = 99;

// One step attempt of a walker slot 1..16: direction 0 wanders or follows
// the route, 1 down, 2 left, 3 right, 4 up, 5 the way the leader faces.
void MoveWalker(Game& g, int32_t slot, int32_t direction);
// The move of a route step: 1..4, -1 to stop, 0 for no move. step is the
// slot's WalkerRouteState, which the repeat code sets back to 1. A step
// past the last one (99) stops the route.
int16_t GetWalkerRouteStep(Game& g, int32_t slot, int16_t& step);
// Writes the fixed patrol route of a slot (mode 1 once round, 2 for ever).
void SetWalkerRoute(Game& g, int32_t slot, int32_t mode);

}  // namespace qrzt
