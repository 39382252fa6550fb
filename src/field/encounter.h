// Random encounters: the step threshold, the frame-loop handler after a map
// entry, and the choice of the enemy formation. The battle start that uses
// the choice is modes/encounter_frame.h.
#pragma once

#include <cstdint>
#include <optional>

namespace qrzt {

struct Game;

// Game mode 11: after a map load, load the chip set and reset the encounter count.
void MapEnteredFrame(Game& g);
// The formation of the random or forced battle about to start, or none
// when the map's list gives no battle.
std::optional<int16_t> ChooseEncounterFormation(Game& g);
// Draws a new encounter threshold and sets the step counter.
void ResetEncounterCount(Game& g);
// The formation of a world zone (never 0).
int16_t PickZoneFormation(Game& g, int32_t zone);
// A formation already fought: an ordinary one, or a boss of more than 10
// (Trial10) or at least 30 (Trial30) ability points.
int16_t PickBeatenFormation(Game& g);
int16_t PickTrialFormation10(Game& g);
int16_t PickTrialFormation30(Game& g);

}  // namespace qrzt
