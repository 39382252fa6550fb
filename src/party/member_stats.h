// A party member's stats derived from level, growth values, job, equipment
// and abilities, computed afresh at every call.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Stat numbers, shared with the fighters' stats (which add the level).
enum FighterStat : int32_t {
  StatMaxHp = 1,
  StatMaxMp = 2,
  StatStrength = 3,
  StatVitality = 4,
  StatSpeed = 5,
  StatMagic = 6,
  StatAttack = 7,
  StatDefence = 8,
  StatMagicDefence = 9,
  StatEvasion = 10,
  StatWeight = 11,
  StatLevel = 12,
};

// The member's (0..3) stat 1..11, rounded down; 0 for any other stat number.
int32_t GetMemberStat(const Game& g, int32_t member, int32_t stat);

}  // namespace qrzt
