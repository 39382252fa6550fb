// Running away from a battle.
#pragma once

namespace qrzt {

struct Game;

void BattleEscape(Game& g);

}  // namespace qrzt
