// The sparkle burst, the orbiting sprites and the converging strike: ends
// and sounds, the random draws of every frame, the orbit's places, and the
// frames of the converging cells and the burst.
#include "animations/standard/sparkles_and_orbits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/standard/effect_sheet.h"
#include "animations/standard/type0.h"
#include "frame/game.h"
#include "frame/random.h"
#include "platform/surface.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::CountPaint;
using testing_support::PlayedSound;

constexpr int kType0 = 0;
constexpr uint16_t kA = 0x8001, kB = 0x8002, kC = 0x8003;

class SparklesAndOrbitsTest : public testing_support::Type0Frames {
 protected:
  void SetUp() override { testing_support::BlankEffectSheet(g); }
  void Frame(int id, int f) { Type0Frame(id, f, kEnemy); }
};

TEST_F(SparklesAndOrbitsTest, EveryIdEndsOnItsFrameWithItsSounds) {
  ExpectEndsAndSounds(
      kType0, {
                  {{107, 400, 502, 505, 834, 841, 843, 1350, 1444, 1459, 1544, 1929, 1966}, 15, {{1, 102}}},
                  {{112, 572, 1368}, 75, {{1, 158}}},
                  {{765}, 25, {{1, 158}}},
                  {{125, 179, 206, 334, 534, 602, 727, 861, 862}, 40, {{1, 140}}},
              });
}

// Frame 1: six small sparkles of row 0 and six large; frame 8: six large
// and the second burst's row 24; 24 draws on every frame, drawn or not.
TEST_F(SparklesAndOrbitsTest, TheSparkleBurstTakesTwentyFourDrawsEveryFrame) {
  testing_support::PaintCell(g, {200, 0, 12, 12}, kA);
  testing_support::PaintCell(g, {200, 24, 12, 12}, kB);
  testing_support::PaintCell(g, {230, 0, 18, 18}, kC);
  struct Case {
    int frame;
    bool row0, row24, large;
  } cases[] = {{1, true, false, true},    {8, false, true, true},   {9, false, true, true},
               {10, false, false, false}, {12, false, false, true}, {15, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.frame));
    Random expected = g.rnd;
    for (int i = 0; i < 24; ++i) expected.Next();
    Frame(107, c.frame);
    EXPECT_EQ(g.rnd.State(), expected.State());
    EXPECT_EQ(CountPaint(g, kA) > 0, c.row0);
    EXPECT_EQ(CountPaint(g, kB) > 0, c.row24);
    EXPECT_EQ(CountPaint(g, kC) > 0, c.large);
  }
}

// The enemy: cx 84, Y 60. Frame 1 puts the sprites at phases 1, 11, 21, 31;
// id 765's first call is frame 51 (phases 11, 21, 31, 1): the same places.
TEST_F(SparklesAndOrbitsTest, TheOrbitingSpritesCircleAboveTheHead) {
  testing_support::PaintCell(g, {0, 150, 32, 16}, kA);  // row 0
  testing_support::PaintCell(g, {0, 166, 32, 16}, kB);  // row 1
  struct Place {
    int x, y;
    uint16_t row;
  } places[] = {{84 + 8, 60 - 15, kB}, {84 - 30, 60 - 14, kB}, {84 - 24, 60 - 5, kA}, {84 + 14, 60 - 6, kA}};
  Frame(112, 1);
  for (const Place& p : places) {
    EXPECT_EQ(At(p.x, p.y), p.row) << p.x << ", " << p.y;
    EXPECT_NE(At(p.x - 1, p.y - 1), p.row) << p.x << ", " << p.y;
  }
  Frame(112, 51);
  const platform::Surface frame51 = *g.display.BackBuffer;
  Frame(765, 1);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 160; ++x) ASSERT_EQ(At(x, y), frame51.Pixel(x, y)) << x << ", " << y;
  Frame(112, 75);
  EXPECT_TRUE(ended_);
  EXPECT_EQ(CountPaint(g, kA) + CountPaint(g, kB), 0);
}

// The enemy's feet at 108, cx 84.
TEST_F(SparklesAndOrbitsTest, TheConvergingCellsComeInThreeTimesThenTheBurstGrows) {
  testing_support::PaintCell(g, {0, 50, 25, 25}, kA);
  testing_support::PaintCell(g, {25, 50, 25, 25}, kB);
  for (int f = 1; f <= 20; ++f) {
    Frame(125, f);
    const bool shown = (f >= 1 && f <= 5) || (f >= 8 && f <= 12) || f == 16;
    EXPECT_EQ(CountPaint(g, kA) > 0, shown) << f;
  }
  // Frame 16 is the starting place: (39, 63) and (114, 63).
  Frame(125, 16);
  EXPECT_EQ(At(39, 63), kA);
  EXPECT_EQ(At(114, 63), kB);
  // Frame 31 (odd): the 50 x 50 square at (59, 58) from the 50 x 25 cell at
  // y 75; frame 40 (even, still drawn) from the 50 x 50 cell at y 0.
  testing_support::BlankEffectSheet(g);
  testing_support::PaintCell(g, {0, 0, 50, 25}, kA);
  testing_support::PaintCell(g, {0, 25, 50, 25}, kB);
  testing_support::PaintCell(g, {0, 75, 50, 25}, kC);
  Frame(125, 31);
  EXPECT_EQ(CountPaint(g, kC), 2500);
  EXPECT_EQ(At(59, 58), kC);
  Frame(125, 40);
  EXPECT_TRUE(ended_);
  EXPECT_EQ(CountPaint(g, kA), 1250);
  EXPECT_EQ(CountPaint(g, kB), 1250);
  EXPECT_EQ(At(59, 58), kA);
}

}  // namespace
}  // namespace qrzt
