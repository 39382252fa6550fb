// The eight-hit combo: the damage split, the actor's leaps and return, the
// target's shake, the rings and the strike cells.
#include <gtest/gtest.h>

#include <numeric>

#include "battle/rules/pinned_draws.h"
#include "second_picture_fixture.h"

namespace qrzt {
namespace {

using testing_support::PinDraws;
using testing_support::SecondPictureTest;
using testing_support::Within;

constexpr int kCombo = 1727;

TEST_F(SecondPictureTest, TheComboSplitsTheDamageIntoEightPartsThatAddUp) {
  const auto& parts = g.battle.HitParts;
  for (int damage : {0, 14, 1000, -95}) {
    SCOPED_TRACE(damage);
    g.battle.HitState.Amount(kEnemy) = damage;
    Draw(kCombo, kEnemy, 1);
    EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), damage);
    if (damage == 0) {
      for (int p : parts) EXPECT_EQ(p, 0);
    }
    if (damage == 14) {
      // 14 \ 15 = 0; 14 \ 8 and 14 \ 10 are 1, times 0.2 to 1.2.
      for (int i : {0, 1, 2, 4, 5}) EXPECT_EQ(parts[static_cast<size_t>(i)], 0);
      EXPECT_GE(parts[3], 0);
      EXPECT_LE(parts[3], 1);
      EXPECT_GE(parts[6], 0);
      EXPECT_LE(parts[6], 1);
    }
  }
  // u from 0.3: Int(0.5 x (1000 \ 15)) = 33; u from 0.8: Int(66) = 66 (a
  // hundredth above either changes neither).
  ASSERT_TRUE(PinDraws(g.rnd, {Within(0.3, 0.01), Within(0.8, 0.01)}));
  g.battle.HitState.Amount(kEnemy) = 1000;
  Draw(kCombo, kEnemy, 1);
  EXPECT_EQ(parts[0], 33);
  EXPECT_EQ(parts[1], 66);
  // Healing: -95 \ 15 truncates to -6, and Int floors -3.3 to -4.
  ASSERT_TRUE(PinDraws(g.rnd, {Within(0.35, 0.01)}));
  g.battle.HitState.Amount(kEnemy) = -95;
  Draw(kCombo, kEnemy, 1);
  EXPECT_EQ(parts[0], -4);
}

TEST_F(SecondPictureTest, TheComboMovesTheActorAndShakesTheTargetThenPutsThemBack) {
  auto& fr = g.battle.FighterRecord;
  g.battle.HitState.Amount(kEnemy) = 100;
  for (int f = 1; f <= 160; ++f) {
    SCOPED_TRACE(f);
    const bool ended = Draw(kCombo, kEnemy, f);
    EXPECT_EQ(ended, f == 160);
    switch (f) {
      case 1:
        EXPECT_EQ(g.battle.AnimWork[0], 230);
        EXPECT_EQ(g.battle.AnimWork[1], 40);
        EXPECT_EQ(g.battle.BattleVars.OwnDamageNumbers(), 1);
        EXPECT_EQ(g.battle.BattleVars.NoCastPose(), 1);
        break;
      case 11:  // beside the target's right edge, level with its middle
        EXPECT_EQ(fr.X(kMember), 108);
        EXPECT_EQ(fr.Y(kMember), 69);
        break;
      case 22:  // ten drifts down-left and a jump back up
        EXPECT_EQ(fr.X(kMember), 108 - 20 - 10);
        EXPECT_EQ(fr.Y(kMember), 69 + 20 - 10);
        break;
      case 26:
      case 27: EXPECT_EQ(fr.X(kEnemy), f == 26 ? 58 : 56); break;
      case 28:
      case 29: EXPECT_EQ(fr.X(kEnemy), f == 28 ? 58 : 60); break;
      case 100:  // before the target (shaken 4 left), 30 above its middle
        EXPECT_EQ(fr.X(kMember), 56 + 48);
        EXPECT_EQ(fr.Y(kMember), 54);
        break;
      case 120:  // below-left of the target
        EXPECT_EQ(fr.X(kMember), 45);
        EXPECT_EQ(fr.Y(kMember), 103);
        break;
      default: break;
    }
  }
  EXPECT_EQ(fr.X(kMember), 230);
  EXPECT_EQ(fr.Y(kMember), 40);
  EXPECT_EQ(fr.X(kEnemy), 60);
  EXPECT_EQ(g.battle.BattleVars.NoCastPose(), 0);
  EXPECT_EQ(g.battle.BattleVars.OwnDamageNumbers(), 1);  // the engine clears it
}

TEST_F(SecondPictureTest, TheComboFlashesTheFieldOnItsStrikeFrames) {
  const struct Case {
    int f;
    platform::RgbColor colour;
  } cases[] = {
      {14, platform::Rgb(250, 255, 140)},
      {16, platform::Rgb(140, 140, 255)},
      {47, platform::Rgb(140, 255, 140)},
      {122, platform::Rgb(255, 255, 100)},
      {15, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    Draw(kCombo, kEnemy, c.f);
    EXPECT_EQ(g.battle.BattleFlashColor, static_cast<int32_t>(c.colour));
  }
}

TEST_F(SecondPictureTest, TheComboRingsPassTheirRadiiAsTheyAre) {
  // f = 101: ring 1 has radius -15 and -16; f = 102: 0 and -1. Drawn
  // without fault; the rings leave the fore colour white and the fill solid.
  for (int f : {101, 102, 109}) {
    SCOPED_TRACE(f);
    DrawUpTo(kCombo, kEnemy, f);
    EXPECT_EQ(g.display.BackBuffer->fore_color, platform::Rgb(255, 255, 255));
    EXPECT_EQ(g.display.BackBuffer->fill_style, platform::FillSolid);
  }
}

TEST_F(SecondPictureTest, TheFirstStrikeRunsDownLeftAcrossTheTarget) {
  // f = 11 (q = 1): h = 2, the first cell at (84 - 2 - 35, 84 + 2 - 95) =
  // (47, -9); the second cell's source lies left of the picture.
  Draw(kCombo, kEnemy, 11);
  EXPECT_TRUE(Shows(57, 50, 10, 59));
  EXPECT_TRUE(Blank(46, 50));
  // f = 14 (q = 4): the first cell at h = 10, (39, -1); the second now shows
  // at h' = 0, (49, -11), drawn over the first.
  Draw(kCombo, kEnemy, 14);
  EXPECT_TRUE(Shows(39, 50, 0, 51));
  EXPECT_TRUE(Shows(49, 50, 0, 61));
}

}  // namespace
}  // namespace qrzt
