// The rising mark, the spark bursts, the falling drops and the four-point
// sparkle: every id's end and sounds, the rise time worked from the
// target's height, which cells a frame draws, and the random draws a frame
// takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/standard/effect_sheet.h"
#include "animations/standard/type0.h"
#include "frame/game.h"
#include "frame/random.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::PlayedSound;

constexpr int kType0 = 0;

class MarksAndSparksTest : public testing_support::Type0Frames {
 protected:
  // Draws frame f on a cleared field.
  void Frame(int id, int target, int f) { Type0Frame(id, f, target); }
};

TEST_F(MarksAndSparksTest, EveryIdEndsOnItsFrameWithItsSounds) {
  // The rising mark on the 48-high enemy: rise time Int((24 + 30) / 2) = 27,
  // ended on 27 + 31.
  const std::vector<PlayedSound> rising = {{1, 150}}, sparks = {{1, 102}}, drops = {{1, 122}};
  ExpectEndsAndSounds(kType0, {
                                  {{19, 134, 277, 315, 1365}, 58, rising},
                                  {{101, 501, 504, 570, 814, 840, 842}, 15, sparks},
                                  {{103, 507, 508, 509, 510, 511, 512, 513, 514, 515, 528, 838}, 45, drops},
                                  {{104}, 80, {{1, 178}, {35, 185}, {54, 190}}},
                                  // 34 frames ahead: the counter's 1 is frame 35, the end 80 is counter 46.
                                  {{178, 753}, 46, {{1, 185}, {20, 190}}},
                              });
}

TEST_F(MarksAndSparksTest, AnIdWithNoEffectEndsAtOnce) {
  for (int id : {1, 99, 1599, 1700, 32767}) {
    Reset();
    EXPECT_EQ(Play(kType0, id, kEnemy).end, 1) << id;
  }
}

// The rise time s = Int((Int(H / 2) + 30) / 2) frames, the sideways step
// 15 / s in single precision, the end at s + 31.
TEST_F(MarksAndSparksTest, TheRisingMarkTimesItsRiseByTheTargetsHeight) {
  struct Case {
    int height, rise, end;
  } cases[] = {
      {27, 21, 52},   // a member: (13 + 30) / 2 = 21.5 -> 21
      {100, 40, 71},  // (50 + 30) / 2
      {0, 15, 46},    // a flat box still rises 30 pixels
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("height " + std::to_string(c.height));
    Reset();
    Place(kEnemy, 60, 60, 48, c.height);
    EXPECT_EQ(Play(kType0, 19, kEnemy).end, c.end);
    EXPECT_EQ(g.battle.AnimMotionSpan, static_cast<float>(c.rise));
    EXPECT_EQ(g.battle.AnimMotionRate, static_cast<double>(15.0f / static_cast<float>(c.rise)));
  }
}

// The enemy at (60, 60), 48 high: centre (84, 84), s = 27. At frame 31 the
// mark has risen 11 steps: x = 79 + 11 x 15/27 = 85.11 -> 85, y = 79 - 22 =
// 57; the hanging cell stays at (59, 15).
TEST_F(MarksAndSparksTest, TheRisingMarkDriftsRightAsItRises) {
  testing_support::BlankEffectSheet(g);
  constexpr uint16_t kMark = 0x1234, kHanging = 0x4321;
  testing_support::PaintCell(g, {273, 0, 20, 11}, kMark);
  testing_support::PaintCell(g, {350, 50, 50, 50}, kHanging);
  Frame(19, kEnemy, 31);
  EXPECT_EQ(g.display.BackBuffer->Pixel(85, 57), kMark);
  EXPECT_NE(g.display.BackBuffer->Pixel(84, 57), kMark);
  EXPECT_EQ(testing_support::CountPaint(g, kMark), 9 * 11);
  EXPECT_EQ(g.display.BackBuffer->Pixel(59, 15), kHanging);
  // Frame 13 is odd and before the steady span: no hanging cell.
  Frame(19, kEnemy, 13);
  EXPECT_EQ(testing_support::CountPaint(g, kHanging), 0);
}

// Each spark row of the column at x 200 painted its own colour; the sparks
// of frame 8 are all of the second burst (row 24), frame 12 draws none, and
// every frame takes twelve draws whether it draws or not.
TEST_F(MarksAndSparksTest, SparkBurstsDrawTheirRowsAndAlwaysTakeTwelveDraws) {
  testing_support::BlankEffectSheet(g);
  const uint16_t rows[] = {0x1001, 0x1002, 0x1003, 0x1004};
  for (int r = 0; r < 4; ++r) testing_support::PaintCell(g, {200, static_cast<int16_t>(12 * r), 12, 12}, rows[r]);
  struct Case {
    int frame;
    std::vector<int> rows_drawn;
  } cases[] = {{1, {0}}, {5, {0, 2}}, {8, {2}}, {12, {}}, {14, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.frame));
    Random expected = g.rnd;
    for (int i = 0; i < 12; ++i) expected.Next();
    Frame(101, kEnemy, c.frame);
    EXPECT_EQ(g.rnd.State(), expected.State());
    for (int r = 0; r < 4; ++r) {
      bool wanted = false;
      for (int w : c.rows_drawn) wanted = wanted || w == r;
      EXPECT_EQ(testing_support::CountPaint(g, rows[r]) > 0, wanted) << "row " << r;
    }
  }
}

// The first drops (x 212) fall over frames 26..42, the second (x 230) from
// frame 31; frame 13 draws nothing and 43..45 only the second pair.
TEST_F(MarksAndSparksTest, FallingDropsDrawTheirPairsInTurn) {
  testing_support::BlankEffectSheet(g);
  constexpr uint16_t kFirst = 0x2001, kSecond = 0x2002, kTwinkle = 0x2003;
  testing_support::PaintCell(g, {212, 0, 18, 18}, kFirst);
  testing_support::PaintCell(g, {230, 0, 18, 18}, kSecond);
  testing_support::PaintCell(g, {331, 25, 14, 24}, kTwinkle);
  struct Case {
    int frame;
    bool first, second, twinkle;
  } cases[] = {
      {1, false, false, true}, {13, false, false, false}, {26, true, false, false}, {31, true, true, false},
      {42, true, true, false}, {43, false, true, false},  {45, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.frame));
    Frame(103, kEnemy, c.frame);
    EXPECT_EQ(testing_support::CountPaint(g, kFirst) > 0, c.first);
    EXPECT_EQ(testing_support::CountPaint(g, kSecond) > 0, c.second);
    EXPECT_EQ(testing_support::CountPaint(g, kTwinkle) > 0, c.twinkle);
  }
  // Frame 26: centre (84, 84); the left drop at 84 - 29 + 5 = 60 (frame 26 is
  // a step right), falling from 84 - 21 = 63.
  Frame(103, kEnemy, 26);
  EXPECT_EQ(g.display.BackBuffer->Pixel(60, 63), kFirst);
  EXPECT_NE(g.display.BackBuffer->Pixel(59, 63), kFirst);
}

// The short sparkle's first counter shows the flash and both sets of bursts;
// the flash is not drawn on the frame the effect ends.
TEST_F(MarksAndSparksTest, TheShortSparkleStartsInItsFlash) {
  testing_support::BlankEffectSheet(g);
  constexpr uint16_t kBurst = 0x3001, kFlash = 0x3002;
  testing_support::PaintCell(g, {344, 25, 20, 25}, kBurst);
  testing_support::PaintCell(g, {250, 50, 50, 50}, kFlash);
  Frame(178, kEnemy, 1);
  EXPECT_GT(testing_support::CountPaint(g, kFlash), 0);
  // Eight bursts 30 x 37 overlapping the flash; the flash is drawn last.
  EXPECT_GT(testing_support::CountPaint(g, kBurst), 0);
  EXPECT_EQ(g.display.BackBuffer->Pixel(84 - 26 - 12, 84 - 20 - 12), kBurst) << "a second-set burst";
  Frame(178, kEnemy, 46);
  EXPECT_TRUE(ended_);
  EXPECT_EQ(testing_support::CountPaint(g, kFlash), 0);
  Frame(104, kEnemy, 30);
  EXPECT_EQ(testing_support::CountPaint(g, kFlash), 0) << "frame 30 is between flashes";
}

}  // namespace
}  // namespace qrzt
