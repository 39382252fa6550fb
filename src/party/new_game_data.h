// The party of a new game: default names, member order and, in the
// development start, the ready-made test party.
#pragma once

namespace qrzt {

struct Game;

// Both name columns get the four default names and the marching order
// becomes 0, 1, 2, 3; in the development start (NormalPlay 0) the test
// party, its gold, jobs and abilities are installed as well.
void InitNewGameData(Game& g);

}  // namespace qrzt
