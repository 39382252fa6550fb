// The fixed animation battle for the type-4 tests, with every sheet the
// creature effects read replaced by a blank one (its colour key everywhere)
// on which single cells are painted, and frames drawn on a cleared field.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "animations/animation_fixture.h"
#include "animations/enemy_specials/type4.h"
#include "animations/standard/effect_sheet.h"
#include "frame/display.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt::testing_support {

constexpr uint16_t kPaint = 0x07E0;
constexpr uint16_t kOtherPaint = 0xF800;

class Type4Battle : public ::testing::Test, public AnimationBattle {
 protected:
  Type4Battle() {
    for (auto& s : g.display.EffectSheets) Blank(s);
    for (auto& s : g.display.EnemySheets) Blank(s);
    Blank(g.display.HitSheet);
  }
  static void Blank(platform::SurfaceRef& s) {
    s = platform::MakeSurface(640, 640);
    for (int y = 0; y < 640; ++y)
      for (int x = 0; x < 640; ++x) s->SetPixel(x, y, kSheetKey);
    s->SetColorKey(kSheetKey);
  }
  static void Paint(const platform::SurfaceRef& s, int x, int y, int w, int h, uint16_t paint = kPaint) {
    for (int py = y; py < y + h; ++py)
      for (int px = x; px < x + w; ++px) s->SetPixel(px, py, paint);
  }
  uint16_t At(int x, int y) const { return g.display.BackBuffer->Pixel(x, y); }
  int Painted(uint16_t paint = kPaint) const { return CountPaint(g, paint); }

  // Frame f of the effect on a cleared field; returns the frame number the
  // call left behind (0: the effect ended).
  int32_t Draw(int id, int target, int f) {
    ClearField(g);
    int32_t frame = f;
    EXPECT_TRUE(AttackAnimation04(g, id, target, frame));
    return frame;
  }
  // Frames 1 to last, the last one on a cleared field, as the battle plays
  // them (each call starts from the counter, not from what the last left).
  int32_t PlayTo(int id, int target, int last) { return PlayFrom(id, target, 1, last); }
  // The same from frame `first` on.
  int32_t PlayFrom(int id, int target, int first, int last) {
    for (int f = first; f < last; ++f) {
      int32_t frame = f;
      AttackAnimation04(g, id, target, frame);
    }
    return Draw(id, target, last);
  }
};

}  // namespace qrzt::testing_support
