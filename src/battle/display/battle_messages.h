// The battle's one-line message and the action announcement.
#pragma once

namespace qrzt {

struct Game;

void DrawBattleMessage(Game& g);

}  // namespace qrzt
