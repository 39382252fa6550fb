// The strength of the last foe, measured from the party as it stands when
// the place of the last battle is entered.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The three enemies of the last battle and the growing weapon whose
// strength counts towards theirs.
inline constexpr int kLastFoeEnemies[3] = {793, 794, 795};
inline constexpr int kGrowingWeapon = 165;

// Writes the maximum HP, attack and magic of the last battle's enemies into
// the database held in memory, from a score of the party: one for each of
// jobs 2..5 mastered by each member slot, one for each slot whose current job
// is one of them, and 3, 8 or 13 while the growing weapon is held with an
// attack of 150, 200 or 220 and more.
void ScaleLastFoe(Game& g);

}  // namespace qrzt
