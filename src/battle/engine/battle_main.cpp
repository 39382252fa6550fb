#include "battle/engine/battle_main.h"

#include "field/encounter.h"
#include "frame/game.h"

namespace qrzt {

// Not built yet: the battle engine. Until it is, a battle ends at once as a
// finished one does: the encounter counters are cleared and the field
// resumes with a new threshold.
void BattleMain(Game& g) {
  WorldState& w = g.world;
  w.EncounterThreshold = 0;
  w.EncounterSteps = 0;
  w.SavedEncounterSteps = 0;
  w.SavedEncounterThreshold = 0;
  g.frame.MessageText.clear();
  g.frame.GameMode = ModeField;
  ResetEncounterCount(g);
}

}  // namespace qrzt
