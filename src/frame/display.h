// The display wrapper: the back buffer and the picture surfaces, the two
// block transfers everything draws with, fills, colour conversion and
// presenting the frame. Surfaces are shared references: storing a new
// surface into a variable releases the one it held.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/surface.h"
#include "platform/text.h"
#include "platform/window.h"

namespace qrzt {

struct Game;
using platform::Rect;
using platform::SurfaceRef;

// The screen the game draws: the back buffer's size.
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;

// What a transfer or a fill did: drew, or drew nothing because a rectangle
// was empty or did not lie wholly inside its surface, or a surface was
// missing.
enum class TransferResult { Drawn, RectangleOutside, NoSurface };

struct DisplayState {
  // Set up by OpenDisplay, released by CloseDisplay.
  SurfaceRef BackBuffer;
  std::unique_ptr<platform::Window> DisplayWindow;  // none in headless runs
  bool FullScreen = false;
  int16_t CursorHidden = 0;
  bool Initialised = false;
  uint16_t ClearColor = 0;

  // The two fonts: the form's and Picture1's.
  std::shared_ptr<platform::Font> FormFont;
  std::shared_ptr<platform::Font> PictureFont;

  // Picture surfaces loaded at start-up or on request.
  std::array<SurfaceRef, 14> EnemySheets;
  SurfaceRef FaceSheet, HitSheet, WeaponSheet;
  std::array<SurfaceRef, 4> EffectSheets;
  SurfaceRef BattlefieldSheet, SystemSheet, BackdropSheet, CharacterSheet, ObjectSheet;
  SurfaceRef BattleScrollSheet, ChipsetSheet;
  SurfaceRef IncomingBattlefieldSheet;  // a battlefield rising over the current one
  std::array<SurfaceRef, 21> BattleCharaSheets;

  std::set<std::string, std::less<>> WarnedPictures;  // optional pictures found missing
};

// Sets the display up: a window scaled up, a full screen, or (headless) the
// back buffer alone, every surface 16-bit RGB565. True on success; false on
// failure or when a display is already open.
bool OpenDisplay(Game& g, int width, int height, bool full_screen);
// Releases the back buffer and the window and shows the cursor again; does
// nothing when no display is open.
void CloseDisplay(Game& g);
SurfaceRef CreateOffscreenSurface(int width, int height, int16_t system_memory);
// A surface holding the picture, its top-left pixel the transparent colour.
SurfaceRef CreateSurfaceFromPicture(SurfaceRef picture, int16_t system_memory);
// Loads a picture by its game path (such as "\battle001.bmp") and makes it a
// surface; a missing or damaged file throws platform::FileError naming it.
SurfaceRef LoadPictureSurface(const Game& g, std::string_view game_path);
// The same for a picture the game can go on without (requested during play):
// a missing or damaged file warns once on standard error and gives no surface,
// which draws nothing.
SurfaceRef LoadOptionalPictureSurface(Game& g, std::string_view game_path);

// Sizes of the battle pictures that are loaded during play.
constexpr int kBattleCharaSheetWidth = 27 * 15, kBattleCharaSheetHeight = 27;
constexpr int kBattlefieldWidth = 240, kBattlefieldHeight = 160;
constexpr int kActionPictureWidth = 480, kActionPictureHeight = 960;

// A battle picture at the game path as a surface keyed by its top-left
// pixel. A missing or damaged file warns once, naming the file, and gives a
// blank surface of width x height instead: keyed copies from it draw nothing
// and opaque ones draw black, and the battle goes on.
SurfaceRef LoadBattlePicture(Game& g, std::string_view game_path, int width, int height);

TransferResult BltFastClipped(SurfaceRef& dst, int32_t x, int32_t y, int32_t w, int32_t h, const SurfaceRef& src,
                              int32_t sx, int32_t sy, int16_t keyed);
TransferResult BltStretch(SurfaceRef& dst, int32_t x, int32_t y, int32_t w, int32_t h, const SurfaceRef& src,
                          int32_t sx, int32_t sy, int32_t sw, int32_t sh, int16_t keyed);
TransferResult ClearSurface(SurfaceRef& s, uint16_t color);

// Enemy sheet s (0..13), or nullptr for a number that names no sheet.
const SurfaceRef* EnemySheetOrNull(const DisplayState& d, int32_t s);
uint16_t RgbToSurfaceColor(const Game& g, platform::RgbColor rgb);
void PresentFrame(Game& g, const SurfaceRef& s);
void ReleaseSurface(SurfaceRef& s);
void HideMouseCursor(Game& g);
void ShowMouseCursor(Game& g);

}  // namespace qrzt
