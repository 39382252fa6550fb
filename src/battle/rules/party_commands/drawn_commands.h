// The two party commands whose action is drawn as the entry starts: the
// terrain command (one of five actions of the battlefield's terrain, by
// the member's level) and the monster command (a defeated monster called
// by level and roll). Both aim the head entry of the queue.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The terrain action for the member; sets the terrain group and the head
// entry's target.
int16_t PickTerrainAction(Game& g, int16_t fighter);

// Sets the current action to the called monster's action and aims the head
// entry.
void PickMonsterAction(Game& g, int16_t fighter);

}  // namespace qrzt
