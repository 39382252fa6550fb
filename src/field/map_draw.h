// Map drawing: the tile layer with backdrops, chip animations, zoom, quake
// and flash; the overhead layer and the picture overlay; the black border
// around the view.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The view is 15 x 13 tiles of 16 x 16 pixels in x 40..280, y 16..224, the
// leader's tile at view tile (7, 6).
constexpr int kViewLeft = 40;
constexpr int kViewTop = 16;
constexpr int kTile = 16;

void DrawMapLayer(Game& g, int16_t map_id);
void DrawOverheadLayer(Game& g);
void DrawViewBorder(Game& g);

// The chip a map tile shows on this frame: the chip set's tile animation
// applied to chip c at map tile (x, y) on frame f.
int16_t AnimatedChip(int16_t chipset, int16_t c, int32_t x, int32_t y, int32_t f, int16_t debug_tools);

// For the duration of one drawing call the view pan moves the view: MapX
// and MapY are lowered by the whole tiles of PanX and PanY and the step
// offsets raised by the rest; the destructor puts them back.
class ViewPan {
 public:
  explicit ViewPan(Game& g);
  ~ViewPan();
  ViewPan(const ViewPan&) = delete;
  ViewPan& operator=(const ViewPan&) = delete;

 private:
  Game& g_;
  int16_t map_x_, map_y_, step_x_, step_y_;
};

}  // namespace qrzt
