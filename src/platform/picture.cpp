// Picture files, converted to RGB565 surfaces, and surfaces written back as
// 24-bit PNG files or as 8 or 24-bit BMP files. The kind of a file is told by its first bytes,
// and the size its header gives is checked before any decoder allocates
// the picture. BMP and PNG files are decoded by SDL (the common pixel
// formats then packed to 565 here, the others converted by SDL); GIF files
// by giflib, which refuses damaged image data instead of reading past it.
#include "platform/picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {

namespace {

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

enum class PictureKind { Bmp, Gif, Png, Unknown };

[[noreturn]] void Refuse(const std::string& name, const std::string& what) {
  throw FileError("picture " + name + ": " + what);
}

// What SDL said about its last failure, in brackets, or nothing when it
// left no text.
std::string SdlReason() {
  const std::string reason = SDL_GetError();
  return reason.empty() ? std::string() : " (" + reason + ")";
}

[[noreturn]] void FailWriting(const std::filesystem::path& file, const std::string& what) {
  throw FileError("picture " + file.string() + ": " + what + SdlReason());
}

bool StartsWith(std::span<const uint8_t> bytes, std::string_view magic) {
  return bytes.size() >= magic.size() &&
         std::equal(magic.begin(), magic.end(), bytes.begin(),
                    [](char m, uint8_t b) { return static_cast<uint8_t>(m) == b; });
}

PictureKind KindOf(std::span<const uint8_t> bytes) {
  if (StartsWith(bytes, "BM")) return PictureKind::Bmp;
  if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a")) return PictureKind::Gif;
  if (StartsWith(bytes, "\x89PNG\r\n\x1a\n")) return PictureKind::Png;
  return PictureKind::Unknown;
}

uint32_t Le16(std::span<const uint8_t> b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t Le32(std::span<const uint8_t> b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint32_t Be32(std::span<const uint8_t> b, size_t at) {
  return (static_cast<uint32_t>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

void CheckSize(const std::string& name, int64_t width, int64_t height) {
  if (width < 1 || height < 1)
    Refuse(name, "its header gives the size " + std::to_string(width) + " x " + std::to_string(height) +
                     ", which is no picture");
  if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels)
    Refuse(name, "its header gives the size " + std::to_string(width) + " x " + std::to_string(height) +
                     ", larger than pictures are read (" + std::to_string(kMaxPictureSide) + " pixels a side, " +
                     std::to_string(kMaxPicturePixels) + " in all)");
}

// The size a BMP header gives: the old 12-byte header holds 16-bit sides,
// the later ones 32-bit sides, a negative height meaning rows top down.
void CheckBmpHeader(std::span<const uint8_t> b, const std::string& name) {
  if (b.size() < 26) Refuse(name, "the file ends inside its BMP header");
  const uint32_t header = Le32(b, 14);
  if (header == 12) {
    CheckSize(name, Le16(b, 18), Le16(b, 20));
    return;
  }
  if (header < 40) Refuse(name, "its BMP header is of an unknown kind (" + std::to_string(header) + " bytes)");
  const int64_t width = static_cast<int32_t>(Le32(b, 18));
  const int64_t height = static_cast<int32_t>(Le32(b, 22));
  CheckSize(name, width, height < 0 ? -height : height);
}

void CheckPngHeader(std::span<const uint8_t> b, const std::string& name) {
  if (b.size() < 24 || !std::equal(b.begin() + 12, b.begin() + 16, "IHDR"))
    Refuse(name, "the file ends before its PNG header");
  CheckSize(name, Be32(b, 16), Be32(b, 20));
}

// The byte of a pixel that holds one 8-bit channel, or -1 when the channel
// is not a whole byte of the pixel. SDL takes a pixel's bytes as one value
// in the machine's byte order, so the byte depends on that order.
int ChannelByte(Uint32 mask, Uint8 shift, int bytes_per_pixel) {
  if (shift % 8 != 0 || shift / 8 >= bytes_per_pixel || mask != Uint32{0xFF} << shift) return -1;
  return SDL_BYTEORDER == SDL_LIL_ENDIAN ? shift / 8 : bytes_per_pixel - 1 - shift / 8;
}

uint8_t* PixelRow(const SDL_Surface* s, int y) {
  return static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
}

// Packs pixels of kBytes bytes whose red, green and blue are the bytes r, g
// and b; anything else in a pixel (alpha, padding) plays no part. The
// packing is RgbTo565's, written out so that unoptimised builds stay quick.
template <int kBytes>
void PackRows(const SDL_Surface* from, Surface& to, int r, int g, int b) {
  for (int y = 0; y < from->h; ++y) {
    const uint8_t* in = PixelRow(from, y);
    uint16_t* out = to.Row(y);
    for (int x = 0; x < from->w; ++x, in += kBytes)
      out[x] = static_cast<uint16_t>((in[r] >> 3) << 11 | (in[g] >> 2) << 5 | in[b] >> 3);
  }
}

// The formats pictures come in almost always (8-bit palette indexes, and 24
// or 32-bit pixels of 8-bit channels) converted here, with the packing SDL's
// own conversion does; null for any other format.
SurfaceRef PackCommonFormat(SDL_Surface* loaded, const std::string& name) {
  const SDL_PixelFormat* f = loaded->format;
  const int bytes = f->BytesPerPixel;
  const bool indexed = f->palette != nullptr && f->BitsPerPixel == 8 && bytes == 1;
  const int r = ChannelByte(f->Rmask, f->Rshift, bytes);
  const int g = ChannelByte(f->Gmask, f->Gshift, bytes);
  const int b = ChannelByte(f->Bmask, f->Bshift, bytes);
  const bool bytewise = f->palette == nullptr && (bytes == 3 || bytes == 4) && r >= 0 && g >= 0 && b >= 0;
  if (!indexed && !bytewise) return nullptr;

  auto out = MakeSurface(loaded->w, loaded->h);
  if (SDL_LockSurface(loaded) != 0) Refuse(name, "cannot read its pixels" + SdlReason());
  if (indexed) {
    // Indexes the palette does not reach are black, as in SDL's mapping.
    std::array<uint16_t, 256> colours{};
    for (int i = 0; i < std::min(f->palette->ncolors, 256); ++i) {
      const SDL_Color& c = f->palette->colors[i];
      colours[static_cast<size_t>(i)] = RgbTo565(Rgb(c.r, c.g, c.b));
    }
    for (int y = 0; y < loaded->h; ++y) {
      const uint8_t* in = PixelRow(loaded, y);
      uint16_t* row = out->Row(y);
      for (int x = 0; x < loaded->w; ++x) row[x] = colours[in[x]];
    }
  } else if (bytes == 3) {
    PackRows<3>(loaded, *out, r, g, b);
  } else {
    PackRows<4>(loaded, *out, r, g, b);
  }
  SDL_UnlockSurface(loaded);
  return out;
}

// A surface SDL decoded, converted to RGB565. The file's own transparency
// plays no part: the colour key comes from the top-left pixel later, so
// nothing is blended while converting.
SurfaceRef ToRgb565(SDL_Surface* loaded, const std::string& name) {
  if (SurfaceRef packed = PackCommonFormat(loaded, name)) return packed;
  SDL_SetColorKey(loaded, SDL_FALSE, 0);
  SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE);
  SdlSurfacePtr converted(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB565, 0));
  if (!converted) Refuse(name, "cannot convert it to 16-bit colour" + SdlReason());
  auto out = MakeSurface(converted->w, converted->h);
  if (SDL_LockSurface(converted.get()) != 0) Refuse(name, "cannot read its pixels" + SdlReason());
  for (int y = 0; y < converted->h; ++y) {
    std::memcpy(out->Row(y),
                static_cast<const uint8_t*>(converted->pixels) + static_cast<size_t>(y) * converted->pitch,
                static_cast<size_t>(converted->w) * sizeof(uint16_t));
  }
  SDL_UnlockSurface(converted.get());
  return out;
}

SurfaceRef DecodeWithSdl(std::span<const uint8_t> bytes, PictureKind kind, const std::string& name) {
  SDL_ClearError();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr) Refuse(name, "cannot read it" + SdlReason());
  SdlSurfacePtr loaded(kind == PictureKind::Bmp ? SDL_LoadBMP_RW(rw, 1) : IMG_LoadPNG_RW(rw));
  if (kind == PictureKind::Png) SDL_RWclose(rw);
  const std::string what = kind == PictureKind::Bmp ? "BMP" : "PNG";
  if (!loaded) Refuse(name, "damaged " + what + " picture: cannot decode it" + SdlReason());
  if (loaded->w < 1 || loaded->h < 1) Refuse(name, "damaged " + what + " picture: it holds no pixels");
  return ToRgb565(loaded.get(), name);
}

// --- GIF ---

struct GifInput {
  std::span<const uint8_t> bytes;
  size_t pos = 0;
};

int ReadGifBytes(GifFileType* gif, GifByteType* out, int n) {
  auto* in = static_cast<GifInput*>(gif->UserData);
  const size_t count = std::min(static_cast<size_t>(std::max(n, 0)), in->bytes.size() - in->pos);
  std::memcpy(out, in->bytes.data() + in->pos, count);
  in->pos += count;
  return static_cast<int>(count);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};
using GifPtr = std::unique_ptr<GifFileType, GifCloser>;

[[noreturn]] void RefuseGif(const std::string& name, int error) {
  const char* text = GifErrorString(error);
  Refuse(name, std::string("damaged GIF picture: ") + (text != nullptr ? text : "cannot decode it"));
}

// Skips extension blocks up to the first image; throws when there is none.
void SeekFirstImage(GifFileType* gif, const std::string& name) {
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &type) == GIF_ERROR) RefuseGif(name, gif->Error);
    if (type == IMAGE_DESC_RECORD_TYPE) return;
    if (type == TERMINATE_RECORD_TYPE) Refuse(name, "the GIF picture holds no image");
    if (type != EXTENSION_RECORD_TYPE) Refuse(name, "damaged GIF picture: an unknown block");
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) RefuseGif(name, gif->Error);
    while (block != nullptr)
      if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) RefuseGif(name, gif->Error);
  }
}

// The first image of a GIF file in its own size, coloured by its own
// palette or else the file's. A palette index the palette does not reach is
// black. An interlaced image's rows come in four passes.
SurfaceRef DecodeGif(std::span<const uint8_t> bytes, const std::string& name) {
  GifInput input{bytes};
  int error = 0;
  GifPtr gif(DGifOpen(&input, ReadGifBytes, &error));
  if (!gif) RefuseGif(name, error);
  SeekFirstImage(gif.get(), name);
  if (DGifGetImageDesc(gif.get()) == GIF_ERROR) RefuseGif(name, gif->Error);
  const GifImageDesc& desc = gif->Image;
  CheckSize(name, desc.Width, desc.Height);
  const int width = desc.Width, height = desc.Height;

  std::vector<GifPixelType> indexes(static_cast<size_t>(width) * static_cast<size_t>(height));
  const auto read_row = [&](int y) {
    if (DGifGetLine(gif.get(), indexes.data() + static_cast<size_t>(y) * width, width) == GIF_ERROR)
      RefuseGif(name, gif->Error);
  };
  if (desc.Interlace) {
    constexpr int kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
      for (int y = kStart[pass]; y < height; y += kStep[pass]) read_row(y);
  } else {
    for (int y = 0; y < height; ++y) read_row(y);
  }

  std::array<uint16_t, 256> colours{};
  const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
  if (map != nullptr && map->Colors != nullptr) {
    for (int i = 0; i < std::min(map->ColorCount, 256); ++i) {
      const GifColorType& c = map->Colors[i];
      colours[static_cast<size_t>(i)] = RgbTo565(Rgb(c.Red, c.Green, c.Blue));
    }
  }
  auto out = MakeSurface(width, height);
  for (int y = 0; y < height; ++y) {
    uint16_t* row = out->Row(y);
    const GifPixelType* in = indexes.data() + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) row[x] = colours[in[x]];
  }
  return out;
}

// A 565 pixel widened to 8-bit channels, each repeating its top bits.
SDL_Color Widened(uint16_t pixel) {
  const RgbColor c = Rgb565ToRgb(pixel);
  return {static_cast<Uint8>(c & 255), static_cast<Uint8>((c >> 8) & 255), static_cast<Uint8>((c >> 16) & 255),
          SDL_ALPHA_OPAQUE};
}

// A 24-bit SDL surface of the given format holding the widened colours of s.
// RGB24 keeps the bytes red, green, blue in memory; BGR24 blue, green, red.
SdlSurfacePtr Widen(const Surface& s, Uint32 format, const std::filesystem::path& file) {
  SdlSurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, s.Width(), s.Height(), 24, format));
  if (!out) FailWriting(file, "cannot make the image to write");
  const bool rgb = format == SDL_PIXELFORMAT_RGB24;
  for (int y = 0; y < s.Height(); ++y) {
    uint8_t* row = PixelRow(out.get(), y);
    for (int x = 0; x < s.Width(); ++x) {
      const SDL_Color c = Widened(s.Row(y)[x]);
      row[3 * x + 0] = rgb ? c.r : c.b;
      row[3 * x + 1] = c.g;
      row[3 * x + 2] = rgb ? c.b : c.r;
    }
  }
  return out;
}

// The surface as 8-bit palette indexes, its colours in the order they first
// appear, or null when it holds more than 256 colours.
SdlSurfacePtr Indexed(const Surface& s, const std::filesystem::path& file) {
  std::vector<int16_t> index(65536, -1);
  std::vector<SDL_Color> palette;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      const uint16_t pixel = s.Row(y)[x];
      if (index[pixel] >= 0) continue;
      if (palette.size() == 256) return nullptr;
      index[pixel] = static_cast<int16_t>(palette.size());
      palette.push_back(Widened(pixel));
    }
  }
  SdlSurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, s.Width(), s.Height(), 8, SDL_PIXELFORMAT_INDEX8));
  if (!out || SDL_SetPaletteColors(out->format->palette, palette.data(), 0, static_cast<int>(palette.size())) != 0)
    FailWriting(file, "cannot make the image to write");
  for (int y = 0; y < s.Height(); ++y) {
    uint8_t* row = PixelRow(out.get(), y);
    for (int x = 0; x < s.Width(); ++x) row[x] = static_cast<uint8_t>(index[s.Row(y)[x]]);
  }
  return out;
}

}  // namespace

SurfaceRef DecodePicture(std::span<const uint8_t> bytes, const std::string& name) {
  if (bytes.size() > static_cast<size_t>(INT_MAX)) Refuse(name, "the file is larger than a picture is read");
  switch (KindOf(bytes)) {
    case PictureKind::Bmp: CheckBmpHeader(bytes, name); return DecodeWithSdl(bytes, PictureKind::Bmp, name);
    case PictureKind::Png: CheckPngHeader(bytes, name); return DecodeWithSdl(bytes, PictureKind::Png, name);
    case PictureKind::Gif: return DecodeGif(bytes, name);
    case PictureKind::Unknown: break;
  }
  Refuse(name, bytes.empty() ? "the file is empty" : "not a BMP, GIF or PNG picture");
}

SurfaceRef LoadPicture(const std::filesystem::path& file) {
  std::vector<uint8_t> bytes;
  try {
    bytes = ReadWholeFile(file);
  } catch (const FileError& e) {
    throw FileError(std::string("picture ") + e.what());
  }
  return DecodePicture(bytes, file.string());
}

void SavePng(const Surface& s, const std::filesystem::path& file) {
  SdlSurfacePtr image = Widen(s, SDL_PIXELFORMAT_RGB24, file);
  SDL_ClearError();
  if (IMG_SavePNG(image.get(), file.c_str()) != 0) FailWriting(file, "cannot write");
}

void SaveBmp(const Surface& s, const std::filesystem::path& file) {
  SdlSurfacePtr image = Indexed(s, file);
  if (!image) image = Widen(s, SDL_PIXELFORMAT_BGR24, file);
  SDL_ClearError();
  if (SDL_SaveBMP(image.get(), file.c_str()) != 0) FailWriting(file, "cannot write");
}

}  // namespace platform
