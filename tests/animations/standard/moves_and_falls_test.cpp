// The shudder and the lift, which move the target itself; the small drop,
// the five stones and boulders; and the crossing sparkles with the ids
// that share them.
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
constexpr uint16_t kA = 0xB001, kB = 0xB002, kC = 0xB003;

class MovesAndFallsTest : public testing_support::Type0Frames {
 protected:
  void Frame(int id, int f, int target = kEnemy) { Type0Frame(id, f, target); }
};

// The member at (230, 40), 27 high, centre x 243, feet 67: the small drop's
// fall time Int(42 / 3) = 14.
TEST_F(MovesAndFallsTest, EveryIdEndsOnItsFrameWithItsSounds) {
  struct Case {
    std::vector<int> ids;
    int end;
    std::vector<PlayedSound> sounds;
  } cases[] = {
      {{139, 815}, 40, {}},
      // Y 40: T1 = 51, T2 = 8 at first; floating up 6 pixels on frames 51
      // to 71 makes them 53 and 6: ended after 53 + 6 + 30.
      {{142, 601}, 90, {{1, 117}, {11, 117}, {21, 117}, {31, 117}, {41, 117}}},
      {{265}, 14 + 46, {{1, 110}}},
      {{313}, 32, {}},
      {{314}, 40, {}},
      // Ids 1600 to 1699 play this effect, even those named with a falling body.
      {{137, 605, 1600, 1633, 1634, 1650, 1682, 1699}, 34, {{1, 137}}},
  };
  for (const Case& c : cases) {
    for (int id : c.ids) {
      SCOPED_TRACE("id " + std::to_string(id));
      Reset();
      const auto run = Play(kType0, id, kMember);
      EXPECT_EQ(run.end, c.end);
      EXPECT_EQ(run.sounds, c.sounds);
    }
  }
}

// The enemy starts at (60, 60); y is 2 up after frames 4 j + 2 and back
// after frames 4 j.
TEST_F(MovesAndFallsTest, TheShudderComesBackToItsStart) {
  auto& fr = g.battle.FighterRecord;
  g.battle.BattleVars.BattleShakeX() = 4;
  struct Case {
    int frame, dx, dy;
  } cases[] = {{2, 6, -2}, {3, 9, -2}, {9, -9, 0}, {21, 30, 0}, {39, 0, -2}, {40, 0, 0}};
  int last = 0;
  for (const Case& c : cases) {
    for (int f = last + 1; f <= c.frame; ++f) Frame(139, f);
    last = c.frame;
    EXPECT_EQ(fr.X(kEnemy) - 60, c.dx) << c.frame;
    EXPECT_EQ(fr.Y(kEnemy) - 60, c.dy) << c.frame;
  }
  EXPECT_TRUE(ended_);
  EXPECT_EQ(g.battle.BattleVars.BattleShakeX(), 0);
}

// Y 120: T1 = 25, T2 = 35; floats up on 27, 31, 35, 39, 43; back down 5 at
// frame 90. Y 100: T1 grows from 31 to 33 as it floats; 6 pixels up, 5
// back: one higher at the end.
TEST_F(MovesAndFallsTest, TheLiftFloatsTheTargetAndSetsItBack) {
  struct Case {
    int y, end, final_y;
    std::vector<int> floats;
  } cases[] = {{120, 90, 120, {27, 31, 35, 39, 43}}, {100, 90, 99, {31, 35, 39, 43, 47, 51}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("Y " + std::to_string(c.y));
    Reset();
    Place(kEnemy, 60, c.y, 48, 48);
    std::vector<int> floats;
    int end = 0;
    for (int f = 1; f <= 120 && end == 0; ++f) {
      const int before = g.battle.FighterRecord.Y(kEnemy);
      Frame(142, f);
      if (ended_)
        end = f;
      else if (g.battle.FighterRecord.Y(kEnemy) == before - 1)
        floats.push_back(f);
    }
    EXPECT_EQ(end, c.end);
    EXPECT_EQ(floats, c.floats);
    EXPECT_EQ(g.battle.FighterRecord.Y(kEnemy), c.final_y);
  }
}

// Y 100, height 27, centre x 240: feet 127, T = 34; the body falls from
// (208, 6) and rests at (208, 105) on frames 34 to 63.
TEST_F(MovesAndFallsTest, TheSmallDropFallsRestsAndEnds) {
  testing_support::BlankEffectSheet(g);
  testing_support::PaintCell(g, {0, 150, 32, 16}, kA);
  Place(kEnemy, 227, 100, 27, 27);
  struct Case {
    int frame, body_y;
  } cases[] = {{1, 6}, {2, 9}, {34, 105}, {63, 105}, {64, -1}};
  for (const Case& c : cases) {
    Frame(265, c.frame);
    if (c.body_y < 0) {
      EXPECT_EQ(CountPaint(g, kA), 0);
    } else {
      EXPECT_EQ(At(208, c.body_y), kA) << c.frame;
      EXPECT_EQ(At(208, c.body_y - 1), testing_support::kField) << c.frame;
    }
  }
  for (int hp : {0, 100}) {
    Reset();
    Place(kEnemy, 227, 100, 27, 27);
    g.battle.FighterRecord.Hp(kEnemy) = hp;
    EXPECT_EQ(Play(kType0, 265, kEnemy).end, hp == 0 ? 70 : 80) << hp;
  }
}

// The enemy: centre x 84, feet 108. Stone 0 (offset 12) strikes its small
// spark at (71, 90) on frame 8 and its large one at (67, 86) on frame 9;
// boulders strike none on frames 10 to 14.
TEST_F(MovesAndFallsTest, StonesStrikeTheirSparks) {
  auto hits = platform::MakeSurface(64, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 64; ++x) hits->SetPixel(x, y, testing_support::kSheetKey);
  for (int y = 90; y < 106; ++y)
    for (int x = 0; x < 24; ++x) hits->SetPixel(x, y, kB);
  hits->SetColorKey(testing_support::kSheetKey);
  g.display.HitSheet = hits;
  testing_support::BlankEffectSheet(g);
  testing_support::PaintCell(g, {50, 156, 25, 21}, kA);
  Frame(313, 7);
  EXPECT_EQ(CountPaint(g, kA), 2 * 25 * 21) << "stones 0 and 1 in the air";
  Frame(313, 8);
  EXPECT_EQ(At(71, 90), kB);
  EXPECT_EQ(CountPaint(g, kB), 8 * 8);
  Frame(313, 9);
  EXPECT_EQ(At(67, 86), kB);
  EXPECT_EQ(CountPaint(g, kB), 16 * 16);
  for (int f = 10; f <= 14; ++f) {
    Frame(314, f);
    EXPECT_EQ(CountPaint(g, kB), 0) << f;
  }
}

// The member: centre x 243, feet 67. Frame 1: glints at (213, 53) and
// (270, 53); frame 17: the first pair at the feet, the second at the top.
TEST_F(MovesAndFallsTest, TheSparklesCrossOverTheTarget) {
  testing_support::BlankEffectSheet(g);
  testing_support::PaintCell(g, {240, 20, 7, 13}, kA);
  testing_support::PaintCell(g, {212, 0, 18, 18}, kB);
  testing_support::PaintCell(g, {230, 0, 18, 18}, kC);
  Frame(137, 1, kMember);
  EXPECT_EQ(At(213, 53), kA);
  EXPECT_EQ(At(270, 53), kA);
  Frame(137, 7, kMember);
  EXPECT_EQ(At(213, 11), kA);
  for (int id : {137, 1650}) {
    Frame(id, 17, kMember);
    EXPECT_EQ(At(206, 67), kB) << id;
    EXPECT_EQ(At(268, 67), kB) << id;
    EXPECT_EQ(At(266, 7), kC) << id;
    EXPECT_EQ(At(208, 7), kC) << id;
  }
  Frame(137, 28, kMember);
  EXPECT_EQ(CountPaint(g, kA) + CountPaint(g, kB) + CountPaint(g, kC), 0);
}

}  // namespace
}  // namespace qrzt
