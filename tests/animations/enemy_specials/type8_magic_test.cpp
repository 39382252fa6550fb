// The triple magic, the dash and the energy flow: worked frames and ends.
#include <gtest/gtest.h>

#include "type8_frames.h"

namespace qrzt {
namespace {

using testing_support::CountPaint;
using testing_support::kField;
using testing_support::PaintCell;
using testing_support::SheetWith;
using testing_support::Type8Test;

class Type8MagicTest : public Type8Test {
 protected:
  // The nine sparks' x, all taken anew on frame f.
  void PlaceSparks(int id, int target, int f) {
    g.battle.AnimWork.fill(0);
    int32_t frame = f;
    AttackAnimation08(g, id, target, frame);
  }
  void ExpectSparksWithin(int left, int right) {
    for (int i = 0; i < 9; ++i) {
      EXPECT_GE(g.battle.AnimWork[i], left) << i;
      EXPECT_LE(g.battle.AnimWork[i], right) << i;
      EXPECT_GE(g.battle.AnimWork[i + 9], 30) << i;
      EXPECT_LE(g.battle.AnimWork[i + 9], 150) << i;
    }
  }
};

TEST_F(Type8MagicTest, TheShortFormStartsAtTheBoltsAndEndsOnItsFortiethFrame) {
  g.frame.MessageText = "announcement";
  g.battle.AnimWork.fill(0);
  EXPECT_FALSE(Draw(1513, kEnemy, 1));  // frame 41: every spark placed at once
  for (int i = 0; i < 18; ++i) EXPECT_NE(g.battle.AnimWork[i], 0) << i;
  EXPECT_EQ(g.frame.MessageText, "announcement");
  for (int f = 2; f <= 39; ++f) EXPECT_FALSE(Draw(1513, kEnemy, f)) << f;
  EXPECT_TRUE(Draw(1513, kEnemy, 40));
  EXPECT_EQ(g.frame.MessageText, "announcement");
}

TEST_F(Type8MagicTest, SparksShiftRightOnlyWhileTheBoltsStrikeAMember) {
  PlaceSparks(1449, kMember, 41);
  ExpectSparksWithin(90, 290);
  PlaceSparks(1449, kMember, 79);
  ExpectSparksWithin(90, 290);
  for (int f : {31, 40, 80}) {
    SCOPED_TRACE(f);
    PlaceSparks(1449, kMember, f);
    ExpectSparksWithin(40, 240);
  }
  PlaceSparks(1449, kEnemy, 41);
  ExpectSparksWithin(40, 240);
}

TEST_F(Type8MagicTest, ASparkGrowsOverFourFramesThenMoves) {
  PaintCell(g, {305, 150, 13, 13}, kPaint);
  Draw(1449, kEnemy, 31);
  const int x = g.battle.AnimWork[0], y = g.battle.AnimWork[9];
  // Spark 0 on frames 31 to 34: phases 1, 2, 3 and 4 (hidden, placed anew).
  struct Step {
    int f, left, top, size;
  } steps[] = {{32, x - 4, y - 4, 21}, {33, x - 8, y - 8, 30}};
  for (const Step& s : steps) {
    Draw(1449, kEnemy, s.f);
    EXPECT_EQ(g.battle.AnimWork[0], x) << s.f;
    EXPECT_EQ(At(s.left, s.top), kPaint) << s.f;
    EXPECT_EQ(At(s.left + s.size - 1, s.top + s.size - 1), kPaint) << s.f;
  }
  Draw(1449, kEnemy, 35);  // phase 0: 5 x 5 at (x + 4, y + 4) of the new place
  EXPECT_EQ(At(g.battle.AnimWork[0] + 4, g.battle.AnimWork[9] + 4), kPaint);
}

TEST_F(Type8MagicTest, TheDashCrossesReturnsAndStopsOnTheTarget) {
  constexpr uint16_t kBack = 0x0333;
  auto sheet = SheetWith(400, 300, {300, 200, 400, 300}, kPaint);
  platform::Fill(*sheet, {100, 200, 200, 300}, kBack);
  g.display.EnemySheets[7] = sheet;
  // Frame 1: images at x 20, 30 and 40, 30 square at y 84 - 15.
  Draw(1442, kEnemy, 1);
  EXPECT_EQ(Painted(), 50 * 30);
  EXPECT_EQ(At(20, 69), kPaint);
  EXPECT_EQ(At(19, 69), kField);
  // Frame 20: coming back on the other cell, x(0) = 200 with the others behind.
  Draw(1442, kEnemy, 20);
  EXPECT_EQ(CountPaint(g, kBack), 50 * 30);
  EXPECT_EQ(At(180, 69), kBack);
  // Frame 42: all three on the target.
  EXPECT_TRUE(Draw(1442, kEnemy, 42));
  EXPECT_EQ(Painted(), 30 * 30);
  EXPECT_EQ(At(69, 69), kPaint);
}

TEST_F(Type8MagicTest, EnergyFlowsToEveryEnemyAndEndsAfterTheNearestArrived) {
  PaintCell(g, {305, 150, 13, 13}, kPaint);
  for (int s = 4; s < 12; ++s) g.battle.FighterRecord.DataId(s) = 0;
  g.battle.FighterRecord.DataId(kEnemy) = 5;
  g.battle.FighterRecord.DataId(7) = 5;
  // Enemy 6 stands in the target's column: its spark shows on frame 70
  // only. Enemy 7: s = 3, v = 52 / 3; on frame 71 its spark is at
  // (84 + 10 - 6, nearest(84 + 17.33 - 6)).
  Draw(1445, kEnemy, 70);
  EXPECT_EQ(Painted(), 13 * 13);
  EXPECT_EQ(At(78, 78), kPaint);
  Draw(1445, kEnemy, 71);
  EXPECT_EQ(Painted(), 13 * 13);
  EXPECT_EQ(At(88, 95), kPaint);
  EXPECT_EQ(At(88, 94), kField);
  Draw(1445, kEnemy, 74);
  EXPECT_EQ(Painted(), 0);
  EXPECT_EQ(Play(8, 1445, kEnemy).end, 85);
  // From member 0 (243, 53) enemy 7 lies floor(-12.7) = -13 steps away.
  EXPECT_EQ(Play(8, 1445, kMember).end, 98);
  // An absent enemy still counts; an empty slot of data row 0 does not.
  g.battle.FighterFlags.Absent(7) = 20000;
  EXPECT_EQ(Play(8, 1445, kMember).end, 98);
  g.battle.FighterRecord.DataId(kEnemy) = 0;
  g.battle.FighterRecord.DataId(7) = 0;
  EXPECT_EQ(Play(8, 1445, kMember).end, 85);  // no enemy to flow to
}

}  // namespace
}  // namespace qrzt
