// Fixed texts the enemy rules compare and write: two enemy names that mark
// the forms of one transforming enemy, and the base names of the five
// level-N actions, whose display names one rule rewrites. They are game
// content that comes with the game data, not battle state: a battle
// set-up must leave them as they are.
#pragma once

#include <array>
#include <string>

namespace qrzt {

// No data file carries these texts, so the game writes its own: the cocoon
// and the wings it breaks out as, and the level-N actions by what they do
// (sleep, a fall, holy light, raw magic, confusion).
struct EnemyAiTexts {
  std::string FirstFormName = "くろいまゆ";
  std::string SecondFormName = "くろいはね";
  std::array<std::string, 5> LevelActionBaseNames{"ねむり", "そくし", "ひかり", "まりょく",
                                                  "こんらん"};  // actions 1364..1368
};

}  // namespace qrzt
