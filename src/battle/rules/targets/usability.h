// Whether a fighter may use an action or a command now, what an action
// costs in MP, which items a command may use, and two ability lookups.
// Results are 1 yes and 0 no. All only read, apart from the money cost of
// the money attack (computed once per battle), the strict flag raised for
// the duration of CanUseActionStrict, and the one-shot override that CanAct
// clears.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// 1 when the fighter may use the action now.
int16_t CanUseAction(Game& g, int32_t fighter, int32_t action);

// As CanUseAction, with the strict tests of the command lists: the MP and
// fallen tests always apply and periodic status actions get no pass.
int16_t CanUseActionStrict(Game& g, int32_t fighter, int32_t action);

// 1 when the member (0..3) may use the command (an AbilityTable row) now;
// 0 for any other slot.
int16_t CanUseCommand(const Game& g, int32_t member, int32_t command);

// The MP cost of the action for the fighter, with the cost abilities
// applied outside the field menu. The third argument is not used.
int32_t ActionMpCost(const Game& g, int32_t fighter, int32_t action, int32_t unused = 0);

// 1 when the member may use the item with the item-using command; 0 for
// an item id outside the item table.
int16_t CanUseWithCommand(const Game& g, int32_t member, int32_t item, int32_t command);

// 1 when the member (0..3) has the ability in one of its battle ability
// slots or granted by the item on its head, body or accessory slot; the
// hands are not looked at. 0 for any other slot.
int16_t HasSetOrWornAbility(const Game& g, int32_t member, int32_t ability);

// 1 when one of the enemy's four innate entries holds the value; 0 for an
// enemy id outside the table.
int16_t EnemyHasCounter(const Game& g, int32_t enemy_id, int32_t value);

}  // namespace qrzt
