// Animation type 10, the boss scenes: a boss dying with its last words, the
// final boss's later forms arriving, reinforcements and revivals, whirlwinds
// that carry fighters off, and a few boss attacks drawn from the fixed
// sheets. One call draws one frame, may change the battle itself (moving,
// hiding, reviving or killing fighters, music, the forced end) and ends the
// scene on its last frame.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Draws frame `frame` of the scene of `action` on target slot `target`;
// writes 0 into `frame` when the scene ends. Returns false, drawing nothing
// and leaving `frame` alone, for an action that no scene lists.
bool AttackAnimation10(Game& g, int32_t action, int32_t target, int32_t& frame);

}  // namespace qrzt
