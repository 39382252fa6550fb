// Items and spells used from the field menu, the test of which spells the
// magic screen offers, the hold of HP and MP within their maximum, and the
// two weapons whose attack follows the battle record.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Uses the item or spell of the menu's FieldUseRequest on the target in
// CursorState [4] (0..3 a party row, 4 and above the whole party), for the
// screen CursorState [0] names (2 items, 3 magic). Nothing is consumed, no
// MP spent and no sound played unless the effect changes something. The
// result is 1 when the menu should go back to its list: the item ran out,
// or the caster can no longer pay the spell.
int16_t UseInField(Game& g);

// 1 when the member (0..3) can cast the spell (an action id) in the field
// now: able, not silenced, MP enough, and a command that reaches it.
int16_t CanCastInField(const Game& g, int32_t member, int32_t spell);

// Holds every party row's HP and MP within 0 and its maximum.
void ClampPartyHPMP(Game& g);

// Recomputes the attack of items 165 and 117 from the escapes and the
// counted victories, and keeps at most one of each in the inventory.
void UpdateGrowingWeapons(Game& g);

}  // namespace qrzt
