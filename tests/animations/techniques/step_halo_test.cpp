// The grey and blue halos: tint, the ring coming down, and the bursts.
#include <gtest/gtest.h>

#include "step_frames.h"

namespace qrzt {
namespace {

using platform::Rgb;
using testing_support::kField;
using testing_support::PaintCell;
using testing_support::PinDraws;
using testing_support::Within;

constexpr uint16_t kRing = 0x07E0, kBurst = 0x0F0F;

class Type6StepHalo : public testing_support::StepFrames {
 protected:
  Type6StepHalo() {
    PaintCell(g, {283, 178, 13, 13}, kRing);
    PaintCell(g, {300, 480, 60, 20}, kBurst);
  }
};

TEST_F(Type6StepHalo, CutShortTheRingIsDrawnOnceMoreAtItsStartingHeight) {
  // Target centre (84, 224): on frame 0 the ring's centre is 150 above it,
  // y 74, its sprites at the four quarter angles.
  Place(kEnemy, 60, 200, 48, 48);
  g.battle.BattleFlashColor = 5;
  EXPECT_TRUE(Draw(216, kEnemy, 60));
  EXPECT_EQ(g.battle.BattleFlashColor, 0);
  EXPECT_EQ(Painted(kRing), 4 * 13 * 13);
  EXPECT_EQ(At(84 + 24, 74), kRing);  // angle 0
  EXPECT_EQ(At(84 - 6, 84), kRing);   // 90 degrees, 10 below
  EXPECT_EQ(At(84 - 36, 74), kRing);  // 180 degrees
  EXPECT_EQ(At(84 - 6, 64), kRing);   // 270 degrees, 10 above
  EXPECT_EQ(At(84 - 6, 63), kField);
  EXPECT_EQ(Painted(kBurst), 0);
}

TEST_F(Type6StepHalo, TheRingGivesWayToTheBurstsOnFrameSixty) {
  Place(kEnemy, 130, 100, 48, 48);
  EXPECT_FALSE(Draw(117, kEnemy, 59));
  EXPECT_GT(Painted(kRing), 0);
  EXPECT_EQ(Painted(kBurst), 0);
  EXPECT_FALSE(Draw(117, kEnemy, 60));
  EXPECT_EQ(Painted(kRing), 0);
  EXPECT_GT(Painted(kBurst), 0);
}

TEST_F(Type6StepHalo, TheGreyTintDarkensForFortyFramesThenStaysUntilTheEnd) {
  Draw(1793, kEnemy, 1);
  EXPECT_EQ(g.battle.BattleFlashColor, static_cast<int32_t>(Rgb(166, 166, 166)));
  Draw(1793, kEnemy, 39);
  EXPECT_EQ(g.battle.BattleFlashColor, static_cast<int32_t>(Rgb(14, 14, 14)));
  g.battle.BattleFlashColor = 5;
  Draw(1793, kEnemy, 40);
  Draw(1793, kEnemy, 124);
  EXPECT_EQ(g.battle.BattleFlashColor, 5);
  EXPECT_TRUE(Draw(1793, kEnemy, 125));
  EXPECT_EQ(g.battle.BattleFlashColor, 0);
  Draw(117, kEnemy, 39);
  EXPECT_EQ(g.battle.BattleFlashColor, static_cast<int32_t>(Rgb(246, 246, 255)));
}

TEST_F(Type6StepHalo, BurstsTakePlacesInABoxThatGrowsWithTheTarget) {
  // A draw near 0 puts a burst at the box's left, one near 1 at its bottom:
  // x = CX - bw \ 2 - 6, y = CY - bh \ 2 - 6 + bh.
  struct Case {
    const char* name;
    int w, h, f, k;  // burst k is the first to take a new place on frame f
    int bw, bh;
  } cases[] = {
      {"small burst, small target", 40, 30, 60, 0, 60, 60},
      {"large burst, small target", 40, 30, 73, 1, 110, 110},
      {"small burst, large target", 100, 95, 60, 0, 110, 105},
      {"large burst, large target", 100, 95, 73, 1, 120, 115},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Place(kEnemy, 100, 80, c.w, c.h);
    const int cx = 100 + c.w / 2, cy = 80 + c.h / 2;
    g.battle.AnimWork.fill(c.f == 60 ? 0 : 7);
    ASSERT_TRUE(PinDraws(g.rnd, {Within(0.0, 0.001), Within(0.9995, 0.0004)}));
    Draw(117, kEnemy, c.f);
    EXPECT_EQ(g.battle.AnimWork[c.k], cx - c.bw / 2 - 6);
    EXPECT_EQ(g.battle.AnimWork[c.k + 9], cy - c.bh / 2 - 6 + c.bh);
  }
}

TEST_F(Type6StepHalo, ABurstKeepsItsPlaceUntilItsTurnComes) {
  Draw(117, kEnemy, 60);
  const int x = g.battle.AnimWork[0], y = g.battle.AnimWork[9];
  EXPECT_NE(x, 0);
  for (int f = 61; f <= 69; ++f) Draw(117, kEnemy, f);
  EXPECT_EQ(g.battle.AnimWork[0], x);
  EXPECT_EQ(g.battle.AnimWork[9], y);
}

}  // namespace
}  // namespace qrzt
