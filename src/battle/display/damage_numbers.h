// The bouncing number of the HP or MP a hit took or gave.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The largest amount shown; larger ones show as this.
constexpr int32_t kLargestShownAmount = 99999;

// Frame `frame` (1 first) of the number `amount` (damage at 0 and above,
// healing below) over fighter 0..11: up to five 8 x 8 digits centred on the
// fighter, each jumping one frame after its left neighbour, in the damage or
// healing row of the HP or MP digit set; the money mark over a member who
// gained money; a fighter with the 99,999-HP trait is held there and shows
// no digits. The popup offsets shift the fighter for this call and are
// cleared.
void DrawDamageNumber(Game& g, int32_t fighter, int32_t frame, int32_t amount);

// The y offset from the fighter's bottom of digit position 0..4 (0 the
// ten-thousands) at frame n of the number.
int32_t DigitLift(int32_t position, int32_t n);

}  // namespace qrzt
