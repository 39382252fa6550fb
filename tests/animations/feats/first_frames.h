// The fixed battle for the type-7 recipes with blank sheets: effect sheets
// 0 and 1 and the hit sheet hold only their colour key, with chosen cells
// painted, and frames are drawn one at a time on a cleared field.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "animations/animation_fixture.h"
#include "animations/feats/type7.h"
#include "animations/standard/effect_sheet.h"
#include "frame/display.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt::testing_support {

constexpr uint16_t kPaint = 0x07E0;
constexpr uint16_t kOtherPaint = 0xF800;

// The painted pixels' bounds; x0 = -1 when none.
struct PaintBox {
  int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
};

class Type7First : public ::testing::Test, public AnimationBattle {
 protected:
  Type7First() {
    auto& d = g.display;
    d.EffectSheets[0] = Blank(640, 520);
    d.EffectSheets[1] = Blank(640, 520);
    d.HitSheet = Blank(64, 64);
  }
  static platform::SurfaceRef Blank(int w, int h) {
    auto s = platform::MakeSurface(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) s->SetPixel(x, y, kSheetKey);
    s->SetColorKey(kSheetKey);
    return s;
  }
  static void Paint(const platform::SurfaceRef& s, int x, int y, int w, int h, uint16_t paint = kPaint) {
    for (int py = y; py < y + h; ++py)
      for (int px = x; px < x + w; ++px) s->SetPixel(px, py, paint);
  }
  uint16_t At(int x, int y) const { return g.display.BackBuffer->Pixel(x, y); }
  // Frame f of the recipe on a cleared field; whether it ended.
  bool Frame(int id, int target, int f) {
    ClearField(g);
    int32_t frame = f;
    EXPECT_TRUE(AttackAnimation07(g, id, target, frame));
    return frame == 0;
  }
  // Frames from..to in turn; whether the last one ended.
  bool Frames(int id, int target, int from, int to) {
    bool ended = false;
    for (int f = from; f <= to; ++f) ended = Frame(id, target, f);
    return ended;
  }
  int Painted(uint16_t paint = kPaint) const { return CountPaint(g, paint); }
  PaintBox Box(uint16_t paint = kPaint) const {
    PaintBox b;
    const auto& s = *g.display.BackBuffer;
    for (int y = 0; y < s.Height(); ++y) {
      for (int x = 0; x < s.Width(); ++x) {
        if (s.Pixel(x, y) != paint) continue;
        if (b.x0 < 0) {
          b = {x, y, x, y};
        } else {
          b.x0 = std::min(b.x0, x);
          b.x1 = std::max(b.x1, x);
          b.y1 = y;
        }
      }
    }
    return b;
  }
  int& X(int s) { return g.battle.FighterRecord.X(s); }
  int& Y(int s) { return g.battle.FighterRecord.Y(s); }
};

}  // namespace qrzt::testing_support
