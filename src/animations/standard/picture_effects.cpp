/*
 * Draws fixed cells of effect sheet 0 on or around the target, each effect reading the context's
 * frame and picking cells and places by frame ranges. The strip cycles four rows, the slashes
 * cross in four pairs, the crest stretches three cells over the head, and six points twinkle
 * around the centre.
 */
#include "animations/standard/picture_effects.h"

#include <array>

#include "animations/standard/battle_talk.h"
#include "frame/basic_math.h"
#include "frame/game.h"

namespace qrzt {

namespace {

// For this effect id only, CrestEffect also puts EffectLine's text into the frame's message.
constexpr int32_t kWeakToFireId = 386;

constexpr SheetCell kLeftSlash = {440, 250, 60, 63};
constexpr SheetCell kRightSlash = {380, 250, 60, 63};

struct Point {
  int16_t dx, dy;
};
constexpr std::array<Point, 6> kTwinklePoints = {{{0, -14}, {-10, 14}, {12, -12}, {-5, 5}, {-13, 8}, {16, 0}}};

}  // namespace

void StripEffect(EffectContext& c, int32_t) {
  c.SoundAt(1, 155);
  const int32_t bottom = c.Y() + c.H();
  // Mod(F, 4) picks one of four source rows 65 apart: F 5 gives row 365. The cell is drawn 60
  // above the feet and is 65 high, so it overlaps the feet by 5 pixels.
  c.Stretch(MakeCell(200, 300 + 65 * Mod(c.F(), 4), 95, 65), c.Cx() - 50, bottom - 60, 95, 65);
  c.EndFrom(60);
}

void SlashesEffect(EffectContext& c, int32_t param) {
  FrameShift shifted(c, param);
  const int32_t f = c.F(), cx = c.Cx(), bottom = c.Y() + c.H();
  // a takes 0, 16, 32 and 48, one pair each. For a 0 the left slash shows at frames 5 to 9,
  // stepping 8 pixels down and right. The right slash shows at frames 13 to 17 with s from 3 to 7,
  // stepping down and left. The last pair ends at frame 65.
  for (int32_t a = 0; a <= 48; a += 16) {
    const int32_t b = a + 5;
    if (f >= a + 5 && f < a + 10) {
      const int32_t s = f - a - 5;
      c.Stretch(kLeftSlash, cx - 70 + 8 * s, bottom - 80 + 8 * s, 60, 62);
    }
    c.SoundAt(a + 3, 180);
    if (f >= b + 8 && f < b + 13) {
      const int32_t s = f - b - 5;
      c.Stretch(kRightSlash, cx + 10 - 8 * s, bottom - 80 + 8 * s, 60, 62);
    }
    c.SoundAt(b + 8, 180);
  }
  c.EndAt(65);
}

void CrestEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F(), x = c.Cx() - 18, y = c.Y();
  // The first cell drops 1 pixel a frame while shrinking from 11 to 8 high. The next two grow
  // downward from 17 and 27 high, and frames 25 to 29 draw nothing.
  if (f >= 1 && f <= 4) {
    c.Stretch({65, 50, 35, 12}, x, y - 2 + f, 35, 12 - f);
  } else if (f >= 5 && f <= 14) {
    c.Stretch({65, 63, 35, 18}, x, y, 35, f + 12);
  } else if (f >= 15 && f <= 24) {
    c.Stretch({65, 81, 35, 19}, x, y - 1, 35, f + 12);
  }
  c.EndAt(30);
  if (c.id == kWeakToFireId && c.F() > 10) c.g.frame.MessageText = EffectLine(c.g, kWeakToFireId, 0);
}

void TwinklePointsEffect(EffectContext& c, int32_t param) {
  const int32_t f = c.F(), cx = c.Cx(), cy = c.Cy();
  c.SoundAt(1, 221);
  // Frames 2, 3, 6, 7 and so on draw the small cells, the other frames the large ones; even and
  // odd points alternate between two cells of each size.
  const bool small = Mod(f / 2, 2) == 1;
  for (size_t k = 0; k < kTwinklePoints.size(); ++k) {
    const int32_t x = cx + kTwinklePoints[k].dx, y = cy + kTwinklePoints[k].dy;
    const bool even = k % 2 == 0;
    if (small) {
      c.Clipped(MakeCell(even ? 220 : 240, 280, 20, 20), x - 10, y - 10);
    } else {
      c.Clipped(MakeCell(even ? 350 : 375, 225, 25, 25), x - 12, y - 12);
    }
  }
  c.EndAt(param);
}

}  // namespace qrzt
