// The queries the field, the menus and the battle share about fighters and
// members: a fighter's effective stat, whether a fighter has an ability,
// whether it is down, active or absent, whether a member can act outside
// battle, and whether the party as a whole has an ability. They only read.
#pragma once

#include <cstdint>

#include "party/member_stats.h"

namespace qrzt {

struct Game;

// Fighter states of GetFighterState.
enum FighterState : int16_t { FighterDown = 0, FighterActive = 1, FighterAbsent = 2 };

// The effective stat 1..12 of fighter 0..11 (0..3 the party rows, 4..11 the
// enemies): the member's or enemy's value plus its battle bonus, adjusted,
// never below 0; 0 for any other stat number. A whole number except attack
// under the terrain bonus, which keeps its fraction.
double GetFighterStat(const Game& g, int32_t fighter, int32_t stat);

// 1 when the fighter has the ability from any source: a member's battle
// command slots, typed ability slot or worn items; an enemy's innate
// abilities. Else 0.
int16_t HasAbility(const Game& g, int32_t fighter, int32_t ability);

// 0 down, 1 active, 2 absent (or an empty slot).
int16_t GetFighterState(const Game& g, int32_t fighter);

// 1 unless the member's HP is exactly 0 or it is petrified.
int16_t IsMemberAble(const Game& g, int32_t member);

// 1 when a member that counts holds the typed ability in its slot or wears
// an item granting it: type 1..3 only able members (active ones outside
// the field), type 4 every member. Commands never count.
int16_t PartyHasAbility(const Game& g, int32_t ability);

}  // namespace qrzt
