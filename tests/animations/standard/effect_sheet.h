// Pixel checks for the standard effects: effect sheet 0 replaced by a blank
// sheet (its colour key everywhere) with chosen cells painted, and a count
// of the back buffer's pixels of a paint after a frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "animations/animation_fixture.h"
#include "animations/hit_marks.h"
#include "animations/standard/type0.h"
#include "frame/display.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt::testing_support {

constexpr uint16_t kSheetKey = 0x0001;
constexpr uint16_t kField = 0x0002;

inline void BlankEffectSheet(Game& g) {
  auto sheet = platform::MakeSurface(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) sheet->SetPixel(x, y, kSheetKey);
  sheet->SetColorKey(kSheetKey);
  g.display.EffectSheets[0] = sheet;
}

inline void PaintCell(Game& g, const SheetCell& c, uint16_t paint) {
  auto& sheet = *g.display.EffectSheets[0];
  for (int y = c.y; y < c.y + c.h; ++y)
    for (int x = c.x; x < c.x + c.w; ++x) sheet.SetPixel(x, y, paint);
}

inline void ClearField(Game& g) {
  auto& b = *g.display.BackBuffer;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, kField);
}

inline int CountPaint(const Game& g, uint16_t paint) {
  const auto& b = *g.display.BackBuffer;
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += b.Pixel(x, y) == paint ? 1 : 0;
  return n;
}

// A battle on which type-0 frames are drawn one at a time on a cleared
// field, with the back buffer's pixels to read.
class Type0Frames : public ::testing::Test, public AnimationBattle {
 protected:
  uint16_t At(int x, int y) const { return g.display.BackBuffer->Pixel(x, y); }
  // Draws frame f of effect id on the target; ended_ tells whether it ended.
  void Type0Frame(int id, int f, int target) {
    ClearField(g);
    int32_t frame = f;
    AttackAnimation00(g, id, target, frame);
    ended_ = frame == 0;
  }
  bool ended_ = false;
};

}  // namespace qrzt::testing_support
