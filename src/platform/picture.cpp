// Picture files through SDL2_image, converted to RGB565 surfaces, and
// surfaces written back as 24-bit PNG or BMP files.
#include "platform/picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/files.h"

namespace platform {

namespace {

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
  throw FileError("picture " + file.string() + ": " + what + ": " + SDL_GetError());
}

// A 24-bit SDL surface of the given format holding the widened colours of s.
// RGB24 keeps the bytes red, green, blue in memory; BGR24 blue, green, red.
SdlSurfacePtr Widen(const Surface& s, Uint32 format, const std::filesystem::path& file) {
  SdlSurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, s.Width(), s.Height(), 24, format));
  if (!out) Fail(file, "cannot make the image to write");
  const bool rgb = format == SDL_PIXELFORMAT_RGB24;
  for (int y = 0; y < s.Height(); ++y) {
    auto* row = static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(y) * out->pitch;
    for (int x = 0; x < s.Width(); ++x) {
      const RgbColor c = Rgb565ToRgb(s.Row(y)[x]);
      const uint8_t r = c & 255, g = (c >> 8) & 255, b = (c >> 16) & 255;
      row[3 * x + 0] = rgb ? r : b;
      row[3 * x + 1] = g;
      row[3 * x + 2] = rgb ? b : r;
    }
  }
  return out;
}

}  // namespace

SurfaceRef LoadPicture(const std::filesystem::path& file) {
  SdlSurfacePtr loaded(IMG_Load(file.c_str()));
  if (!loaded) Fail(file, "cannot load");
  // The file's own transparency plays no part: the colour key comes from the
  // top-left pixel later. So a GIF's transparent index keeps its palette
  // colour, and nothing is blended while converting.
  SDL_SetColorKey(loaded.get(), SDL_FALSE, 0);
  SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
  SdlSurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB565, 0));
  if (!converted) Fail(file, "cannot convert to 16-bit colour");
  auto out = MakeSurface(converted->w, converted->h);
  if (SDL_LockSurface(converted.get()) != 0) Fail(file, "cannot read the pixels");
  for (int y = 0; y < converted->h; ++y) {
    std::memcpy(out->Row(y),
                static_cast<const uint8_t*>(converted->pixels) + static_cast<size_t>(y) * converted->pitch,
                static_cast<size_t>(converted->w) * sizeof(uint16_t));
  }
  SDL_UnlockSurface(converted.get());
  return out;
}

void SavePng(const Surface& s, const std::filesystem::path& file) {
  SdlSurfacePtr image = Widen(s, SDL_PIXELFORMAT_RGB24, file);
  if (IMG_SavePNG(image.get(), file.c_str()) != 0) Fail(file, "cannot write");
}

void SaveBmp(const Surface& s, const std::filesystem::path& file) {
  SdlSurfacePtr image = Widen(s, SDL_PIXELFORMAT_BGR24, file);
  if (SDL_SaveBMP(image.get(), file.c_str()) != 0) Fail(file, "cannot write");
}

}  // namespace platform
