/*
 * Opens and closes the game's window and back buffer, turns picture files into colour-keyed
 * surfaces, and copies, stretches, fills and presents those surfaces. All state lives in the
 * Game's display member. OpenDisplay must succeed before the back buffer exists. CloseDisplay
 * releases the buffer first, then the window, and shows the cursor while the window still exists.
 * Picture loading runs from LoadBattlePicture through LoadOptionalPictureSurface and
 * LoadPictureSurface to CreateSurfaceFromPicture, and each level catches or replaces the failures
 * of the one below. The two transfers do not draw part of a rectangle: one that does not fit both
 * surfaces draws nothing, and TransferResult says why.
 */
#include "frame/display.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "frame/game.h"
#include "platform/files.h"
#include "platform/picture.h"

namespace qrzt {

bool OpenDisplay(Game& g, int width, int height, bool full_screen) {
  DisplayState& d = g.display;
  // A second call while a display is open returns false and leaves the existing window and buffer
  // as they are.
  if (d.Initialised) return false;
  try {
    d.FullScreen = full_screen;
    // Headless runs make no window, so only the back buffer is created.
    if (!g.host.headless) {
      try {
        // NoDisplay is swallowed here so the single check below handles both cases: no window at
        // all, and a window that is not visible.
        d.DisplayWindow =
            std::make_unique<platform::Window>("qrzt", width, height, full_screen, g.host.options.scale);
      } catch (const platform::NoDisplay&) {
      }
      // No display, or only a driver that shows nothing: a window nobody
      // sees would play on unseen and never end.
      if (d.DisplayWindow == nullptr || !d.DisplayWindow->Visible()) {
        // The outer handler catches this, prints the message and releases anything already made.
        throw std::runtime_error(
            "no display is available; to run without one: --headless --frames N [--input FILE] "
            "[--shot FRAME:FILE.png]");
      }
    }
    // CreateOffscreenSurface ignores its third argument. A zero or negative size gives null, so
    // the call returns false.
    d.BackBuffer = CreateOffscreenSurface(width, height, 0);
    if (!d.BackBuffer) return false;
    d.Initialised = true;
    // One pump right after setup lets the new window handle its pending events before the first
    // frame. Its result is discarded.
    if (d.DisplayWindow) d.DisplayWindow->PumpEvents(g.host.keys);
    return true;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qrzt: cannot set up the display: %s\n", e.what());
    // Both are reset so a failed open leaves no half-built display, and Initialised stays false.
    d.DisplayWindow.reset();
    d.BackBuffer.reset();
    return false;
  }
}

void CloseDisplay(Game& g) {
  DisplayState& d = g.display;
  if (!d.Initialised) return;
  d.BackBuffer.reset();
  // Runs before the window is released so the call can still reach it. It also clears
  // CursorHidden.
  ShowMouseCursor(g);
  d.DisplayWindow.reset();
  d.Initialised = false;
}

SurfaceRef CreateOffscreenSurface(int width, int height, int16_t system_memory) {
  (void)system_memory;  // all surfaces live in system memory here
  // A zero or negative size gives no surface, and any later transfer or fill given it reports
  // NoSurface.
  if (width <= 0 || height <= 0) return nullptr;
  return platform::MakeSurface(width, height);
}

SurfaceRef CreateSurfaceFromPicture(SurfaceRef picture, int16_t system_memory) {
  (void)system_memory;
  // The picture is keyed in place and the same reference is returned, so every holder of it sees
  // the key.
  if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return nullptr;
  // The top-left pixel's colour is transparent wherever the surface is drawn keyed.
  picture->SetColorKey(picture->Pixel(0, 0));
  return picture;
}

SurfaceRef LoadPictureSurface(const Game& g, std::string_view game_path) {
  return CreateSurfaceFromPicture(platform::LoadPicture(g.host.data.Resolve(game_path)), 0);
}

SurfaceRef LoadOptionalPictureSurface(Game& g, std::string_view game_path) {
  try {
    return LoadPictureSurface(g, game_path);
  } catch (const platform::FileError& e) {
    // For a path already in the set, emplace returns false in second, so each missing path warns
    // only on its first failure. Only FileError is caught.
    if (g.display.WarnedPictures.emplace(game_path).second)
      std::fprintf(stderr, "qrzt: %s (the game goes on without it)\n", e.what());
    return nullptr;
  }
}

SurfaceRef LoadBattlePicture(Game& g, std::string_view game_path, int width, int height) {
  SurfaceRef s = LoadOptionalPictureSurface(g, game_path);
  if (s) return s;
  // The fallback is a fresh surface of the requested size, keyed by its own top-left pixel. A
  // non-positive size gives null, which passes straight through.
  return CreateSurfaceFromPicture(CreateOffscreenSurface(width, height, 0), 0);
}

TransferResult BltFastClipped(SurfaceRef& dst, int32_t x, int32_t y, int32_t w, int32_t h, const SurfaceRef& src,
                              int32_t sx, int32_t sy, int16_t keyed) {
  if (!dst || !src) return TransferResult::NoSurface;
  // Clip against the screen: cutting at the left or top moves the source
  // origin by the same amount. 64-bit so no argument can overflow.
  int64_t dx = x, dy = y, srcx = sx, srcy = sy, width = w, height = h;
  // Example: x = -10, w = 50, sx = 0 gives dx = 0, srcx = 10 and width = 40, so the ten source
  // columns that fell off screen are skipped.
  if (x < 0) {
    dx = 0;
    srcx = static_cast<int64_t>(sx) - x;
    width = static_cast<int64_t>(w) + x;
  }
  if (y < 0) {
    dy = 0;
    srcy = static_cast<int64_t>(sy) - y;
    height = static_cast<int64_t>(h) + y;
  }
  // Right and bottom are clipped against the fixed 320x240 screen, not against dst. For example, x
  // = 300, w = 40 gives 340 > 319, so width becomes 320 - 300 = 20.
  if (static_cast<int64_t>(x) + w > kScreenWidth - 1) width = kScreenWidth - dx;
  if (static_cast<int64_t>(y) + h > kScreenHeight - 1) height = kScreenHeight - dy;
  // A rectangle that is empty, inverted, or not wholly inside either surface
  // is refused whole: nothing is drawn.
  if (width <= 0 || height <= 0) return TransferResult::RectangleOutside;
  // The clipped rectangle must still fit dst itself, which matters when dst is smaller than the
  // screen.
  if (dx < 0 || dy < 0 || dx + width > dst->Width() || dy + height > dst->Height())
    return TransferResult::RectangleOutside;
  if (srcx < 0 || srcy < 0 || srcx + width > src->Width() || srcy + height > src->Height())
    return TransferResult::RectangleOutside;
  const Rect source{static_cast<int32_t>(srcx), static_cast<int32_t>(srcy), static_cast<int32_t>(srcx + width),
                    static_cast<int32_t>(srcy + height)};
  platform::Blit(*dst, static_cast<int>(dx), static_cast<int>(dy), *src, source, keyed != 0);
  return TransferResult::Drawn;
}

TransferResult BltStretch(SurfaceRef& dst, int32_t x, int32_t y, int32_t w, int32_t h, const SurfaceRef& src,
                          int32_t sx, int32_t sy, int32_t sw, int32_t sh, int16_t keyed) {
  if (!dst || !src) return TransferResult::NoSurface;
  // No clipping: a destination or source rectangle that is not wholly inside
  // its surface with a positive size draws nothing.
  const int64_t dr = static_cast<int64_t>(x) + w, db = static_cast<int64_t>(y) + h;
  const int64_t sr = static_cast<int64_t>(sx) + sw, sb = static_cast<int64_t>(sy) + sh;
  // Sizes are checked first. The right and bottom edges above are computed in 64 bits, so even
  // extreme x plus w cannot wrap.
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return TransferResult::RectangleOutside;
  if (x < 0 || y < 0 || dr > dst->Width() || db > dst->Height()) return TransferResult::RectangleOutside;
  if (sx < 0 || sy < 0 || sr > src->Width() || sb > src->Height()) return TransferResult::RectangleOutside;
  const Rect to{x, y, static_cast<int32_t>(dr), static_cast<int32_t>(db)};
  const Rect from{sx, sy, static_cast<int32_t>(sr), static_cast<int32_t>(sb)};
  // Equal sizes take the plain copy with no scaling; the to rectangle is only used by the
  // stretched copy.
  if (w == sw && h == sh) {
    platform::Blit(*dst, x, y, *src, from, keyed != 0);
  } else {
    platform::BlitStretched(*dst, to, *src, from, keyed != 0);
  }
  return TransferResult::Drawn;
}

const SurfaceRef* EnemySheetOrNull(const DisplayState& d, int32_t s) {
  // A negative or past-the-end number, such as 14, gives nullptr instead of indexing the 14-entry
  // array.
  if (s < 0 || s >= static_cast<int32_t>(d.EnemySheets.size())) return nullptr;
  return &d.EnemySheets[static_cast<size_t>(s)];
}

TransferResult ClearSurface(SurfaceRef& s, uint16_t color) {
  if (!s) return TransferResult::NoSurface;
  // The fill covers the whole surface. color must already be a surface colour, such as one from
  // RgbToSurfaceColor.
  platform::Fill(*s, Rect{0, 0, s->Width(), s->Height()}, color);
  return TransferResult::Drawn;
}

// The Game argument is unused: every surface is RGB565, so the conversion is fixed.
uint16_t RgbToSurfaceColor(const Game&, platform::RgbColor rgb) { return platform::RgbTo565(rgb); }

void PresentFrame(Game& g, const SurfaceRef& s) {
  // With no window, as in headless runs, presenting does nothing.
  if (s && g.display.DisplayWindow) g.display.DisplayWindow->Present(*s);
}

void ReleaseSurface(SurfaceRef& s) { s.reset(); }

void HideMouseCursor(Game& g) {
  // CursorHidden is 0 when the cursor is shown and -1 when it is hidden. Repeated hides do
  // nothing, and the state changes even with no window.
  if (g.display.CursorHidden == 0) {
    if (g.display.DisplayWindow) g.display.DisplayWindow->ShowCursor(false);
    g.display.CursorHidden = -1;
  }
}

void ShowMouseCursor(Game& g) {
  if (g.display.CursorHidden != 0) {
    if (g.display.DisplayWindow) g.display.DisplayWindow->ShowCursor(true);
    g.display.CursorHidden = 0;
  }
}

}  // namespace qrzt
