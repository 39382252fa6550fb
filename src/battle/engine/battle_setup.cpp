#include "battle/engine/battle_setup.h"

#include "frame/game.h"

namespace qrzt {

// The battle set-up arrives with the battle engine's issue; until then no
// battle is built.
void SetupBattle(Game&, int16_t&) {}

}  // namespace qrzt
