// One fighter as the battle frame shows it: whether it is visible, its form
// or pose from its state, and a member's status icons and marks.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Enemy slot 4..11 in mode 0 (normal) or 1 (acting); a fallen enemy whose
// fall is counting shows its fall whatever the mode.
void DrawEnemyFighter(Game& g, int32_t fighter, int32_t mode);

// Party slot 0..3 in the pose its state calls for, hovering when it floats,
// with its status icons, the burning mark and its countdown.
void DrawPartyFighter(Game& g, int32_t fighter);

}  // namespace qrzt
