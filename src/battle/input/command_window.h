// The battle command input.
#pragma once

namespace qrzt {

struct Game;

void BattleCommand(Game& g);

}  // namespace qrzt
