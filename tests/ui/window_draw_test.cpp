// Windows, texts and category icons on the back buffer: the configured
// colour steps, the three rings of the frame, the shadow and colour rules of
// the texts, the capture command's texts, and the icon cells of the system
// sheet.
#include "ui/window_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frame/display.h"
#include "frame/game.h"
#include "frame/settings.h"
#include "modes/startup.h"
#include "platform/text.h"

namespace qrzt {
namespace {

using platform::Rgb;
using platform::RgbTo565;

constexpr uint16_t kBackground = 0x1111;

class WindowDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g->display.BackBuffer = platform::MakeSurface(320, 240);
    Clear();
    DefaultSettings(*g);
    g->display.BackBuffer->fill_style = platform::FillSolid;
    g->display.BackBuffer->font = &Font();
  }
  static const platform::Font& Font() {
    static const platform::Font font(platform::FindGothicFont(), kPictureFontPixels);
    return font;
  }
  void Clear() { platform::Fill(*g->display.BackBuffer, {0, 0, 320, 240}, kBackground); }
  uint16_t Px(int x, int y) const { return g->display.BackBuffer->Pixel(x, y); }
  // The pixels of one value.
  std::set<std::pair<int, int>> PixelsOf(uint16_t value) const {
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x)
        if (Px(x, y) == value) s.insert({x, y});
    return s;
  }
  size_t CountOf(uint16_t value) const {
    const uint16_t* p = g->display.BackBuffer->Row(0);
    return static_cast<size_t>(std::count(p, p + 320 * 240, value));
  }
  auto& Cfg() { return g->settings.ConfigValues; }

  std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(WindowDrawTest, ColourStepsGiveSixteenTimesStepMinusOne) {
  struct Case {
    int16_t step;
    int component;
  };
  const Case cases[] = {{0, 0}, {1, 15}, {8, 127}, {15, 239}, {16, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    EXPECT_EQ(ConfiguredColor(c.step, 0, 0), Rgb(c.component, 0, 0));
    EXPECT_EQ(ConfiguredColor(0, c.step, 0), Rgb(0, c.component, 0));
    EXPECT_EQ(ConfiguredColor(0, 0, c.step), Rgb(0, 0, c.component));
    // The window is filled with it.
    Cfg()[CfgWindowRed] = c.step;
    Cfg()[CfgWindowGreen] = c.step;
    Cfg()[CfgWindowBlue] = c.step;
    DrawWindow(*g, 10, 10, 100, 60);
    EXPECT_EQ(Px(50, 30), RgbTo565(Rgb(c.component, c.component, c.component)));
  }
}

TEST_F(WindowDrawTest, WindowHasThreeRingsAndRoundedCorners) {
  const uint16_t grey = RgbTo565(Rgb(112, 112, 112)), white = RgbTo565(Rgb(254, 254, 254));
  const uint16_t fill = RgbTo565(Rgb(0, 0, 127));  // the default dark blue
  DrawWindow(*g, 20, 30, 120, 90);
  // Across the left edge and down the top edge at the middle.
  EXPECT_EQ(Px(19, 60), kBackground);
  EXPECT_EQ(Px(20, 60), grey);
  EXPECT_EQ(Px(21, 60), white);
  EXPECT_EQ(Px(22, 60), grey);
  EXPECT_EQ(Px(23, 60), fill);
  EXPECT_EQ(Px(70, 30), grey);
  EXPECT_EQ(Px(70, 31), white);
  EXPECT_EQ(Px(70, 32), grey);
  EXPECT_EQ(Px(70, 33), fill);
  // The right and bottom rings end on x2 and y2.
  EXPECT_EQ(Px(120, 60), grey);
  EXPECT_EQ(Px(119, 60), white);
  EXPECT_EQ(Px(118, 60), grey);
  EXPECT_EQ(Px(121, 60), kBackground);
  EXPECT_EQ(Px(70, 90), grey);
  EXPECT_EQ(Px(70, 89), white);
  EXPECT_EQ(Px(70, 91), kBackground);
  // The corner pixel itself is cut.
  EXPECT_EQ(Px(20, 30), kBackground);
  EXPECT_EQ(g->display.BackBuffer->fore_color, Rgb(255, 255, 255));

  // The frame alone leaves the inside and the fore colour grey.
  Clear();
  DrawWindowFrame(*g, 20, 30, 120, 90);
  EXPECT_EQ(Px(70, 60), kBackground);
  EXPECT_EQ(Px(21, 60), white);
  EXPECT_EQ(g->display.BackBuffer->fore_color, Rgb(112, 112, 112));

  // A window too small for its rings still draws them without harm.
  Clear();
  DrawWindow(*g, 200, 200, 203, 202);
  DrawWindow(*g, 318, 238, 330, 250);
  EXPECT_EQ(Px(100, 100), kBackground);
}

TEST_F(WindowDrawTest, TextShadowIsDrawnFirstOnePixelRightAndDown) {
  const uint16_t red = RgbTo565(Rgb(255, 0, 0)), black = 0;
  DrawTextShadowed(*g, 40, 50, "影の字", static_cast<int32_t>(Rgb(255, 0, 0)));
  const auto text = PixelsOf(red), shadow = PixelsOf(black);
  ASSERT_FALSE(text.empty());
  // The shadow is the text moved by (1, 1), where the text does not cover it.
  std::set<std::pair<int, int>> expect;
  for (auto [x, y] : text)
    if (!text.count({x + 1, y + 1})) expect.insert({x + 1, y + 1});
  EXPECT_EQ(shadow, expect);
  EXPECT_EQ(g->display.BackBuffer->fore_color, Rgb(255, 0, 0));

  Clear();
  Cfg()[CfgTextShadow] = 1;
  DrawTextShadowed(*g, 40, 50, "影の字", static_cast<int32_t>(Rgb(255, 0, 0)));
  EXPECT_EQ(PixelsOf(red), text);
  EXPECT_TRUE(PixelsOf(black).empty());
}

TEST_F(WindowDrawTest, ColourZeroOrLessMeansTheConfiguredTextColour) {
  Cfg()[CfgTextShadow] = 1;
  Cfg()[CfgTextRed] = 16;
  Cfg()[CfgTextGreen] = 8;
  Cfg()[CfgTextBlue] = 0;
  const uint16_t configured = RgbTo565(Rgb(255, 127, 0));
  std::set<std::pair<int, int>> reference;
  for (int32_t colour : {0, -1}) {
    SCOPED_TRACE(colour);
    Clear();
    DrawTextShadowed(*g, 10, 10, "あいう", colour);
    const auto drawn = PixelsOf(configured);
    EXPECT_FALSE(drawn.empty());
    EXPECT_EQ(CountOf(kBackground) + drawn.size(), 320u * 240u);
    if (reference.empty()) reference = drawn;
    EXPECT_EQ(drawn, reference);
  }
  // Pure blue is a colour of its own, not the configured one.
  Clear();
  DrawTextShadowed(*g, 10, 10, "あいう", static_cast<int32_t>(Rgb(0, 0, 255)));
  EXPECT_EQ(PixelsOf(RgbTo565(Rgb(0, 0, 255))), reference);
}

TEST_F(WindowDrawTest, NumberIsDrawnAsItsDecimalText) {
  DrawTextShadowed(*g, 30, 30, "-1234", 0);
  const auto as_text = g->display.BackBuffer->Row(0);
  std::vector<uint16_t> expect(as_text, as_text + 320 * 240);
  Clear();
  DrawTextShadowed(*g, 30, 30, -1234, 0);
  EXPECT_EQ(std::vector<uint16_t>(as_text, as_text + 320 * 240), expect);
}

TEST_F(WindowDrawTest, CaptureCommandTextsReadAsPossessWhileAMonsterIsHeld) {
  const std::pair<std::string, std::string> cases[] = {
      {"とらえる", "ひょうい"},
      {"とらえる ", "ひょうい "},
      {"で憑依させて敵の能力を使えます ", "力を使います "},
      {"弱っている敵の霊魂を捕えます　後 ", "捕らえた敵の魂を憑依させて敵の能 "},
      {"とらえる  ", "とらえる  "},
      {"たたかう", "たたかう"},
  };
  for (const auto& [text, held] : cases) {
    SCOPED_TRACE(text);
    std::string t = text;
    DrawCommandText(*g, 10, 10, t, 0, 2);
    EXPECT_EQ(t, text);
    g->party.PartyRecord.CapturedMonster(2) = 14;
    DrawCommandText(*g, 10, 10, t, 0, 2);
    EXPECT_EQ(t, held);
    g->party.PartyRecord.CapturedMonster(2) = 0;
  }
}

// A system sheet whose icon cell c is filled with the value 0x0100 + c,
// except one pixel that holds the sheet's transparent colour.
SurfaceRef IconSheet() {
  auto sheet = platform::MakeSurface(480, 400);
  const uint16_t key = 0xF81F;
  platform::Fill(*sheet, {0, 0, 480, 400}, key);
  for (int c = 1; c <= 45; ++c) {
    const int x = c <= 30 ? 104 + 8 * c : 104 + 8 * (c - 30), y = c <= 30 ? 262 : 270;
    platform::Fill(*sheet, {x, y, x + 8, y + 8}, static_cast<uint16_t>(0x0100 + c));
    sheet->SetPixel(x + 7, y + 7, key);
  }
  return CreateSurfaceFromPicture(sheet, 0);
}

TEST_F(WindowDrawTest, CategoryIconsComeFromTheirCells) {
  g->display.SystemSheet = IconSheet();
  std::map<int, int> cell_of = {
      {8, 40},   {11, 1},   {12, 2},   {13, 2},   {14, 5},   {15, 3},   {16, 7},   {17, 6},   {18, 25},
      {19, 4},   {20, 8},   {21, 9},   {22, 10},  {23, 11},  {24, 26},  {26, 10},  {27, 45},  {28, 44},
      {35, 12},  {61, 15},  {62, 43},  {63, 37},  {64, 15},  {65, 15},  {66, 38},  {101, 16}, {102, 17},
      {103, 18}, {104, 42}, {105, 19}, {106, 2},  {107, 12}, {201, 20}, {202, 21}, {203, 22}, {204, 23},
      {205, 24}, {211, 36}, {212, 35}, {213, 34}, {214, 31}, {215, 33}, {216, 32},
  };
  for (int code = 41; code <= 46; ++code) cell_of[code] = 13;
  for (int code = 51; code <= 56; ++code) cell_of[code] = 14;

  const int x = 60, y = 70;
  for (int code = -2; code <= 300; ++code) {
    SCOPED_TRACE(code);
    Clear();
    DrawCategoryIcon(*g, x, y, code);
    const auto it = cell_of.find(code);
    if (it == cell_of.end()) {
      EXPECT_EQ(CountOf(kBackground), 320u * 240u);
      continue;
    }
    const int dx = code == 66 ? x - 1 : x;
    const uint16_t v = static_cast<uint16_t>(0x0100 + it->second);
    EXPECT_EQ(CountOf(v), 63u);
    EXPECT_EQ(Px(dx, y), v);
    EXPECT_EQ(Px(dx + 6, y + 7), v);
    EXPECT_EQ(Px(dx + 7, y + 7), kBackground);  // the sheet's key is not copied
  }
}

}  // namespace
}  // namespace qrzt
