// The tint steps: the battlefield's tint, the speed lines and the stars.
#include <gtest/gtest.h>

#include "step_frames.h"

namespace qrzt {
namespace {

using platform::Rgb;
using testing_support::kField;
using testing_support::PaintCell;
using testing_support::PinDraws;
using testing_support::Within;

// The star cell at (88, 205) is painted this colour, so any star pixel on the screen reads kStar.
constexpr uint16_t kStar = 0x07E0;

class Type6StepTint : public testing_support::StepFrames {
 protected:
  Type6StepTint() { PaintCell(g, {88, 205, 13, 13}, kStar); }
  int32_t Flash() const { return g.battle.BattleFlashColor; }
  static int32_t Colour(int r, int gr, int b) { return static_cast<int32_t>(Rgb(r, gr, b)); }
  // The colour is converted to the back buffer's format, so the count matches the pixels the lines
  // are drawn with.
  int LinePixels(platform::RgbColor c) const { return Painted(RgbToSurfaceColor(g, c)); }
};

// Each case seeds the flash with 5, so a frame that writes no tint would show 5. Id 1208 reddens,
// 1209 turns cyan and 1896 stays white on frames 1 and 21.
TEST_F(Type6StepTint, TheTintDeepensInStepsThenShiftsEveryFrame) {
  struct Case {
    int id, f;
    int32_t flash;
  } cases[] = {
      {1208, 1, Colour(255, 245, 245)}, {1208, 21, Colour(255, 165, 165)}, {1208, 41, Colour(254, 163, 163)},
      {1208, 79, Colour(216, 87, 87)},  {1209, 1, Colour(245, 255, 255)},  {1209, 21, Colour(165, 255, 255)},
      {1209, 79, Colour(48, 216, 216)}, {1896, 1, Colour(255, 255, 255)},  {1896, 21, Colour(255, 255, 255)},
  };
  for (const Case& c : cases) {
    g.battle.BattleFlashColor = 5;
    Draw(c.id, kEnemy, c.f);
    EXPECT_EQ(Flash(), c.flash) << c.id << " f" << c.f;
  }
  g.battle.BattleFlashColor = 5;
  Draw(1208, kEnemy, 30);  // between steps and before the shift: kept
  EXPECT_EQ(Flash(), 5);
  // The last frame of 1209 ends the effect and clears the tint to 0.
  EXPECT_TRUE(Draw(1209, kEnemy, 80));
  EXPECT_EQ(Flash(), 0);
}

// No line is drawn on frame 20. On frame 80, 1209 draws in (230, 230, 255) and leaves the fore
// colour white; 1208 draws yellow on 41 and 1896 white on 21.
TEST_F(Type6StepTint, SpeedLinesFromFrameTwentyOneInTheIdsColour) {
  Draw(1209, kEnemy, 20);
  EXPECT_EQ(LinePixels(Rgb(150, 150, 255)), 0);
  Draw(1209, kEnemy, 80);
  EXPECT_GT(LinePixels(Rgb(230, 230, 255)), 0);
  EXPECT_EQ(g.display.BackBuffer->fore_color, Rgb(255, 255, 255));
  Draw(1208, kEnemy, 41);
  EXPECT_GT(LinePixels(Rgb(255, 251, 0)), 0);
  Draw(1896, kEnemy, 21);
  EXPECT_GT(LinePixels(Rgb(255, 255, 255)), 0);
}

TEST_F(Type6StepTint, ALineStartingLeftOfTheFieldIsPushedRightWholeLength) {
  // x1 = 30 and a length of 50 on row 15: drawn from 40 to 90.
  ASSERT_TRUE(PinDraws(g.rnd, {Within(10.0 / 240, 1e-4), Within(0.5, 0.002)}));
  Draw(1896, kEnemy, 21);
  const uint16_t white = RgbToSurfaceColor(g, Rgb(255, 255, 255));
  EXPECT_EQ(At(39, 15), kField);
  EXPECT_EQ(At(40, 15), white);
  EXPECT_EQ(At(89, 15), white);
  EXPECT_EQ(At(90, 15), kField);
}

// Star 0 keeps its 13 square at (230, 65) through frame 24, swells to 33 by frame 35 with its
// corner 10 up and left, and has moved 14 left by 41. Only the corners and the pixels just outside
// them are checked.
TEST_F(Type6StepTint, StarsSwellThenFlyTowardTheTargetsSide) {
  struct Case {
    int target, f, x, y, size;  // star 0's corner and size
  } cases[] = {
      {kEnemy, 1, 230, 65, 13},  {kEnemy, 24, 230, 65, 13}, {kEnemy, 35, 220, 55, 33},
      {kEnemy, 41, 206, 53, 33}, {kMember, 41, 84, 53, 33},  // 150 further left, flying right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    Draw(1896, c.target, c.f);
    EXPECT_EQ(At(c.x, c.y), kStar);
    EXPECT_EQ(At(c.x + c.size - 1, c.y + c.size - 1), kStar);
    EXPECT_NE(At(c.x - 1, c.y), kStar);
    EXPECT_NE(At(c.x, c.y - 1), kStar);
  }
  // Four whole stars show on frame 20 and a fifth appears on 21.
  Draw(1896, kEnemy, 20);  // star 4 not yet
  EXPECT_EQ(Painted(kStar), 4 * 13 * 13);
  Draw(1896, kEnemy, 21);
  EXPECT_EQ(Painted(kStar), 5 * 13 * 13);
}

}  // namespace
}  // namespace qrzt
