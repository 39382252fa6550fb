// The fixed battle for the type-8 tests: a blank effect sheet 0 with chosen
// cells painted, frames drawn alone on a cleared field through the
// procedure, and the level of the acting member. Enemy 6 is the 48 x 48 box
// at (60, 60), centre (84, 84); enemy 7 the 32 x 32 box at (100, 120);
// members 0 and 1 stand at (230, 40) and (240, 80).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "animations/enemy_specials/type8.h"
#include "animations/standard/effect_sheet.h"
#include "battle/rules/pinned_draws.h"
#include "frame/display.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt::testing_support {

// A sheet of the colour key with one rectangle painted.
inline platform::SurfaceRef SheetWith(int w, int h, const platform::Rect& painted, uint16_t paint) {
  auto s = platform::MakeSurface(w, h);
  platform::Fill(*s, {0, 0, w, h}, kSheetKey);
  platform::Fill(*s, painted, paint);
  s->SetColorKey(kSheetKey);
  return s;
}

class Type8Test : public ::testing::Test, public AnimationBattle {
 protected:
  static constexpr uint16_t kPaint = 0x07E0;

  Type8Test() { BlankEffectSheet(g); }

  uint16_t At(int x, int y) const { return g.display.BackBuffer->Pixel(x, y); }
  int Painted() const { return CountPaint(g, kPaint); }
  // Frame f of the effect on a cleared field; whether it ended.
  bool Draw(int id, int target, int f) {
    ClearField(g);
    int32_t frame = f;
    EXPECT_TRUE(AttackAnimation08(g, id, target, frame));
    return frame == 0;
  }
  // Frames 1..last in turn as the battle plays them; whether the last ended.
  bool Run(int id, int target, int last) {
    bool ended = false;
    for (int f = 1; f <= last && !ended; ++f) ended = Draw(id, target, f);
    return ended;
  }
  void SetLevel(int member, int level) { g.party.PartyRecord.Level(member) = level; }
};

}  // namespace qrzt::testing_support
