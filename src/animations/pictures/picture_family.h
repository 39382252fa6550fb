// The action-picture animations: every action whose animation type is 100 or
// more is drawn from its own picture, which the battle loads into effect
// sheet 3 before the first frame. One procedure heads the family: it hands
// the monster calls and a few enemy specials to their own types, draws the
// effects of its own id groups, and then lets the family's other procedures
// draw for the same id and frame.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Frame `frame` of action-picture effect `effect` on target slot `target`;
// writes 0 into `frame` when the effect has ended. Returns whether any
// procedure of the family (or one it hands the id to) knows the id.
bool AttackAnimationPicture(Game& g, int32_t effect, int32_t target, int32_t& frame);

}  // namespace qrzt
