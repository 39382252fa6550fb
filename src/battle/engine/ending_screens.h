// The three screens that end a battle not won: the wipe-out, the escape
// and the forced end. Each ends the battle through BattleEnd4.
#pragma once

#include <cstdint>
#include <string>

namespace qrzt {

struct Game;

// The party is defeated: the defeat music and message, a key, the
// curtains; the battle continues in the field when it may be lost, else
// the game returns to the title.
void WipeoutScreen(Game& g, int16_t& frame);
// The party ran away: the able members run off, the money picked up or
// dropped is settled and shown, and a key ends the battle.
void EscapeScreen(Game& g, int16_t& frame);
// An effect ended the battle: the curtains close and it ends by itself.
void ForcedEndScreen(Game& g, int16_t& frame);

// The escape screen's message of this frame: the money picked up (only
// with ability 228 and no escape action), the money dropped (which also
// ends the escape action's mark), or the plain escape text.
std::string EscapeText(Game& g);

}  // namespace qrzt
