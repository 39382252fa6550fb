// The message and caption windows: the typewriter's count by characters
// (Japanese text is several bytes a character), the three-line split, the
// window's place at the top or the bottom, its colour, and where the
// lines and the caption's text are drawn.
#include "events/message_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "events/interpreter.h"
#include "events/script_text.h"
#include "frame/game.h"
#include "frame/settings.h"
#include "modes/startup.h"
#include "platform/text.h"
#include "ui/window_draw.h"

namespace qrzt {
namespace {

constexpr uint16_t kBackground = 0x1111;

class MessageWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    DefaultSettings(g);
    // A text colour of its own: the window's frame has white rings.
    g.settings.ConfigValues[CfgTextRed] = 16;
    g.settings.ConfigValues[CfgTextGreen] = 8;
    g.settings.ConfigValues[CfgTextBlue] = 0;
    g.display.BackBuffer = NewSurface();
  }
  static const platform::Font& Font() {
    static const platform::Font font(platform::FindGothicFont(), kPictureFontPixels);
    return font;
  }
  static platform::SurfaceRef NewSurface() {
    platform::SurfaceRef s = platform::MakeSurface(320, 240);
    platform::Fill(*s, {0, 0, 320, 240}, kBackground);
    s->fill_style = platform::FillSolid;
    s->font = &Font();
    return s;
  }
  // The text colour's pixels of a band of rows, as they lie on the surface.
  static std::vector<std::pair<int, int>> TextPixels(const platform::Surface& s, int y1, int y2, uint16_t colour) {
    std::vector<std::pair<int, int>> out;
    for (int y = y1; y < y2; ++y)
      for (int x = 0; x < 320; ++x)
        if (s.Pixel(x, y) == colour) out.emplace_back(x, y);
    return out;
  }
  // What DrawTextShadowed alone draws of a text at (x, y).
  std::vector<std::pair<int, int>> Expected(int x, int y, std::string_view text) {
    platform::SurfaceRef keep = g.display.BackBuffer;
    g.display.BackBuffer = NewSurface();
    DrawTextShadowed(g, x, y, text, 0);
    auto px = TextPixels(*g.display.BackBuffer, y - 2, y + 16, TextColour());
    g.display.BackBuffer = keep;
    return px;
  }
  uint16_t TextColour() const {
    const auto& c = g.settings.ConfigValues;
    return platform::RgbTo565(ConfiguredColor(c[CfgTextRed], c[CfgTextGreen], c[CfgTextBlue]));
  }

  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

TEST_F(MessageWindowTest, TheTextTypesTwoCharactersAFrameCountingCharacters) {
  const std::string text = "あいうえおかきくけ";  // 9 characters, 27 bytes
  g.events.MessageReveal = 1;
  for (const int expected : {3, 5, 7, 9, 200, 200}) {
    DrawMessageWindow(g, text);
    EXPECT_EQ(g.events.MessageReveal, expected);
  }
  // Only the typed characters are drawn: three of them after the first frame.
  g.display.BackBuffer = NewSurface();
  g.events.MessageReveal = 1;
  DrawMessageWindow(g, text);
  EXPECT_EQ(TextPixels(*g.display.BackBuffer, 20, 38, TextColour()), Expected(52, 22, "あいう"));
  // A fast-forward beyond 200 shows everything and the count settles at 200.
  g.events.MessageReveal = 203;
  DrawMessageWindow(g, text);
  EXPECT_EQ(g.events.MessageReveal, 200);
  // Without a display the typing still goes on.
  g.display.BackBuffer.reset();
  g.events.MessageReveal = 1;
  DrawMessageWindow(g, text);
  EXPECT_EQ(g.events.MessageReveal, 3);
}

TEST_F(MessageWindowTest, TheLineMarkSplitsUpToThreeLines) {
  struct Case {
    std::string_view text, l1, l2, l3;
  };
  const Case cases[] = {
      {"あいう", "あいう", "", ""},
      {"あ◆い", "あ", "い", ""},
      {"あ◆", "あ", "", ""},
      {"あ◆い◆う", "あ", "い", "う"},
      {"あ◆い◆う◆え", "あ", "い", "う◆え"},
      {"◆◆", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    const MessageLines lines = SplitMessageLines(c.text);
    EXPECT_EQ(lines.line[0], c.l1);
    EXPECT_EQ(lines.line[1], c.l2);
    EXPECT_EQ(lines.line[2], c.l3);
  }
}

TEST_F(MessageWindowTest, TheWindowSitsAtTheTopOrTheBottomWithItsRows) {
  auto& cfg = g.settings.ConfigValues;
  cfg[CfgWindowRed] = 2;
  cfg[CfgWindowGreen] = 4;
  cfg[CfgWindowBlue] = 6;
  const uint16_t window = platform::RgbTo565(platform::Rgb(31, 63, 95));
  const std::string text = "いちぎょう◆にぎょう◆さんぎょう";
  for (const int bottom : {0, 1}) {
    SCOPED_TRACE(bottom);
    g.display.BackBuffer = NewSurface();
    g.GameVars[MessageAtBottom] = bottom;
    g.events.MessageReveal = 200;
    DrawMessageWindow(g, text);
    const platform::Surface& s = *g.display.BackBuffer;
    const int d = 128 * bottom;
    EXPECT_EQ(s.Pixel(260, 30 + d), window);
    EXPECT_EQ(s.Pixel(260, 78 + d), window);
    EXPECT_EQ(s.Pixel(160, 86 + d), kBackground);
    EXPECT_EQ(s.Pixel(160, 12 + d), kBackground);
    EXPECT_EQ(s.Pixel(160, 13 + 128 * (1 - bottom) + 20), kBackground);  // the other place stays empty
    const char* lines[] = {"いちぎょう", "にぎょう", "さんぎょう"};
    for (int i = 0; i < 3; ++i) {
      const int y = 22 + 18 * i + d;
      EXPECT_EQ(TextPixels(s, y - 2, y + 16, TextColour()), Expected(52, y, lines[i])) << i;
    }
  }
  // Window colour steps 0 give a black window, 16 a white one.
  for (const int16_t step : {int16_t{0}, int16_t{16}}) {
    cfg[CfgWindowRed] = cfg[CfgWindowGreen] = cfg[CfgWindowBlue] = step;
    g.GameVars[MessageAtBottom] = 0;
    DrawMessageWindow(g, "");
    EXPECT_EQ(g.display.BackBuffer->Pixel(100, 50), step == 0 ? 0 : 0xFFFF);
  }
}

TEST_F(MessageWindowTest, ACaptionIsCentredByItsCharacterCount) {
  const uint16_t window = platform::RgbTo565(ConfiguredColor(0, 0, 8));
  for (const std::string caption : {"ひがしのまち", "みなみのどうくつのおく", "あいうえおかきくけこさしすせそ"}) {
    SCOPED_TRACE(caption);
    g.display.BackBuffer = NewSurface();
    DrawCaptionWindow(g, caption);
    const platform::Surface& s = *g.display.BackBuffer;
    EXPECT_EQ(s.Pixel(100, 46), window);
    EXPECT_EQ(s.Pixel(260, 40), window);
    EXPECT_EQ(s.Pixel(160, 56), kBackground);
    const int n = static_cast<int>(CharCount(caption));
    const auto ink = TextPixels(s, 27, 45, TextColour());
    EXPECT_EQ(ink, Expected(52 + 7 * (15 - n), 29, caption));
    // In the field's font (14 pixels a full-width character) the half-
    // character steps centre the caption in the window (x 45 to 275), to
    // within the glyphs' own margins.
    const auto [left, right] = std::minmax_element(ink.begin(), ink.end());
    EXPECT_NEAR((left->first + right->first) / 2.0, 160.0, 8.0);
  }
  // Five characters start at x 122.
  g.display.BackBuffer = NewSurface();
  DrawCaptionWindow(g, "あいうえお");
  EXPECT_EQ(TextPixels(*g.display.BackBuffer, 27, 45, TextColour()), Expected(122, 29, "あいうえお"));
}

}  // namespace
}  // namespace qrzt
