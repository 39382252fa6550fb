// What the damage stages share besides the DamageCalc values: the decimal
// digits of an action's hit flags, the hands of a party actor, and the
// ability test counted only when it answers 1.
#pragma once

#include <cstdint>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt::damage {

inline bool IsMember(int32_t fighter) { return fighter < kPartySize; }

inline bool Has(const Game& g, int32_t fighter, int32_t ability) { return HasAbility(g, fighter, ability) == 1; }

// A decimal digit of a value: place 1 the ones, 10 the tens, ...
inline int32_t Digit(int32_t value, int32_t place) { return Mod(IDiv(value, place), 10); }

// The ones digit of the hit flags: 0 evadable; 1 or 3 also ignores defence.
inline int32_t EvasionDigit(const Game& g, int32_t action) {
  return Digit(g.db.ActionTable.HitFlagsOr0(action), 1);
}

// The item in a party member's hand: 1 the right, 2 the left.
inline int32_t HandItem(const Game& g, int32_t member, int32_t hand) {
  return hand == 1 ? g.party.PartyRecord.RightHand(member) : g.party.PartyRecord.LeftHand(member);
}

inline bool Grants(const Game& g, int32_t item, int32_t ability) {
  return g.db.ItemTable.GrantedAbilityOr0(item) == ability;
}

inline double MaxHp(const Game& g, int32_t fighter) { return GetFighterStat(g, fighter, StatMaxHp); }

template <typename T, typename... Ts>
constexpr bool OneOf(T v, Ts... list) {
  return ((v == list) || ...);
}

}  // namespace qrzt::damage
