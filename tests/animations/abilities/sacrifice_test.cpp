// The sacrifice strike: the charge on the actor that restarts the target's
// counter, then the weight, its sparks and the flames on the target.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "animations/abilities/type5_frames.h"
#include "animations/hit_marks.h"

namespace qrzt {
namespace {

using testing_support::PaintCell;
using testing_support::PlayedSound;

constexpr int kSacrifice = 819;
constexpr uint16_t kAura = 0x1111, kSpark = 0x2222, kWeightA = 0x3333, kWeightB = 0x4444, kSparkle = 0x5555,
                   kTall = 0x6666, kShort = 0x7777;

class SacrificeTest : public testing_support::Type5Frames {
 protected:
  SacrificeTest() {
    PaintCell(g, {350, 50, 50, 50}, kAura);
    PaintCell(g, {273, 0, 20, 11}, kSpark);
    PaintCell(g, {300, 50, 25, 20}, kWeightA);
    PaintCell(g, {325, 50, 25, 20}, kWeightB);
    PaintCell(g, {300, 95, 10, 5}, kSparkle);
    PaintCell(g, {325, 70, 16, 16}, kTall);
    PaintCell(g, {325, 86, 16, 9}, kShort);
  }
  // Frame f of the strike phase.
  bool Strike(int target, int f) {
    g.battle.AnimWork[0] = 1;
    return Frame(kSacrifice, target, f);
  }
  bool Charge(int f) {
    g.battle.AnimWork[0] = 0;
    return Frame(kSacrifice, kEnemy, f);
  }
  int Weight() const { return Painted(kWeightA) + Painted(kWeightB); }
};

std::vector<int> Counting(int from, int to) {
  std::vector<int> v(static_cast<size_t>(to - from + 1));
  std::iota(v.begin(), v.end(), from);
  return v;
}

TEST_F(SacrificeTest, TheChargeRestartsTheCounterAndTheActorFalls) {
  // Actor height 27: D = (13 + 30) \ 2 = 21, the restart after frame 52.
  // Target enemy 6, Y + H = 108: E = Int(83 / 3) = 27, the end on the
  // first frame above 72, or above 62 once the target is down.
  struct Case {
    int target_hp, last;
  } cases[] = {{100, 73}, {0, 63}};
  for (const Case& c : cases) {
    Reset();
    g.battle.FighterRecord.Hp(kEnemy) = c.target_hp;
    g.battle.HitState.WasActive(kMember) = 1;
    const auto run = RunCounted(kSacrifice, kEnemy);
    std::vector<int> counters = Counting(1, 52);
    const std::vector<int> strike = Counting(2, c.last);
    counters.insert(counters.end(), strike.begin(), strike.end());
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.counters, counters);
    EXPECT_EQ(run.sounds, (std::vector<PlayedSound>{{1, 150}, {2, 110}}));
    EXPECT_EQ(g.battle.FighterRecord.Hp(kMember), 0);
    EXPECT_EQ(g.battle.HitState.WasActive(kMember), 0);
  }
}

TEST_F(SacrificeTest, TheRestartComesOnceThePhaseIsOverEvenIfTheFrameWasSkipped) {
  for (int f : {51, 52, 60}) {
    g.battle.HitState.AnimCounter(kEnemy) = f;
    EXPECT_FALSE(Charge(f));
    const bool restarted = f >= 52;
    EXPECT_EQ(g.battle.HitState.AnimCounter(kEnemy), restarted ? 1 : f) << f;
    EXPECT_EQ(g.battle.AnimWork[0], restarted ? 1 : 0) << f;
  }
  // Cleared by another effect between the phases: back to the charge.
  g.battle.AnimWork.fill(0);
  EXPECT_FALSE(Frame(kSacrifice, kEnemy, 30));
  EXPECT_EQ(g.battle.FighterRecord.Hp(kMember), 100);
}

TEST_F(SacrificeTest, TheAuraAndTheSparkOverTheActor) {
  // Actor at (230, 80), 27 x 27: centre (243, 93), D = 21, S = 15 / 21;
  // the aura at (218, 35), the spark from (238, 88).
  Place(kMember, 230, 80, 27, 27);
  struct Case {
    int f;
    bool aura;
    int spark_x, spark_y;  // 0: no spark
  } cases[] = {
      {1, false, 238, 88}, {2, true, 238, 88},  {13, false, 238, 88}, {14, true, 238, 88},
      {21, true, 239, 86},  // 238 + 0.71 rounded
      {31, true, 246, 66},  // 238 + 7.86 rounded, 22 up
      {41, true, 253, 46},  // 15 across, 42 up
      {44, true, 253, 45}, {45, true, 253, 45}, {46, true, 0, 0},     {47, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    Charge(c.f);
    EXPECT_EQ(At(218, 35) == kAura, c.aura);
    if (c.spark_x == 0) {
      EXPECT_EQ(Painted(kSpark), 0);
      continue;
    }
    EXPECT_EQ(Painted(kSpark), 9 * 11);
    EXPECT_EQ(At(c.spark_x, c.spark_y), kSpark);
    EXPECT_EQ(At(c.spark_x + 8, c.spark_y + 10), kSpark);
  }
}

TEST_F(SacrificeTest, TheWeightFallsRestsAndBurnsOnTheTargetsFoot) {
  // Target at (100, 60), 32 x 40: Y + H = 100, E = 25; the weight at x 75.
  Place(7, 100, 60, 32, 40);
  struct Case {
    int f, weight_y;  // -1: no weight
    uint16_t weight;
    bool sparks, flames;
  } cases[] = {
      {2, 6, kWeightB, true, false},   {24, 72, kWeightA, true, false},  {25, 75, kWeightA, false, true},
      {44, 75, kWeightA, false, true}, {45, 75, kWeightA, false, false}, {54, 75, kWeightB, false, false},
      {55, -1, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    EXPECT_FALSE(Strike(7, c.f));
    if (c.weight_y < 0) {
      EXPECT_EQ(Weight(), 0);
    } else {
      // Corners clear of the sparks (x 67..76) and the flames (from 95).
      EXPECT_EQ(At(77, c.weight_y), c.weight);
      EXPECT_EQ(At(94, c.weight_y + 19), c.weight);
      EXPECT_NE(At(94, c.weight_y - 1), c.weight);
      EXPECT_NE(At(94, c.weight_y + 20), c.weight);
    }
    EXPECT_EQ(Painted(kSparkle) > 0, c.sparks);
    EXPECT_EQ(Painted(kTall) + Painted(kShort) > 0, c.flames);
  }
  EXPECT_FALSE(Strike(7, 70));
  EXPECT_TRUE(Strike(7, 71));
  g.battle.FighterRecord.Hp(7) = 0;
  EXPECT_FALSE(Strike(7, 60));
  EXPECT_TRUE(Strike(7, 61));
}

TEST_F(SacrificeTest, EachFlameShowsItsShortCellOnItsOwnFrames) {
  // Foot at 100: the middle flame (x 103) short at y 75 when f Mod 4 = 1,
  // else tall from 78; the left (x 95) short from 82 when f Mod 4 is 2 or
  // 3, else tall from 85; the right (x 111) short from 87 when f Mod 4 is
  // 0 or 1, else tall from 90.
  Place(7, 100, 60, 32, 40);
  struct Case {
    int f;
    uint16_t middle_75, middle_78, left_82, left_85, right_87, right_90;
  } cases[] = {
      {25, kShort, kShort, 0, kTall, kShort, kShort}, {26, 0, kTall, kShort, kShort, 0, kTall},
      {27, 0, kTall, kShort, kShort, 0, kTall},       {28, 0, kTall, 0, kTall, kShort, kShort},
      {29, kShort, kShort, 0, kTall, kShort, kShort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    Strike(7, c.f);
    const auto seen = [&](int x, int y, uint16_t paint) {
      EXPECT_EQ(At(x, y), paint == 0 ? testing_support::kField : paint) << x << "," << y;
    };
    seen(117, 75, c.middle_75);
    seen(117, 78, c.middle_78);
    seen(101, 82, c.left_82);
    seen(101, 85, c.left_85);
    seen(125, 87, c.right_87);
    seen(125, 90, c.right_90);
  }
}

TEST_F(SacrificeTest, ATargetTooHighHasTheWeightRestingAtOnce) {
  // Y + H = 27: E = Int(2 / 3) = 0; from the first strike frame the weight
  // rests at y 0 and the flames burn, with no sparks.
  Place(7, 100, 0, 32, 27);
  Strike(7, 2);
  EXPECT_EQ(At(75, 0), kWeightB);
  EXPECT_EQ(Painted(kSparkle), 0);
  EXPECT_GT(Painted(kTall) + Painted(kShort), 0);
}

}  // namespace
}  // namespace qrzt
