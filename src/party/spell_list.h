// The battle's spell and technique lists: the actions one member may pick
// under one magic or technique command, at fixed positions (each level of a
// spell family is a row of three; a spell not learned leaves its slot 0).
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Abilities that widen a list to every level of spell family 1, 2 or 3.
constexpr int32_t kAbilityAllLevelsFirst = 280;  // 280, 281, 282

// Fills the menu list with the actions of list kind `kind` (the command's
// ability number) for member 0..3 and sets MenuListCount to the last row the
// list window may scroll to. A kind without a list clears the buffer and
// leaves the count.
void BuildSpellList(Game& g, int32_t member, int32_t kind);

}  // namespace qrzt
