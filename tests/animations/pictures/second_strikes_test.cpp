// Worked frames of the strikes and sweeps on one target. Enemy 6 is the
// 48 x 48 box at (60, 60): centre (84, 84), foot line 108, upper quarter
// line Y + H \ 4 = 72.
#include <gtest/gtest.h>

#include "second_picture_fixture.h"

namespace qrzt {
namespace {

using testing_support::SecondPictureTest;

TEST_F(SecondPictureTest, TheFootBurstRunsItsCellsThenDrawsNothingToTheEnd) {
  Draw(1946, kEnemy, 1);
  EXPECT_TRUE(Shows(36, 12, 0, 96));  // cell 5 at (CX - 48, 108 - 96)
  Draw(1843, kEnemy, 5);
  EXPECT_TRUE(Shows(36, 12, 384, 96));  // cell 9
  for (int f = 21; f <= 25; ++f) {
    SCOPED_TRACE(f);
    g.battle.BattleFlashColor = 5;
    EXPECT_EQ(Draw(1843, kEnemy, f), f == 25);
    EXPECT_EQ(Drawn(), 0);
  }
  EXPECT_EQ(g.battle.BattleFlashColor, 0);
}

TEST_F(SecondPictureTest, TheBurstColumnsTintOnlyAgainstAnEnemy) {
  // Burst 0 (c = f - 1) at x = 132, y = 2 c - 40: cell 2 at y = -36 on f 3.
  Draw(1845, kEnemy, 3);
  EXPECT_TRUE(Shows(132, 0, 192, 36));
  const auto white = static_cast<int32_t>(platform::Rgb(255, 255, 255));
  Draw(1845, kEnemy, 1);
  EXPECT_EQ(g.battle.BattleFlashColor, static_cast<int32_t>(platform::Rgb(21, 21, 255)));
  Draw(1845, kEnemy, 40);
  EXPECT_EQ(g.battle.BattleFlashColor, white);
  Draw(1845, kEnemy, 41);
  EXPECT_EQ(g.battle.BattleFlashColor, white);
  EXPECT_TRUE(Draw(1845, kEnemy, 75));
  EXPECT_EQ(g.battle.BattleFlashColor, 0);
  // Against a member: burst 6 (c = 9) at (252 - 30, 50), no tint, and no end
  // on frame 75.
  Draw(1845, kMember, 40);
  EXPECT_TRUE(Shows(222, 50, 384, 96));
  EXPECT_EQ(g.battle.BattleFlashColor, 0);
  EXPECT_FALSE(Draw(1845, kMember, 75));
}

TEST_F(SecondPictureTest, TheBladesSweepFromOppositeSides) {
  // 1399: x0 = 36, y0 = 37; blade (0, 0) from (96, -23), hit (192, 0).
  Draw(1399, kEnemy, 1);
  EXPECT_TRUE(Shows(96, 0, 0, 23));
  Draw(1399, kEnemy, 12);
  EXPECT_TRUE(Shows(66, 7, 0, 0));
  EXPECT_TRUE(Shows(36, 37, 192, 0));
  Draw(1399, kEnemy, 13);
  EXPECT_TRUE(Blank(36, 37));
  EXPECT_TRUE(Shows(51, 22, 0, 0));
  // 1400: x0 = 41; blade (96, 0) from (-19, -23), hit (288, 0).
  Draw(1400, kEnemy, 1);
  EXPECT_TRUE(Shows(0, 0, 115, 23));
  Draw(1400, kEnemy, 15);
  EXPECT_TRUE(Shows(41, 37, 288, 0));
  EXPECT_TRUE(Shows(41 + 95 + 15, 37 + 95 + 15, 191, 95));
  Draw(1400, kEnemy, 20);
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(SecondPictureTest, TheGrowingBurstIsDrawnOnceItHasASize) {
  // x0 = 36, y0 = 24; side 16 (f - 8) + 96.
  Draw(1405, kEnemy, 1);
  EXPECT_EQ(Drawn(), 0);
  Draw(1405, kEnemy, 2);
  EXPECT_EQ(Drawn(), 0);
  Draw(1405, kEnemy, 3);
  EXPECT_EQ(Drawn(), 16 * 16);
  EXPECT_TRUE(Shows(76, 64, 0, 0));
  Draw(1405, kEnemy, 8);
  EXPECT_TRUE(Shows(36, 24, 96, 0));
  EXPECT_TRUE(Shows(131, 119, 191, 95));
}

TEST_F(SecondPictureTest, TheShakingStrikeAndTheSlowBurst) {
  Draw(286, kEnemy, 2);
  EXPECT_EQ(Drawn(), 0);
  Draw(1892, kEnemy, 3);
  EXPECT_TRUE(Shows(45, 14, 0, 0));  // (CX - 48 + 9, CY - 70)
  Draw(1710, kEnemy, 29);
  EXPECT_TRUE(Shows(48, 14, 192, 0));
  const struct Case { int f, sx; } slow[] = {{1, 0}, {10, 96}, {48, 384}, {49, 0}, {50, 384}, {66, 576}};
  for (const Case& c : slow) {
    SCOPED_TRACE(c.f);
    Draw(1751, kEnemy, c.f);
    EXPECT_TRUE(Shows(36, 36, c.sx, 0));
  }
}

}  // namespace
}  // namespace qrzt
