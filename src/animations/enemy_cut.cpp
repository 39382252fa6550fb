/*
 * Reads an enemy fighter's sprite rectangle from its enemy table row and copies that rectangle
 * onto the back buffer at its own size.
 */
#include "animations/enemy_cut.h"

#include "frame/display.h"
#include "frame/game.h"

namespace qrzt {

EnemySpriteSource EnemySpriteOf(const Game& g, int32_t s) {
  // Party slots and slots above 11 return the empty source; its null sheet makes DrawEnemyCut draw
  // nothing.
  if (s < 4 || s > 11) return {};
  const auto& enemies = g.db.EnemyTable;
  const int32_t row = g.battle.FighterRecord.DataId(s);
  // Column 0 holds a sheet number counted from 1, hence the minus one; columns 1..4 give x, y, w
  // and h.
  const platform::SurfaceRef* sheet = EnemySheetOrNull(g.display, enemies.Get(row, 0) - 1);
  if (!sheet) return {};
  return {sheet, enemies.Get(row, 1), enemies.Get(row, 2), enemies.Get(row, 3), enemies.Get(row, 4)};
}

void DrawEnemyCut(Game& g, int32_t s, int32_t x, int32_t y) {
  const EnemySpriteSource src = EnemySpriteOf(g, s);
  if (!src.sheet) return;
  // The source and destination are both w x h, so the stretch copies at 1:1.
  BltStretch(g.display.BackBuffer, x, y, src.w, src.h, *src.sheet, src.x, src.y, src.w, src.h, 1);
}

}  // namespace qrzt
