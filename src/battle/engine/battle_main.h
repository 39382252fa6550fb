// One frame of battle, for every battle game mode.
#pragma once

namespace qrzt {

struct Game;

void BattleMain(Game& g);

}  // namespace qrzt
