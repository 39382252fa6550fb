// The fixed battle with a coordinate-coded action picture: every pixel of
// effect sheet 3 (seven 96-pixel cells wide, three high) holds the 8 x 8
// block it lies in, so a pixel on the screen tells which part of the picture
// was drawn there. Frames are drawn alone on a cleared field.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "animations/animation_fixture.h"
#include "animations/pictures/second.h"
#include "animations/standard/effect_sheet.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt::testing_support {

constexpr int kPictureW = 672, kPictureH = 288;

// The code of the picture's block (bx, by) = (x \ 8, y \ 8).
constexpr uint16_t PictureCode(int x, int y) { return static_cast<uint16_t>(0x8000 | ((y / 8) << 7) | (x / 8)); }

class SecondPictureTest : public ::testing::Test, public AnimationBattle {
 protected:
  SecondPictureTest() { PaintPicture(); }

  void PaintPicture() {
    auto sheet = platform::MakeSurface(kPictureW, kPictureH);
    for (int y = 0; y < kPictureH; ++y)
      for (int x = 0; x < kPictureW; ++x) sheet->SetPixel(x, y, PictureCode(x, y));
    sheet->SetColorKey(kSheetKey);
    g.display.EffectSheets[3] = sheet;
  }
  // A picture of the colour key only: nothing of it shows.
  void BlankPicture() {
    auto sheet = platform::MakeSurface(kPictureW, kPictureH);
    for (int y = 0; y < kPictureH; ++y)
      for (int x = 0; x < kPictureW; ++x) sheet->SetPixel(x, y, kSheetKey);
    sheet->SetColorKey(kSheetKey);
    g.display.EffectSheets[3] = sheet;
  }

  // Enemy sheet n replaced by one all of the figure paint.
  static constexpr uint16_t kFigure = 0x07E0;
  void PaintEnemySheet(int n) {
    auto sheet = platform::MakeSurface(400, 600);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 400; ++x) sheet->SetPixel(x, y, kFigure);
    g.display.EnemySheets[static_cast<size_t>(n)] = sheet;
  }
  int Figure() const { return CountPaint(g, kFigure); }

  uint16_t At(int x, int y) const { return g.display.BackBuffer->Pixel(x, y); }
  // Whether the screen pixel (x, y) shows the picture's pixel (sx, sy).
  bool Shows(int x, int y, int sx, int sy) const { return At(x, y) == PictureCode(sx, sy); }
  bool Blank(int x, int y) const { return At(x, y) == kField; }

  // Frame f of the effect through the second procedure on a cleared field;
  // whether it ended. The frame left behind is in left_.
  bool Draw(int id, int target, int f) {
    ClearField(g);
    int32_t frame = f;
    EXPECT_TRUE(AttackAnimationPicture2(g, id, target, frame));
    left_ = frame;
    return frame == 0;
  }
  // Frames 1..f drawn in turn (kept places and moves show), the last alone
  // on a cleared field; whether the last ended.
  bool DrawUpTo(int id, int target, int f) {
    for (int k = 1; k < f; ++k) {
      int32_t frame = k;
      AttackAnimationPicture2(g, id, target, frame);
    }
    return Draw(id, target, f);
  }
  int Drawn() const { return 320 * 240 - CountPaint(g, kField); }

  int32_t left_ = 0;
};

}  // namespace qrzt::testing_support
