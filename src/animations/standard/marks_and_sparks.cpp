/*
 * Draws small cells of the effect sheet around the target's box on chosen frames. Helpers test
 * frame ranges and draw one of two twinkle sizes, and their result lets a later cell take the
 * place of the twinkles. The rising mark also writes its span and rate into battle state. The
 * sparkle effect delays its frame count by the given shift.
 */
#include "animations/standard/marks_and_sparks.h"

#include <array>

#include "frame/basic_math.h"
#include "frame/game.h"

namespace qrzt {

namespace {

constexpr SheetCell kHangingCell = {350, 50, 50, 50};
constexpr SheetCell kSmallTwinkle = {331, 40, 14, 9};   // drawn 14 x 12
constexpr SheetCell kLargeTwinkle = {331, 25, 14, 12};  // drawn 13 x 14
constexpr SheetCell kSparkleBurst = {344, 25, 20, 25};  // drawn 30 x 37
constexpr SheetCell kFlash = {250, 50, 50, 50};
constexpr SheetCell kFirstDrop = {212, 0, 18, 18};
constexpr SheetCell kSecondDrop = {230, 0, 18, 18};

bool In(int32_t f, int32_t a, int32_t b) { return f >= a && f <= b; }

// The small twinkle on frames of `small`, the large one on frames of
// `large`; true when either was drawn.
bool Twinkle(EffectContext& c, bool small, bool large, int32_t x, int32_t y) {
  if (small) {
    c.Stretch(kSmallTwinkle, x, y, 14, 12);
  } else if (large) {
    c.Stretch(kLargeTwinkle, x, y, 13, 14);
  }
  return small || large;
}

}  // namespace

void RisingMarkEffect(EffectContext& c, int32_t) {
  BattleState& b = c.g.battle;
  const int32_t f = c.F();
  const int32_t m = f % 2;
  c.SoundAt(1, 150);
  // Half the way from the centre up to 35 pixels above the head, at 2
  // pixels a frame.
  const auto s = static_cast<int32_t>(Int((Int(c.H() / 2.0) + 30) / 2.0));
  // A zero span ends the effect at once, before 15 is divided by it.
  if (s == 0) {
    c.End();
    return;
  }
  b.AnimMotionSpan = static_cast<float>(s);
  const float rate = 15.0f / static_cast<float>(s);
  b.AnimMotionRate = rate;
  const int32_t cx = c.Cx(), cy = c.Cy(), y = c.Y();
  // The hanging cell is steady from frame 14 to s + 24 and shows only on even frames outside that.
  if (f <= s + 40 && ((f > 13 && f < s + 25) || f % 2 == 0)) c.Cell(kHangingCell, cx - 25, y - 45);
  const SheetCell rising = {static_cast<int16_t>(273 + 10 * m), 0, 10, 11};
  // On frames 1 to 20 the mark flickers, its source x alternating between 273 and 282.
  if (f <= 20) {
    c.Cell({static_cast<int16_t>(273 + 9 * m), 0, 9, 11}, cx - 5, cy - 5);
  } else if (f <= s + 20) {
    // x drifts 15 pixels right over the s rising frames while y climbs 2 a frame. With s=30, frame
    // 50 puts it at cx + 10, where it later blinks.
    const float x = static_cast<float>(cx - 5) + static_cast<float>(f - 20) * rate;
    c.Stretch(rising, RoundHalfEven(x), cy - 5 - 2 * (f - 20), 9, 11);
  } else if (f <= s + 40 && f % 4 < 2) {
    c.Stretch(rising, cx + 10, y - 35, 9, 11);
  }
  c.EndAt(s + 31);
}

void SparkBurstsEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  c.SoundAt(1, 102);
  const int32_t cx = c.Cx(), cy = c.Cy(), foot = c.Y() + c.H();
  for (int32_t i = 0; i < 3; ++i) {
    // Both values are drawn on every call, twelve in all, even on frames that draw no spark.
    const int32_t r1 = c.Random(50);
    const int32_t r2 = c.Random(50);
    // The source row moves down 12 every two frames, through rows 0 to 36 on frames 0 to 7. The
    // feet burst repeats this four frames later.
    if (f < 8) c.Cell({200, static_cast<int16_t>(12 * (f / 2)), 12, 12}, cx - 25 + r1, cy - 25 + r2);
  }
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t r1 = c.Random(50);
    const int32_t r2 = c.Random(50);
    if (f > 3 && f < 12)
      c.Cell({200, static_cast<int16_t>(12 * ((f - 4) / 2)), 12, 12}, cx - 25 + r1, foot - 25 + r2);
  }
  c.EndAt(15);
}

void FallingDropsEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  c.SoundAt(1, 122);
  const int32_t cx = c.Cx(), cy = c.Cy();
  const int32_t wobble = 5 * ((f / 2) % 2);
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t tx = cx - 25 + 40 * i, ty = cy - 20;
    // wobble is 0 or 5 and changes every two frames. (1 - 2 i) mirrors it, so the two drops sway
    // in opposite directions.
    const int32_t d = cx - 29 + 45 * i + wobble * (1 - 2 * i);
    // A drop is drawn only when Twinkle drew nothing at that point. The second drop falls from
    // frame 31 and the first on frames 26 to 42, 2 pixels a frame.
    if (!Twinkle(c, In(f, 1, 3) || In(f, 7, 9), In(f, 4, 6) || In(f, 10, 12), tx, ty) && f >= 31) {
      c.Cell(kSecondDrop, d, cy - 25 + 2 * (f - 12));
    }
    if (!Twinkle(c, In(f, 14, 16) || In(f, 20, 22), In(f, 17, 19) || In(f, 23, 25), tx, ty) && In(f, 26, 42)) {
      c.Cell(kFirstDrop, d, cy - 25 + 2 * (f - 24));
    }
  }
  c.EndAt(45);
}

void FourPointSparkleEffect(EffectContext& c, int32_t shift) {
  FrameShift shifted(c, shift);
  const int32_t f = c.F();
  c.SoundAt(1, 178);
  c.SoundAt(35, 185);
  c.SoundAt(54, 190);
  const int32_t cx = c.Cx(), cy = c.Cy();
  struct Offset {
    int32_t dx, dy;
  };
  constexpr std::array<Offset, 4> kFirst = {{{2, 6}, {15, -13}, {-13, -18}, {-27, 10}}};
  constexpr std::array<Offset, 4> kSecond = {{{-26, -20}, {-30, 9}, {6, 14}, {17, -24}}};
  for (const Offset& p : kFirst) {
    const int32_t x = cx + p.dx, y = cy + p.dy;
    // The first four points twinkle on frames 1 to 12 and become bursts from frame 16. The second
    // four twinkle on 16 to 26 and burst from 30.
    if (!Twinkle(c, In(f, 1, 3) || In(f, 7, 9), In(f, 4, 6) || In(f, 10, 12), x, y) && f >= 16) {
      c.Stretch(kSparkleBurst, x - 12, y - 12, 30, 37);
    }
  }
  if (f >= 16) {
    for (const Offset& p : kSecond) {
      const int32_t x = cx + p.dx, y = cy + p.dy;
      if (!Twinkle(c, In(f, 16, 17) || In(f, 21, 23), In(f, 18, 20) || In(f, 24, 26), x, y) && f >= 30) {
        c.Stretch(kSparkleBurst, x - 12, y - 12, 30, 37);
      }
    }
  }
  // Frame 80 ends the effect before the flash is drawn. The flash shows on frames 35 to 40, 44 to
  // 49 and 54 to 79.
  if (c.At(80)) {
    c.End();
    return;
  }
  if (In(f, 35, 40) || In(f, 44, 49) || In(f, 54, 79)) c.Cell(kFlash, cx - 25, cy - 25);
}

}  // namespace qrzt
