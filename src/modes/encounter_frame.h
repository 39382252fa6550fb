// The step from the field into a battle: the formation the encounter
// chooses (field/encounter.h) is set up as the battle about to open.
#pragma once

namespace qrzt {

struct Game;

// Game mode -1: choose the enemy formation (forced, from the world's zones,
// or from the map's weighted list) and set the battle up; an empty list
// gives no battle (mode 10, back to the field).
void EncounterFrame(Game& g);

}  // namespace qrzt
