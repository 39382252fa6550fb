// Enemy HP scripts and death scenes: scripted enemies hold their HP at a
// floor or queue a scripted action when a hit takes their HP across a
// threshold, and some play a death scene of their own (an action queued on
// themselves while they keep 1 HP more than before the fatal hit) instead of
// falling at once. Decided on every result frame of an enemy target, before
// the frame on which the amount is taken off.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The HP scripts and death scene of enemy slot t (4..11) for the current
// hit, on one of its result frames (HitState.NumberFrame) up to the one that
// takes the amount off. A threshold action is queued at most once per
// target and hit, however many result frames see the threshold crossed.
void RunEnemyHpScripts(Game& g, int32_t t);

}  // namespace qrzt
