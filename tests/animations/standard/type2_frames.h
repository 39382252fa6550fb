// Type-2 frames drawn one at a time on a cleared field of the fixed
// animation battle, with the back buffer's pixels to read, and blank sheets
// for the hit marks, the weapons and the system pictures with chosen cells
// painted.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "animations/animation_fixture.h"
#include "animations/hit_marks.h"
#include "animations/standard/effect_sheet.h"
#include "animations/standard/type2.h"
#include "frame/display.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt::testing_support {

// Replaces `sheet` with a blank one (its colour key everywhere) and paints
// one cell of it.
inline void BlankSheetWithCell(platform::SurfaceRef& sheet, const SheetCell& c, uint16_t paint) {
  sheet = platform::MakeSurface(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) sheet->SetPixel(x, y, kSheetKey);
  sheet->SetColorKey(kSheetKey);
  for (int y = c.y; y < c.y + c.h; ++y)
    for (int x = c.x; x < c.x + c.w; ++x) sheet->SetPixel(x, y, paint);
}

class Type2Frames : public ::testing::Test, public AnimationBattle {
 protected:
  Type2Frames() { BlankEffectSheet(g); }
  uint16_t At(int x, int y) const { return g.display.BackBuffer->Pixel(x, y); }
  // Draws frame f of effect id on the target; ended_ tells whether it ended.
  void Frame(int id, int f, int target = kEnemy) {
    ClearField(g);
    int32_t frame = f;
    AttackAnimation02(g, id, target, frame);
    ended_ = frame == 0;
  }
  // Frames 1..last in order, as the battle plays them.
  void FramesTo(int id, int last, int target = kEnemy) {
    for (int f = 1; f <= last; ++f) Frame(id, f, target);
  }
  bool ended_ = false;
};

}  // namespace qrzt::testing_support
