/*
 * Walks one leg, passing the arrival tile to Through only when to_x is set, or a route's legs in
 * order.
 */
#include "route.h"

namespace qrzt::road {

void Follow(Autopilot& p, const Leg& leg) {
  if (leg.to_x < 0) {
    p.Through(leg.x, leg.y, leg.to);
  } else {
    p.Through(leg.x, leg.y, leg.to, leg.to_x, leg.to_y);
  }
}

void Follow(Autopilot& p, std::span<const Leg> route) {
  for (const Leg& leg : route) Follow(p, leg);
}

}  // namespace qrzt::road
