// The random source and its draw forms: the generator's sequence, Int(Rnd x
// n) taken from the exact product, and the three forms on the draws where a
// single-precision product would round across a whole number.
//
// Diverging draws were found once by brute force over all 2^24 generator
// values x (the draw is x / 2^24): for each n, compare floor(x / 2^24 * n)
// computed in double precision with the same product rounded to single
// precision first. They differ on 37 values at n = 100 (the first is
// 2181038, the last 16273899), 2 at n = 10, 25 at n = 75, 74 at n = 200, and
// on none at n = 2, 3, 4, 5, 7, 13 or 16. Each case below gives the seed
// whose next draw is the named value (seed = (x - 12820163) / 1140671485
// modulo 2^24).
#include "frame/random.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qrzt {
namespace {

TEST(Random, TheDefaultSeedGivesTheRunTimesSequence) {
  Random r;
  EXPECT_EQ(r.Next(), 11837123.0f / 16777216.0f);
  EXPECT_EQ(r.State(), 11837123u);
  EXPECT_EQ(r.Next(), 8949370.0f / 16777216.0f);
  EXPECT_EQ(r.Next(), 9722709.0f / 16777216.0f);
  r.Seed(0x1234567);  // only the low 24 bits count
  EXPECT_EQ(r.State(), 0x234567u);
}

struct BelowCase {
  const char* name;
  uint32_t seed;
  uint32_t drawn;  // the generator value x of the draw
  int32_t n;
  int32_t expect;
};

TEST(RandomBelow, FloorsTheExactProductOnEveryState) {
  const BelowCase cases[] = {
      {"the lowest draw", 13497921, 0, 100, 0},
      {"the highest draw stays below n", 12895468, 16777215, 100, 99},
      {"the highest draw of a small n", 12895468, 16777215, 7, 6},
      {"one half exactly", 5109313, 8388608, 2, 1},
      // x * 100 / 2^24 = 12.99999952...; a single-precision product rounds to 13.
      {"first diverging state at 100", 11604231, 2181038, 100, 12},
      // 96.99999690...; single precision gives 97.
      {"last diverging state at 100", 3286088, 16273899, 100, 96},
      // 6.99999988...; single precision gives 7.
      {"diverging state at 10", 15055152, 11744051, 10, 6},
      // 18.99999976...; single precision gives 19.
      {"diverging state at 75", 3846853, 4250228, 75, 18},
      // 12.99999952...; single precision gives 13.
      {"diverging state at 200", 4162468, 1090519, 200, 12},
      {"n of 0 gives 0 and still draws", 16510186, 5, 0, 0},
  };
  for (const BelowCase& c : cases) {
    SCOPED_TRACE(c.name);
    Random r(c.seed);
    EXPECT_EQ(RandomBelow(r, c.n), c.expect);
    EXPECT_EQ(r.State(), c.drawn);  // one draw, the one named
  }
}

TEST(RandomTimesAndSingle, KeepTheExactProductOrRoundItToSinglePrecision) {
  // Draw 2181038 / 2^24 times 100 is 218103800 / 2^24 exactly, 2^-21 below
  // 13: the real product keeps it, the single-precision one rounds (a tie,
  // to even) up to 13.
  Random times(11604231);
  EXPECT_EQ(RandomTimes(times, 100), 218103800.0 / 16777216.0);
  EXPECT_EQ(times.State(), 2181038u);
  Random single(11604231);
  EXPECT_EQ(RandomSingle(single, 100), 13.0f);
  EXPECT_EQ(single.State(), 2181038u);
  // A factor that is not whole, on the draw of one half.
  Random half(5109313);
  EXPECT_EQ(RandomTimes(half, 1.25) + 0.5, 1.125);
}

}  // namespace
}  // namespace qrzt
