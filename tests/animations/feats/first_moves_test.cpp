// Type-7 recipes that move fighters or draw: the line and slash, the dashes,
// the charge through the party, the leap, the projectile, the burst, the
// weapon swing and the giant stride.
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "first_frames.h"

namespace qrzt {
namespace {

using testing_support::kField;
using testing_support::kPaint;
using testing_support::Type7First;

constexpr int kType7 = 7;

// The four cells painted on the hit sheet are 30 x 30, 18 x 18, 45 x 5 and 30 x 5. The painted
// counts below are multiples of these sizes.
class Type7FirstMoves : public Type7First {
 protected:
  Type7FirstMoves() {
    // The hit sheet's slash and streak cells.
    const auto& hit = g.display.HitSheet;
    Paint(hit, 30, 0, 30, 30);
    Paint(hit, 18, 30, 18, 18);
    Paint(hit, 0, 48, 45, 5);
    Paint(hit, 0, 53, 30, 5);
  }
};

// On frame 3 the line runs from x 160 back toward 0, so x 0 stays field and x 1 to 160 are
// painted. The slash then uses the 18 x 18 cell on frames 26 and 28 and the 30 x 30 cell on frame
// 27, centred at 84 - 15 = 69.
TEST_F(Type7FirstMoves, TheLineSweepsRightAndTheSlashCrossesTheTarget) {
  g.display.BackBuffer->fore_color = platform::Rgb(255, 255, 255);
  Frame(1247, kEnemy, 1);
  EXPECT_NE(At(0, 111), kField);
  EXPECT_EQ(At(1, 111), kField);
  Frame(1247, kEnemy, 3);  // 160 to 0, the end point left out
  EXPECT_EQ(At(0, 111), kField);
  EXPECT_NE(At(1, 111), kField);
  EXPECT_NE(At(160, 111), kField);
  EXPECT_EQ(At(161, 111), kField);
  // From the upper right to the lower left of the centre (84, 84).
  struct Step {
    int f, painted, x0, y0;
  } steps[] = {
      {25, 0, -1, -1}, {26, 18 * 18, 86, 62}, {27, 30 * 30, 69, 69}, {28, 18 * 18, 58, 90}, {29, 0, -1, -1}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.f);
    Frame(1247, kEnemy, s.f);
    EXPECT_EQ(Painted(), s.painted);
    EXPECT_EQ(Box().x0, s.x0);
    EXPECT_EQ(Box().y0, s.y0);
  }
}

// The member is 400 right of home on frames 10 to 29, jumps to 100 left of home on frame 30, and
// is home from frame 35. Only 1248 draws the streak on frames 26 to 28, and on frame 27 its left
// edge is 84 - 15.
TEST_F(Type7FirstMoves, TheDasherRunsOffRightAndSlidesBackFromTheLeft) {
  struct Case {
    int id;
    std::vector<int> streak;  // paint on frames 25..29
  } cases[] = {{1250, {0, 0, 0, 0, 0}}, {1248, {0, 150, 240, 150, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Reset();
    for (int f = 1; f <= 50; ++f) {
      const bool ended = Frame(c.id, kEnemy, f);
      const int shift = X(kMember) - 230;
      if (f >= 10 && f <= 29) {
        EXPECT_EQ(shift, 400) << f;
      }
      if (f == 30) {
        EXPECT_EQ(shift, -100);
      }
      if (f >= 35) {
        EXPECT_EQ(shift, 0) << f;
      }
      if (f >= 25 && f <= 29) {
        EXPECT_EQ(Painted(), c.streak[f - 25]) << f;
      }
      if (f == 27 && c.id == 1248) {
        EXPECT_EQ(Box().x0, 84 - 15);
      }
      if (f < 25 || f > 29) {
        EXPECT_EQ(Painted(), 0) << f;
      }
      EXPECT_EQ(ended, f == 50);
    }
    EXPECT_EQ(g.battle.FighterRecord.DataId(kMember), 0);
  }
}

// Enemy 7's entry stays the same through frame 49 and drops by exactly one on the ending frame 50.
TEST_F(Type7FirstMoves, TheNextFormDashLowersTheEnemyEntryOnceAtTheEnd) {
  g.battle.CurrentAction.Actor() = 7;
  Frames(1483, kMember, 1, 49);
  EXPECT_EQ(g.battle.FighterRecord.DataId(7), kEnemyId);
  EXPECT_TRUE(Frame(1483, kMember, 50));
  EXPECT_EQ(g.battle.FighterRecord.DataId(7), kEnemyId - 1);
}

// After six frames each member is 27 to the right, even slots 27 up and odd slots 27 down. The
// enemy reaches 60 + 280 by frame 14 and reappears at 60 - 300 on frame 15. The members are home
// by frame 27, and the enemy by the end on 35.
TEST_F(Type7FirstMoves, TheChargeThroughTossesTheMembersInALoop) {
  Place(2, 250, 120, 27, 27);
  Place(3, 260, 160, 27, 27);
  g.battle.CurrentAction.Actor() = kEnemy;
  const int home_x[] = {230, 240, 250, 260}, home_y[] = {40, 80, 120, 160};
  Frames(1378, kMember, 1, 6);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(X(i) - home_x[i], 27);
    EXPECT_EQ(Y(i) - home_y[i], i % 2 == 0 ? -27 : 27);
  }
  Frames(1378, kMember, 7, 14);
  EXPECT_EQ(X(kEnemy), 60 + 280);
  Frame(1378, kMember, 15);
  EXPECT_EQ(X(kEnemy), 60 - 300);
  Frames(1378, kMember, 16, 27);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(X(i), home_x[i]);
    EXPECT_EQ(Y(i), home_y[i]);
  }
  EXPECT_TRUE(Frames(1378, kMember, 28, 35));
  EXPECT_EQ(X(kEnemy), 60);
  EXPECT_EQ(X(0), 230);
}

// With slot 7 vanished at 5, 1261 sets it to 3 and marks a quiet return of 20000. 1486 leaves it
// at 5 and shrinks it for 20000. Without a jumper nothing in slot 7 changes, and slot 1 is never
// touched.
TEST_F(Type7FirstMoves, TheLeapPullsDownOrShrinksTheJumpersAndPresetsTheGauge) {
  auto& b = g.battle;
  struct Case {
    int id;
    bool jumper;
    int vanished, lands_quietly, shrunk;  // of slot 7 after frame 1
  } cases[] = {
      {1261, true, 3, 20000, 0},
      {1486, true, 5, 0, 20000},
      {1261, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Reset();
    g.statuses.FighterStatus(7, StatusShrunk) = 0;
    if (c.jumper) b.FighterFlags.Vanished(7) = 5;
    Frame(c.id, kEnemy, 1);
    EXPECT_EQ(b.FighterFlags.Vanished(7), c.vanished);
    EXPECT_EQ(b.FighterFlags.VanishReturn(7), c.lands_quietly);
    EXPECT_EQ(g.statuses.FighterStatus(7, StatusShrunk), c.shrunk);
    EXPECT_EQ(b.FighterFlags.VanishReturn(1) + g.statuses.FighterStatus(1, StatusShrunk), 0);
    Frames(c.id, kEnemy, 2, 20);
    // By frame 20 member 0 is 240 above its home y of 40. The gauge preset of 6000 appears only on
    // the ending frame 60, together with the return to y 40.
    EXPECT_EQ(Y(kMember), 40 - 240);
    EXPECT_FALSE(Frames(c.id, kEnemy, 21, 59));
    EXPECT_EQ(b.FighterFlags.GaugePreset(kMember), 0);
    EXPECT_TRUE(Frame(c.id, kEnemy, 60));
    EXPECT_EQ(Y(kMember), 40);
    EXPECT_EQ(b.FighterFlags.GaugePreset(kMember), 6000);
  }
}

// Each case ends on |n| + 10, where n is the centre distance over 3. For 150 apart n is 50 or -50,
// giving 60, and n is 0 or -1 for 2 apart, giving 10 and 11.
TEST_F(Type7FirstMoves, TheProjectileFliesThreePixelsAFrameAndWaitsTenFrames) {
  Paint(g.display.EffectSheets[0], 50, 480, 20, 20);
  struct Case {
    const char* name;
    int actor_cx, target_cx, target_cy;
    int end;
    int f, x0, y0;  // the ball's corner on frame f
  } cases[] = {
      // n = 50, vy = 30 / 50; f = 10: y = 100 + 6 - 12 + 4 sin(10 pi / 6) = 90.54.
      {"rightward", 100, 250, 130, 60, 10, 118, 91},
      // Arrived from frame 50: at the target, bob 4 sin(2 pi / 6) = 3.46.
      {"arrived", 100, 250, 130, 60, 50, 238, 121},
      {"leftward", 250, 100, 100, 60, 10, 208, 85},
      // n = Int(2 / 3) = 0 and Int(-2 / 3) = -1: on the target at once.
      {"two right", 100, 102, 100, 10, 1, 90, 90},
      {"two left", 100, 98, 100, 11, 1, 86, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // Place puts a 20 x 20 fighter so that its centre is (actor_cx, 100). The ball's starting
    // height therefore does not change between the cases.
    Place(kMember, c.actor_cx - 10, 90, 20, 20);
    Place(kEnemy, c.target_cx - 10, c.target_cy - 10, 20, 20);
    EXPECT_EQ(Play(kType7, 1256, kEnemy).end, c.end);
    Frame(1256, kEnemy, c.f);
    EXPECT_EQ(Painted(), 400);
    EXPECT_EQ(Box().x0, c.x0);
    EXPECT_EQ(Box().y0, c.y0);
  }
}

// The burst uses a 30 x 20 cell. With the member's centre at x 163 it covers 40 x 20 from x 133 on
// frame 1 and 280 x 140 from (13, 80) on frame 7. It draws nothing on frames 8 to 10 and ends on
// 10.
TEST_F(Type7FirstMoves, TheBurstGrowsFromTheActorForSevenFrames) {
  Paint(g.display.EffectSheets[0], 70, 480, 30, 20);
  Place(kMember, 150, 150, 27, 27);  // centre x 163
  Frame(748, kEnemy, 1);
  EXPECT_EQ(Painted(), 40 * 20);
  EXPECT_EQ(Box().x0, 163 - 30);
  Frame(770, kEnemy, 7);
  EXPECT_EQ(Painted(), 280 * 140);
  EXPECT_EQ(Box().x0, 13);
  EXPECT_EQ(Box().y0, 80);
  for (int f = 8; f <= 10; ++f) {
    EXPECT_EQ(Frame(748, kEnemy, f), f == 10);
    EXPECT_EQ(Painted(), 0);
  }
}

TEST_F(Type7FirstMoves, TheSwingChangesPoseEveryThreeFrames) {
  // The pose changes every three frames: 2 on frames 1 and 2, 3 on frames 3 to 5, then 2 again on
  // 6 and 7.
  const int poses[] = {2, 2, 3, 3, 3, 2, 2};
  for (int f = 1; f <= 7; ++f) {
    Frame(749, kEnemy, f);
    EXPECT_EQ(g.battle.FighterFlags.Pose(kMember), poses[f - 1]) << f;
  }
}

TEST_F(Type7FirstMoves, TheGiantStridesTowardTheTargetsSide) {
  // The painted area spans four 71-wide cells of 96 rows. Every case is checked for the same drawn
  // rows, 12 to 171.
  Paint(g.display.EffectSheets[1], 0, 384, 284, 96);
  struct Case {
    int target, f;
    int x0, width;
  } cases[] = {
      {kMember, 19, 126, 76},  // x = 116, cell 3 shifted 10
      {kMember, 20, 120, 66},  // x = 120, cell 0
      {kMember, 30, 80, 66},   // x = 70 (23 back from 93), cell 2 shifted 10
      {kEnemy, 19, 214, 76},   // x = 204, cell 3 shifted 10
      {kEnemy, 29, 227, 76},   // x = 227, cell 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.target) + " f" + std::to_string(c.f));
    Frame(118, c.target, c.f);
    const auto box = Box();
    EXPECT_EQ(box.x0, c.x0);
    EXPECT_EQ(box.x1, c.x0 + c.width - 1);
    EXPECT_EQ(box.y0, 12);
    EXPECT_EQ(box.y1, 171);
  }
  // Frame 61 of 612 is not its last, and it draws nothing of the giant.
  EXPECT_FALSE(Frame(612, kEnemy, 61));
  EXPECT_EQ(Painted(), 0);
}

}  // namespace
}  // namespace qrzt
