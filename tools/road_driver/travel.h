// Crossing the world by airship (or ship): over sector edges to a tile of
// another sector, and aboard and down again.
#pragma once

#include "autopilot.h"

namespace qrzt {

struct Game;

namespace road {

// Flies (or sails) over sector edges, a row first, the shorter way round the
// world's 5 x 5 torus, until the party is on the sector, then on to (x, y)
// there.
void Travel(Autopilot& p, Game& g, int sector, int x, int y);
// Walks onto the parked airship's tile and boards it with the check key.
void Board(Autopilot& p, Game& g, int x, int y);
// Brings the airship down on the tile it hovers over.
void Land(Autopilot& p, Game& g);
// Walks onto the tile where a vehicle stands parked and mounts it with the
// check key (the riding bird, vehicle 3).
void Mount(Autopilot& p, Game& g, int x, int y, int vehicle);
// Gets down where the ridden vehicle stands; it stays parked there.
void Dismount(Autopilot& p, Game& g);

}  // namespace road
}  // namespace qrzt
