/*
 * Draws two effects that cover the battlefield: a picture sweeping right, left and right again,
 * and three random bolts.
 */
#include "animations/standard/field_wide.h"

#include <array>

#include "animations/bolt_path.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/random.h"

namespace qrzt {

namespace {

constexpr int32_t kSegmentsPerBolt = 6;
constexpr int32_t kKeepCode = 3;  // the draw that leaves the working code as it is

// The working code after a draw of 0..5, per bolt.
constexpr std::array<std::array<int16_t, 6>, 3> kBoltCodes = {{
    {6, 3, 9, 0, 13, 19},
    {13, 1, 2, 0, 11, 13},
    {19, 7, 8, 0, 17, 19},
}};

// The sweep's position: right, back left, and right again.
int32_t SweepStep(int32_t f) {
  if (f <= 26) return f;
  if (f <= 53) return 53 - f;
  return f - 53;
}

}  // namespace

void SweepingPictureEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  c.SoundAt(1, 155);
  // s runs from 0 up to 26, back down to 0 at frame 53, then up again. n = s / 3 picks a 96-pixel
  // cell; s = 20 gives n = 6, which is column 1, row 1, at source (96, 288).
  const int32_t s = SweepStep(f), n = s / 3;
  DisplayState& d = c.g.display;
  BltStretch(d.BackBuffer, 5 * s + 30, 40, 130, f + 50, d.EffectSheets[1], 96 * Mod(n, 5), 192 + 96 * (n / 5), 96,
             96, 1);
  c.EndAt(78);
}

void RandomBoltsEffect(EffectContext& c, int32_t) {
  Game& g = c.g;
  if (Mod(c.F(), 7) == 1) c.Sound(164);
  const double b = c.TargetIsMember() ? 100 : 0;
  int16_t working = 0;
  for (size_t bolt = 0; bolt < kBoltCodes.size(); ++bolt) {
    std::array<int16_t, kSegmentsPerBolt + 1> codes{};  // the seventh stays 0
    for (int32_t i = 0; i < kSegmentsPerBolt; ++i) {
      const int32_t r = RandomBelow(g.rnd, 6);
      // A draw of 3 keeps the previous code. Because working is declared outside the bolt loop, a
      // bolt that opens with a 3 carries on with the code the previous bolt ended on.
      if (r != kKeepCode) working = kBoltCodes[bolt][static_cast<size_t>(r)];
      codes[static_cast<size_t>(i)] = working;
    }
    const double r1 = RandomTimes(g.rnd, 1), r2 = RandomTimes(g.rnd, 1);
    // flag is 0 when 3 * r2 rounds to 2 or more, and 1 otherwise.
    const int32_t flag = 1 - RoundHalfEven(3 * r2) / 2;
    if (bolt == 0) DrawBoltPath(g, b + 40, 50 + 100 * r1, flag, codes);
    if (bolt == 1) DrawBoltPath(g, b + 89 + 120 * r1, 12, flag, codes);
    if (bolt == 2) DrawBoltPath(g, b + 110 + 110 * r1, 190, flag, codes);
  }
  c.EndAt(40);
}

}  // namespace qrzt
