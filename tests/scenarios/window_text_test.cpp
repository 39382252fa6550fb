// A screen of windows with text in both fonts, drawn headless on the back
// buffer the way the game's screens draw them: saved as a PNG for checking
// by eye and pinned by a checksum of its 565 pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "frame/display.h"
#include "frame/game.h"
#include "frame/settings.h"
#include "modes/startup.h"
#include "platform/picture.h"
#include "platform/text.h"
#include "support/paths.h"
#include "ui/window_draw.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;
using platform::Rgb;

// FNV-1a over the pixels, row by row.
uint64_t PixelChecksum(const platform::Surface& s) {
  uint64_t h = 14695981039346656037ull;
  for (int y = 0; y < s.Height(); ++y) {
    const uint16_t* row = s.Row(y);
    for (int x = 0; x < s.Width(); ++x) {
      h = (h ^ (row[x] & 0xFF)) * 1099511628211ull;
      h = (h ^ (row[x] >> 8)) * 1099511628211ull;
    }
  }
  return h;
}

TEST(WindowTextScreen, DrawsWindowsAndTextInBothFonts) {
  auto g = std::make_unique<Game>();
  g->host.headless = true;
  ASSERT_TRUE(OpenDisplay(*g, 320, 240, false));
  const fs::path font_file = platform::FindGothicFont();
  DisplayState& d = g->display;
  d.FormFont = std::make_shared<platform::Font>(font_file, kFormFontPixels);
  d.PictureFont = std::make_shared<platform::Font>(font_file, kPictureFontPixels);
  DefaultSettings(*g);
  platform::Surface& s = *d.BackBuffer;
  ClearSurface(d.BackBuffer, RgbToSurfaceColor(*g, Rgb(0, 0, 0)));
  s.fill_style = platform::FillSolid;

  // A message window in the picture font, with a number in yellow.
  s.font = d.PictureFont.get();
  DrawWindow(*g, 8, 8, 311, 60);
  DrawTextShadowed(*g, 16, 16, "アキラは　まほうを　おぼえた！", 0);
  DrawTextShadowed(*g, 16, 36, "ＨＰ", 0);
  DrawTextShadowed(*g, 48, 36, 1540, static_cast<int32_t>(Rgb(255, 255, 0)));

  // A command list in the form font; one command greyed out, and the
  // capture command of a member who holds a monster.
  s.font = d.FormFont.get();
  g->party.PartyRecord.CapturedMonster(0) = 5;
  DrawWindow(*g, 8, 70, 150, 180);
  DrawTextShadowed(*g, 20, 80, "たたかう", 0);
  DrawTextShadowed(*g, 20, 96, "まほう", 0);
  DrawTextShadowed(*g, 20, 112, "アイテム", static_cast<int32_t>(Rgb(128, 128, 128)));
  std::string capture = "とらえる";
  DrawCommandText(*g, 20, 128, capture, 0, 0);
  DrawTextShadowed(*g, 20, 150, "Lv 12  ATK 90", 0);

  // A red window without shadows.
  g->settings.ConfigValues[CfgTextShadow] = 1;
  g->settings.ConfigValues[CfgWindowRed] = 8;
  g->settings.ConfigValues[CfgWindowBlue] = 0;
  DrawWindow(*g, 160, 70, 311, 180);
  DrawTextShadowed(*g, 170, 80, "かげなし", 0);
  DrawTextShadowed(*g, 170, 96, -25, 0);
  s.font = d.PictureFont.get();
  DrawTextShadowed(*g, 170, 120, "ゲーム", static_cast<int32_t>(Rgb(0, 255, 0)));

  // A frame alone over a grey panel, in the picture font with shadow.
  g->settings.ConfigValues[CfgTextShadow] = 0;
  platform::Fill(s, {8, 190, 312, 232}, RgbToSurfaceColor(*g, Rgb(64, 64, 64)));
  DrawWindowFrame(*g, 8, 190, 311, 231);
  DrawTextShadowed(*g, 16, 204, "フレームだけ　0123", 0);

  const fs::path dir = testing_support::ScratchRoot() / "window-text";
  fs::create_directories(dir);
  platform::SavePng(s, dir / "window_text.png");

  EXPECT_EQ(capture, "ひょうい");
  EXPECT_EQ(PixelChecksum(s), 16512222276860763966u) << "see " << (dir / "window_text.png").string();
  CloseDisplay(*g);
}

}  // namespace
}  // namespace qrzt
