// Frames of the type-6 effects drawn one at a time on a cleared field over
// a blank effect sheet 0 whose chosen cells the tests paint.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "animations/animation_fixture.h"
#include "animations/standard/effect_sheet.h"
#include "animations/techniques/type6.h"
#include "battle/rules/pinned_draws.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt::testing_support {

class StepFrames : public ::testing::Test, public AnimationBattle {
 protected:
  // A blank sheet as tall as the game's, whose last cells reach y 500.
  StepFrames() {
    auto sheet = platform::MakeSurface(640, 500);
    platform::Fill(*sheet, {0, 0, 640, 500}, kSheetKey);
    sheet->SetColorKey(kSheetKey);
    g.display.EffectSheets[0] = sheet;
  }
  uint16_t At(int x, int y) const { return g.display.BackBuffer->Pixel(x, y); }
  // Frame f on a cleared field; whether it ended.
  bool Draw(int id, int target, int f) {
    ClearField(g);
    return DrawOver(id, target, f);
  }
  bool DrawOver(int id, int target, int f) {
    int32_t frame = f;
    EXPECT_TRUE(AttackAnimation06(g, id, target, frame));
    return frame == 0;
  }
  int Painted(uint16_t paint) const { return CountPaint(g, paint); }
};

}  // namespace qrzt::testing_support
