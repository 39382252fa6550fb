/*
 * Drops bodies from the top of the screen onto the target's feet with drops and splashes, and
 * raises blocks and flame columns from the feet. Each effect is a function of the frame number
 * alone. The two splash rows share DrawSplashes, where each splash picks a phase from per-frame
 * flags.
 */
#include "animations/standard/drops_and_shapes.h"

#include <array>

#include "frame/basic_math.h"
#include "frame/game.h"

namespace qrzt {

namespace {

// A splash: left edge from X, depth above the feet, and which phase it
// takes (the frame's m, its r, or the opposite of m).
enum class Phase : uint8_t { M, R, NotM };
struct Splash {
  int16_t dx, depth;
  Phase phase;
};
constexpr std::array<Splash, 3> kFirstSplashes = {{{-5, 15, Phase::M}, {3, 22, Phase::R}, {11, 10, Phase::NotM}}};
constexpr std::array<Splash, 3> kSecondSplashes = {
    {{-3, 22, Phase::M}, {18, 11, Phase::R}, {23, 25, Phase::NotM}}};

void DrawSplashes(EffectContext& c, const std::array<Splash, 3>& splashes, int32_t x, int32_t foot, int32_t m,
                  int32_t r) {
  for (const Splash& s : splashes) {
    // A q of 1 picks the lower, 9-pixel cell at row 86 and raises it 3 pixels, while a q of 0
    // draws the full 16-pixel cell at row 70.
    const int32_t q = s.phase == Phase::M ? m : s.phase == Phase::R ? r : 1 - m;
    c.Cell({325, static_cast<int16_t>(70 + 16 * q), 16, static_cast<int16_t>(16 - 7 * q)}, x + s.dx,
           foot - s.depth - 3 * q);
  }
}

}  // namespace

void FallingBodyEffect(EffectContext& c, int32_t long_form) {
  const int32_t f = c.F();
  const int32_t x = c.X(), foot = c.Y() + c.H();
  // t is the frame the body lands, falling 3 pixels a frame. For foot 130, t = 35 and the body
  // stops at y 105, which is foot - 25.
  const auto t = static_cast<int32_t>(Int((foot - 25) / 3.0));
  // m flips every two frames, r is 1 on one frame in four, and odd flips every frame; these drive
  // the blink and the splash phases.
  const int32_t m = (f / 2) % 2, r = f % 4 == 1 ? 1 : 0, odd = f % 2;
  c.SoundAt(1, 110);
  const SheetCell falling = {static_cast<int16_t>(300 + 25 * m), 50, 25, 20};
  if (f < t) {
    c.Cell(falling, x - 25, 3 * f);
  } else if (long_form == 0) {
    if (f < t + 30) c.Cell(falling, x - 25, 3 * t);
  } else if (f < t + 10 || (f < t + 20 && odd == 1)) {
    c.Cell(falling, x - 25, 3 * t);
  } else if (f < t + 40) {
    c.Cell({300, 70, 25, 25}, x - 25, 3 * t - 5);
  }
  if (f < t) {
    c.Cell({static_cast<int16_t>(300 + 5 * m), 95, 5, 5}, x - 30, 3 * f + 5 * odd);
    c.Cell({static_cast<int16_t>(300 + 5 * (1 - m)), 95, 5, 5}, x - 28 - 5 * odd, 3 * f);
  }
  const int32_t first_span = long_form == 0 ? 20 : 40;
  if (f >= t && f < t + first_span) DrawSplashes(c, kFirstSplashes, x, foot, m, r);
  if (long_form != 0 && f >= t + 20 && f < t + 60) DrawSplashes(c, kSecondSplashes, x, foot, m, r);
  // A target still standing keeps the effect ten frames longer.
  const int32_t last = t + (long_form == 0 ? 35 : 65) + (c.g.battle.FighterRecord.Hp(c.target) != 0 ? 10 : 0);
  if (f > last) c.End();
}

void GrowingBlocksEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  c.SoundAt(1, 113);
  const int32_t cx = c.Cx(), foot = c.Y() + c.H();
  int32_t s = 0, left = 0;
  if (f >= 1 && f <= 4) {
    // There are three blocks, each grown from its feet line and stretched to s x s. The first
    // grows from 20 to 50 pixels at cx - 25, the second from 10 to 50 at cx - 15, and the third
    // from 10 to 50 at cx - 5.
    s = 10 * (f + 1);
    left = cx - 25;
  } else if (f >= 5 && f <= 9) {
    s = 10 * (f - 4);
    left = cx - 15;
  } else if (f >= 10 && f <= 14) {
    s = 10 * (f - 9);
    left = cx - 5;
  }
  if (s > 0) c.Stretch({0, 0, 50, static_cast<int16_t>(s)}, left, foot - s, s, s);
  c.EndAt(15);
}

void FlameColumnsEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  c.SoundAt(1, 175);
  const int32_t cx = c.Cx(), foot = c.Y() + c.H();
  constexpr SheetCell kTongueEnd = {65, 30, 35, 20};
  if (f >= 1 && f <= 9) c.Cell({50, 2, 15, static_cast<int16_t>(6 * f)}, cx - 8, foot - 6 * f);
  if (f == 10 || f == 11) c.Cell({65, static_cast<int16_t>(15 * (f - 10)), 35, 15}, cx - 17, foot - 50);
  if (f == 13) c.Cell(kTongueEnd, cx - 17, foot - 50);
  for (const int32_t dx : {0, -20}) {
    if (f >= 2 && f <= 12) {
      // The side columns grow like the middle one but four frames later, 6 * (f - 4) against 6 *
      // f.
      const int32_t h = 6 * (f - 4);
      c.Cell({50, 2, 15, static_cast<int16_t>(h)}, cx + 2 + dx, foot - h);
    }
    if (f == 13 || f == 14) c.Cell({65, static_cast<int16_t>(15 * (f - 13)), 35, 15}, cx - 7 + dx, foot - 50);
    if (f == 15) c.Cell(kTongueEnd, cx - 7 + dx, foot - 50);
  }
  c.EndAt(17);
}

}  // namespace qrzt
