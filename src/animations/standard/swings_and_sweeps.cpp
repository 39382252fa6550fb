/*
 * Crosses the target with tall cells. The swing cycles six steps, changing every three frames. The
 * crossing pair sweeps two cells toward each other twice and then rests. The single sweep runs one
 * cell whose direction depends on whether the target is a member. All three end at frame 30 or 40.
 */
#include "animations/standard/swings_and_sweeps.h"

namespace qrzt {

namespace {

// The cell of the swing's step and how far it stands from the target's
// centre; the short cells are 66 high, the long ones 70.
struct SwingStep {
  int16_t dx_cell, dy_cell, h;
  int32_t from_centre;
};
// Steps 0 to 5 go out and back: 1 and 5 share a cell, 2 and 4 share another, and 3 falls to
// default.
SwingStep SwingAt(int32_t p) {
  switch (p) {
    case 0: return {0, 280, 66, -31};
    case 1:
    case 5: return {0, 346, 70, -18};
    case 2:
    case 4: return {32, 346, 70, -4};
    default: return {32, 280, 66, 9};
  }
}

}  // namespace

void SwingingSpriteEffect(EffectContext& c, int32_t base) {
  c.SoundAt(1, 111);
  const int32_t bx = base / 1000, by = base % 1000;
  const SwingStep s = SwingAt((c.F() / 3) % 6);
  const SheetCell cell = {static_cast<int16_t>(bx + s.dx_cell), static_cast<int16_t>(by + s.dy_cell), 32, s.h};
  // The cell's bottom sits on the target's feet whatever its height.
  c.Cell(cell, c.Cx() + s.from_centre, c.Y() + c.H() - s.h);
  c.EndAt(40);
}

void CrossingPairEffect(EffectContext& c, int32_t variant) {
  c.SoundAt(1, 157);
  const int32_t f = c.F(), cx = c.Cx(), cy = c.Cy();
  const SheetCell a = {static_cast<int16_t>(400 - 50 * variant), 150, 25, 50};
  const SheetCell b = {static_cast<int16_t>(425 - 50 * variant), 150, 25, 50};
  if (f < 18) {
    // h grows from 10 to 44 over frames 0 to 17. k restarts at frame 10, so there is a 10-frame
    // sweep and then an 8-frame sweep. At frame 12, h is 34 and k is 2.
    const int32_t h = 2 * f + 10, k = f < 10 ? f : f - 10;  // two sweeps
    c.Stretch(a, cx + 30 - 8 * k, cy - h / 2, 25, h);
    c.Stretch(b, cx - 45 + 8 * k, cy - h / 2, 25, h);
  } else {
    c.Cell(a, cx - 33, cy - 25);
    c.Cell(b, cx + 8, cy - 25);
  }
  c.EndAt(30);
}

void SingleSweepEffect(EffectContext& c, int32_t) {
  c.SoundAt(1, 138);
  c.SoundAt(11, 138);
  const int32_t f = c.F(), cx = c.Cx(), cy = c.Cy();
  const bool member = c.TargetIsMember();
  const SheetCell cell = {static_cast<int16_t>(member ? 450 : 475), 150, 25, 50};
  if (f < 20) {
    const int32_t k = f < 10 ? f : f - 10;  // two sweeps
    // Height grows every two frames: k 9 gives 42.
    const int32_t h = 10 + 8 * (k / 2);
    // A member target is swept leftward from cx + 30, any other rightward from cx - 45.
    const int32_t x = member ? cx + 30 - 8 * k : cx - 45 + 8 * k;
    c.Stretch(cell, x, cy - h / 2, 25, h);
  } else {
    c.Cell(cell, member ? cx - 50 : cx + 35, cy - 25);
  }
  c.EndAt(30);
}

}  // namespace qrzt
