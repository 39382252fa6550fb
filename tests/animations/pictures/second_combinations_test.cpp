// Worked frames of the combination spells, the plain actions that skip the
// first 30 frames of a combination, and the apparition. Enemy 6 is the
// 48 x 48 box at (60, 60): centre (84, 84), upper quarter line 72.
#include <gtest/gtest.h>

#include <string>

#include "second_picture_fixture.h"

namespace qrzt {
namespace {

using testing_support::SecondPictureTest;

TEST_F(SecondPictureTest, ACombinationCaptionsItsSpellsThenItsName) {
  for (int id : {1451, 1452, 1453}) {
    SCOPED_TRACE(id);
    std::string& text = g.frame.MessageText;
    text = "-";
    Draw(id, kEnemy, 10);
    EXPECT_EQ(text, "-");
    Draw(id, kEnemy, 11);
    EXPECT_EQ(text.rfind("　 ", 0), 0u) << text;
    EXPECT_NE(text.find("＋"), std::string::npos) << text;
    const std::string spells = text;
    Draw(id, kEnemy, 30);
    EXPECT_EQ(text, spells);
    Draw(id, kEnemy, 31);
    EXPECT_EQ(text.rfind("　　　　　", 0), 0u) << text;
    EXPECT_EQ(text.find("＋"), std::string::npos) << text;
  }
  EXPECT_TRUE(Draw(1451, kEnemy, 60));
}

TEST_F(SecondPictureTest, ThePlainActionsStartThirtyFramesIntoTheirCombination) {
  // F = 31: the sparkle's cell (50, 50) at (CX - 25, 72 - 25); the raised
  // frame stays in the counter for the rest of the call.
  for (int id : {1554, 1893}) {
    SCOPED_TRACE(id);
    g.frame.MessageText.clear();
    EXPECT_FALSE(Draw(id, kEnemy, 1));
    EXPECT_EQ(left_, 31);
    EXPECT_TRUE(Shows(59, 47, 50, 50));
    EXPECT_TRUE(Draw(id, kEnemy, 30));
    EXPECT_TRUE(g.frame.MessageText.empty());
  }
  // 1553 against an enemy: nothing on frame 1 (F = 31), the first burst on
  // frame 11 (F = 41, t = 1) at 160 - 4 = 156; the field turns blue.
  Draw(1553, kEnemy, 1);
  EXPECT_EQ(Drawn(), 0);
  EXPECT_EQ(g.battle.BattleFlashColor, static_cast<int32_t>(platform::Rgb(0, 0, 11)));
  Draw(1553, kEnemy, 11);
  EXPECT_TRUE(Shows(156, 50, 96, 0));
  EXPECT_EQ(g.battle.BattleFlashColor, static_cast<int32_t>(platform::Rgb(0, 0, 111)));
  Draw(1553, kEnemy, 30);
  EXPECT_EQ(g.battle.BattleFlashColor, static_cast<int32_t>(platform::Rgb(0, 0, 255)));
  EXPECT_TRUE(Draw(1553, kEnemy, 110));
  EXPECT_EQ(g.battle.BattleFlashColor, 0);
  // Against a member the stream runs right from 140.
  Draw(1453, kMember, 41);
  EXPECT_TRUE(Shows(144, 50, 96, 0));
}

TEST_F(SecondPictureTest, TheDarknessFadesThenFourBurstsFlicker) {
  Draw(1452, kEnemy, 31);
  EXPECT_EQ(g.battle.BattleFlashColor, static_cast<int32_t>(platform::Rgb(191, 190, 190)));
  Draw(1452, kEnemy, 50);
  EXPECT_EQ(g.battle.BattleFlashColor, static_cast<int32_t>(platform::Rgb(1, 0, 0)));
  Draw(1452, kEnemy, 60);  // burst 0, t = 0: cell 1 (source 0)
  EXPECT_TRUE(Shows(40, 50, 0, 0));
  Draw(1452, kEnemy, 76);  // t = 16: cell 2 (source 96)
  EXPECT_TRUE(Shows(40, 50, 96, 0));
  Draw(1452, kMember, 70);  // burst 1 at the member's side, t = 0
  EXPECT_TRUE(Shows(160, 90, 0, 0));
  EXPECT_TRUE(Draw(1452, kEnemy, 130));
  EXPECT_EQ(g.battle.BattleFlashColor, 0);
}

TEST_F(SecondPictureTest, TheApparitionRisesHoversAndFlashesTheField) {
  PaintEnemySheet(2);
  g.battle.BattleVars.HidePartySprites() = 2;
  Draw(902, kEnemy, 9);  // y = 110; the small figure 30 above
  EXPECT_TRUE(Shows(132, 110, 96, 0));
  EXPECT_TRUE(Blank(132, 109));
  EXPECT_EQ(At(150, 80), kFigure);
  EXPECT_NE(At(150, 79), kFigure);
  EXPECT_EQ(g.battle.BattleVars.HidePartySprites(), 0);
  const struct Case {
    int f;
    platform::RgbColor colour;
  } flashes[] = {
      {30, 0}, {31, platform::Rgb(255, 255, 255)}, {32, 0}, {34, platform::Rgb(140, 140, 255)}, {49, 0}};
  for (const Case& c : flashes) {
    SCOPED_TRACE(c.f);
    Draw(902, kEnemy, c.f);
    EXPECT_EQ(g.battle.BattleFlashColor, static_cast<int32_t>(c.colour));
  }
  // f = 50: it rises away from 200 - 100 = 100.
  Draw(902, kEnemy, 50);
  EXPECT_TRUE(Shows(132, 100, 96, 192));
  EXPECT_TRUE(Draw(902, kEnemy, 60));
}

}  // namespace
}  // namespace qrzt
