// The type-2 helix, swirl, particle stream, falling sprites, stacked layers
// and crossing sprites: their ends and sounds, and worked frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/standard/type2_frames.h"
#include "frame/random.h"
#include "platform/surface.h"

namespace qrzt {
namespace {

using testing_support::CountPaint;
using testing_support::PaintCell;
using testing_support::PlayedSound;

constexpr int kType2 = 2;
constexpr uint16_t kA = 0xB001, kB = 0xB002, kC = 0xB003;

class ParticlesAndLayersTest : public testing_support::Type2Frames {};

// The enemy at (60, 60), 48 x 48; the member at (230, 40), 27 x 27.
TEST_F(ParticlesAndLayersTest, EveryIdEndsOnItsFrameWithItsSounds) {
  const std::vector<PlayedSound> stream = {{1, 194},  {5, 194},  {9, 194},  {13, 194},
                                           {17, 194}, {21, 194}, {25, 194}, {29, 194}};
  const std::vector<PlayedSound> layers = {{1, 142}, {11, 142}, {21, 142}, {25, 143}};
  struct Case {
    std::vector<int> ids;
    int target, end;
    std::vector<PlayedSound> sounds;
  } cases[] = {
      {{260, 358, 359, 360}, kEnemy, 110, {{1, 184}}},
      {{255}, kEnemy, 35, {{1, 188}}},
      {{357, 1896}, kEnemy, 60, stream},
      {{357}, kMember, 60, stream},
      // Enemy: the fall takes (Int(48 / 6) + 60 - 12) / 5 = 11.2 frames; the
      // sprites land 6 frames apart from frame 11; ended at 56.2 -> 57.
      {{356},
       kEnemy,
       57,
       {{11, 194}, {17, 194}, {23, 194}, {29, 194}, {35, 194}, {41, 194}, {47, 194}, {53, 194}}},
      // Member: (4 + 40 - 12) / 5 = 6.4 frames; ended at 51.4 -> 52.
      {{356},
       kMember,
       52,
       {{6, 194}, {12, 194}, {18, 194}, {24, 194}, {30, 194}, {36, 194}, {42, 194}, {48, 194}}},
      {{126, 180, 207, 535, 603, 728, 863, 864}, kEnemy, 32, layers},
      {{325}, kEnemy, 70, {{2, 210}}},
  };
  for (const Case& c : cases) {
    for (int id : c.ids) {
      SCOPED_TRACE("id " + std::to_string(id) + " target " + std::to_string(c.target));
      Reset();
      const auto run = Play(kType2, id, c.target);
      EXPECT_EQ(run.end, c.end);
      EXPECT_EQ(run.sounds, c.sounds);
      EXPECT_EQ(g.battle.BattleFlashColor, 0) << "no tint is left behind";
    }
  }
}

// Strip i starts at S(i) - 5 f and turns around its column: the party's
// columns for a member target, the enemies' for an enemy.
TEST_F(ParticlesAndLayersTest, TheHelixStripsNarrowAsTheyTurnAndWrapOnce) {
  PaintCell(g, {287, 200, 13, 50}, kA);
  // Frame 1: only strip 0 (170 - 5 = 165) is above 180, in the lowest band:
  // 4 wide, 4 left of its column (214 for a member, 160 for an enemy).
  for (auto [target, x] : {std::pair{kMember, 210}, std::pair{kEnemy, 156}}) {
    Frame(260, 1, target);
    EXPECT_EQ(CountPaint(g, kA), 4 * 50) << target;
    EXPECT_EQ(At(x, 165), kA);
    EXPECT_EQ(At(x + 3, 214), kA);
    EXPECT_EQ(At(x + 4, 165), testing_support::kField);
  }
  // Frame 40: strip 0 at -30 wraps to 180 (not drawn); strip 1 at -13 lies
  // partly off the screen (not drawn); strips 2..4 at 14, 36, 43 are 4 wide;
  // strip 5 at 74 is 8 wide from 246; strip 6 at 90 10 wide from 217;
  // strip 7 at 104 12 wide from 258.
  Frame(260, 40, kMember);
  EXPECT_EQ(CountPaint(g, kA), 3 * 4 * 50 + (8 + 10 + 12) * 50);
  EXPECT_EQ(At(246, 74), kA);
  EXPECT_EQ(At(245, 74), testing_support::kField);
  EXPECT_EQ(At(253, 123), kA);
  EXPECT_EQ(At(217, 90), kA);
  EXPECT_EQ(At(269, 104), kA);
  EXPECT_EQ(At(207, 14), kA);
}

// The enemy's centre is (84, 84). Frame 3: sin(pi / 2) = 1, row 150, risen
// 6; frame 18: sin(pi) ~ 0, row 175, back down.
TEST_F(ParticlesAndLayersTest, TheSwirlSwaysRisesAndSwapsRows) {
  PaintCell(g, {318, 150, 16, 25}, kA);
  PaintCell(g, {334, 150, 16, 25}, kB);
  PaintCell(g, {334, 175, 16, 25}, kC);
  Frame(255, 3);
  EXPECT_EQ(CountPaint(g, kA), 0) << "the second cell covers the first";
  EXPECT_EQ(At(58, 63), kB);  // point (-30, -25): 84 - 30 + 4, 84 - 25 - 6 + 10
  EXPECT_EQ(At(57, 63), testing_support::kField);
  EXPECT_EQ(At(58, 62), testing_support::kField);
  Frame(255, 18);
  EXPECT_EQ(At(54, 69), kC);
  EXPECT_EQ(At(53, 69), testing_support::kField);
  EXPECT_EQ(At(54, 68), testing_support::kField);
}

// Frame 1 draws steps 1..8 of all seven particles on two rows, one draw
// each: 112 draws; they stream from the enemies' side toward a member and
// from the party's side toward an enemy. Frame 60 draws nothing.
TEST_F(ParticlesAndLayersTest, TheStreamRunsTowardTheTargetWithOneDrawPerParticle) {
  PaintCell(g, {100, 193, 48, 12}, kA);
  struct Case {
    int target, from, to;  // painted columns lie in [from, to)
  } cases[] = {{kMember, 40 - 13 + 7, 40 + 56 + 9 + 12}, {kEnemy, 268 - 56, 268 + 13 - 7 + 9 + 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Random expected = g.rnd;
    for (int i = 0; i < 112; ++i) RandomBelow(expected, 10);
    Frame(357, 1, c.target);
    EXPECT_EQ(g.rnd.State(), expected.State());
    int inside = 0, outside = 0;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x)
        if (At(x, y) == kA) ++(x >= c.from && x < c.to ? inside : outside);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0) << "a particle outside its side";
  }
  const uint32_t before = g.rnd.State();
  Frame(357, 60);
  EXPECT_EQ(CountPaint(g, kA), 0);
  EXPECT_EQ(g.rnd.State(), before);
  EXPECT_TRUE(ended_);
}

// Enemy: Y 60, H 48, centre x 84: sprite 0 (offset -3) falls at x 81 from
// y 17, 5 a frame, until frame 11 (< 11.2); it lands on frames 11..13, the
// mark at (75, 58). Sprite 1 (offset -9) starts after frame 6.
TEST_F(ParticlesAndLayersTest, FallingSpritesLandWhereTheTargetStands) {
  PaintCell(g, {100, 193, 48, 12}, kA);
  testing_support::BlankSheetWithCell(g.display.HitSheet, kLargeSpark, kB);
  struct Case {
    int frame, x, y;
    uint16_t paint;
  } cases[] = {
      {1, 81, 17, kA},  {1, 75, 22, testing_support::kField},  // sprite 1 not yet
      {7, 75, 17, kA},  {11, 81, 75, kA},
      {11, 88, 58, kB}, {12, 81, 75, testing_support::kField},
      {13, 88, 58, kB}, {14, 88, 58, testing_support::kField},
  };
  for (const Case& c : cases) {
    Frame(356, c.frame);
    EXPECT_EQ(At(c.x, c.y), c.paint) << "frame " << c.frame << " at " << c.x << ", " << c.y;
  }
}

// Bottom 108, centre 84: the lowest layer (y 83) from frame 4, the middle
// (y 73) from 14, the top (y 61) from 24, each drawn under the next lower.
TEST_F(ParticlesAndLayersTest, TheLayersBuildUpwardAndTheTintComesTwiceALayer) {
  PaintCell(g, {350, 200, 50, 25}, kA);
  PaintCell(g, {300, 200, 50, 25}, kB);
  PaintCell(g, {300, 225, 50, 25}, kC);
  const int32_t bright = static_cast<int32_t>(platform::Rgb(240, 240, 255));
  const int32_t pale = static_cast<int32_t>(platform::Rgb(220, 220, 255));
  struct Case {
    int frame, top, middle, low;
    int32_t flash;
  } cases[] = {{1, 0, 0, 0, bright},       {2, 0, 0, 0, bright},     {3, 0, 0, 0, pale},
               {4, 0, 0, 1250, pale},      {5, 0, 0, 1250, 0},       {10, 0, 0, 1250, 0},
               {11, 0, 0, 1250, bright},   {14, 0, 500, 1250, pale}, {21, 0, 500, 1250, bright},
               {24, 600, 500, 1250, pale}, {25, 600, 500, 1250, 0},  {32, 600, 500, 1250, 0}};
  for (int id : {126, 207}) {
    SCOPED_TRACE(id);
    g.battle.BattleFlashColor = 0x123;
    int next = 1;
    for (const Case& c : cases) {
      for (; next <= c.frame; ++next) Frame(id, next);
      EXPECT_EQ(CountPaint(g, kA), c.top) << c.frame;
      EXPECT_EQ(CountPaint(g, kB), c.middle) << c.frame;
      EXPECT_EQ(CountPaint(g, kC), c.low) << c.frame;
      EXPECT_EQ(g.battle.BattleFlashColor, id == 207 ? 0x123 : c.flash) << c.frame;
    }
    EXPECT_EQ(At(59, 83), kC);
    EXPECT_EQ(At(59, 73), kB);
    EXPECT_EQ(At(59, 61), kA);
    EXPECT_TRUE(ended_);
  }
}

TEST_F(ParticlesAndLayersTest, TheCrossingSpritesRunUnderAFadingBlueTint) {
  PaintCell(g, {300, 125, 50, 25}, kA);
  PaintCell(g, {300, 100, 50, 25}, kB);
  // Frame 1: sprite 0 at 25 + 8 toward an enemy-side start for a member,
  // 250 - 8 for an enemy; on its two lines 90 - 12 and 125 - 12.
  Frame(325, 1, kMember);
  EXPECT_EQ(At(33, 78), kA);
  EXPECT_EQ(At(33, 113), kA);
  EXPECT_EQ(At(32, 78), testing_support::kField);
  Frame(325, 1, kEnemy);
  EXPECT_EQ(At(242, 78), kB);
  EXPECT_EQ(At(242, 113), kB);
  struct Case {
    int frame;
    int32_t flash;
  } cases[] = {{1, static_cast<int32_t>(platform::Rgb(236, 236, 255))},
               {49, static_cast<int32_t>(platform::Rgb(44, 44, 255))},
               {50, static_cast<int32_t>(platform::Rgb(40, 40, 255))},
               {69, static_cast<int32_t>(platform::Rgb(40, 40, 255))},
               {70, 0}};
  for (const Case& c : cases) {
    Frame(325, c.frame);
    EXPECT_EQ(g.battle.BattleFlashColor, c.flash) << c.frame;
    EXPECT_EQ(ended_, c.frame == 70);
  }
}

}  // namespace
}  // namespace qrzt
