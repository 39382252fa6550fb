#include "field/encounter.h"

#include "frame/game.h"

namespace qrzt {

// Chip sets and encounter counters arrive with the field's issues; until then
// the field simply resumes.
void MapEnteredFrame(Game& g) { g.frame.GameMode = ModeField; }

// Formation choice and battle set-up arrive with the encounter and battle
// issues; until then the field resumes.
void EncounterFrame(Game& g) { g.frame.GameMode = ModeField; }

}  // namespace qrzt
