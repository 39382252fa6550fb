// The monster pages: caption, picture and party blink, and each page's own
// effect on hand-painted sheets.
#include <gtest/gtest.h>

#include <string>

#include "frame/random.h"
#include "platform/surface.h"
#include "type8_frames.h"

namespace qrzt {
namespace {

using testing_support::CountPaint;
using testing_support::kField;
using testing_support::kSheetKey;
using testing_support::Near;
using testing_support::PaintCell;
using testing_support::PinDraws;
using testing_support::Roll;
using testing_support::SheetWith;
using testing_support::Type8Test;
using testing_support::Within;

class Type8PagesTest : public Type8Test {
 protected:
  int32_t& Hidden() { return g.battle.BattleVars.HidePartySprites(); }
};

TEST_F(Type8PagesTest, CaptionTurnsFromPageToTechniqueToTheMoneyLine) {
  Draw(1429, kEnemy, 19);
  const std::string page = g.frame.MessageText;
  Draw(1429, kEnemy, 20);
  const std::string technique = g.frame.MessageText;
  Draw(1429, kEnemy, 40);
  const std::string money = g.frame.MessageText;
  EXPECT_FALSE(page.empty());
  EXPECT_FALSE(technique.empty());
  EXPECT_NE(page, technique);
  EXPECT_NE(technique, money);
  EXPECT_EQ(money, "戦いで得るお金が２倍になった！");
  Draw(1428, kEnemy, 40);
  EXPECT_NE(g.frame.MessageText, technique);  // every page names its own
}

TEST_F(Type8PagesTest, ThePartyBlinksOutAndBackInAroundTheMonster) {
  // 1429: frames 4-13 and 61-70 blink (odd hidden), the party stays hidden
  // in between and is shown again after frame 70.
  Hidden() = 0;
  for (int f = 1; f <= 71; ++f) {
    Draw(1429, kEnemy, f);
    const int expected = f < 5 ? 0 : (f <= 13 || (f >= 61 && f <= 70) ? f % 2 : (f < 61 ? 1 : 0));
    EXPECT_EQ(Hidden(), expected) << f;
  }
  // 1430 and 1432 leave the value alone.
  for (int id : {1430, 1432}) {
    Hidden() = 7;
    Run(id, kEnemy, 60);
    EXPECT_EQ(Hidden(), 7) << id;
  }
}

TEST_F(Type8PagesTest, SparksRingEveryTargetableEnemyClockwise) {
  constexpr uint16_t kCell0 = 0x0111, kCell1 = 0x0222;
  PaintCell(g, {300, 400, 20, 20}, kCell0);
  PaintCell(g, {320, 400, 20, 20}, kCell1);
  g.battle.FighterRecord.Hp(7) = 0;  // not targetable on frame 1: no ring
  Draw(1428, kEnemy, 1);
  EXPECT_EQ(g.battle.AnimWork[6], 1);
  EXPECT_EQ(g.battle.AnimWork[7], 0);
  g.battle.FighterRecord.Hp(7) = 100;
  // Frame 23: spark 0 alone, cell 0, corner (84 - 30, 84 - 30).
  Draw(1428, kEnemy, 23);
  EXPECT_EQ(CountPaint(g, kCell0), 400);
  EXPECT_EQ(At(54, 54), kCell0);
  EXPECT_EQ(At(53, 54), kField);
  // Frame 33: sparks 0 and 1 on cell 1, the six after them on cell 0; spark
  // 1 sits straight above the centre at (74, 44).
  Draw(1428, kEnemy, 33);
  EXPECT_EQ(CountPaint(g, kCell1), 2 * 400);
  EXPECT_EQ(At(74, 44), kCell1);
  // An enemy row naming a sheet that is not loaded: the ring is drawn, the
  // enemy redrawn under it is not.
  auto others = [&] {  // pixels of neither spark nor field, outside the page's monster
    int n = 0;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x) {
        const uint16_t p = At(x, y);
        const bool monster = x >= 180 && x < 270 && y >= 100 && y < 150;
        n += !monster && p != kCell0 && p != kCell1 && p != kField ? 1 : 0;
      }
    return n;
  };
  EXPECT_GT(others(), 0);  // the loaded sheet's enemy
  for (int sheet : {0, 15, -3}) {
    g.db.EnemyTable.Sheet(kEnemyId) = sheet;
    Draw(1428, kEnemy, 33);
    EXPECT_EQ(others(), 0) << sheet;
  }
}

TEST_F(Type8PagesTest, LeavesFallOnEveryStandingMemberWhateverTheTarget) {
  g.display.EffectSheets[3] = SheetWith(96, 32, {0, 0, 96, 32}, kPaint);
  // Frame 21: leaf 0 of each member, t = 1, at (X + W \ 2 + 1, Y - 8).
  Draw(1430, kMember, 21);
  EXPECT_EQ(Painted(), 2 * 16 * 16);
  EXPECT_EQ(At(244, 32), kPaint);
  EXPECT_EQ(At(243, 32), kField);
  g.battle.FighterFlags.Absent(1) = 10000;
  Draw(1430, kMember, 21);
  EXPECT_EQ(Painted(), 16 * 16);
  g.battle.FighterRecord.Hp(kMember) = 0;
  Draw(1430, kMember, 21);
  EXPECT_EQ(Painted(), 0);
}

TEST_F(Type8PagesTest, SlashesStrikeEveryLivingEnemy) {
  g.display.HitSheet = SheetWith(64, 64, {30, 0, 60, 30}, kPaint);
  Draw(1431, kMember, 42);
  EXPECT_EQ(Painted(), 2 * 30 * 30);
  EXPECT_EQ(At(69, 69), kPaint);  // (CX - 15, CY - 15) of enemy 6
  g.battle.FighterRecord.Hp(7) = 0;
  Draw(1431, kMember, 42);
  EXPECT_EQ(Painted(), 30 * 30);
}

TEST_F(Type8PagesTest, SparklesDrawTheirOffsetsOnEveryFrame) {
  // Two standing members, two waves of three, two offsets each: 24 draws a
  // frame, also before the sparkles show.
  Random expected = g.rnd;
  for (int i = 0; i < 24; ++i) expected.Next();
  Draw(1432, kMember, 1);
  EXPECT_EQ(g.rnd.State(), expected.State());
}

TEST_F(Type8PagesTest, NeedleBurstsHitRandomTargetableEnemies) {
  SetLevel(kMember, 9);
  PaintCell(g, {32, 157, 17, 7}, kPaint);
  ASSERT_TRUE(PinDraws(g.rnd, {Roll(0, 2)}));
  Draw(1433, kEnemy, 1);
  EXPECT_EQ(g.battle.AnimWork[1], kEnemy);
  EXPECT_EQ(g.battle.HitState.Amount(kEnemy), 1000);
  EXPECT_EQ(g.battle.HitState.Amount(7), 0);
  // Frame 41, p = 1: needles 0-4 of the first wave. Needle 2 (u = -1) flies
  // at (CX + 60, CY + nearest(10 x 2.65)), 26.5 going to the even 26.
  Draw(1433, kEnemy, 41);
  EXPECT_EQ(At(144, 110), kPaint);
  EXPECT_EQ(At(144, 109), kField);
  // A burst on every ten levels, ten at most; each choice may repeat.
  struct Case {
    int level, end;
  } cases[] = {{9, 75}, {10, 90}, {99, 210}, {150, 210}};
  for (const Case& c : cases) {
    Reset();
    g.battle.HitState.Fill(0);
    SetLevel(kMember, c.level);
    EXPECT_EQ(Play(8, 1433, kEnemy, 250).end, c.end) << c.level;
    EXPECT_EQ(g.battle.HitState.Amount(kEnemy) + g.battle.HitState.Amount(7), 1000 * ((c.end - 60) / 15));
  }
}

TEST_F(Type8PagesTest, NeedleBurstsWithNoTargetableEnemyHitNobody) {
  SetLevel(kMember, 9);
  for (int s = 4; s < 12; ++s) g.battle.FighterRecord.Hp(s) = 0;
  g.battle.AnimWork.fill(9);
  EXPECT_EQ(Play(8, 1433, kEnemy).end, 75);
  for (int s = 4; s < 12; ++s) EXPECT_EQ(g.battle.HitState.Amount(s), 0);
  EXPECT_EQ(g.battle.AnimWork[1], 0);
  // One burst: the closing blink ends on frame 69, leaving the party hidden.
  EXPECT_EQ(g.battle.BattleVars.HidePartySprites(), 1);
}

TEST_F(Type8PagesTest, AFailedStabbingRollCountsAsEvaded) {
  SetLevel(kMember, 1);
  ASSERT_TRUE(PinDraws(g.rnd, {Near(0.5)}));  // 50 is above level 1
  g.battle.HitState.Amount(kEnemy) = 300;
  int end = 0;
  for (int f = 1; f <= 60 && end == 0; ++f) {
    if (Draw(1434, kEnemy, f)) end = f;
    EXPECT_EQ(g.battle.HitState.Amount(kEnemy), 0) << f;
  }
  EXPECT_EQ(end, 40);
  EXPECT_EQ(g.battle.HitState.Outcome(kEnemy), OutcomeEvaded);
  EXPECT_EQ(g.battle.BattleVars.HidePartySprites(), 0);  // the short blink ends on 34
}

TEST_F(Type8PagesTest, EachStabLandsOnAFreshPointOfTheTarget) {
  SetLevel(kMember, 99);
  ASSERT_TRUE(PinDraws(g.rnd, {Near(0.5)}));
  Draw(1434, kEnemy, 1);
  ASSERT_EQ(g.battle.AnimWork[10], 1);
  g.display.HitSheet = SheetWith(64, 64, {0, 53, 30, 58}, kPaint);
  // Frame 20, stab 0: (px, py) = (nearest(24 + 50), nearest(12 + 60)); its
  // first mark at (px + 2, py - 3).
  ASSERT_TRUE(PinDraws(g.rnd, {Within(0.5, 0.001), Within(0.25, 0.001)}));
  Draw(1434, kEnemy, 20);
  EXPECT_EQ(At(76, 69), kPaint);
  EXPECT_EQ(At(75, 69), kField);
  EXPECT_EQ(Painted(), 30 * 5);
}

}  // namespace
}  // namespace qrzt
