// The later type-7 groups: every id's end frame and sounds through the
// dispatcher, and the sparkle fields with the enemy advance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "later_frames.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::kField;
using testing_support::kType7;
using testing_support::PlayedSound;

using Type7LaterFields = testing_support::Type7LaterFrames;

// Each row groups ids that share one end frame and one list of {frame, sound} pairs, and
// ExpectEndsAndSounds checks every id in the row against them. The whole table is run once against
// a member target and once against an enemy target, so neither side may change an ending or a
// sound.
TEST_F(Type7LaterFields, EveryIdEndsOnItsFrameWithItsSounds) {
  // The step and sparkle lists both repeat sound 225 every 20 frames. The sparkles start on frame
  // 1 and the steps on frame 11, so the two lists stay 10 frames apart.
  const std::vector<PlayedSound> stepping = {{11, 225}, {31, 225}, {51, 225}, {71, 225}, {91, 225}};
  const std::vector<PlayedSound> sparkling = {{1, 225}, {21, 225}, {41, 225}, {61, 225}, {81, 225}};
  // Members 0 and 1 stand: the mob's jump sound on f = 71, 75, ..., 87.
  const std::vector<PlayedSound> march = {{20, 150}, {71, 193}, {75, 193}, {79, 193}, {83, 193}, {87, 193}};
  // The SCOPED_TRACE names the target, so a failure shows which side's run broke the table.
  for (int target : {AnimationBattle::kMember, AnimationBattle::kEnemy}) {
    SCOPED_TRACE("target " + std::to_string(target));
    ExpectEndsAndSounds(kType7,
                        {
                            {{1330, 1323}, 120, stepping},
                            {{1367, 280, 1366, 1931}, 110, sparkling},
                            {{1389}, 55, {{1, 182}, {10, 182}}},
                            {{1335, 1336, 1337, 279}, 120, {{1, 248}, {30, 167}}},
                            {{1322, 1961}, 100, {{1, 181}}},
                            {{197, 198, 295, 567, 610, 1353, 1376, 1395, 1504, 1505}, 40, {{1, 247}}},
                            {{1586}, 80, {{1, 247}}},
                            {{1392}, 120, march},
                            {{1969}, 65, {{1, 210}}},
                        },
                        target);
  }
}

// Enemy 6 and slot 7 both gain the same offset each frame, while slot 4 is an empty slot. Its
// gauge is raised too, yet it must neither move nor be reset; this shows that only slots that can
// act are advanced.
TEST_F(Type7LaterFields, AdvanceStepsActingEnemiesUpAndBackAndResetsTheirGauges) {
  auto& fr = g.battle.FighterRecord;
  fr.Gauge(kEnemy) = 5000;
  fr.Gauge(7) = 5000;
  fr.Gauge(4) = 5000;  // an empty slot: it cannot act
  for (int f = 1; f <= 120; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    // DrawOver does not clear the field, so the 120 frames of id 1330 play as one run. Each frame
    // reports whether the run ended.
    const bool ended = DrawOver(1330, kEnemy, f);
    // The offset rises 3 per frame to 30 by f = 10 and holds at 30 through f = 110. It then falls
    // 3 per frame, so at f = 115 it is 3 x 5 = 15 and X(kEnemy) is 75. At f = 120 it is 0, back at
    // the start.
    const int ahead = f <= 10 ? 3 * f : (f <= 110 ? 30 : 3 * (120 - f));
    EXPECT_EQ(fr.X(kEnemy), 60 + ahead);
    EXPECT_EQ(fr.X(7), 100 + ahead);
    EXPECT_EQ(fr.X(4), 0);
    EXPECT_EQ(ended, f == 120);
    const bool reset = f == 120;
    // The gauge drops from 5000 to 1400, and the stunned status goes from 0 to 1, only on the
    // ending frame 120.
    EXPECT_EQ(fr.Gauge(kEnemy), reset ? 1400 : 5000);
    EXPECT_EQ(g.statuses.FighterStatus(kEnemy, StatusStunned), reset ? 1 : 0);
    EXPECT_EQ(fr.Gauge(4), 5000);
  }
}

// Three 20 x 20 effect cells on sheet row 480 carry the paint. Id 1330 must show it from frame 11
// through 109 and id 1367 from frame 1 through 99. Each run goes one frame past its last to check
// that the sparkles are gone.
TEST_F(Type7LaterFields, SparklesShowOnTheirFramesAndOnlyTheAdvanceMovesEnemies) {
  constexpr uint16_t kPaint = 0x07E0;
  for (int x : {380, 400, 420}) PaintEffect({static_cast<int16_t>(x), 480, 20, 20}, kPaint);
  struct Case {
    int id, first, last;
  } cases[] = {{1330, 11, 109}, {1367, 1, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Reset();
    for (int f = 1; f <= c.last + 1; ++f) {
      Draw(c.id, kEnemy, f);
      EXPECT_EQ(Painted(kPaint) > 0, f >= c.first && f <= c.last) << f;
    }
    // Id 1367 draws sparkles too, but enemy 6 must stay at x 60, while 1330 moves it in the
    // advance test.
    if (c.id == 1367) {
      EXPECT_EQ(g.battle.FighterRecord.X(kEnemy), 60);
    }
  }
}

// AnimWork[0..14] hold the 15 sparkles' x values and AnimWork[15..29] their y values. Against a
// member every x must stay in 200..259, and against an enemy in 50..169. Every y must stay in
// 10..169 on every frame.
TEST_F(Type7LaterFields, SideSparklesStayOnTheTargetsSide) {
  struct Case {
    int target, left, right;
  } cases[] = {{kMember, 200, 259}, {kEnemy, 50, 169}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Reset();
    g.battle.AnimWork.fill(0);  // every sparkle placed anew on frame 1
    for (int f = 1; f <= 110; ++f) {
      DrawOver(280, c.target, f);
      for (int i = 0; i < 15; ++i) {
        EXPECT_GE(g.battle.AnimWork[i], c.left);
        EXPECT_LE(g.battle.AnimWork[i], c.right);
        EXPECT_GE(g.battle.AnimWork[i + 15], 10);
        EXPECT_LE(g.battle.AnimWork[i + 15], 169);
      }
    }
  }
}

// Sparkle 0 holds (100, 50) while the other sparkles are parked off the screen. Through phases 0
// to 3 only the drawn cell and its offset change, from x 120 to 110 to 100, and the stored place
// is never overwritten.
TEST_F(Type7LaterFields, ASparkleKeepsAnOldPlaceUntilItsPhaseReachesFour) {
  constexpr uint16_t kFirst = 0x07E0, kSecond = 0xF800, kThird = 0x001F;
  PaintEffect({380, 480, 20, 20}, kFirst);
  PaintEffect({400, 480, 20, 20}, kSecond);
  PaintEffect({420, 480, 20, 20}, kThird);
  PaintEffect({300, 460, 20, 20}, kFirst);
  // Every other sparkle is parked off the screen; sparkle 0 holds (100, 50)
  // from an earlier effect.
  const auto park = [&] {
    auto& w = g.battle.AnimWork;
    // A coordinate of 1000 puts a sparkle far off the 320-wide screen, so sparkle 0 is the only
    // one that can paint.
    for (int i = 0; i < 30; ++i) w[i] = 1000;
    w[0] = 100;
    w[15] = 50;
  };
  struct Case {
    int id, f;
    uint16_t paint;
    int x;  // where the cell's top-left lands
  } cases[] = {
      {1330, 11, kFirst, 120},   // phase 0
      {1330, 13, kSecond, 110},  // phase 1
      {1330, 15, kThird, 100},   // phase 2
      {1330, 17, kThird, 100},   // phase 3
      {1931, 1, kFirst, 120},    // F = 11, the second cell row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " f " + std::to_string(c.f));
    park();
    Draw(c.id, kEnemy, c.f);
    EXPECT_EQ(At(c.x, 50), c.paint);
    // The two corner pixels (x, 50) and (x + 19, 69) span the whole 20 x 20 cell, and the column
    // at x - 1 must stay field. Together these pin the cell's left edge exactly.
    EXPECT_EQ(At(c.x + 19, 69), c.paint);
    EXPECT_EQ(At(c.x - 1, 50), kField);
    EXPECT_EQ(g.battle.AnimWork[0], 100);
  }
  // Phase 4 on F = 18 and 19: hidden and placed anew around the target,
  // (Rnd x 78 + 40, Rnd x 78 + 40) for enemy 6.
  for (int f : {18, 19}) {
    park();
    Draw(1330, kEnemy, f);
    EXPECT_EQ(Painted(kThird) + Painted(kFirst) + Painted(kSecond), 0);
    // The bounds 40..117 treat Rnd x 78 as a whole number from 0 to 77, added to 40.
    EXPECT_GE(g.battle.AnimWork[0], 40);
    EXPECT_LE(g.battle.AnimWork[0], 117);
    EXPECT_GE(g.battle.AnimWork[15], 40);
    EXPECT_LE(g.battle.AnimWork[15], 117);
  }
}

}  // namespace
}  // namespace qrzt
