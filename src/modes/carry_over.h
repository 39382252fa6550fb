// The carry-over new game's option screen: per block of the finished game,
// carry it over or not, then start.
#pragma once

namespace qrzt {

struct Game;

// One frame of the carry-over screen.
void CarryOverMenu(Game& g);

}  // namespace qrzt
