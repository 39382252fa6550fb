// The SDL window: a streaming RGB565 texture the size of the back buffer,
// shown by the renderer at a whole scale (windowed) or kept at 4:3 with black
// bars (full screen), and SDL's events turned into key presses.
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace {

[[noreturn]] void ThrowSdlError(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// The game's virtual-key code of an SDL key, or -1 for keys it does not use.
// Letters and digits go by the key's meaning in the keyboard layout and,
// where the layout gives something else, by the key's position.
int VirtualKeyOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_LEFT: return VkLeft;
    case SDLK_RIGHT: return VkRight;
    case SDLK_UP: return VkUp;
    case SDLK_DOWN: return VkDown;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VkShift;
    case SDLK_ESCAPE: return VkEscape;
    case SDLK_SPACE: return VkSpace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VkReturn;
    default: break;
  }
  const SDL_Scancode sc = key.scancode;
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return '1' + (sc - SDL_SCANCODE_KP_1);
  if (sc == SDL_SCANCODE_KP_0) return '0';
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return '0' + (key.sym - SDLK_0);
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
  if (sc == SDL_SCANCODE_0) return '0';
  return -1;
}

// Whether a Wayland compositor could be reached at all: through a socket
// handed over, a display named by an absolute path, or the runtime folder
// the display's socket lives in.
bool WaylandReachable() {
  const auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != 0;
  };
  const char* display = std::getenv("WAYLAND_DISPLAY");
  return set("WAYLAND_SOCKET") || (display != nullptr && display[0] == '/') || set("XDG_RUNTIME_DIR");
}

bool IsWayland(const std::string& driver) { return SDL_strcasecmp(driver.c_str(), "wayland") == 0; }

// SDL's video drivers that reach no display and show nothing: the dummy
// driver, the same under the name that also reads evdev input, and the
// offscreen one.
constexpr std::array<const char*, 3> kUnseenDrivers = {"dummy", "evdev", "offscreen"};

bool ShowsNothing(const char* driver) {
  return driver == nullptr ||
         std::any_of(kUnseenDrivers.begin(), kUnseenDrivers.end(),
                     [driver](const char* unseen) { return SDL_strcasecmp(driver, unseen) == 0; });
}

bool SdlHasDriver(const std::string& driver) {
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    if (SDL_strcasecmp(driver.c_str(), SDL_GetVideoDriver(i)) == 0) return true;
  }
  return false;
}

// Starts SDL's video on the drivers the user chose (SDL_VIDEODRIVER, a list
// separated by commas; empty is no choice), else on each SDL has in turn.
// The Wayland driver is left out where no compositor can be reached: its
// library would print its own complaint before SDL gave up on it, and a
// failed start is to say only what the game says. Throws NoDisplay where
// none of the drivers reaches a display.
void StartVideo() {
  // The environment's choice, read afresh: the hint below outlasts it.
  const char* chosen = std::getenv(SDL_HINT_VIDEODRIVER);
  std::vector<std::string> drivers;
  if (chosen != nullptr && *chosen != 0) {
    std::string_view rest = chosen;
    while (!rest.empty()) {
      const size_t comma = std::min(rest.find(','), rest.size());
      if (comma > 0) drivers.emplace_back(rest.substr(0, comma));
      rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
  } else {
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) drivers.emplace_back(SDL_GetVideoDriver(i));
  }
  if (!WaylandReachable()) std::erase_if(drivers, IsWayland);
  if (drivers.empty()) throw NoDisplay("no Wayland compositor can be reached");
  std::string list;
  for (const std::string& d : drivers) list += (list.empty() ? "" : ",") + d;
  // Above the environment's choice, which it narrows.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, list.c_str(), SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
  // A driver SDL does not have is a wrong choice, not a missing display.
  if (std::all_of(drivers.begin(), drivers.end(), SdlHasDriver)) throw NoDisplay(SDL_GetError());
  ThrowSdlError("cannot start SDL video");
}

}  // namespace

struct Window::Impl {
  bool video_started = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  bool visible = true;

  ~Impl() {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    if (video_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

Window::Window(const std::string& title, int width, int height, bool full_screen, int scale)
    : impl_(std::make_unique<Impl>()), full_screen_(full_screen) {
  Impl& im = *impl_;
  im.width = width;
  im.height = height;
  // Subsystem starts are counted by SDL, so this one is undone by exactly
  // this window's destructor whoever else uses video.
  StartVideo();
  im.video_started = true;
  im.visible = !ShowsNothing(SDL_GetCurrentVideoDriver());

  int window_w = width;
  int window_h = height;
  Uint32 flags = 0;
  if (full_screen) {
    flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
    scale_ = 1;
  } else {
    if (scale <= 0) {
      SDL_Rect usable{};
      scale = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? FittingScale(width, height, usable.w, usable.h) : 1;
    }
    scale_ = scale;
    window_w = width * scale;
    window_h = height * scale;
  }
  im.window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, window_w, window_h, flags);
  if (im.window == nullptr) ThrowSdlError("cannot open the window");

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  im.renderer = SDL_CreateRenderer(im.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (im.renderer == nullptr) im.renderer = SDL_CreateRenderer(im.window, -1, SDL_RENDERER_SOFTWARE);
  if (im.renderer == nullptr) ThrowSdlError("cannot create a renderer for the window");
  // The back buffer keeps its shape: scaled to fit with black bars where
  // the window or display is not 4:3.
  if (SDL_RenderSetLogicalSize(im.renderer, width, height) != 0)
    ThrowSdlError("cannot set the window's logical size");
  SDL_RenderSetIntegerScale(im.renderer, SDL_FALSE);

  im.texture = SDL_CreateTexture(im.renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (im.texture == nullptr) ThrowSdlError("cannot create the window's texture");
  SDL_SetTextureScaleMode(im.texture, SDL_ScaleModeNearest);

  // Keys go straight to the game, not through an input method.
  SDL_StopTextInput();

  SDL_SetRenderDrawColor(im.renderer, 0, 0, 0, 255);
  SDL_RenderClear(im.renderer);
  SDL_RenderPresent(im.renderer);
}

Window::~Window() = default;

bool Window::Visible() const { return impl_->visible; }

WindowEvents Window::PumpEvents(Keyboard& keys) {
  WindowEvents events;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT: events.close_requested = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) events.close_requested = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keys.ReleaseAll();
        break;
      case SDL_KEYDOWN: {
        if (e.key.repeat != 0) break;
        const int vk = VirtualKeyOf(e.key.keysym);
        if (vk < 0) break;
        keys.Press(vk);
        if (vk == VkEscape) events.escape_pressed = true;
        break;
      }
      case SDL_KEYUP: {
        const int vk = VirtualKeyOf(e.key.keysym);
        if (vk >= 0) keys.Release(vk);
        break;
      }
      default: break;
    }
  }
  return events;
}

void Window::Present(const Surface& frame) {
  Impl& im = *impl_;
  const SDL_Rect area{0, 0, std::min(frame.Width(), im.width), std::min(frame.Height(), im.height)};
  if (area.w > 0 && area.h > 0) {
    SDL_UpdateTexture(im.texture, &area, frame.Row(0), frame.Width() * static_cast<int>(sizeof(uint16_t)));
  }
  SDL_SetRenderDrawColor(im.renderer, 0, 0, 0, 255);
  SDL_RenderClear(im.renderer);
  SDL_RenderCopy(im.renderer, im.texture, nullptr, nullptr);
  SDL_RenderPresent(im.renderer);
}

void Window::ShowCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

int FittingScale(int width, int height, int desktop_width, int desktop_height) {
  int best = 1;
  for (int f = 2; f <= 3; ++f) {
    if (width * f <= desktop_width && height * f <= desktop_height) best = f;
  }
  return best;
}

}  // namespace platform
