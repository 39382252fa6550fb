// Fonts and text drawing: the advances the game's layouts depend on, ink
// only in the fore colour and inside each glyph's box, clipping, and the
// UTF-8 decoder.
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modes/startup.h"
#include "platform/surface.h"

namespace platform {
namespace {

// Fill colour of every blank surface; any pixel that differs from it is counted as ink.
constexpr uint16_t kBackground = 0x1111;

// Keeps one Font per pixel size for the whole test binary, so each size is loaded once and the
// returned reference stays valid across tests. The size indexes the array directly, so it must lie
// in 0..31.
const Font& FontAt(int pixels) {
  static std::unique_ptr<Font> fonts[32];
  if (!fonts[pixels]) fonts[pixels] = std::make_unique<Font>(FindGothicFont(), pixels);
  return *fonts[pixels];
}

// Returns a w x h surface covered entirely in kBackground, so ink can be told apart from untouched
// pixels.
Surface Blank(int w, int h) {
  Surface s(w, h);
  Fill(s, {0, 0, w, h}, kBackground);
  return s;
}

TEST(Font, AdvancesOfTheGamesTwoFonts) {
  // The window layouts place full-width characters 10 (form font) and 14
  // (picture font) pixels apart, half-width ones 5 and 7.
  struct Case {
    int pixels, full, half;
  };
  // Each case gives a font size and its expected full-width and half-width advances. For example,
  // the form font must give 10 and 5.
  for (const Case c : {Case{qrzt::kFormFontPixels, 10, 5}, Case{qrzt::kPictureFontPixels, 14, 7}}) {
    SCOPED_TRACE(c.pixels);
    const Font& f = FontAt(c.pixels);
    EXPECT_EQ(f.PixelSize(), c.pixels);
    for (const char* full : {"あ", "漢", "Ａ", "　", "ー"}) EXPECT_EQ(f.TextWidth(full), c.full) << full;
    for (const char* half : {"A", "1", " ", "g"}) EXPECT_EQ(f.TextWidth(half), c.half) << half;
    // Four full-width kana plus one half-width space. At the picture font this is 4 * 14 + 7 = 63,
    // which shows that TextWidth adds the advances with nothing between them.
    EXPECT_EQ(f.TextWidth("とらえる "), 4 * c.full + c.half);
    // The line height must be at least the pixel size.
    EXPECT_GE(f.LineSkip(), c.pixels);
  }
}

TEST(Font, GlyphsAreRenderedOnceAndFitTheirBox) {
  const Font& f = FontAt(12);
  const Glyph& a = f.GlyphOf(U'漢');
  // The same address on a second call shows that GlyphOf keeps the rendered glyph rather than
  // rendering it again.
  EXPECT_EQ(&a, &f.GlyphOf(U'漢'));
  // The mask holds one entry for each pixel of the glyph's width x height box.
  EXPECT_EQ(a.mask.size(), static_cast<size_t>(a.width) * a.height);
  EXPECT_GT(a.width, 0);
  // A space has an advance but no ink, so its mask is empty.
  EXPECT_TRUE(f.GlyphOf(U' ').mask.empty());
}

TEST(DrawText, InkOnlyInForeColourInsideTheAdvanceBox) {
  for (int pixels : {qrzt::kFormFontPixels, qrzt::kPictureFontPixels}) {
    SCOPED_TRACE(pixels);
    const Font& f = FontAt(pixels);
    Surface s = Blank(60, 30);
    s.font = &f;
    s.fore_color = Rgb(250, 130, 7);
    const std::string text = "漢Aあg";
    // The text is full, half, full, half, so its width is 10 + 5 + 10 + 5 = 30 at the form font.
    // Drawn from x = 5, it fits the 60-pixel surface.
    const int x = 5, y = 7, width = f.TextWidth(text);
    DrawText(s, x, y, text);
    int ink = 0, top = INT_MAX;
    for (int py = 0; py < 30; ++py) {
      for (int px = 0; px < 60; ++px) {
        const uint16_t p = s.Pixel(px, py);
        if (p == kBackground) continue;
        ++ink;
        top = std::min(top, py);
        // Every inked pixel must be exactly the fore colour converted to 565, so no blended edge
        // pixels may reach the surface.
        ASSERT_EQ(p, RgbTo565(s.fore_color));
        // Ink must stay within the run's total advance horizontally, and within one LineSkip below
        // y vertically.
        ASSERT_TRUE(px >= x && px < x + width && py >= y && py < y + f.LineSkip()) << px << "," << py;
      }
    }
    EXPECT_GT(ink, 20);
    // The topmost ink lies within 2 pixels of y, so y is treated as the top of the line, not the
    // baseline.
    EXPECT_LE(top, y + 2) << "the line's top is at y";
    // Each glyph stays in its own advance cell: the half-width A between
    // the two full-width glyphs has ink in its 5/6 columns only.
    int a_ink = 0;
    // This window assumes that the full-width 漢 advances by `pixels` and the A by `pixels / 2`. It
    // counts only ink that falls in the A's own cell.
    for (int py = y; py < y + f.LineSkip(); ++py)
      for (int px = x + pixels; px < x + pixels + pixels / 2; ++px) a_ink += s.Pixel(px, py) != kBackground;
    EXPECT_GT(a_ink, 5);
  }
}

// With no font set on the surface, DrawText leaves every pixel as it was.
TEST(DrawText, NoFontDrawsNothing) {
  Surface s = Blank(20, 20);
  s.fore_color = Rgb(255, 255, 255);
  DrawText(s, 0, 0, "あいう");
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(s.Pixel(x, y), kBackground);
}

TEST(DrawText, ClipsAtEveryEdgeLikeTheUnclippedDrawing) {
  const Font& f = FontAt(12);
  const std::string text = "漢字Ａ1";
  // Reference: drawn with room all round, at (20, 20).
  Surface big = Blank(100, 60);
  big.font = &f;
  big.fore_color = Rgb(255, 255, 255);
  DrawText(big, 20, 20, text);
  struct Case {
    int x, y;
  };
  // The cases put the text partly off each edge, wholly off the surface, and at INT_MIN or
  // INT_MAX. In every case the result must still match the reference, with nothing wrapping round
  // onto the surface.
  for (const Case c : {Case{-7, -5}, Case{10, 3}, Case{-30, 4}, Case{5, -10}, Case{14, 8}, Case{INT_MIN, 0},
                       Case{INT_MAX, 0}, Case{0, INT_MIN}, Case{0, INT_MAX}, Case{INT_MAX - 20, INT_MAX - 5}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Surface s = Blank(16, 12);
    s.font = &f;
    s.fore_color = Rgb(255, 255, 255);
    DrawText(s, c.x, c.y, text);
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 16; ++x) {
        // The reference was drawn at (20, 20), so pixel (x, y) here corresponds to (x - c.x + 20,
        // y - c.y + 20) there. For c = (-7, -5), pixel (0, 0) maps to (27, 25). The sum is done in
        // int64 so the INT_MIN and INT_MAX cases cannot overflow.
        const int64_t bx = int64_t{x} - c.x + 20, by = int64_t{y} - c.y + 20;
        // A pixel that maps outside the reference surface must stay background.
        const bool on_big = bx >= 0 && by >= 0 && bx < 100 && by < 60;
        const uint16_t want = on_big ? big.Pixel(static_cast<int>(bx), static_cast<int>(by)) : kBackground;
        ASSERT_EQ(s.Pixel(x, y), want) << x << "," << y;
      }
    }
  }
}

TEST(NextCodePoint, DecodesUtf8AndReplacesBadBytesOneAtATime) {
  struct Case {
    std::string bytes;
    std::vector<char32_t> want;
  };
  // A rejected byte gives one U+FFFD, and decoding resumes at the next byte. So in "\xE3\x41\x82"
  // the 0x41 still decodes as A. An embedded NUL decodes as 0 and does not end the input.
  const Case cases[] = {
      {"Ab", {U'A', U'b'}},
      {"\xE3\x81\x82", {U'あ'}},
      {"\xC3\xA9z", {0xE9, U'z'}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\x80"
       "a",
       {0xFFFD, U'a'}},                                        // stray continuation byte
      {"\xE3\x81", {0xFFFD, 0xFFFD}},                          // cut off at the end
      {"\xE3\x41\x82", {0xFFFD, U'A', 0xFFFD}},                // broken sequence
      {"\xC0\x80", {0xFFFD, 0xFFFD}},                          // overlong
      {"\xE0\x80\xAF", {0xFFFD, 0xFFFD, 0xFFFD}},              // overlong
      {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},              // surrogate
      {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // past U+10FFFF
      {"\xFF\xFE", {0xFFFD, 0xFFFD}},
      {std::string("a\0b", 3), {U'a', 0, U'b'}},
  };
  for (const auto& c : cases) {
    std::vector<char32_t> got;
    // NextCodePoint advances pos past the bytes it consumed. The loop relies on every call moving
    // pos forward by at least one byte.
    for (size_t pos = 0; pos < c.bytes.size();) got.push_back(NextCodePoint(c.bytes, pos));
    EXPECT_EQ(got, c.want) << testing::PrintToString(c.bytes);
  }
}

// Saves QRZT_FONT before each test and restores or unsets it afterwards, because these tests
// change the variable with setenv and unsetenv.
class FontFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("QRZT_FONT")) saved_ = old;
  }
  void TearDown() override {
    if (saved_) {
      setenv("QRZT_FONT", saved_->c_str(), 1);
    } else {
      unsetenv("QRZT_FONT");
    }
  }
  std::optional<std::string> saved_;
};

TEST_F(FontFileTest, EnvironmentOverridesTheSearch) {
  unsetenv("QRZT_FONT");
  const std::filesystem::path found = FindGothicFont();
  EXPECT_TRUE(std::filesystem::exists(found));
  setenv("QRZT_FONT", found.c_str(), 1);
  EXPECT_EQ(FindGothicFont(), found);
  // An override that names a missing file must throw, with that path in the message.
  setenv("QRZT_FONT", "/nonexistent/qrzt-font.ttf", 1);
  try {
    FindGothicFont();
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/qrzt-font.ttf"), std::string::npos) << e.what();
  }
}

TEST_F(FontFileTest, MissingFontFileNamesTheFile) {
  try {
    // The Font constructor throws for a missing file, naming the path in its message.
    Font f("/nonexistent/qrzt-font.ttf", 12);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/qrzt-font.ttf"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace platform
