#include "field/encounter.h"

#include "field/map_load.h"
#include "frame/game.h"

namespace qrzt {

namespace {

bool IsWorldSector(int id) { return id >= 101 && id <= 150; }

}  // namespace

void MapEnteredFrame(Game& g) {
  LoadMapChipset(g, g.field.ChipsetId);
  g.frame.GameMode = ModeField;
  // Between world sectors the counters simply carry on.
  if (!(IsWorldSector(g.play.CurrentMapId) && IsWorldSector(g.field.PreviousMapId))) ResetEncounterCount(g);
}

// Formation choice and battle set-up arrive with the encounter and battle
// issues; until then the field resumes.
void EncounterFrame(Game& g) { g.frame.GameMode = ModeField; }

// The threshold arrives with the encounters' issue; until then the counters
// stay as they are.
void ResetEncounterCount(Game&) {}

}  // namespace qrzt
