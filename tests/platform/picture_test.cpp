// Picture files: BMP and PNG written and read back pixel for pixel, a GIF
// whose transparent palette entry keeps its colour, and errors that name the
// file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/picture.h"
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
  const Surface sample = Sample();
  SaveBmp(sample, dir_ / "a.bmp");
  SavePng(sample, dir_ / "a.png");
  for (const char* name : {"a.bmp", "a.png"}) {
    SCOPED_TRACE(name);
    const SurfaceRef loaded = LoadPicture(dir_ / name);
    ExpectSamePixels(*loaded, sample);
    EXPECT_FALSE(loaded->ColorKey().has_value());
  }
  // Both are 24-bit files: BMP bits per pixel, PNG bit depth 8 and colour
  // type 2 (RGB).
  const std::vector<uint8_t> bmp = ReadBytes(dir_ / "a.bmp");
  ASSERT_GT(bmp.size(), 30u);
  EXPECT_EQ(bmp[28], 24);
  const std::vector<uint8_t> png = ReadBytes(dir_ / "a.png");
  ASSERT_GT(png.size(), 26u);
  EXPECT_EQ(png[24], 8);
  EXPECT_EQ(png[25], 2);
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
  const uint16_t c0 = RgbTo565(Rgb(200, 40, 120)), c1 = RgbTo565(Rgb(10, 250, 30)),
                 c2 = RgbTo565(Rgb(0, 0, 255)), c3 = RgbTo565(Rgb(255, 255, 0));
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

}  // namespace
}  // namespace platform
