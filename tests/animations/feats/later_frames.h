// Frames of the later type-7 groups drawn one at a time on blank effect and
// weapon sheets with chosen cells painted. Enemy 6 is the 48 x 48 box at
// (60, 60), centre (84, 84); member 0 the 27 x 27 box at (230, 40), centre
// (243, 53); member 1 the 27 x 27 box at (240, 80).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "animations/feats/type7.h"
#include "animations/standard/effect_sheet.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt::testing_support {

constexpr int kType7 = 7;

class Type7LaterFrames : public ::testing::Test, public AnimationBattle {
 protected:
  Type7LaterFrames() {
    g.display.EffectSheets[0] = BlankSheet(640, 520);
    g.display.WeaponSheet = BlankSheet(480, 80);
  }
  static platform::SurfaceRef BlankSheet(int w, int h) {
    auto sheet = platform::MakeSurface(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) sheet->SetPixel(x, y, kSheetKey);
    sheet->SetColorKey(kSheetKey);
    return sheet;
  }
  static void Paint(platform::Surface& sheet, const SheetCell& c, uint16_t paint) {
    for (int y = c.y; y < c.y + c.h; ++y)
      for (int x = c.x; x < c.x + c.w; ++x) sheet.SetPixel(x, y, paint);
  }
  void PaintEffect(const SheetCell& c, uint16_t paint) { Paint(*g.display.EffectSheets[0], c, paint); }

  uint16_t At(int x, int y) const { return g.display.BackBuffer->Pixel(x, y); }
  uint16_t Colour(int r, int gr, int b) const { return RgbToSurfaceColor(g, platform::Rgb(r, gr, b)); }
  // Frame f on a cleared field; whether it ended.
  bool Draw(int id, int target, int f) {
    ClearField(g);
    return DrawOver(id, target, f);
  }
  // Frame f over what is on the screen.
  bool DrawOver(int id, int target, int f) {
    int32_t frame = f;
    EXPECT_TRUE(AttackAnimation07(g, id, target, frame));
    return frame == 0;
  }
  int Painted(uint16_t paint) const { return CountPaint(g, paint); }
};

}  // namespace qrzt::testing_support
