// Picture files: BMP and PNG written and read back pixel for pixel, every
// pixel format SDL decodes to converted to RGB565 exactly as SDL converts
// it, a GIF whose transparent palette entry keeps its colour, errors that
// name the file and say what is wrong, and damaged files: GIF image data
// changed byte by byte, sizes beyond the bound in BMP, PNG and GIF headers.
#include "platform/picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "support/scratch.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

using qrzt::testing_support::WriteBytes;

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = qrzt::testing_support::TestScratchDir("picture"); }
  void TearDown() override { qrzt::testing_support::RemoveScratchDir(dir_); }
  fs::path dir_;
};

std::vector<uint8_t> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string FileErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const FileError& e) {
    return e.what();
  }
  ADD_FAILURE() << "no FileError";
  return {};
}

// A 5 x 3 picture with the extremes of each component and odd values, an
// odd width so that BMP rows need padding.
Surface Sample() {
  const uint16_t values[] = {0x0000, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x0821, 0x1234, 0xF81F,
                             0x8410, 0x7BEF, 0xABCD, 0x07FF, 0xFFE0, 0x0020, 0x5555};
  Surface s(5, 3);
  for (int i = 0; i < 15; ++i) s.SetPixel(i % 5, i / 5, values[i]);
  return s;
}

void ExpectSamePixels(const Surface& got, const Surface& want) {
  ASSERT_EQ(got.Width(), want.Width());
  ASSERT_EQ(got.Height(), want.Height());
  for (int y = 0; y < want.Height(); ++y)
    for (int x = 0; x < want.Width(); ++x) EXPECT_EQ(got.Pixel(x, y), want.Pixel(x, y)) << x << "," << y;
}

TEST_F(PictureTest, BmpAndPngRoundTripEvery565Value) {
  const Surface sample = Sample();  // 15 colours
  Surface many(257, 1);             // one colour more than a palette holds
  for (int x = 0; x < 257; ++x) many.SetPixel(x, 0, static_cast<uint16_t>(x * 251));
  SaveBmp(sample, dir_ / "a.bmp");
  SavePng(sample, dir_ / "a.png");
  SaveBmp(many, dir_ / "many.bmp");
  for (const auto& [name, want] :
       {std::pair<const char*, const Surface*>{"a.bmp", &sample}, {"a.png", &sample}, {"many.bmp", &many}}) {
    SCOPED_TRACE(name);
    const SurfaceRef loaded = LoadPicture(dir_ / name);
    ExpectSamePixels(*loaded, *want);
    EXPECT_FALSE(loaded->ColorKey().has_value());
  }
  // BMP bits per pixel: palette indexes for up to 256 colours, 24-bit
  // pixels beyond. The PNG is 24-bit: bit depth 8 and colour type 2 (RGB).
  const std::vector<uint8_t> bmp = ReadBytes(dir_ / "a.bmp");
  ASSERT_GT(bmp.size(), 30u);
  EXPECT_EQ(bmp[28], 8);
  const std::vector<uint8_t> many_bmp = ReadBytes(dir_ / "many.bmp");
  ASSERT_GT(many_bmp.size(), 30u);
  EXPECT_EQ(many_bmp[28], 24);
  const std::vector<uint8_t> png = ReadBytes(dir_ / "a.png");
  ASSERT_GT(png.size(), 26u);
  EXPECT_EQ(png[24], 8);
  EXPECT_EQ(png[25], 2);
}

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// A colour for each pixel such that every row holds every value of each
// channel (x steps through the values by a different odd stride for each
// channel and row), with alpha varying as well, which must play no part.
SDL_Color TestColour(int x, int y) {
  const auto value = [x](int stride, int start) { return static_cast<Uint8>(x * stride + start); };
  return {value(2 * y + 1, 17 * y), value(4 * y + 3, 101 * y), value(8 * y + 5, 7), value(13, 64 * y)};
}

// A 259 x 4 surface of the format filled with test colours; palettised
// ones get 256 opaque test colours (PNG files keep a palette only without
// alpha) and every index in every row. The odd width leaves padding at the
// end of 16 and 24-bit rows.
SdlSurfacePtr TestSurface(Uint32 format) {
  SdlSurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 259, 4, SDL_BITSPERPIXEL(format), format));
  EXPECT_TRUE(s) << SDL_GetError();
  if (!s) return s;
  const bool indexed = s->format->palette != nullptr;
  if (indexed) {
    std::vector<SDL_Color> colours;
    for (int i = 0; i < 256; ++i) {
      colours.push_back(TestColour(i, 1));
      colours.back().a = SDL_ALPHA_OPAQUE;
    }
    SDL_SetPaletteColors(s->format->palette, colours.data(), 0, 256);
  }
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      const SDL_Color c = TestColour(x, y);
      const Uint32 value = indexed ? static_cast<Uint32>((x * (2 * y + 1) + 31 * y) & 255)
                                   : SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
      SDL_Rect at{x, y, 1, 1};
      SDL_FillRect(s.get(), &at, value);
    }
  }
  return s;
}

// A pixel's value as SDL holds it, whatever the byte order.
Uint32 PixelValue(const SDL_Surface* s, int x, int y) {
  const int bytes = s->format->BytesPerPixel;
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * bytes;
  if (bytes == 3)
    return SDL_BYTEORDER == SDL_LIL_ENDIAN ? p[0] | p[1] << 8 | p[2] << 16 : p[0] << 16 | p[1] << 8 | p[2];
  Uint32 value = 0;
  if (bytes == 2) {
    Uint16 v16 = 0;
    std::memcpy(&v16, p, 2);
    value = v16;
  } else {
    std::memcpy(&value, p, 4);
  }
  return value;
}

// A BMP with a version 4 header that keeps the surface's own pixel format:
// its masks, and its pixels' values as little-endian numbers of its bytes.
std::vector<uint8_t> BmpWithMasks(const SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  const int bytes = f->BytesPerPixel;
  const uint32_t row_size = (static_cast<uint32_t>(s->w * bytes) + 3) & ~3u;
  const uint32_t offset = 14 + 108;
  std::vector<uint8_t> b = {'B', 'M'};
  const auto le = [&b](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  le(offset + row_size * static_cast<uint32_t>(s->h), 4), le(0, 4), le(offset, 4);
  le(108, 4), le(static_cast<uint32_t>(s->w), 4), le(static_cast<uint32_t>(s->h), 4), le(1, 2);
  le(static_cast<uint32_t>(8 * bytes), 2), le(3, 4), le(row_size * static_cast<uint32_t>(s->h), 4);
  le(2835, 4), le(2835, 4), le(0, 4), le(0, 4);
  le(f->Rmask, 4), le(f->Gmask, 4), le(f->Bmask, 4), le(f->Amask, 4), le(0x73524742, 4);  // sRGB
  b.resize(b.size() + 48);                                                                // no end points, gamma
  for (int y = s->h - 1; y >= 0; --y) {
    const size_t row_start = b.size();
    for (int x = 0; x < s->w; ++x) le(PixelValue(s, x, y), bytes);
    b.resize(row_start + row_size);
  }
  return b;
}

std::vector<uint8_t> Encoded(SDL_Surface* s, int (*save)(SDL_Surface*, SDL_RWops*, int)) {
  std::vector<uint8_t> buffer(1 << 20);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  EXPECT_EQ(save(s, rw, 0), 0) << SDL_GetError();
  buffer.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  return buffer;
}

// Every format SDL decodes BMP and PNG files to gives the very pixels SDL's
// own conversion to RGB565 gives, down to the last bit of every channel
// value: 24 and 32-bit pixels with their channels in any byte, palette
// indexes, and the rarer formats (16-bit) as well.
TEST(PictureFormatTest, EveryDecodedFormatConvertsAsSdlConverts) {
  enum Encoding { kSdlBmp, kPng, kBmpWithMasks };
  const struct {
    Uint32 source;
    Encoding encoding;
    Uint32 decoded;  // the format SDL decodes the file to
  } cases[] = {
      {SDL_PIXELFORMAT_RGB24, kSdlBmp, SDL_PIXELFORMAT_BGR24},
      {SDL_PIXELFORMAT_BGR24, kPng, SDL_PIXELFORMAT_RGB24},
      {SDL_PIXELFORMAT_RGB24, kBmpWithMasks, SDL_PIXELFORMAT_RGB24},
      {SDL_PIXELFORMAT_ARGB8888, kSdlBmp, SDL_PIXELFORMAT_ARGB8888},
      {SDL_PIXELFORMAT_ARGB8888, kPng, SDL_PIXELFORMAT_ABGR8888},
      {SDL_PIXELFORMAT_ABGR8888, kBmpWithMasks, SDL_PIXELFORMAT_ABGR8888},
      {SDL_PIXELFORMAT_RGBA8888, kBmpWithMasks, SDL_PIXELFORMAT_RGBA8888},
      {SDL_PIXELFORMAT_BGRA8888, kBmpWithMasks, SDL_PIXELFORMAT_BGRA8888},
      {SDL_PIXELFORMAT_XBGR8888, kBmpWithMasks, SDL_PIXELFORMAT_XBGR8888},
      {SDL_PIXELFORMAT_INDEX8, kSdlBmp, SDL_PIXELFORMAT_INDEX8},
      {SDL_PIXELFORMAT_INDEX8, kPng, SDL_PIXELFORMAT_INDEX8},
      {SDL_PIXELFORMAT_RGB565, kBmpWithMasks, SDL_PIXELFORMAT_RGB565},
      {SDL_PIXELFORMAT_XRGB1555, kBmpWithMasks, SDL_PIXELFORMAT_XRGB1555},
  };
  const char* const kEncodings[] = {"BMP", "PNG", "BMP with masks"};
  for (const auto& c : cases) {
    const std::string name = std::string(SDL_GetPixelFormatName(c.source)) + " as " + kEncodings[c.encoding];
    SCOPED_TRACE(name);
    const SdlSurfacePtr source = TestSurface(c.source);
    ASSERT_TRUE(source);
    const std::vector<uint8_t> file = c.encoding == kSdlBmp ? Encoded(source.get(), SDL_SaveBMP_RW)
                                      : c.encoding == kPng  ? Encoded(source.get(), IMG_SavePNG_RW)
                                                            : BmpWithMasks(source.get());

    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    const SdlSurfacePtr loaded(c.encoding == kPng ? IMG_LoadPNG_RW(rw) : SDL_LoadBMP_RW(rw, 0));
    SDL_RWclose(rw);
    ASSERT_TRUE(loaded) << SDL_GetError();
    ASSERT_EQ(SDL_GetPixelFormatName(loaded->format->format), std::string(SDL_GetPixelFormatName(c.decoded)));
    SDL_SetColorKey(loaded.get(), SDL_FALSE, 0);
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    const SdlSurfacePtr want(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB565, 0));
    ASSERT_TRUE(want) << SDL_GetError();

    const SurfaceRef got = DecodePicture(file, name);
    ASSERT_EQ(got->Width(), want->w);
    ASSERT_EQ(got->Height(), want->h);
    int wrong = 0;
    for (int y = 0; y < want->h; ++y) {
      for (int x = 0; x < want->w; ++x) {
        const Uint32 w = PixelValue(want.get(), x, y);
        if (got->Pixel(x, y) != w && ++wrong == 1)
          ADD_FAILURE() << "first difference at " << x << "," << y << ": " << got->Pixel(x, y) << " for " << w;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// A 4 x 2 GIF with a four-colour palette whose entry 0 is marked
// transparent; the top-left pixel uses it.
std::vector<uint8_t> TinyGif() {
  const uint8_t palette[4][3] = {{200, 40, 120}, {10, 250, 30}, {0, 0, 255}, {255, 255, 0}};
  const uint8_t pixels[8] = {0, 1, 2, 3, 3, 0, 1, 0};
  std::vector<uint8_t> g = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 2, 0, 0x81, 0, 0};
  for (const auto& c : palette) g.insert(g.end(), c, c + 3);
  // Graphic control extension: transparent colour flag, index 0.
  g.insert(g.end(), {0x21, 0xF9, 4, 0x01, 0, 0, 0, 0});
  g.insert(g.end(), {0x2C, 0, 0, 0, 0, 4, 0, 2, 0, 0});
  // LZW with 2-bit minimum code size: a clear code before every two pixels
  // keeps every code 3 bits wide.
  std::vector<int> codes;
  for (int i = 0; i < 8; i += 2) codes.insert(codes.end(), {4, pixels[i], pixels[i + 1]});
  codes.push_back(5);
  std::vector<uint8_t> data;
  uint32_t bits = 0;
  int n = 0;
  for (int c : codes) {
    bits |= static_cast<uint32_t>(c) << n;
    n += 3;
    while (n >= 8) {
      data.push_back(bits & 255);
      bits >>= 8;
      n -= 8;
    }
  }
  if (n > 0) data.push_back(bits & 255);
  g.push_back(2);
  g.push_back(static_cast<uint8_t>(data.size()));
  g.insert(g.end(), data.begin(), data.end());
  g.insert(g.end(), {0x00, 0x3B});
  return g;
}

TEST_F(PictureTest, GifTransparentIndexKeepsItsPaletteColour) {
  WriteBytes(dir_ / "t.gif", TinyGif());
  const SurfaceRef s = LoadPicture(dir_ / "t.gif");
  ASSERT_EQ(s->Width(), 4);
  ASSERT_EQ(s->Height(), 2);
  const uint16_t c0 = RgbTo565(Rgb(200, 40, 120)), c1 = RgbTo565(Rgb(10, 250, 30)), c2 = RgbTo565(Rgb(0, 0, 255)),
                 c3 = RgbTo565(Rgb(255, 255, 0));
  const uint16_t want[8] = {c0, c1, c2, c3, c3, c0, c1, c0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(s->Pixel(i % 4, i / 4), want[i]) << i;
  EXPECT_FALSE(s->ColorKey().has_value());
}

TEST_F(PictureTest, ErrorsNameTheFile) {
  const fs::path missing = dir_ / "missing.bmp";
  EXPECT_NE(FileErrorOf([&] { LoadPicture(missing); }).find(missing.string()), std::string::npos);
  const fs::path junk = dir_ / "junk.gif";
  WriteBytes(junk, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
  EXPECT_NE(FileErrorOf([&] { LoadPicture(junk); }).find(junk.string()), std::string::npos);
  const fs::path cut = dir_ / "cut.bmp";
  SaveBmp(Sample(), cut);
  std::vector<uint8_t> bytes = ReadBytes(cut);
  bytes.resize(40);
  WriteBytes(cut, bytes);
  EXPECT_NE(FileErrorOf([&] { LoadPicture(cut); }).find(cut.string()), std::string::npos);
  const fs::path unwritable = dir_ / "no-such-folder" / "shot.png";
  EXPECT_NE(FileErrorOf([&] { SavePng(Sample(), unwritable); }).find(unwritable.string()), std::string::npos);
  EXPECT_NE(FileErrorOf([&] { SaveBmp(Sample(), unwritable); }).find(unwritable.string()), std::string::npos);
}

// The reason after "picture FILE: " of a refusal: never empty, one line.
std::string ReasonOf(const std::string& message, const std::string& file) {
  const std::string head = "picture " + file + ": ";
  EXPECT_EQ(message.rfind(head, 0), 0u) << message;
  EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  return message.size() > head.size() ? message.substr(head.size()) : std::string();
}

TEST_F(PictureTest, EveryRefusalSaysWhatIsWrong) {
  std::vector<uint8_t> cut_gif = TinyGif();
  cut_gif.resize(cut_gif.size() - 6);  // inside the image data
  std::vector<uint8_t> no_image = TinyGif();
  no_image.resize(13 + 12);  // the header and the palette, then the end
  no_image.push_back(0x3B);
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty.bmp", {}},
      {"text.bmp", {'h', 'e', 'l', 'l', 'o', '\n', 0x82, 0xA0}},
      {"header-only.bmp", {'B', 'M', 0, 0}},
      {"cut.gif", cut_gif},
      {"no-image.gif", no_image},
      {"header-only.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(dir_ / c.name, c.bytes);
    const std::string file = (dir_ / c.name).string();
    EXPECT_GT(ReasonOf(FileErrorOf([&] { LoadPicture(dir_ / c.name); }), file).size(), 10u);
  }
}

// Changing any one byte of a GIF's image data (a damaged file) gives either
// a picture of the header's size or a refusal naming the file; never a
// crash or a read outside the data (the sanitizer build watches for that).
TEST_F(PictureTest, AGifWithDamagedImageDataIsDecodedOrRefused) {
  const std::vector<uint8_t> good = TinyGif();
  const size_t data_start = 13 + 12 + 8 + 10;  // header, palette, control extension, image descriptor
  int refused = 0;
  for (size_t at = data_start; at < good.size(); ++at) {
    for (const uint8_t value : {uint8_t{0x00}, uint8_t{0xFF}, static_cast<uint8_t>(good[at] ^ 0x10)}) {
      std::vector<uint8_t> bad = good;
      bad[at] = value;
      try {
        const SurfaceRef s = DecodePicture(bad, "damaged.gif");
        EXPECT_EQ(s->Width(), 4);
        EXPECT_EQ(s->Height(), 2);
      } catch (const FileError& e) {
        ++refused;
        EXPECT_GT(ReasonOf(e.what(), "damaged.gif").size(), 10u);
      }
    }
  }
  EXPECT_GT(refused, 0);
}

// A header whose size is beyond the bound is refused from the header alone:
// nothing of that size is allocated (65535 x 65535 would be 8 GB).
TEST_F(PictureTest, SizesBeyondTheBoundAreRefusedFromTheHeader) {
  SaveBmp(Sample(), dir_ / "a.bmp");
  SavePng(Sample(), dir_ / "a.png");
  const std::vector<uint8_t> bmp = ReadBytes(dir_ / "a.bmp");
  const std::vector<uint8_t> png = ReadBytes(dir_ / "a.png");
  const auto le32 = [](std::vector<uint8_t> b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    return b;
  };
  const auto be32 = [](std::vector<uint8_t> b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    return b;
  };
  std::vector<uint8_t> gif = TinyGif();
  gif[13 + 12 + 8 + 6] = 0x40;  // the image width 4 becomes 16388
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* size;
  } cases[] = {
      {"65535.bmp", le32(le32(bmp, 18, 65535), 22, 65535), "65535 x 65535"},
      // One flipped bit in a height of 243.
      {"flipped.bmp", le32(bmp, 22, 243 | (1u << 27)), "5 x 134217971"},
      {"top-down.bmp", le32(bmp, 22, static_cast<uint32_t>(-9000)), "5 x 9000"},
      {"no-width.bmp", le32(bmp, 18, 0), "0 x 3"},
      {"wide.png", be32(png, 16, 100000), "100000 x 3"},
      {"wide.gif", gif, "16388 x 2"},
      // Each side within the bound, the pixels beyond it.
      {"many.bmp", le32(le32(bmp, 18, 4097), 22, 4096), "4097 x 4096"},
      {"one-row.bmp", le32(le32(bmp, 18, 8193), 22, 1), "8193 x 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string message = FileErrorOf([&] { DecodePicture(c.bytes, c.name); });
    EXPECT_NE(message.find(c.size), std::string::npos) << message;
  }
}

TEST_F(PictureTest, OnlyRegularFilesAreRead) {
  const fs::path fifo = dir_ / "fifo.bmp";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string message = FileErrorOf([&] { LoadPicture(fifo); });  // returns at once
  EXPECT_NE(message.find(fifo.string()), std::string::npos) << message;
  EXPECT_NE(message.find("FIFO"), std::string::npos) << message;
}

}  // namespace
}  // namespace platform
