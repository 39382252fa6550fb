// The third procedure of the action-picture family: its own groups of action
// ids, drawn for the same id and frame after the procedures before it in the
// family's chain.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Frame `frame` of the third procedure's group for `effect` on target slot
// `target`; writes 0 into `frame` when the effect ends. Returns false,
// drawing nothing and leaving `frame` alone, for an id it does not list.
bool AttackAnimationPicture3(Game& g, int32_t effect, int32_t target, int32_t& frame);

}  // namespace qrzt
