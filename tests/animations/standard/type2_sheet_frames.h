// Type-2 frames drawn one at a time on a cleared field over the blank
// effect sheet of effect_sheet.h, with the back buffer's pixels to read.
#pragma once

#include <cstdint>

#include "animations/standard/effect_sheet.h"
#include "animations/standard/type2.h"

namespace qrzt::testing_support {

class Type2SheetFrames : public Type0Frames {
 protected:
  void SetUp() override { BlankEffectSheet(g); }
  // Draws frame f of effect id on the target; ended_ tells whether it ended.
  void Type2Frame(int id, int f, int target) {
    ClearField(g);
    int32_t frame = f;
    AttackAnimation02(g, id, target, frame);
    ended_ = frame == 0;
  }
};

}  // namespace qrzt::testing_support
