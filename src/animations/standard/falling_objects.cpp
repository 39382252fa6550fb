#include "animations/standard/falling_objects.h"

#include <array>
#include <cstddef>

#include "animations/hit_marks.h"
#include "frame/basic_math.h"
#include "frame/game.h"

namespace qrzt {

namespace {

// A splash at the feet: x from cx, depth, and its phase (0 m, 1 r, 2 not m).
struct Splash {
  int16_t dx, depth, phase;
};
constexpr std::array<Splash, 3> kSplashes = {{{-21, 15, 0}, {-13, 22, 1}, {-5, 10, 2}}};

constexpr std::array<int16_t, 5> kStoneOffsets = {12, 19, 35, 25, 0};

// A stone's look: spacing in frames, falling cell and where it starts from
// (cx, feet), and the end frame.
struct StoneForm {
  int16_t spacing;
  SheetCell cell;
  int16_t dx, dy, end;
};
constexpr std::array<StoneForm, 2> kStoneForms = {{
    {5, {50, 156, 25, 21}, -75, -92, 32},
    {7, {100, 150, 50, 43}, -97, -115, 40},
}};

// The sparks a stone strikes, from the hit sheet.
constexpr SheetCell kStrikeSmall = {0, 90, 8, 8};
constexpr SheetCell kStrikeLarge = {8, 90, 16, 16};

}  // namespace

void SmallDropEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  const int32_t cx = c.Cx(), foot = c.Y() + c.H();
  const auto t = static_cast<int32_t>(Int((foot - 25) / 3.0));
  const int32_t m = (f / 2) % 2, r = f % 4 == 1 ? 1 : 0, odd = f % 2;
  c.SoundAt(1, 110);
  const SheetCell body = {static_cast<int16_t>(16 * odd), 150, 16, 16};
  if (f < t) {
    c.Clipped(body, cx - 32, 3 * f + 3);
  } else if (f < t + 30) {
    c.Clipped(body, cx - 32, 3 * t + 3);
  }
  if (f < t) {
    c.Cell({static_cast<int16_t>(300 + 5 * m), 95, 5, 5}, cx - 32, 3 * f + 5 * odd + 3);
    c.Cell({static_cast<int16_t>(300 + 5 * (1 - m)), 95, 5, 5}, cx - 32 - 5 * odd, 3 * f + 3);
  }
  if (f >= t && f < t + 20) {
    for (const Splash& s : kSplashes) {
      const int32_t q = s.phase == 0 ? m : s.phase == 1 ? r : 1 - m;
      c.Cell({325, static_cast<int16_t>(70 + 16 * q), 16, static_cast<int16_t>(16 - 7 * q)}, cx + s.dx,
             foot - s.depth - 3 * q);
    }
  }
  // A target still standing keeps the effect ten frames longer.
  const int32_t last = t + (c.g.battle.FighterRecord.Hp(c.target) != 0 ? 45 : 35);
  if (f > last) c.End();
}

void FiveStonesEffect(EffectContext& c, int32_t boulders) {
  const StoneForm& form = kStoneForms[static_cast<size_t>(boulders)];
  const int32_t f = c.F();
  const int32_t cx = c.Cx(), foot = c.Y() + c.H();
  for (int32_t i = 0; i < 5; ++i) {
    const int32_t start = form.spacing * i, d = f - start;
    const int32_t o = kStoneOffsets[static_cast<size_t>(i)];
    if (f > start && f < start + 10) c.Cell(form.cell, cx + form.dx + 4 * d + o, foot + form.dy + 8 * d);
    if (d == 8) DrawHitMark(c.g, kStrikeSmall, cx - 25 + o, foot - 18 + i, Transfer::Stretched);
    if (d == 9) DrawHitMark(c.g, kStrikeLarge, cx - 29 + o, foot - 22 + i, Transfer::Stretched);
  }
  c.EndAt(form.end);
}

}  // namespace qrzt
