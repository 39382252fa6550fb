// The start of a new game, plain or carrying chosen parts of a finished one.
#pragma once

namespace qrzt {

struct Game;

// Turns the live game into a new game on map 504 at (10, 10). A plain new
// game (CarryOverOptions all 0) resets nearly everything; a carry-over new
// game (option 30 = 1) keeps each block whose option is 1. Event flags
// 2047..2049, ColosseumWins and CarryOverRecord survive every new game.
void StartNewGame(Game& g);

}  // namespace qrzt
