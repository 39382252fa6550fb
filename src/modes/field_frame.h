// The field: one frame of the field screen (game mode 0), the encounter
// flash and the map-change wipe. The sprite drawing the rest of the game
// borrows from the field comes with it.
#pragma once

#include "field/sprites.h"

namespace qrzt {

struct Game;

void FieldFrame(Game& g);
// One frame of the encounter transition: the zoom of the tiles.
void EncounterFlash(Game& g);
// One frame of the map-change wipe: black bars closing and opening the view.
void MapTransitionWipe(Game& g);

}  // namespace qrzt
