// Running away from a battle: holding Q or W counts frames, and once enough
// have passed the party's speed is weighed against the enemies' with one
// roll a frame; boss formations and the no-escape ability refuse.
#pragma once

namespace qrzt {

struct Game;

// EscapeProgress once the party got away.
constexpr int kEscaped = 10000;

// One frame of the run-away check; called by the battle scene every frame
// of the running battle, before the command input.
void BattleEscape(Game& g);

}  // namespace qrzt
