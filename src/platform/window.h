// The game's window: the 320 x 240 back buffer shown scaled by a whole factor
// with nearest-neighbour sampling, or full screen keeping 4:3 with black
// bars. Window events reach the game through PumpEvents.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/keyboard.h"
#include "platform/surface.h"

namespace platform {

struct WindowEvents {
  bool close_requested = false;  // the window was closed
  bool escape_pressed = false;   // a key-down of Esc reached the window
};

// No display can be reached by the video drivers tried.
class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  // Opens the window (full_screen false) or a full-screen display. scale 0
  // picks the largest whole factor up to 3 that fits the desktop. Throws
  // NoDisplay where no display can be reached, std::runtime_error with the
  // platform's reason on other failures.
  Window(const std::string& title, int width, int height, bool full_screen, int scale);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles pending window messages, feeding key changes to the keyboard.
  WindowEvents PumpEvents(Keyboard& keys);
  void Present(const Surface& frame);
  void ShowCursor(bool show);
  int Scale() const { return scale_; }
  bool FullScreen() const { return full_screen_; }
  // False on the video drivers that show nothing ("offscreen", "dummy"),
  // which SDL falls back on when no display can be reached.
  bool Visible() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int scale_ = 1;
  bool full_screen_ = false;
};

// The whole factor up to 3 at which width x height fits the usable desktop.
int FittingScale(int width, int height, int desktop_width, int desktop_height);

}  // namespace platform
