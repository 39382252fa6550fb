// The party of a new game: default names, member order and starting members.
#pragma once

namespace qrzt {

struct Game;

void InitNewGameData(Game& g);

}  // namespace qrzt
