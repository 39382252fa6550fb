// A battle whose action picture (effect sheet 3) is coded: every pixel names
// its own place on the sheet, so that a screen pixel tells which source pixel
// was drawn there. Frames are drawn one at a time on a cleared field through
// the animation table.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/animation_table.h"
#include "frame/display.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt::testing_support {

constexpr int kPictureType = 100;
// Sheet pixel (x, y) of the 480 x 480 picture holds x | (y Mod 128) << 9:
// exact for x, and for y within a band of 128 rows (cell rows 0 and 384
// share a code). x never reaches 510, so the colour key 0xFFFF and the
// cleared field 0xFFFE are never drawn from the sheet.
constexpr uint16_t kCodedKey = 0xFFFF, kField = 0xFFFE;
constexpr int kCodedSize = 480;
constexpr uint16_t Code(int x, int y) { return static_cast<uint16_t>(x | (y & 127) << 9); }

// A colour as the battlefield's tint holds it.
inline int32_t TintOf(int r, int g, int b) { return static_cast<int32_t>(platform::Rgb(r, g, b)); }

// Sound n on frames first, first + step, ... up to last.
inline std::vector<PlayedSound> Every(int first, int step, int last, int sound) {
  std::vector<PlayedSound> s;
  for (int f = first; f <= last; f += step) s.push_back({f, sound});
  return s;
}

inline void LoadCodedPicture(Game& g) {
  auto sheet = platform::MakeSurface(kCodedSize, kCodedSize);
  for (int y = 0; y < kCodedSize; ++y)
    for (int x = 0; x < kCodedSize; ++x) sheet->SetPixel(x, y, Code(x, y));
  sheet->SetColorKey(kCodedKey);
  g.display.EffectSheets[3] = sheet;
}

inline bool HasCodedPicture(const Game& g) {
  const auto& s = g.display.EffectSheets[3];
  return s && s->Width() == kCodedSize && s->Height() == kCodedSize && s->Pixel(1, 1) == Code(1, 1);
}

class CodedPictureTest : public ::testing::Test, public AnimationBattle {
 protected:
  CodedPictureTest() { LoadCodedPicture(g); }
  uint16_t At(int x, int y) const { return g.display.BackBuffer->Pixel(x, y); }
  void ClearField() { ClearSurface(g.display.BackBuffer, kField); }
  // Frame f on a cleared field; whether the effect ended on it.
  bool Frame(int id, int target, int f) {
    ClearField();
    int32_t frame = f;
    DrawAttackAnimation(g, kPictureType, id, target, frame);
    return frame == 0;
  }
  // Frames 1 to f in turn; whether the last one ended the effect.
  bool Run(int id, int target, int f) {
    bool ended = false;
    for (int k = 1; k <= f; ++k) ended = Frame(id, target, k);
    return ended;
  }
  // The run of one row's pixels that are not the field, as [first, last].
  std::pair<int, int> DrawnSpan(int y) const {
    int first = -1, last = -1;
    for (int x = 0; x < 320; ++x) {
      if (At(x, y) == kField) continue;
      if (first < 0) first = x;
      last = x;
    }
    return {first, last};
  }
  int CountDrawn() const {
    int n = 0;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x) n += At(x, y) != kField;
    return n;
  }
};

}  // namespace qrzt::testing_support
