// The common end of every battle: the party takes its battle results back
// into the field, the field state returns and the battle is over.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// End patterns of BattleEnd4.
enum BattleEndPattern : int16_t {
  EndVictory = 0,
  EndWipeoutToTitle = 2,
  EndEscaped = 3,
  EndWipeoutContinues = 4,
};

// Writes HP, MP, slots and hands back into the party, counts the defeated
// enemies, clears the battle values and sets ModeBattleOver. Only the
// pattern that ends the game leaves the music alone.
void BattleEnd4(Game& g, int16_t Epatarn);

}  // namespace qrzt
