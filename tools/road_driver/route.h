// Routes as data: a walk through doors, stairs and a world's edges is a
// table of legs, one a way through, walked one after another. The way back
// through the same doors is derived from the way in.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>

#include "autopilot.h"

namespace qrzt::road {

// The side of a leg's arrival tile on which the way back lies. Coming back
// through it, the party lands on the same side of the tile it left by.
enum class Back { None, Up, Down, Left, Right };

// One way through: the party walks to (x, y) on the map it stands on and
// plays on until it stands idle on map `to`, at (to_x, to_y) when given.
struct Leg {
  int x = 0, y = 0, to = 0;
  int to_x = -1, to_y = -1;
  Back back = Back::None;  // given where a way back is derived from the leg
};

// Walks one leg, or a route's legs one after another.
void Follow(Autopilot& p, const Leg& leg);
void Follow(Autopilot& p, std::span<const Leg> route);

namespace route_detail {

constexpr int Dx(Back b) { return b == Back::Left ? -1 : b == Back::Right ? 1 : 0; }
constexpr int Dy(Back b) { return b == Back::Up ? -1 : b == Back::Down ? 1 : 0; }
constexpr Back Opposite(Back b) {
  switch (b) {
    case Back::Up: return Back::Down;
    case Back::Down: return Back::Up;
    case Back::Left: return Back::Right;
    case Back::Right: return Back::Left;
    case Back::None: break;
  }
  return Back::None;
}

}  // namespace route_detail

// The way back along a route the party took from map `to` (the map it
// leads back to, which may be a later form of the same place): its legs in
// reverse, each leaving from beside the arrival tile, on its `back` side,
// and landing beside the tile the way in left by, on the same side. A leg
// without a side or an arrival tile does not compile.
template <size_t N>
consteval std::array<Leg, N> Reversed(const Leg (&route)[N], int to) {
  using route_detail::Dx, route_detail::Dy;
  std::array<Leg, N> back{};
  for (size_t i = 0; i < N; ++i) {
    const Leg& in = route[N - 1 - i];
    if (in.back == Back::None || in.to_x < 0) throw std::logic_error("a leg without its way back");
    const int map = N - 1 - i == 0 ? to : route[N - 2 - i].to;
    back[i] = {in.to_x + Dx(in.back), in.to_y + Dy(in.back), map,
               in.x + Dx(in.back),    in.y + Dy(in.back),    route_detail::Opposite(in.back)};
  }
  return back;
}

}  // namespace qrzt::road
