// Fixed texts the enemy rules compare and write: two enemy names that mark
// the forms of one transforming enemy, and the base names of the five
// level-N actions, whose display names one rule rewrites. They are game
// content that comes with the game data, not battle state: a battle
// set-up must leave them as they are.
#pragma once

#include <array>
#include <string>

namespace qrzt {

struct EnemyAiTexts {
  std::string FirstFormName;
  std::string SecondFormName;
  std::array<std::string, 5> LevelActionBaseNames{};  // actions 1364..1368
};

}  // namespace qrzt
