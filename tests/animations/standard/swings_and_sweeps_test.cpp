// The type-2 swinging sprite, crossing pair and single sweep: ends, sounds,
// the swing's steps and the sweeps' heights and paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/standard/type2_frames.h"

namespace qrzt {
namespace {

using testing_support::CountPaint;
using testing_support::kField;
using testing_support::PaintCell;
using testing_support::PlayedSound;

constexpr int kType2 = 2;
constexpr uint16_t kA = 0xB001, kB = 0xB002, kC = 0xB003, kD = 0xB004;

class SwingsAndSweepsTest : public testing_support::Type2Frames {};

TEST_F(SwingsAndSweepsTest, EveryIdEndsOnItsFrameWithItsSounds) {
  struct Case {
    std::vector<int> ids;
    int end;
    std::vector<PlayedSound> sounds;
  } cases[] = {
      {{349, 350, 351, 353}, 40, {{1, 111}}},
      {{194, 195, 734, 735, 525, 526}, 30, {{1, 157}}},
      {{196, 527, 1773}, 30, {{1, 138}, {11, 138}}},
  };
  for (const Case& c : cases) {
    for (int id : c.ids) {
      for (int target : {kMember, kEnemy}) {
        SCOPED_TRACE("id " + std::to_string(id) + " target " + std::to_string(target));
        Reset();
        const auto run = Play(kType2, id, target);
        EXPECT_EQ(run.end, c.end);
        EXPECT_EQ(run.sounds, c.sounds);
      }
    }
  }
}

// The enemy: centre x 84, bottom 108. A new step every 3 frames, to and fro.
TEST_F(SwingsAndSweepsTest, TheSwingStepsToAndFroInFrontOfTheTarget) {
  PaintCell(g, {0, 280, 32, 66}, kA);
  PaintCell(g, {0, 346, 32, 70}, kB);
  PaintCell(g, {32, 346, 32, 70}, kC);
  PaintCell(g, {32, 280, 32, 66}, kD);
  struct Case {
    int frame;
    uint16_t paint;
    int x, y;
  } cases[] = {{1, kA, 53, 42},  {2, kA, 53, 42},  {3, kB, 66, 38},  {6, kC, 80, 38},  {9, kD, 93, 42},
               {12, kC, 80, 38}, {15, kB, 66, 38}, {17, kB, 66, 38}, {18, kA, 53, 42}, {40, kB, 66, 38}};
  for (const Case& c : cases) {
    Frame(350, c.frame);
    EXPECT_EQ(CountPaint(g, c.paint), 32 * (c.y == 42 ? 66 : 70)) << c.frame;
    EXPECT_EQ(At(c.x, c.y), c.paint) << c.frame;
    EXPECT_EQ(At(c.x - 1, c.y - 1), kField) << c.frame;
  }
  EXPECT_TRUE(ended_);
  // Id 349's cells start 64 right and 10 down.
  testing_support::BlankEffectSheet(g);
  PaintCell(g, {64, 290, 32, 66}, kA);
  Frame(349, 1);
  EXPECT_EQ(At(53, 42), kA);
}

// Centre (84, 84). Frame 9: h 28, A at 84 + 30 - 72, B at 84 - 45 + 72;
// frame 10 starts the second sweep at h 30; from 18 they rest unstretched.
TEST_F(SwingsAndSweepsTest, ThePairCrossesTwiceThenRestsEitherSide) {
  struct Case {
    int frame, ax, bx, y, h;
  } cases[] = {{1, 106, 47, 78, 12},
               {9, 42, 111, 70, 28},
               {10, 114, 39, 69, 30},
               {17, 58, 95, 62, 44},
               {18, 51, 92, 59, 50}};
  for (auto [id, a_x, b_x] : {std::tuple{194, 400, 425}, std::tuple{195, 350, 375}}) {
    SCOPED_TRACE(id);
    testing_support::BlankEffectSheet(g);
    PaintCell(g, {static_cast<int16_t>(a_x), 150, 25, 50}, kA);
    PaintCell(g, {static_cast<int16_t>(b_x), 150, 25, 50}, kB);
    for (const Case& c : cases) {
      Frame(id, c.frame);
      EXPECT_EQ(At(c.ax, c.y), kA) << c.frame;
      EXPECT_EQ(At(c.ax, c.y - 1), kField) << c.frame;
      EXPECT_EQ(At(c.bx + 24, c.y + c.h - 1), kB) << c.frame;
      EXPECT_EQ(At(c.bx + 24, c.y + c.h), kField) << c.frame;
    }
  }
}

// The member: centre (243, 53); the enemy: (84, 84). The height grows 8
// every two frames and starts again with the second sweep.
TEST_F(SwingsAndSweepsTest, TheSingleSweepComesFromTheTargetsOwnSide) {
  PaintCell(g, {450, 150, 25, 50}, kA);
  PaintCell(g, {475, 150, 25, 50}, kB);
  struct Case {
    int target, frame;
    uint16_t paint;
    int x, y, h;
  } cases[] = {
      {kMember, 1, kA, 265, 48, 10},  {kMember, 2, kA, 257, 44, 18},  {kMember, 9, kA, 201, 32, 42},
      {kMember, 10, kA, 273, 48, 10}, {kMember, 20, kA, 193, 28, 50}, {kEnemy, 1, kB, 47, 79, 10},
      {kEnemy, 19, kB, 111, 63, 42},  {kEnemy, 25, kB, 119, 59, 50},
  };
  for (const Case& c : cases) {
    Frame(196, c.frame, c.target);
    EXPECT_EQ(CountPaint(g, c.paint), 25 * c.h) << c.target << " frame " << c.frame;
    EXPECT_EQ(At(c.x, c.y), c.paint) << c.target << " frame " << c.frame;
  }
}

}  // namespace
}  // namespace qrzt
