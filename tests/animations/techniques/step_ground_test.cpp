// The banishment hole and the crossing rings.
#include <gtest/gtest.h>

#include <algorithm>

#include "animations/effect_drawing.h"
#include "step_frames.h"

namespace qrzt {
namespace {

using platform::Rgb;
using testing_support::kField;
using testing_support::kSheetKey;

// The enemy sprite's single paint, so Painted(kSprite) counts exactly the pixels of the sprite
// that reach the field.
constexpr uint16_t kSprite = 0x0F0F;

class Type6StepGround : public testing_support::StepFrames {
 protected:
  // Enemy 6 stands 60 x 50 at (60, 60); its sprite, all one paint, is the
  // corner of enemy sheet 0.
  Type6StepGround() {
    auto sheet = platform::MakeSurface(100, 100);
    platform::Fill(*sheet, {0, 0, 100, 100}, kSheetKey);
    platform::Fill(*sheet, {0, 0, 60, 50}, kSprite);
    sheet->SetColorKey(kSheetKey);
    g.display.EnemySheets[0] = sheet;
    auto& row = g.db.EnemyTable;
    // These five values go into columns 0 to 4 of the enemy's table row; the last two match the 60
    // x 50 block painted on the sheet.
    const int16_t cut[] = {1, 0, 0, 60, 50};
    for (int c = 0; c < 5; ++c) row(kEnemyId, c) = cut[c];
    // The sprite's bottom edge sits at y 110, so a sinking sprite keeps that edge while its top
    // moves down.
    Place(kEnemy, 60, 60, 60, 50);
  }
  uint16_t Colour(platform::RgbColor c) const { return RgbToSurfaceColor(g, c); }
};

TEST_F(Type6StepGround, TheEnemySinksIntoTheHoleAndIsLiftedOutOfTheBattlesDrawing) {
  for (int f = 1; f <= 36; ++f) {
    SCOPED_TRACE(f);
    g.frame.MessageText.clear();
    const bool ended = Draw(1244, kEnemy, f);
    EXPECT_EQ(ended, f == 36);
    // Visible rows: 50 up to frame 10, then 5 fewer each frame; frame 15 shows 25 rows and frame
    // 20 shows none.
    const int shown = f <= 10 ? 50 : std::max(0, 50 - 5 * (f - 10));
    EXPECT_EQ(Painted(kSprite), 60 * shown);
    if (shown > 0) {
      EXPECT_EQ(At(60, 110 - shown), kSprite);
    }
    // A message is set on frames 17 to 35 only.
    EXPECT_EQ(g.frame.MessageText.empty(), f < 17 || f == 36);
  }
  // Once sunk, the enemy's Y is moved 1000 up while its home Y stays at 60.
  EXPECT_EQ(g.battle.FighterRecord.Y(kEnemy), 60 - 1000);
  EXPECT_EQ(g.battle.HomeY[kEnemy], 60);
  EXPECT_EQ(g.display.BackBuffer->fore_color, Rgb(255, 255, 255));
}

TEST_F(Type6StepGround, AHoleUnderAMemberOnlyHoldsIt) {
  g.frame.MessageText.clear();
  for (int f = 1; f <= 20; ++f) EXPECT_EQ(Draw(1244, kMember, f), f == 20);
  EXPECT_TRUE(g.frame.MessageText.empty());
  // Unlike an enemy, the member keeps its Y, and its home Y is not written.
  EXPECT_EQ(g.battle.FighterRecord.Y(kMember), 40);
  EXPECT_EQ(g.battle.HomeY[kMember], 0);
  // Member 0 (230, 40, 27 x 27): the hole's edge 10 pixels beyond its side.
  SetSolidFill(g);
  Draw(153, kMember, 2);
  EXPECT_EQ(At(222, 67), Colour(Rgb(40, 40, 40)));
  EXPECT_EQ(At(243, 73), kField);
}

TEST_F(Type6StepGround, AnEnemyOneToFourPixelsWideIsGoneAfterTwentyFourFrames) {
  Place(kEnemy, 60, 60, 4, 50);
  for (int f = 1; f <= 23; ++f) EXPECT_FALSE(Draw(153, kEnemy, f));
  EXPECT_TRUE(Draw(153, kEnemy, 24));
}

TEST_F(Type6StepGround, RingsOpenUnderTheTargetThenUnderTheActor) {
  // Target's ring round (90, 106), the actor's round (243, 63), 80 x 30 at
  // full size; (55, 106) and (208, 63) lie inside them beside the sprites.
  const uint16_t light = Colour(Rgb(255, 200, 200));
  Draw(1203, kEnemy, 22);
  EXPECT_EQ(At(55, 106), light);
  EXPECT_EQ(At(208, 63), light);
  Draw(1203, kEnemy, 25);
  EXPECT_EQ(At(55, 106), kField);
  EXPECT_EQ(At(208, 63), light);  // 25 Mod 3 = 1
  Draw(1203, kEnemy, 39);         // 16 x 6 under the actor
  EXPECT_EQ(At(208, 63), kField);
  EXPECT_EQ(At(236, 63), Colour(Rgb(255, 140, 140)));
  const auto& b = *g.display.BackBuffer;
  // Drawing the rings leaves the back buffer with a solid fill of colour 0 and a white fore
  // colour.
  EXPECT_EQ(b.fill_style, platform::FillSolid);
  EXPECT_EQ(b.fill_color, 0u);
  EXPECT_EQ(b.fore_color, Rgb(255, 255, 255));
}

}  // namespace
}  // namespace qrzt
