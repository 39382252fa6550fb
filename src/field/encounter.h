// Random encounters: the threshold, and the two frame-loop handlers around
// a map entry and a battle start.
#pragma once

namespace qrzt {

struct Game;

// Game mode 11: after a map load, load the chip set and reset the encounter count.
void MapEnteredFrame(Game& g);
// Game mode -1: choose the enemy formation and set the battle up.
void EncounterFrame(Game& g);
// Draws a new encounter threshold and sets the step counter.
void ResetEncounterCount(Game& g);

}  // namespace qrzt
