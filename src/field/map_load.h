// Map loading: entering a map or a world sector, and loading a chip set.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Enters a map: the pending map change (or map_id while MapLoaded is 0),
// its tiles from the map file, the world map or the dungeon generator, the
// marker chips of chip set 5, the area script of the id's range, the
// walkers, the world return point and the world music.
void LoadMap(Game& g, int16_t map_id);
// Loads the chip set's picture into ChipsetSheet and its attribute file into
// ChipAttr and ChipPass; ChipsetId is not changed.
void LoadMapChipset(Game& g, int16_t chipset);

// Places the walkers of the walker events whose conditions hold.
void SpawnWalkers(Game& g);

}  // namespace qrzt
