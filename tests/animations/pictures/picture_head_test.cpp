// The action-picture head: every group's end frame and sounds through the
// dispatcher, and worked frames on a picture whose every pixel names its own
// place on the sheet, so that a screen pixel tells which source pixel was
// drawn there.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "../screen_contact_sheet.h"
#include "animations/animation_table.h"
#include "animations/pictures/coded_picture.h"
#include "animations/pictures/picture_family.h"
#include "frame/display.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::EndsAndSounds;
using testing_support::PlayedSound;

using PictureHeadTest = testing_support::CodedPictureTest;
using testing_support::Code;
using testing_support::kField;
using testing_support::kPictureType;

TEST_F(PictureHeadTest, EveryGroupEndsOnItsFrameWithItsSounds) {
  const std::vector<PlayedSound> flicker = {{1, 252}, {11, 252}, {21, 252}, {31, 252}, {41, 252}};
  const std::vector<PlayedSound> bursts = {{3, 252}, {6, 252}, {9, 252}, {12, 252}, {15, 252}};
  ExpectEndsAndSounds(kPictureType, {
                                        {{256, 845}, 30, {{1, 207}}},
                                        {{1225}, 30, {{1, 264}}},
                                        {{1533}, 55, {{1, 285}, {20, 150}}},
                                        {{1518, 285, 1777, 1859, 1873}, 55, flicker},
                                        {{1388, 1555}, 55, {{5, 142}, {10, 142}, {25, 143}, {30, 143}, {35, 143}}},
                                        {{1488, 611}, 120, {{1, 217}, {11, 274}}},
                                        {{1443}, 15, {{5, 296}}},
                                        {{1407}, 100, {{1, 274}}},
                                        {{281, 1387, 1824}, 35, {{10, 264}}},
                                        {{1591, 1592, 1593, 1594, 1595, 1596}, 25, bursts},
                                        // The enemy is 48 high: 48 \ 3 + 40.
                                        {{1358}, 56, {{1, 257}, {33, 264}}},
                                        {{1425}, 35, {{1, 286}}},
                                        {{1379}, 100, {{1, 150}, {13, 150}, {25, 150}, {37, 150}}},
                                        {{217}, 20, {{1, 150}}},
                                        {{1380}, 120, {{10, 274}}},
                                        {{283}, 20, {{1, 128}, {8, 128}}},
                                        {{1801}, 80, {{1, 228}}},
                                        {{1587, 1701}, 100, {{1, 288}}},
                                    });
  ExpectEndsAndSounds(kPictureType, {{{1358}, 55, {{1, 257}, {33, 264}}}}, kMember);
}

TEST_F(PictureHeadTest, IdsHandedToTheEnemySpecialsEndThereWhileTheSecondProcedureDraws) {
  // 165 and 905 have no end of their own in the second procedure: type 4
  // ends them on frame 110, and the second procedure still runs that call.
  for (int id : {165, 905}) {
    SCOPED_TRACE(id);
    Reset();
    EXPECT_EQ(Play(kPictureType, id, kEnemy).end, 110);
  }
}

TEST_F(PictureHeadTest, AnIdNoProcedureListsIsEndedByTheDispatcher) {
  Reset();
  EXPECT_EQ(Play(kPictureType, 1999, kEnemy).end, kUnknownAnimationLastFrame);
  int32_t frame = 5;
  EXPECT_FALSE(AttackAnimationPicture(g, 1999, kEnemy, frame));
  EXPECT_EQ(frame, 5);
}

// Enemy 6 is the 48 x 48 box at (60, 60), centre (84, 84).
TEST_F(PictureHeadTest, TheCrossingShotFliesLeftAcrossAnEnemy) {
  Frame(256, kEnemy, 1);
  EXPECT_EQ(At(225, 36), Code(96, 0));
  EXPECT_EQ(At(224, 36), kField);
  Frame(256, kEnemy, 2);
  EXPECT_EQ(At(210, 36), Code(96, 0));
}

TEST_F(PictureHeadTest, TheRisingColumnNarrowsFromBothSides) {
  Frame(1533, kEnemy, 40);  // v = 96, e = 20: 56 wide from x0 + 20, 96 high above the foot line 108
  EXPECT_EQ(DrawnSpan(12), std::make_pair(56, 111));
  EXPECT_EQ(At(56, 12), Code(192, 0));
  EXPECT_EQ(At(56, 11), kField);
  EXPECT_EQ(At(56, 107), Code(192, 95));
}

TEST_F(PictureHeadTest, TheBlownOutTargetMovesOnlyOnceTheShotReachesItAndLeavesTheBattle) {
  // An enemy actor at centre (84, 84) blows member 0 (the box at (230, 40)) away:
  // the shot's left edge is 84 + 12 f, so it passes 230 - 70 first on frame 7.
  g.battle.CurrentAction.Actor() = kEnemy;
  auto& fr = g.battle.FighterRecord;
  Run(1225, kMember, 6);
  EXPECT_EQ(fr.X(kMember), 230);
  EXPECT_EQ(fr.Y(kMember), 40);
  Run(1225, kMember, 7);
  // step = (84 - (53 + 20)) / 12, rounded to 1.
  EXPECT_EQ(fr.X(kMember), 242);
  EXPECT_EQ(fr.Y(kMember), 39);
  EXPECT_TRUE(Run(1225, kMember, 30));
  EXPECT_EQ(g.battle.FighterFlags.Absent(kMember), 20000);
}

TEST_F(PictureHeadTest, SixBurstsOverlapOnTheirChangeFrames) {
  Frame(1591, kEnemy, 3);
  EXPECT_EQ(At(16, 6), Code(192, 0));  // burst 0, cell 2, at (84 - 20 - 48, 84 - 30 - 48)
  EXPECT_EQ(At(36, 46), Code(0, 0));   // burst 1, cell 0, drawn over it
}

TEST_F(PictureHeadTest, FallingObjectsGrowAndLand) {
  Frame(1388, kEnemy, 25);
  EXPECT_EQ(At(45, 85), Code(192, 0));    // object 0 landed: 96 x 96 at (45, 85)
  EXPECT_EQ(At(220, 110), Code(192, 0));  // object 1 at y 130: 46 x 46 at (220, 110)
  EXPECT_NE(At(265, 155), kField);
  EXPECT_EQ(At(266, 110), kField);
  EXPECT_EQ(At(220, 156), kField);
}

TEST_F(PictureHeadTest, TheApproachingPictureShowsOnceItHasHeight) {
  // Member targets: the redrawn party stands right of the picture.
  for (int f : {1, 2}) {
    Frame(1407, kMember, f);
    EXPECT_EQ(At(150, 140), kField) << "frame " << f;
  }
  Frame(1407, kMember, 3);  // 26 x 3 at (149, 139)
  EXPECT_EQ(At(149, 139), Code(0, 0));
  EXPECT_NE(At(174, 141), kField);
  EXPECT_EQ(At(175, 139), kField);
  EXPECT_EQ(At(149, 142), kField);
}

TEST_F(PictureHeadTest, SinkingFellsAnEnemyOnceItHasSunk) {
  auto& fr = g.battle.FighterRecord;
  Place(kEnemy, 60, 60, 48, 60);
  EXPECT_FALSE(Run(1358, kEnemy, 59));
  EXPECT_EQ(fr.Y(kEnemy), 60 - 1000);  // its own sprite is off the screen; the effect draws it
  EXPECT_TRUE(Frame(1358, kEnemy, 60));
  EXPECT_EQ(fr.Hp(kEnemy), 0);
  EXPECT_EQ(g.battle.HitState.WasActive(kEnemy), 0);

  EXPECT_TRUE(Run(1358, kMember, 55));
  EXPECT_EQ(fr.Y(kMember), 40);
  EXPECT_EQ(fr.Hp(kMember), 100);
}

TEST_F(PictureHeadTest, SinkingAnEnemyWithoutASheetDrawsOnlyThePillar) {
  g.db.EnemyTable.Sheet(kEnemyId) = 99;
  Frame(1358, kEnemy, 1);
  Frame(1358, kEnemy, 2);  // the pillar 32 x 4 at (84 - 16, 112 - 4)
  EXPECT_EQ(At(68, 108), Code(0, 0));
  EXPECT_EQ(At(60, 100), kField);
}

TEST_F(PictureHeadTest, CurtainBarsWidenOnePixelPerBar) {
  Frame(1380, kEnemy, 36);
  // Bar 1 from x 100, bar 2 from x 200 over bar 0 (which lies at the same place).
  auto black_run = [&](int x0) {
    int n = 0;
    for (int x = x0; x < x0 + 30; ++x) n += At(x, 20) == 0;
    return n;
  };
  EXPECT_EQ(black_run(90), 7);
  EXPECT_EQ(black_run(190), 8);
}

TEST_F(PictureHeadTest, OnlyTheFirstRingShowsOnTheFirstFrame) {
  Frame(1587, kEnemy, 1);
  // Which of the ten segments' source cells reached the screen.
  struct Cell {
    int segment, x, y, w, h;
  };
  const Cell cells[] = {{1, 0, 0, 25, 14},   {2, 25, 0, 32, 14},   {3, 57, 0, 30, 14},  {4, 87, 0, 32, 15},
                        {5, 119, 0, 25, 15}, {6, 119, 15, 25, 15}, {7, 87, 15, 32, 15}, {8, 57, 15, 30, 15},
                        {9, 25, 15, 32, 15}, {10, 0, 15, 25, 15}};
  std::set<int> seen;
  int left = 320;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      const uint16_t p = At(x, y);
      if (p == kField) continue;
      left = std::min(left, x);
      const int sx = p & 511, sy = p >> 9;
      for (const Cell& c : cells)
        if (sx >= c.x && sx < c.x + c.w && sy >= c.y && sy < c.y + c.h) seen.insert(c.segment);
    }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 8, 9, 10}));
  EXPECT_EQ(left, 60);  // ring 0 of an enemy target stands at x 60
}

TEST(ContactSheet, PictureHeadEffects) {
  using testing_support::ScreenTile;
  constexpr int kMember = AnimationBattle::kMember, kEnemy = AnimationBattle::kEnemy;
  const std::vector<ScreenTile> tiles = {
      {256, kEnemy, 8, true},   {1225, kEnemy, 3, true},   {1533, kEnemy, 40, true}, {1518, kEnemy, 20, true},
      {1388, kEnemy, 25, true}, {611, kEnemy, 60, true},   {1443, kEnemy, 7, true},  {1407, kMember, 40, true},
      {281, kEnemy, 15, true},  {1591, kEnemy, 9, true},   {1358, kEnemy, 45, true}, {1425, kEnemy, 12, true},
      {1379, kEnemy, 30, true}, {217, kEnemy, 5, true},    {1380, kEnemy, 50, true}, {283, kEnemy, 4, true},
      {1801, kEnemy, 9, true},  {1587, kMember, 25, true},
  };
  // The coded picture shows each cell drawn as a gradient: red grows down
  // the sheet, green and blue across it.
  const testing_support::AnimationProcedure with_picture = [](Game& g, int32_t id, int32_t t, int32_t& frame) {
    if (!testing_support::HasCodedPicture(g)) testing_support::LoadCodedPicture(g);
    return AttackAnimationPicture(g, id, t, frame);
  };
  testing_support::WriteScreenContactSheet(tiles, with_picture, "picture-head.png");
}

}  // namespace
}  // namespace qrzt
