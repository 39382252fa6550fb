// The fighter sprite primitives on hand-made sheets: the pose a member's
// sprite records, the enemy's growth, fall and band split, the shrunk and
// changed forms, the countdown and the called monster.
#include "battle/display/fighter_sprites.h"

#include "battle/battle_state.h"
#include "display_fixture.h"

namespace qrzt {
namespace {

using display_testing::Box;
using display_testing::ChangedColour;
using display_testing::DigitColour;
using display_testing::DisplayFixture;
using display_testing::kEnemyColour;
using display_testing::PoseColour;

class FighterSpritesTest : public DisplayFixture {};

TEST_F(FighterSpritesTest, AMembersSpriteRecordsItsPoseAndAnEnemySlotOnlyThePose) {
  PlaceMember(1, 2, 0, 0);
  for (int pose : {0, 4, 14}) {
    Clear();
    DrawPartySprite(g, 1, 200, 60, pose);
    EXPECT_EQ(Find(PoseColour(pose)), (Box{200, 60, 27, 27})) << pose;
    EXPECT_EQ(g.battle.FighterFlags.Pose(1), pose);
  }
  Clear();
  DrawPartySprite(g, 5, 200, 60, 6);
  EXPECT_EQ(g.battle.FighterFlags.Pose(5), 6);
  EXPECT_EQ(Find(PoseColour(6)), Box{});
}

// An enemy 40 x 40 at (100, 60): each growth step adds 8 to both sizes
// about the centre; the fall squeezes it toward its bottom edge.
TEST_F(FighterSpritesTest, EnemyGrowthAndFall) {
  struct Case {
    const char* name;
    int mode;
    int16_t growth;
    int fall;
    Box drawn;
  };
  const Case cases[] = {
      {"normal", 0, 0, 0, {100, 60, 40, 40}},
      {"acting: one step", 1, 0, 0, {96, 56, 48, 48}},
      {"acting with three steps of growth", 1, 20003, 0, {84, 44, 72, 72}},
      {"three steps of growth", 0, 20003, 0, {88, 48, 64, 64}},
      {"fall stage 5: half height, 20 below the top", 2, 0, 5, {100, 80, 40, 20}},
      {"fall stage 10 with one growth step: the growth alone", 2, 20001, 10, {96, 96, 48, 8}},
  };
  for (const Case& c : cases) {
    PlaceEnemy(6, 30, 100, 60, 40, 40);
    g.battle.FighterFlags.Growth(6) = c.growth;
    g.battle.HitState.FallCounter(6) = c.fall;
    Clear();
    DrawEnemySprite(g, 6, 100, 60, c.mode);
    EXPECT_EQ(Find(kEnemyColour), c.drawn) << c.name;
    EXPECT_EQ(g.battle.FighterFlags.Pose(6), c.mode) << c.name;
  }
  // Acting with an action of class 3 takes no growth step.
  g.db.ActionTable.Class(77) = 3;
  g.battle.CurrentAction.ActionId() = 77;
  g.battle.FighterFlags.Growth(6) = 0;
  Clear();
  DrawEnemySprite(g, 6, 100, 60, 1);
  EXPECT_EQ(Find(kEnemyColour), (Box{100, 60, 40, 40}));
}

TEST_F(FighterSpritesTest, SomeEnemiesNeverSinkOrWaitForTheirScript) {
  PlaceEnemy(5, 31, 100, 60, 40, 40);
  g.battle.HitState.FallCounter(5) = 5;
  g.db.EnemyTable(31, 87) = 1;
  DrawEnemySprite(g, 5, 100, 60, 2);
  EXPECT_EQ(Find(kEnemyColour), (Box{100, 60, 40, 40}));
  g.db.EnemyTable(31, 87) = 0;
  g.db.EnemyTable.InnateAbilities(31, 0) = 988;
  Clear();
  DrawEnemySprite(g, 5, 100, 60, 2);
  EXPECT_EQ(Find(kEnemyColour), (Box{100, 60, 40, 40})) << "script not started";
  g.battle.BattleVars.ScriptStep() = 1;
  Clear();
  DrawEnemySprite(g, 5, 100, 60, 2);
  EXPECT_EQ(Find(kEnemyColour), (Box{100, 80, 40, 20}));
}

// The changed form is enemy 9's 15 x 15 sprite standing on the bottom
// centre of the box; the shrunk form is half size about the centre; the
// record is as it was afterwards.
TEST_F(FighterSpritesTest, ChangedAndShrunkEnemies) {
  PlaceEnemy(7, 40, 100, 60, 40, 40);
  g.db.EnemyTable.SpriteRect(9, 0) = 5;
  g.db.EnemyTable.SpriteRect(9, 1) = 5;
  g.statuses.FighterStatus(7, StatusChangedForm) = 1;
  DrawEnemySprite(g, 7, 100, 60, 0);
  EXPECT_EQ(Find(kEnemyColour), (Box{112, 85, 15, 15}));
  EXPECT_EQ(g.battle.FighterRecord.DataId(7), 40);
  EXPECT_EQ(g.battle.FighterRecord.X(7), 100);
  EXPECT_EQ(g.battle.FighterRecord.Height(7), 40);
  g.statuses.FighterStatus(7, StatusChangedForm) = 0;
  g.statuses.FighterStatus(7, StatusShrunk) = 1;
  Clear();
  DrawEnemySprite(g, 7, 100, 60, 0);
  EXPECT_EQ(Find(kEnemyColour), (Box{110, 70, 20, 20}));
}

// Bands of 30 screen rows: even bands shift left by k, odd ones right; from
// k 21 to 99 only the bands whose index plus the frame cycle is even show.
TEST_F(FighterSpritesTest, BandSplit) {
  PlaceEnemy(4, 50, 100, 45, 40, 40);  // rows 45..84: bands 1 (45..59) and 2 (60..84)
  struct Case {
    int16_t k, cycle;
    Box band1, band2;
  };
  const Case cases[] = {
      {10, 0, {110, 45, 40, 15}, {90, 60, 40, 25}},
      {50, 0, {}, {50, 60, 40, 25}},
      {50, 1, {150, 45, 40, 15}, {}},
      {100, 1, {200, 45, 40, 15}, {0, 60, 40, 25}},
  };
  auto band = [&](int top, int bottom) {
    Box b = Find(kEnemyColour);
    // Restricting to rows top..bottom: look again with the other rows hidden.
    platform::Surface kept = *g.display.BackBuffer;
    for (int y = 0; y < 240; ++y)
      if (y < top || y > bottom)
        for (int x = 0; x < 320; ++x) g.display.BackBuffer->SetPixel(x, y, 0);
    b = Find(kEnemyColour);
    *g.display.BackBuffer = kept;
    return b;
  };
  for (const Case& c : cases) {
    g.battle.FighterFlags.HitBlink(4) = static_cast<int16_t>(20000 + c.k);
    g.frame.FrameCycle = c.cycle;
    Clear();
    DrawEnemySprite(g, 4, 0, 0, 0);
    EXPECT_EQ(band(30, 59), c.band1) << c.k << " " << c.cycle;
    EXPECT_EQ(band(60, 89), c.band2) << c.k << " " << c.cycle;
  }
}

// The action countdown shows (value - 2) \ 20 + 1 over the box; the
// tens only from 10 up.
TEST_F(FighterSpritesTest, EnemyCountdown) {
  PlaceEnemy(8, 60, 100, 60, 40, 40);
  struct Case {
    int16_t counter;
    int tens, ones;
  };
  const Case cases[] = {{22, 0, 2}, {21, 0, 1}, {1, 0, 1}, {181, 0, 9}, {182, 1, 0}, {600, 3, 0}};
  for (const Case& c : cases) {
    g.statuses.FighterStatus(8, StatusActionCountdown) = c.counter;
    Clear();
    DrawEnemySprite(g, 8, 100, 60, 0);
    EXPECT_EQ(Find(DigitColour(0, 0, c.ones)), (Box{133, 62, 8, 8})) << c.counter;
    if (c.tens > 0) {
      EXPECT_EQ(Find(DigitColour(0, 0, c.tens)), (Box{125, 62, 8, 8})) << c.counter;
    } else {
      EXPECT_EQ(Find(DigitColour(0, 0, 0)), Box{}) << c.counter;
    }
  }
}

TEST_F(FighterSpritesTest, CentreAndCalledMonster) {
  g.battle.FighterRecord.X(3) = 200;
  g.battle.FighterRecord.Width(3) = 27;
  g.battle.FighterRecord.Y(3) = 50;
  g.battle.FighterRecord.Height(3) = 31;
  EXPECT_EQ(GetFighterCenter(g, 3, 1), 213);
  EXPECT_EQ(GetFighterCenter(g, 3, 2), 65);

  // Monster 5 is enemy row 564: its timer of 3005 keeps it blinking on
  // (95, 95) for 30 calls.
  PlaceEnemy(9, 564, 0, 0, 30, 20);
  int drawn = 0;
  for (int call = 1; call <= 31; ++call) {
    g.frame.FrameCycle = static_cast<int16_t>(call);
    if (call == 1) g.battle.BattleVars.CalledMonsterTimer() = 3005;
    Clear();
    DrawCalledMonsterIdle(g);
    const Box b = Find(kEnemyColour);
    if (b.w > 0) {
      ++drawn;
      EXPECT_EQ(b, (Box{80, 85, 30, 20}));
    }
    if (call == 29) {
      EXPECT_EQ(g.battle.BattleVars.CalledMonsterTimer(), 105);
    }
    if (call == 30) {
      EXPECT_EQ(g.battle.BattleVars.CalledMonsterTimer(), 0);
    }
  }
  EXPECT_EQ(drawn, 15) << "the odd frames of the 30 calls";
  Clear();
  DrawCalledMonster(g, 14, 95, 95);
  EXPECT_EQ(Find(kEnemyColour), Box{});
}

}  // namespace
}  // namespace qrzt
