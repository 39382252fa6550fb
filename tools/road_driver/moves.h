// Moves the road's stretches share: turning toward a thing and speaking to
// the one standing on a tile.
#pragma once

#include <functional>
#include <string>

#include "autopilot.h"

namespace qrzt {

struct Game;

namespace road {

// Turns the leader the way of vk toward a blocking thing, without moving.
void Face(Autopilot& p, Game& g, int vk);
// Walks next to the one standing on (x, y), by the nearest side, turns to
// them and presses the check key, then plays on until done holds.
void TalkTo(Autopilot& p, Game& g, int x, int y, const std::function<bool()>& done, const std::string& what);

}  // namespace road
}  // namespace qrzt
