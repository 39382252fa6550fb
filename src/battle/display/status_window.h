// The battle status windows.
#pragma once

namespace qrzt {

struct Game;

void DrawBattleStatus(Game& g);

}  // namespace qrzt
