#include "animations/enemy_cut.h"

#include "frame/display.h"
#include "frame/game.h"

namespace qrzt {

void DrawEnemyCut(Game& g, int32_t s, int32_t x, int32_t y) {
  if (s < 4 || s > 11) return;
  const auto& enemies = g.db.EnemyTable;
  const int32_t row = g.battle.FighterRecord.DataId(s);
  const int32_t sheet = enemies.Get(row, 0) - 1;
  if (sheet < 0 || sheet >= static_cast<int32_t>(g.display.EnemySheets.size())) return;
  const int32_t sx = enemies.Get(row, 1), sy = enemies.Get(row, 2);
  const int32_t w = enemies.Get(row, 3), h = enemies.Get(row, 4);
  BltStretch(g.display.BackBuffer, x, y, w, h, g.display.EnemySheets[static_cast<size_t>(sheet)], sx, sy, w, h, 1);
}

}  // namespace qrzt
