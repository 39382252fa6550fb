// The creature effects with random bolts: three bolts crackling from above
// the creature, and bolts from three sides with twinkling sparks.
#include <array>

#include "animations/bolt_path.h"
#include "animations/effect_drawing.h"
#include "animations/enemy_specials/type4_groups.h"
#include "frame/basic_math.h"
#include "frame/random.h"

namespace qrzt::creatures {

namespace {

// A bolt's direction codes for the draws 0..5.
using BoltCodes = std::array<int16_t, 6>;

// Fourteen draws a bolt: the first six become its codes, the other eight
// are drawn and not used; a bolt has at most six segments.
std::array<int16_t, 16> RandomBolt(Call& c, const BoltCodes& table) {
  std::array<int16_t, 16> codes{};
  for (size_t k = 0; k < 14; ++k) {
    const int32_t draw = c.e.Random(6);
    if (k < 6) codes[k] = table[static_cast<size_t>(draw)];
  }
  return codes;
}

}  // namespace

// From frame 20 to 69 three bolts from (215, 75) toward the lower left,
// alternating shades, a new shape every frame.
int32_t ThreeBolts(Call& c, int32_t) {
  static constexpr BoltCodes kCodes = {1, 1, 2, 9, 1, 7};
  EffectContext& e = c.e;
  const int32_t f = e.F();
  if (f >= 20 && f <= 69) {
    if (f % 7 == 0) e.Sound(164);
    for (int32_t b = 0; b < 3; ++b) {
      const auto codes = RandomBolt(c, kCodes);
      DrawBoltPath(e.g, 215, 75, (f + b) % 2 == 0 ? 1 : 0, codes);
    }
  }
  return 95;
}

// Bolts from the left, the top and the bottom on frames 11 to 39; from frame
// 21 nine sparks flare big and shrink over four frames, then jump elsewhere
// (their places kept in the work table). Ends itself at frame 100.
int32_t BoltsAndSparks(Call& c, int32_t) {
  struct Bolt {
    BoltCodes codes;
    double x0, xr, y0, yr;  // start (x0 + xr r1, y0 + yr r1)
  };
  static constexpr std::array<Bolt, 3> kBolts = {{
      {{6, 3, 9, 9, 13, 19}, 40, 0, 50, 100},
      {{13, 1, 2, 3, 11, 13}, 89, 120, 12, 0},
      {{19, 7, 8, 9, 17, 19}, 110, 110, 190, 0},
  }};
  EffectContext& e = c.e;
  Game& g = e.g;
  const int32_t f = e.F();
  if (f == 1) ClearAnimWork(g);
  if (f >= 11 && f <= 39) {
    if ((f - 10) % 12 == 1) e.Sound(146);
    for (const Bolt& bolt : kBolts) {
      const auto codes = RandomBolt(c, bolt.codes);
      const double r1 = Rnd(c), r2 = Rnd(c);
      const int32_t shade = 1 - RoundHalfEven(3 * r2) / 2;
      DrawBoltPath(g, bolt.xr * r1 + bolt.x0, bolt.yr * r1 + bolt.y0, shade, codes);
    }
  }
  e.SoundAt(20, 881);
  e.SoundAt(40, 126);
  if (f >= 21) {
    auto& work = g.battle.AnimWork;
    const platform::SurfaceRef& sheet = Effects(c, 0);
    for (size_t k = 0; k < 9; ++k) {
      const int32_t p = (f + static_cast<int32_t>(k)) % 5;
      if (p == 4 || work[k] == 0) {
        work[k] = RoundHalfEven(200 * Rnd(c) + 40);
        work[k + 9] = RoundHalfEven(120 * Rnd(c) + 30);
      }
      const int32_t x = work[k], y = work[k + 9];
      if (p == 3) Stretch(c, sheet, 305, 150, 13, 13, x - 8, y - 8, 30, 30);
      if (p == 2) Stretch(c, sheet, 305, 150, 13, 13, x - 4, y - 4, 21, 21);
      if (p == 1) Blit(c, sheet, 305, 150, 13, 13, x, y);
      if (p == 0) Stretch(c, sheet, 305, 150, 13, 13, x + 4, y + 4, 5, 5);
    }
  }
  e.EndAt(100);
  return 90;
}

}  // namespace qrzt::creatures
