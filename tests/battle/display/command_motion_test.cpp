// Command motions: the frame at which each kind of motion strikes
// (including the default of motions that have none), the wait for the
// start phase, the swing poses, the reaction override, the sword or shield
// command without the item, and a captured monster's release.
#include "battle/display/command_motion.h"

#include "battle/battle_state.h"
#include "display_fixture.h"

namespace qrzt {
namespace {

using display_testing::Box;
using display_testing::DisplayFixture;
using display_testing::kEnemyColour;
using display_testing::WeaponColour;

constexpr int kSword = 100;   // item in the right hand
constexpr int kDagger = 101;  // item in the left hand

class CommandMotionTest : public DisplayFixture {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    PlaceMember(0, 0, 220, 60);
    g.battle.CurrentAction.Actor() = 0;
    g.party.PartyRecord.RightHand(0) = kSword;
    g.party.PartyRecord.LeftHand(0) = kDagger;
    g.db.ItemTable.WeaponGraphic(kSword) = 7;
    g.db.ItemTable.WeaponGraphic(kDagger) = 8;
  }
  // Runs the motion from frame 10 on, as the execution phase does, and
  // gives the frame at which it struck (0 if not by frame 120).
  int16_t ImpactFrame(int32_t category) {
    g.battle.ImpactFlag = 0;
    for (int16_t t = 10; t <= 120; ++t) {
      int16_t timer = t;
      DrawCommandMotion(g, 0, 1, category, timer);
      if (g.battle.ImpactFlag == 1) return t;
    }
    return 0;
  }
  void Style(int16_t style) { g.db.WeaponGraphicTable.MotionStyle(7) = style; }
};

TEST_F(CommandMotionTest, EveryMotionStrikes) {
  struct Case {
    const char* name;
    int32_t category;
    int16_t style;
    int16_t impact;
  };
  const Case cases[] = {
      {"swing, style 0", 21, 0, 12},
      {"swing, style 2", 21, 2, 12},
      {"swing, style 4", 21, 4, 17},
      {"swing, style 5", 21, 5, 12},
      {"swing, style 7", 21, 7, 12},
      {"throw, style 101", 21, 101, 15},
      {"sparks", 1, 0, 25},
      {"vanishing", 4, 0, 35},
      {"sparkles", 13, 0, 45},
      {"picture 175", 14, 0, 30},
      {"plain cast", 9, 0, 25},
      {"swing of category 20", 20, 0, 12},
      {"reaction category", 23, 0, 13},
      {"unseen", 24, 0, 11},
      // Motions without an impact of their own strike at the default frame.
      {"weapon style 3 has no motion", 21, 3, kDefaultImpactFrame},
      {"weapon style 150 has no motion", 21, 150, kDefaultImpactFrame},
      {"category 99 has no motion", 99, 0, kDefaultImpactFrame},
  };
  for (const Case& c : cases) {
    Style(c.style);
    g.battle.BattleVars.HidePartySprites() = 0;
    EXPECT_EQ(ImpactFrame(c.category), c.impact) << c.name;
  }
  // The vanishing motion leaves the party hidden.
  g.battle.BattleVars.HidePartySprites() = 0;
  ImpactFrame(4);
  EXPECT_EQ(g.battle.BattleVars.HidePartySprites(), 1);
}

// A swing waits at frame 0 until the start phase hands over; then the
// raised and struck poses of the hand, with the weapon under the sprite.
TEST_F(CommandMotionTest, SwingPosesByHand) {
  Style(0);
  g.db.WeaponGraphicTable.MotionStyle(8) = 0;
  int16_t timer = 5;
  DrawCommandMotion(g, 0, 1, 21, timer);
  EXPECT_EQ(timer, 0);
  EXPECT_EQ(Find(WeaponColour(0)), Box{});
  struct Case {
    int32_t category;
    int16_t t;
    int pose;
    Box weapon;
  };
  const Case cases[] = {
      {21, 10, 4, {238, 55, 16, 16}}, {21, 12, 4, {238, 55, 16, 16}}, {21, 13, 5, {210, 62, 16, 16}},
      {22, 12, 2, {238, 55, 16, 16}}, {22, 13, 3, {210, 62, 16, 16}},
  };
  for (const Case& c : cases) {
    Clear();
    int16_t t = c.t;
    DrawCommandMotion(g, 0, 1, c.category, t);
    EXPECT_EQ(g.battle.FighterFlags.Pose(0), c.pose) << c.category << " " << c.t;
    // The sprite covers the weapon where they overlap: look at the weapon
    // frame's colour outside the sprite's 27 x 27 box.
    const Box seen = Find(WeaponColour(c.t <= 12 ? 0 : 1));
    EXPECT_GT(seen.w, 0) << c.category << " " << c.t;
    EXPECT_TRUE(seen.x >= c.weapon.x && seen.y >= c.weapon.y && seen.x + seen.w <= c.weapon.x + c.weapon.w &&
                seen.y + seen.h <= c.weapon.y + c.weapon.h)
        << c.category << " " << c.t << " " << seen;
  }
}

TEST_F(CommandMotionTest, AReactionPlaysStandingAndStrikesAtOnce) {
  g.battle.BattleVars.ReactionTarget() = 3;
  int16_t timer = 1;
  DrawCommandMotion(g, 0, 1, 2, timer);
  EXPECT_EQ(timer, 13);
  EXPECT_EQ(g.battle.ImpactFlag, 1);
  EXPECT_EQ(g.battle.FighterFlags.Pose(0), 0);
  // A weapon attack keeps its swing.
  g.battle.ImpactFlag = 0;
  Style(0);
  timer = 10;
  DrawCommandMotion(g, 0, 1, 21, timer);
  EXPECT_EQ(timer, 10);
  EXPECT_EQ(g.battle.ImpactFlag, 0);
  EXPECT_EQ(g.battle.FighterFlags.Pose(0), 4);
}

TEST_F(CommandMotionTest, SwordAndShieldCommandsLookForTheItem) {
  g.battle.CurrentAction.ActionId() = 400;
  int16_t timer = 10;
  DrawCommandMotion(g, 0, 400, 6, timer);
  EXPECT_EQ(g.battle.CurrentAction.ActionId(), 15) << "no magic sword in hand";
  EXPECT_EQ(g.battle.ImpactFlag, 1);

  // A magic sword (tens digit 1) only in the left hand: poses 2 and 3.
  g.battle.ImpactFlag = 0;
  g.battle.CurrentAction.ActionId() = 400;
  g.db.ItemTable.EquipFlags(kDagger) = 10;
  DrawCommandMotion(g, 0, 400, 6, timer);
  EXPECT_EQ(g.battle.FighterFlags.Pose(0), 2);
  // In both hands the right one wins.
  g.db.ItemTable.EquipFlags(kSword) = 110;
  timer = 13;
  DrawCommandMotion(g, 0, 400, 6, timer);
  EXPECT_EQ(g.battle.FighterFlags.Pose(0), 5);
  EXPECT_EQ(g.battle.CurrentAction.ActionId(), 400);
  timer = 20;
  DrawCommandMotion(g, 0, 400, 6, timer);
  EXPECT_EQ(g.battle.ImpactFlag, 1);
}

// The released monster blinks on the actor's feet for 19 frames while the
// motion's timer stands still; then the member no longer holds it.
TEST_F(CommandMotionTest, ReleasingACapturedMonster) {
  PlaceEnemy(6, 44, 0, 0, 30, 20);
  g.party.PartyRecord.CapturedMonster(0) = 44;
  g.battle.BattleVars.ReleaseFrames() = 1;
  int frames = 0, drawn = 0;
  while (g.battle.BattleVars.ReleaseFrames() > 0 && frames < 100) {
    g.frame.FrameCycle = static_cast<int16_t>(frames);
    Clear();
    int16_t timer = 30;  // past every effect of the plain cast
    DrawCommandMotion(g, 0, 1, 9, timer);
    EXPECT_EQ(timer, 29);
    const Box b = Find(kEnemyColour);
    if (b.w > 0) {
      ++drawn;
      EXPECT_EQ(b, (Box{218, 67, 30, 20}));
    }
    ++frames;
  }
  EXPECT_EQ(frames, 19);
  EXPECT_EQ(drawn, 9);
  EXPECT_EQ(g.party.PartyRecord.CapturedMonster(0), 0);
}

}  // namespace
}  // namespace qrzt
