#include "battle/engine/battle_main.h"

#include "frame/game.h"

namespace qrzt {

// The battle engine arrives with the battle issues; until then a battle frame does nothing.
void BattleMain(Game&) {}

}  // namespace qrzt
