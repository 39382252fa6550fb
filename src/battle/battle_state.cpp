/*
 * Puts an overridden action category back in the database, then clears the override.
 */
#include "battle/battle_state.h"

#include "frame/game.h"

namespace qrzt {

void ResetBattleRun(Game& g) {
  BattleState::CategoryOverride& o = g.battle.ActionCategoryOverride;
  if (o.Action != 0) g.db.ActionTable.Category(o.Action) = o.Original;
  o = {};
}

}  // namespace qrzt
