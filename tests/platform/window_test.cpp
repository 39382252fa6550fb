#include "platform/window.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

TEST(WindowTest, FittingScale) {
  const struct {
    int desktop_w, desktop_h, scale;
  } cases[] = {
      {1920, 1080, 3}, {1024, 768, 3}, {959, 720, 2}, {960, 719, 2}, {800, 600, 2},
      {640, 480, 2},   {639, 479, 1},  {640, 479, 1}, {300, 200, 1}, {0, 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FittingScale(320, 240, c.desktop_w, c.desktop_h), c.scale) << c.desktop_w << "x" << c.desktop_h;
  }
}

// With the dummy video driver: the window opens, shows frames and handles
// events without a display.
TEST(WindowTest, OpensPresentsAndPumpsWithoutADisplay) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  Surface frame(320, 240);
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) frame.SetPixel(x, y, static_cast<uint16_t>(x * 200 + y));
  }
  Keyboard keys;
  for (bool full_screen : {false, true}) {
    Window window("qrzt test", 320, 240, full_screen, full_screen ? 0 : 2);
    EXPECT_EQ(window.FullScreen(), full_screen);
    EXPECT_FALSE(window.Visible());  // the dummy driver shows nothing
    if (!full_screen) {
      EXPECT_EQ(window.Scale(), 2);
    }
    window.ShowCursor(false);
    for (int i = 0; i < 3; ++i) {
      window.Present(frame);
      const WindowEvents events = window.PumpEvents(keys);
      EXPECT_FALSE(events.escape_pressed);
    }
  }
  // A second window after the first closed, picking its own scale.
  Window window("qrzt test", 320, 240, false, 0);
  EXPECT_GE(window.Scale(), 1);
  EXPECT_LE(window.Scale(), 3);
  window.Present(Surface(16, 16));  // a smaller frame updates only its part
  window.PumpEvents(keys);
}

}  // namespace
}  // namespace platform
