// The chips of two chip sets with a role of their own: chip set 31, whose
// walls and floors the dungeon generator chooses tile by tile, and the
// water of the world chip set 13, whose attributes also colour the world
// overview (0..999 land, 1000..1999 water, 2000 desert, 2001 forest, 2100
// mountains).
#pragma once

#include <cstdint>

#include "field/dungeon.h"
#include "pictures_art.h"

namespace sampledata {

using qrzt::kDungeonChipset;

// Draws chip c of chip set 31 when the generator writes it; false for the
// chips it never writes (they keep the numbered placeholder).
bool DrawDungeonChip(art::Canvas& canvas, int c);
// Passability code of a chip the dungeon generator writes (chip set 31):
// floor is free, rock and every wall chip block on all four sides; -1 for
// any other chip or chip set.
int16_t DungeonChipPass(int16_t set, int c);

// Draw attribute of chip c of the world chip set: the sea and the shallows
// are animated water over underlay frames 30/60/90 and 31/61/91.
int16_t WorldChipAttribute(int c);
// Draws the underlay frames of the world's water; false for other chips.
bool DrawWorldWaterFrame(art::Canvas& canvas, int c);

}  // namespace sampledata
