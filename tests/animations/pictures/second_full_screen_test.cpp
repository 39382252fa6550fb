// The full-screen effects: the figures cut from the enemy sheets, the
// falling sparks, the bursts at four places and the waves that ask for
// other pictures.
#include <gtest/gtest.h>

#include "frame/music.h"
#include "second_picture_fixture.h"

namespace qrzt {
namespace {

using testing_support::PictureCode;
using testing_support::SecondPictureTest;

class FullScreenTest : public SecondPictureTest {
 protected:
  std::string Channel4() const { return g.music.lib.Channel(4).file.stem().string(); }
};

TEST_F(FullScreenTest, TheZoomingFigureIsDrawnOnlyWhileItFitsOnTheScreen) {
  BlankPicture();
  PaintEnemySheet(9);
  const struct Case {
    int f, figure;
  } cases[] = {
      {1, 0},           // (135, 15, 190, 190) crosses the right edge
      {2, 180 * 180},   // (140, 20, 180, 180)
      {30, 100 * 100},  // its own size
      {56, 172 * 172},  // d = 36
      {57, 0},          // d = 42: 138 + 184 > 320
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    Draw(904, kEnemy, c.f);
    EXPECT_EQ(Figure(), c.figure);
  }
  Draw(904, kEnemy, 2);
  EXPECT_EQ(g.battle.BattleFlashColor, static_cast<int32_t>(platform::Rgb(98, 98, 98)));
  EXPECT_EQ(At(140, 20), kFigure);
  Draw(904, kEnemy, 3);
  EXPECT_EQ(g.battle.BattleFlashColor, static_cast<int32_t>(platform::Rgb(152, 152, 152)));
  Draw(904, kEnemy, 70);
  EXPECT_EQ(g.battle.BattleFlashColor, 0);
  // Without the sheet the figure draws nothing.
  g.display.EnemySheets[9].reset();
  Draw(904, kEnemy, 30);
  EXPECT_EQ(Figure(), 0);
}

TEST_F(FullScreenTest, TheDescendingFigureSlidesInAndBlinksBeforeTheEnd) {
  BlankPicture();
  PaintEnemySheet(12);
  Draw(172, kEnemy, 1);
  EXPECT_EQ(Figure(), 120 * 10);  // y = -110: its bottom ten rows
  EXPECT_EQ(g.battle.BattleFlashColor, static_cast<int32_t>(platform::Rgb(191, 190, 190)));
  Draw(172, kEnemy, 17);
  EXPECT_EQ(At(100, 50), kFigure);
  EXPECT_NE(At(100, 49), kFigure);
  EXPECT_EQ(g.battle.BattleFlashColor, static_cast<int32_t>(platform::Rgb(1, 1, 1)));
  Draw(172, kEnemy, 18);
  EXPECT_EQ(At(100, 50), kFigure);
  Draw(172, kEnemy, 92);
  EXPECT_EQ(Figure(), 0);
  Draw(172, kEnemy, 93);
  EXPECT_EQ(Figure(), 120 * 120);
  g.battle.BattleVars.HidePartySprites() = 3;
  EXPECT_TRUE(Draw(172, kEnemy, 110));
  EXPECT_EQ(g.battle.BattleFlashColor, 0);
  EXPECT_EQ(g.battle.BattleVars.HidePartySprites(), 0);
}

TEST_F(FullScreenTest, TheFirstSparkFallsFromAboveTheScreen) {
  Draw(172, kEnemy, 21);
  EXPECT_EQ(At(40, 0), testing_support::kField);
  // f = 22 (q = 1): cell 1 at (40, -10).
  Draw(172, kEnemy, 22);
  EXPECT_TRUE(Shows(40, 0, 96, 10));
  // f = 35 (q = 14): cell 14 at (40, 155), its last frame.
  Draw(172, kEnemy, 35);
  EXPECT_TRUE(Shows(40, 155, 384, 192));
  Draw(172, kEnemy, 36);
  EXPECT_FALSE(Shows(40, 155, 384, 192));
}

TEST_F(FullScreenTest, BurstsTakeTheFourPlacesInTurnAndAlternateChannels) {
  for (int c : {3, 4}) g.music.lib.LoadWave(c, "none");
  Draw(905, kEnemy, 11);
  EXPECT_EQ(Channel4(), "261");
  EXPECT_TRUE(Shows(40, 40, 0, 0));
  EXPECT_EQ(left_, 11);  // no end of its own
  for (int c : {3, 4}) g.music.lib.LoadWave(c, "none");
  Draw(905, kEnemy, 21);
  EXPECT_EQ(Channel4(), "none");
  EXPECT_TRUE(Shows(95 + 95, 70 + 95, 95, 95));
  // Frame 0 (another procedure ended the effect): nothing.
  Draw(905, kEnemy, 0);
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(FullScreenTest, TheWavesAskForOtherPicturesAndTheFigureStaysOnFrameZero) {
  PaintEnemySheet(1);
  auto& vars = g.battle.BattleVars;
  Draw(165, kEnemy, 35);
  EXPECT_EQ(vars.GifOverride(), 0);
  // f = 36: the second wave's first cell (q = 3) from the picture loaded.
  Draw(165, kEnemy, 36);
  EXPECT_EQ(vars.GifOverride(), 264);
  EXPECT_TRUE(Shows(40, 20, 288, 0));
  Draw(165, kEnemy, 66);
  EXPECT_EQ(vars.GifOverride(), 212);
  EXPECT_EQ(left_, 66);
  Draw(165, kEnemy, 0);
  EXPECT_EQ(Figure(), 30 * 100);
  EXPECT_EQ(At(290, 70), kFigure);
  EXPECT_EQ(At(289, 70), testing_support::kField);
}

}  // namespace
}  // namespace qrzt
