// Windows and their frames, drawn on the back buffer in the configured colours.
#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace qrzt {

struct Game;

// A configured colour from three steps 0..16 (step v gives v * 16 - 1, 0 stays 0).
platform::RgbColor ConfiguredColor(int16_t red_step, int16_t green_step, int16_t blue_step);

// A filled window with its border.
void DrawWindow(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The border alone: three nested rings, grey, white, grey, with rounded corners.
void DrawWindowFrame(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

}  // namespace qrzt
