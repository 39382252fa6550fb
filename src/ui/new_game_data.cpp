#include "ui/new_game_data.h"

#include "frame/game.h"

namespace qrzt {

// The new-game party data arrives with the saves-and-new-game issue; until then it sets nothing.
void InitNewGameData(Game&) {}

}  // namespace qrzt
