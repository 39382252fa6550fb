#include "modes/encounter_frame.h"

#include <optional>

#include "battle/engine/battle_setup.h"
#include "field/encounter.h"
#include "frame/game.h"

namespace qrzt {

void EncounterFrame(Game& g) {
  const bool forced = g.GameVars[ForcedFormation] > 0;
  const std::optional<int16_t> chosen = ChooseEncounterFormation(g);
  if (!chosen) {
    // No battle: the battle driver's last step returns to the field.
    g.frame.GameMode = ModeBattleOver;
    return;
  }
  int16_t formation = *chosen;
  SetupBattle(g, formation);
  if (forced) g.GameVars[ForcedFormation] = formation;
  g.frame.GameMode = ModeBattleOpening;
}

}  // namespace qrzt
