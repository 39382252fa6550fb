// The two windows under the battlefield: the enemies still standing,
// grouped by name, and each member's name, HP and gauges.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qrzt {

struct Game;

// One row of the enemy window: a name and how many active enemies bear it.
struct EnemyGroup {
  std::string name;
  int32_t count = 0;
};

// The active enemies grouped by name in slot order; the window has four
// rows, so a fifth name is left out.
std::vector<EnemyGroup> GroupActiveEnemies(const Game& g);

// Draws both windows. While drawing it takes status 22 from a member with
// ability 510 and status 21 from one with ability 210, and clears the
// saved gauge of a member that may take a command and is neither stopped,
// slowed nor hasted.
void DrawBattleStatus(Game& g);

}  // namespace qrzt
