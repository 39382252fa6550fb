#include "ui/window_draw.h"

#include <array>

#include "frame/basic_math.h"
#include "frame/game.h"

namespace qrzt {

namespace {

constexpr platform::RgbColor kFrameGrey = platform::Rgb(112, 112, 112);
constexpr platform::RgbColor kFrameWhite = platform::Rgb(254, 254, 254);

int ComponentOfStep(int16_t step) {
  const int16_t v = Wrap16(step * 16 - 1);
  return v < 0 ? 0 : v;
}

// One line of the frame: the offsets of its two points from the window's
// corners. Each coordinate is (corner, offset): corner 1 is x1/y1, 2 is x2/y2.
struct FrameLine {
  int8_t ax, dx1, ay, dy1, bx, dx2, by, dy2;
};

// The 24 lines in drawing order: grey outside (1-8), white (9-16), grey inside (17-24).
constexpr std::array<FrameLine, 24> kFrameLines = {{
    {1, 0, 1, 1, 1, 2, 1, 1},   {1, 0, 2, -1, 1, 2, 2, -1},  {2, 0, 1, 1, 2, -2, 1, 1},
    {2, 0, 2, -1, 2, -2, 2, -1}, {1, 0, 1, 1, 1, 0, 2, 0},    {1, 1, 1, 0, 2, 0, 1, 0},
    {2, 0, 1, 1, 2, 0, 2, 0},    {1, 1, 2, 0, 2, 0, 2, 0},
    {1, 2, 1, 1, 1, 2, 1, 3},    {1, 2, 2, -1, 1, 2, 2, -3},  {2, -2, 1, 1, 2, -2, 1, 3},
    {2, -2, 2, -1, 2, -2, 2, -3}, {1, 1, 1, 2, 1, 1, 2, -1},  {1, 2, 1, 1, 2, -1, 1, 1},
    {2, -1, 1, 2, 2, -1, 2, -1}, {1, 2, 2, -1, 2, -1, 2, -1},
    {1, 3, 1, 2, 1, 3, 1, 4},    {1, 3, 2, -2, 1, 3, 2, -4},  {2, -3, 1, 2, 2, -3, 1, 4},
    {2, -3, 2, -2, 2, -3, 2, -4}, {1, 2, 1, 3, 1, 2, 2, -2},  {1, 3, 1, 2, 2, -2, 1, 2},
    {2, -2, 1, 3, 2, -2, 2, -2}, {1, 3, 2, -2, 2, -2, 2, -2},
}};

}  // namespace

platform::RgbColor ConfiguredColor(int16_t red_step, int16_t green_step, int16_t blue_step) {
  return platform::Rgb(ComponentOfStep(red_step), ComponentOfStep(green_step),
                       ComponentOfStep(blue_step));
}

void DrawWindow(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const auto& cfg = g.settings.ConfigValues;
  platform::Surface& s = *g.display.BackBuffer;
  s.fore_color = kFrameGrey;
  s.fill_color = ConfiguredColor(cfg[CfgWindowRed], cfg[CfgWindowGreen], cfg[CfgWindowBlue]);
  platform::DrawBox(s, x1 + 2, y1 + 2, x2 - 1, y2 - 1);
  DrawWindowFrame(g, x1, y1, x2, y2);
  s.fore_color = platform::Rgb(255, 255, 255);
}

void DrawWindowFrame(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  platform::Surface& s = *g.display.BackBuffer;
  const auto coord = [](int8_t corner, int8_t offset, int32_t c1, int32_t c2) {
    return (corner == 1 ? c1 : c2) + offset;
  };
  for (size_t i = 0; i < kFrameLines.size(); ++i) {
    if (i == 0 || i == 16) s.fore_color = kFrameGrey;
    if (i == 8) s.fore_color = kFrameWhite;
    const FrameLine& l = kFrameLines[i];
    platform::DrawLine(s, coord(l.ax, l.dx1, x1, x2), coord(l.ay, l.dy1, y1, y2),
                       coord(l.bx, l.dx2, x1, x2), coord(l.by, l.dy2, y1, y2));
  }
}

}  // namespace qrzt
