// The world overview screen (game modes 20, 21 and 22): a 200 x 200 pixel
// map of the current world with blinking markers for the places, the parked
// vehicles and the party. Mode 20 loads chip set 13's attributes, mode 21
// draws the world once, mode 22 draws the markers every frame until X or Z
// returns to the field with the map's chip set.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The frame handler of modes 20, 21 and 22.
void WorldViewFrame(Game& g);
// Mode 22's drawing: the places, the parked vehicles and the party.
void WorldOverviewScreen(Game& g);
// A place not yet known: a 2 x 2 box pulsing through four greys.
void DrawSmallPlaceMarker(Game& g, int16_t sector, int16_t x, int16_t y);
// A known or visited place: a 3 x 3 box blinking light and dark.
void DrawLargePlaceMarker(Game& g, int16_t sector, int16_t x, int16_t y);

// The overview's point of tile (x, y) of sector position s (1..25 within its
// world): 40 x 40 pixels a sector, every second tile of the sector's inner
// 80 x 80 one pixel.
struct OverviewPoint {
  int x, y;
};
OverviewPoint WorldOverviewPoint(int32_t sector_position, int32_t x, int32_t y);

}  // namespace qrzt
