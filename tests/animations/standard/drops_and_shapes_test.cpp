// Falling bodies, growing blocks and flame columns: ends and sounds, the
// fall worked for a member, the splash phases, and the frames of the
// rising shapes.
#include "animations/standard/drops_and_shapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/standard/effect_sheet.h"
#include "animations/standard/type0.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::CountPaint;
using testing_support::PlayedSound;

constexpr int kType0 = 0;
constexpr uint16_t kA = 0x7001, kB = 0x7002, kC = 0x7003, kD = 0x7004;

class DropsAndShapesTest : public testing_support::Type0Frames {
 protected:
  void SetUp() override { testing_support::BlankEffectSheet(g); }
  void Frame(int id, int f, int target) { Type0Frame(id, f, target); }
};

// The member at (230, 40), 27 high: feet 67, fall time Int(42 / 3) = 14.
TEST_F(DropsAndShapesTest, EveryIdEndsOnItsFrameWithItsSounds) {
  struct Case {
    std::vector<int> ids;
    int hp, end;
    std::vector<PlayedSound> sounds;
  } cases[] = {
      {{108, 254, 330, 516, 563, 1552}, 100, 14 + 46, {{1, 110}}},
      {{108}, 0, 14 + 36, {{1, 110}}},
      {{116, 517, 614, 1524}, 100, 14 + 76, {{1, 110}}},
      {{116}, 0, 14 + 66, {{1, 110}}},
      {{119, 173, 200, 310, 333, 531, 1950}, 100, 15, {{1, 113}}},
      {{120, 174, 201, 311, 532, 1951}, 100, 17, {{1, 175}}},
  };
  for (const Case& c : cases) {
    for (int id : c.ids) {
      SCOPED_TRACE("id " + std::to_string(id) + " hp " + std::to_string(c.hp));
      Reset();
      g.battle.FighterRecord.Hp(kMember) = c.hp;
      const auto run = Play(kType0, id, kMember);
      EXPECT_EQ(run.end, c.end);
      EXPECT_EQ(run.sounds, c.sounds);
    }
  }
}

// A member at y 100: feet 127, T = 34; the body falls from y 3 to 99 and
// lands at 102 on frame 34; the short splashes show on frames 34 to 53.
TEST_F(DropsAndShapesTest, TheBodyFallsThreePixelsAFrameAndLands) {
  testing_support::PaintCell(g, {300, 50, 50, 20}, kA);
  testing_support::PaintCell(g, {325, 70, 16, 25}, kB);
  Place(kMember, 230, 100, 27, 27);
  struct Case {
    int frame, body_y;
    bool splashes;
  } cases[] = {{1, 3, false},    {33, 99, false},  {34, 102, true}, {53, 102, true},
               {54, 102, false}, {63, 102, false}, {64, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.frame));
    Frame(108, c.frame, kMember);
    if (c.body_y >= 0) {
      EXPECT_EQ(At(205, c.body_y), kA);
      EXPECT_EQ(At(205, c.body_y - 1), testing_support::kField);
    } else {
      EXPECT_EQ(CountPaint(g, kA), 0);
    }
    EXPECT_EQ(CountPaint(g, kB) > 0, c.splashes);
  }
}

// With the feet at 127: A1 (x 225) tall at y 112 or short at 109, A2 (x 233)
// at 105 or 102, A3 (x 241) at 117 or 114. A2 is short only on frames
// 4j + 1; A1 and A3 are always in opposite phases.
TEST_F(DropsAndShapesTest, SplashesFlickerInTheirPhases) {
  testing_support::PaintCell(g, {325, 70, 16, 16}, kC);  // tall
  testing_support::PaintCell(g, {325, 86, 16, 9}, kD);   // short
  Place(kMember, 230, 100, 27, 27);
  struct Case {
    int frame;
    bool a1_short, a2_short, a3_short;
  } cases[] = {
      {36, false, false, true}, {37, false, true, true}, {38, true, false, false}, {41, false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.frame));
    Frame(108, c.frame, kMember);
    EXPECT_EQ(At(225, c.a1_short ? 109 : 112), c.a1_short ? kD : kC);
    EXPECT_EQ(At(233, c.a2_short ? 102 : 105), c.a2_short ? kD : kC);
    EXPECT_EQ(At(241 + 15, c.a3_short ? 114 : 117), c.a3_short ? kD : kC);
  }
}

// Feet above y 28: nothing falls; the body is at its landing place and the
// splashes show from frame 1.
TEST_F(DropsAndShapesTest, ATargetHighUpIsLandedAtOnce) {
  testing_support::PaintCell(g, {300, 50, 50, 20}, kA);
  testing_support::PaintCell(g, {325, 70, 16, 25}, kB);
  testing_support::PaintCell(g, {300, 95, 10, 5}, kC);
  Place(kEnemy, 60, 0, 48, 27);  // T = Int(2 / 3) = 0
  Frame(108, 1, kEnemy);
  EXPECT_EQ(At(35, 0), kA);
  EXPECT_GT(CountPaint(g, kB), 0);
  EXPECT_EQ(CountPaint(g, kC), 0) << "no small drops";
}

// Long form with T = 14: from frame 24 the landed body shows on odd frames
// up to 33, the resting body (5 rows higher) on the other frames up to 53.
TEST_F(DropsAndShapesTest, TheLongDropBlinksThenRests) {
  testing_support::PaintCell(g, {300, 50, 50, 20}, kA);
  testing_support::PaintCell(g, {300, 70, 25, 25}, kB);
  struct Case {
    int frame;
    uint16_t at_42, at_37;  // body rows 3T = 42 and 3T - 5 = 37
  } cases[] = {{23, kA, testing_support::kField},
               {24, kB, kB},
               {25, kA, testing_support::kField},
               {34, kB, kB},
               {53, kB, kB},
               {54, testing_support::kField, testing_support::kField}};
  for (const Case& c : cases) {
    Frame(116, c.frame, kMember);
    EXPECT_EQ(At(205, 42), c.at_42) << c.frame;
    EXPECT_EQ(At(205, 37), c.at_37) << c.frame;
  }
}

// The enemy: centre x 84, feet 108.
TEST_F(DropsAndShapesTest, BlocksAndFlamesRiseFromTheFeet) {
  testing_support::PaintCell(g, {0, 0, 50, 50}, kA);
  testing_support::PaintCell(g, {50, 2, 15, 54}, kB);
  testing_support::PaintCell(g, {65, 0, 35, 50}, kC);
  // Blocks: frame 4 a 50 x 50 square at (59, 58); frame 5 10 x 10 at (69, 98).
  Frame(119, 4, kEnemy);
  EXPECT_EQ(CountPaint(g, kA), 2500);
  EXPECT_EQ(At(59, 58), kA);
  Frame(119, 5, kEnemy);
  EXPECT_EQ(CountPaint(g, kA), 100);
  EXPECT_EQ(At(69, 98), kA);
  // Flames: frames 2..4 the centre alone; 12 the two sides 48 high; 13 the
  // centre's last cell (67..101 x 58..77) and both sides' first tongues
  // (57..91 and 77..111 x 58..72); 16 nothing.
  struct Case {
    int frame, columns, tongues;
  } cases[] = {{2, 15 * 12, 0}, {4, 15 * 24, 0}, {12, 2 * 15 * 48, 0}, {13, 0, 55 * 15 + 35 * 5}, {16, 0, 0}};
  for (const Case& c : cases) {
    Frame(120, c.frame, kEnemy);
    EXPECT_EQ(CountPaint(g, kB), c.columns) << c.frame;
    EXPECT_EQ(CountPaint(g, kC), c.tongues) << c.frame;
  }
}

}  // namespace
}  // namespace qrzt
