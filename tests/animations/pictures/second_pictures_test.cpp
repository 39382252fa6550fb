// Worked frames of the flying picture, the cell run, the four hits and the
// two weapon strikes with the acting member. Enemy 6 is the 48 x 48 box at
// (60, 60), centre (84, 84); member 0 the 27 x 27 box at (230, 40), centre
// (243, 53).
#include <gtest/gtest.h>

#include "animations/weapon_swing.h"
#include "second_picture_fixture.h"

namespace qrzt {
namespace {

using testing_support::SecondPictureTest;

TEST_F(SecondPictureTest, TheFlyingPictureComesFromTheFarSideOfTheTarget) {
  // f = 1: d = 135; copies at CX - 24 -+ 135 and five pixels lower right,
  // showing cells 1 and 3 of the 48-pixel row.
  Draw(1580, kEnemy, 1);
  EXPECT_TRUE(Shows(195, 60, 48, 0));
  EXPECT_TRUE(Blank(194, 60));
  EXPECT_TRUE(Shows(200 + 47, 65 + 47, 144 + 47, 47));
  Draw(1580, kMember, 1);
  EXPECT_TRUE(Shows(84, 29, 48, 0));
  EXPECT_TRUE(Blank(83, 29));
  // From frame 10 it sits on the target.
  Draw(1580, kEnemy, 12);
  EXPECT_TRUE(Shows(60, 60, 0, 0));
  EXPECT_TRUE(Draw(1580, kEnemy, 40));
}

TEST_F(SecondPictureTest, TheCellRunReadsThePictureThreeCellsWide) {
  Draw(1576, kEnemy, 2);
  EXPECT_TRUE(Shows(36, 36, 0, 0));
  Draw(1576, kEnemy, 3);
  EXPECT_TRUE(Shows(36, 36, 96, 0));
  // k = 7 on the last frame: the second cell of the third row.
  EXPECT_TRUE(Draw(1597, kEnemy, 22));
  EXPECT_TRUE(Shows(36, 36, 96, 192));
  EXPECT_TRUE(Shows(131, 131, 191, 287));
}

TEST_F(SecondPictureTest, EachOfTheFourHitsFlickersThenHoldsSteady) {
  // Against an enemy hit 0 lies at (30, 30) and hit 1 at (100, 40); the
  // pixel (191, 40) is covered by hit 1 alone.
  for (int f = 1; f <= 27; ++f) {
    SCOPED_TRACE(f);
    Draw(1750, kEnemy, f);
    const bool hit0 = (f <= 15 && f % 2 == 1) || (f >= 16 && f <= 19);
    const bool hit1 = (f >= 10 && f <= 22 && f % 2 == 0) || (f >= 24 && f <= 27);
    EXPECT_EQ(Shows(30, 30, 0, 0), hit0);
    EXPECT_EQ(Shows(191, 40, 91, 0), hit1);
  }
  Draw(1750, kMember, 1);
  EXPECT_TRUE(Shows(180, 30, 0, 0));
}

TEST(SwungWeapon, TheLeftHandWinsAndOnlySwungClassesCount) {
  testing_support::AnimationBattle battle;
  Game& g = battle.g;
  auto& items = g.db.ItemTable;
  const struct Item {
    int id, type, graphic;
  } kItems[] = {{2901, 12, 7}, {2902, 27, 9}, {2903, 30, 11}, {2904, 28, 13}};
  for (const Item& i : kItems) {
    items.Type(i.id) = i.type;
    items.WeaponGraphic(i.id) = i.graphic;
  }
  const struct Case {
    const char* name;
    int right, left, member, graphic;
  } cases[] = {
      {"class 12 right, class 27 left", 2901, 2902, 0, 9},
      {"right only", 2901, 0, 0, 7},
      {"left hand not a swung class", 2901, 2903, 0, 7},
      {"class 28 left", 0, 2904, 0, 13},
      {"no weapon", 0, 2903, 0, 0},
      {"an enemy has no hands", 2901, 2902, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.party.PartyRecord.RightHand(0) = c.right;
    g.party.PartyRecord.LeftHand(0) = c.left;
    EXPECT_EQ(HeldWeaponGraphic(g, c.member), c.graphic);
  }
}

TEST_F(SecondPictureTest, TheWeaponStrikesDrawTheMemberRaisedThenSwung) {
  auto& vars = g.battle.BattleVars;
  const auto pose = [&] { return g.battle.FighterFlags.Pose(kMember); };
  // 1721: nothing of the picture on frame 1, cell 0 at (CX - 35, CY - 35)
  // on frame 2, the member raised on 1 and 2 and swung from 3.
  Draw(1721, kEnemy, 1);
  EXPECT_FALSE(Shows(49, 49, 0, 0));
  EXPECT_EQ(pose(), 2);
  EXPECT_EQ(vars.NoCastPose(), kMember + 1);
  Draw(1721, kEnemy, 2);
  EXPECT_TRUE(Shows(49, 49, 0, 0));
  EXPECT_EQ(pose(), 2);
  Draw(1721, kEnemy, 3);
  EXPECT_TRUE(Shows(49, 49, 96, 0));
  EXPECT_EQ(pose(), 3);
  EXPECT_TRUE(Draw(1721, kEnemy, 10));
  EXPECT_EQ(vars.NoCastPose(), 0);
  // 1720: cells slide 2 pixels down-left a frame; none from frame 10.
  Draw(1720, kEnemy, 4);
  EXPECT_TRUE(Shows(84 - 8 - 35, 84 + 8 - 65, 96, 0));
  Draw(1720, kEnemy, 10);
  EXPECT_EQ(vars.NoCastPose(), kMember + 1);
  EXPECT_FALSE(Shows(84 - 20 - 35, 84 + 20 - 65, 288, 0));
  EXPECT_TRUE(Draw(1720, kEnemy, 20));
  EXPECT_EQ(vars.NoCastPose(), 0);
}

TEST_F(SecondPictureTest, AnEnemyActorStrikesWithoutAWeaponOrAMemberSprite) {
  g.battle.CurrentAction.Actor() = kEnemy;
  g.battle.FighterFlags.Pose(kEnemy) = 0;
  Draw(1721, kMember, 3);
  EXPECT_TRUE(Shows(243 - 35, 53 - 35, 96, 0));
  EXPECT_EQ(g.battle.FighterFlags.Pose(kEnemy), 0);
  EXPECT_EQ(g.battle.BattleVars.NoCastPose(), kEnemy + 1);
}

}  // namespace
}  // namespace qrzt
