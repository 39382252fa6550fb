// Songs learned in battle: each song starting counts toward the battle's
// and the game's song totals, and the first song not yet learned whose
// circumstance holds for the singer is learned.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Counts the song and returns the song 1..13 the singer learns now, or 0.
// Only a party member's (slot 0..3) song counts; any other slot gives 0.
int16_t SongLearnCheck(Game& g, int16_t singer);

}  // namespace qrzt
