// The stampede and the falling swarm: ends and sounds, the darkened field,
// the offsets drawn on the first frame, and when each sprite runs, rests
// and is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "animations/abilities/type5_frames.h"
#include "platform/surface.h"

namespace qrzt {
namespace {

using testing_support::PaintCell;
using testing_support::PlayedSound;

constexpr int kStampede = 152, kSwarm = 146;
constexpr uint16_t kColumn316 = 0x1010, kColumn300 = 0x2020, kSmallRest = 0x3030, kLargeRest = 0x4040;

class SwarmsTest : public testing_support::Type5Frames {
 protected:
  SwarmsTest() {
    PaintCell(g, {300, 250, 16, 32}, kColumn300);
    PaintCell(g, {316, 250, 16, 32}, kColumn316);
    PaintCell(g, {0, 416, 33, 32}, kSmallRest);
    PaintCell(g, {33, 416, 38, 32}, kLargeRest);
  }
  int Work(int k) const { return g.battle.AnimWork[static_cast<size_t>(k)]; }
  // Whether the resting figure's small or large cell, and only it, is
  // drawn standing on (x0, y0).
  void ExpectResting(int x0, int y0, bool small) {
    if (small) {
      EXPECT_EQ(Painted(kSmallRest), 33 * 32);
      EXPECT_EQ(Painted(kLargeRest), 0);
      EXPECT_EQ(At(x0 - 16, y0 - 30), kSmallRest);
      EXPECT_EQ(At(x0 + 16, y0 + 1), kSmallRest);
    } else {
      EXPECT_EQ(Painted(kLargeRest), 38 * 32);
      EXPECT_EQ(Painted(kSmallRest), 0);
      EXPECT_EQ(At(x0 - 19, y0 - 30), kLargeRest);
      EXPECT_EQ(At(x0 + 18, y0 + 1), kLargeRest);
    }
  }
};

TEST_F(SwarmsTest, EveryIdEndsOnItsFrameWithItsSounds) {
  // The swarm ends on CY \ 9 + 84: member 0's centre row 53, enemy 6's 84.
  struct Case {
    int id, target, end;
    std::vector<PlayedSound> sounds;
  } cases[] = {
      {kStampede, kMember, 200, {{1, 234}, {31, 234}, {61, 234}, {91, 234}, {121, 234}}},
      {1943, kEnemy, 200, {{1, 234}, {31, 234}, {61, 234}, {91, 234}, {121, 234}}},
      {kSwarm, kMember, 89, {{1, 234}, {20, 234}}},
      {1830, kEnemy, 93, {{1, 234}, {20, 234}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " on " + std::to_string(c.target));
    Reset();
    const auto run = Play(5, c.id, c.target, 300);
    EXPECT_EQ(run.end, c.end);
    EXPECT_EQ(run.sounds, c.sounds);
    EXPECT_EQ(g.battle.BattleFlashColor, 0);
  }
}

TEST_F(SwarmsTest, TheStampedeDarkensTheFieldAndClearsItOnTheEnd) {
  struct Case {
    int f;
    int32_t colour;
  } cases[] = {{1, 191 + 256 * 190 + 65536 * 190},
               {10, 101 + 256 * 100 + 65536 * 100},
               {11, 1 + 256 + 65536},
               {199, 1 + 256 + 65536},
               {200, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Frame(kStampede, kEnemy, c.f), c.f == 200);
    EXPECT_EQ(g.battle.BattleFlashColor, c.colour) << c.f;
  }
}

TEST_F(SwarmsTest, StampedeRunnersRunRestAndAreGone) {
  // Onto the party: base 120, lanes x 100..159, y -60..59 from the base.
  // Runner 1 takes lane 2 and rests on frames 12 to 31, alone there up to
  // frame 16; runner 33 takes lane 4, rests on 172 to 191, alone from 187.
  Frame(kStampede, kMember, 1);
  for (int j = 1; j <= 15; ++j) {
    EXPECT_GE(Work(j), 100);
    EXPECT_LE(Work(j), 159);
    EXPECT_GE(Work(j + 15), -60);
    EXPECT_LE(Work(j + 15), 59);
  }
  const int x2 = 120 + Work(2), y2 = Work(17) + 120, x4 = 120 + Work(4), y4 = Work(19) + 120;
  // Frame 11: runner 1 at (x - 8, y offset + 88), drawn 7 right and 7 up,
  // from the party's column of runner cells.
  Frame(kStampede, kMember, 11);
  EXPECT_EQ(At(x2 - 8 + 7, Work(17) + 88 - 7), kColumn316);
  EXPECT_EQ(Painted(kColumn300), 0);
  struct Case {
    int f, x0, y0;
    bool small;
  } cases[] = {{13, x2, y2, true}, {15, x2, y2, false}, {189, x4, y4, true}, {191, x4, y4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    Frame(kStampede, kMember, c.f);
    ExpectResting(c.x0, c.y0, c.small);
  }
  for (int f : {12, 14, 192, 196, 199, 200}) {
    Frame(kStampede, kMember, f);
    EXPECT_EQ(Painted(kSmallRest) + Painted(kLargeRest), 0) << f;
    if (f >= 192) {
      EXPECT_EQ(Painted(testing_support::kField), 320 * 240) << f;
    }
  }
}

TEST_F(SwarmsTest, OverTheEnemiesTheHerdComesFromTheRight) {
  // Base 180, lanes x -130..9: runner 1 on frame 11 is at 180 + x + 8 and
  // drawn 7 to the left of it, from the enemies' row of cells.
  Frame(kStampede, kEnemy, 1);
  for (int j = 1; j <= 15; ++j) {
    EXPECT_GE(Work(j), -130);
    EXPECT_LE(Work(j), 9);
  }
  const int x1 = 180 + Work(2) + 8, y1 = Work(17) + 88;
  Frame(kStampede, kEnemy, 11);
  EXPECT_EQ(At(x1 - 7, y1 - 7), kColumn300);
  EXPECT_EQ(Painted(kColumn316), 0);
}

TEST_F(SwarmsTest, SwarmItemsFallRestInTurnAndTheLastEnds) {
  // Target enemy 7 at (100, 74), 32 x 32: centre (116, 90), p = 10; the
  // spread 40 for a sprite under 50 wide: offsets -20..19.
  Place(7, 100, 74, 32, 32);
  Frame(kSwarm, 7, 1);
  for (int j = 1; j <= 7; ++j) {
    EXPECT_GE(Work(j), -20);
    EXPECT_LE(Work(j), 19);
    EXPECT_GE(Work(j + 8), -20);
    EXPECT_LE(Work(j + 8), 19);
  }
  const int x1 = 116 + Work(1), y1 = 90 + Work(9), x7 = 116 + Work(7), y7 = 90 + Work(15);
  // Item 1 on frame 9: 9 pixels right of its rest and at its offset + 81,
  // drawn 7 to the left and 7 up, from the enemies' cell.
  Frame(kSwarm, 7, 9);
  EXPECT_EQ(At(x1 + 9 - 7, Work(9) + 81 - 7), kColumn316);
  struct Case {
    int f, x0, y0;
    bool small;
  } cases[] = {{11, x1, y1, false}, {13, x1, y1, true}, {85, x7, y7, true}, {87, x7, y7, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    EXPECT_FALSE(Frame(kSwarm, 7, c.f));
    ExpectResting(c.x0, c.y0, c.small);
  }
  for (int f = 90; f <= 93; ++f) {
    EXPECT_FALSE(Frame(kSwarm, 7, f)) << f;
    EXPECT_EQ(Painted(testing_support::kField), 320 * 240) << f;
  }
  EXPECT_TRUE(Frame(kSwarm, 7, 94));
}

TEST_F(SwarmsTest, TheSpreadFollowsTheTargetsSize) {
  // 0.8 x 100 = 80 across and 0.8 x 55 = 44 down: offsets -40..39 and
  // -22..21, drawn with Int and the halves taken off.
  Place(7, 100, 74, 100, 55);
  int lo_x = 99, hi_x = -99, lo_y = 99, hi_y = -99;
  for (int n = 0; n < 40; ++n) {
    Frame(kSwarm, 7, 1);
    for (int j = 1; j <= 7; ++j) {
      lo_x = std::min(lo_x, Work(j)), hi_x = std::max(hi_x, Work(j));
      lo_y = std::min(lo_y, Work(j + 8)), hi_y = std::max(hi_y, Work(j + 8));
    }
  }
  EXPECT_GE(lo_x, -40);
  EXPECT_LE(hi_x, 39);
  EXPECT_LT(lo_x, -30);
  EXPECT_GT(hi_x, 29);
  EXPECT_GE(lo_y, -22);
  EXPECT_LE(hi_y, 21);
  EXPECT_LT(lo_y, -15);
  EXPECT_GT(hi_y, 15);
}

TEST_F(SwarmsTest, ATargetMovingUpDoesNotMakeTheSwarmRunForever) {
  // p = 10 to frame 92; then the target rises 18 pixels (p = 8) and the
  // last item's end, due at t = 32, has passed by frame 93 (t = 33).
  Place(7, 100, 74, 32, 32);
  for (int f = 1; f <= 92; ++f) ASSERT_FALSE(Frame(kSwarm, 7, f)) << f;
  Place(7, 100, 56, 32, 32);
  EXPECT_TRUE(Frame(kSwarm, 7, 93));
}

}  // namespace
}  // namespace qrzt
