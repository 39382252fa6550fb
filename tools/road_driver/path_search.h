// The way a player finds across a map: the shortest walk over tiles the
// party may enter, and a picture of the map round the party for a message
// when there is none.
#pragma once

#include <string>
#include <vector>

namespace qrzt {

struct Game;

namespace road {

// The arrow keys of the shortest way from the party to (x, y) on the current
// map, empty when there is none (or when the party stands there). Tiles
// holding an event are not crossed, the goal's own excepted, unless
// over_events.
std::vector<int> PathTo(Game& g, int x, int y, bool over_events = false);
// The map round the party and (x, y): # blocked, E an event, @ the party,
// * the goal; each row ends with its y.
std::string Surroundings(Game& g, int x, int y);

}  // namespace road
}  // namespace qrzt
