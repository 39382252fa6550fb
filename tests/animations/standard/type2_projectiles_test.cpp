// The type-2 projectiles: every id's end and sounds, the thrown missile's
// flight time and landing, the volley's shots and their windows, the
// spray's side and start, and the falling object's fall, landing sound and
// growing splash.
#include "animations/standard/type2_projectiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/standard/type2_sheet_frames.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::CountPaint;
using testing_support::kField;
using testing_support::PaintCell;
using testing_support::PlayedSound;

constexpr int kType2 = 2;
constexpr uint16_t kA = 0x9001, kB = 0x9002, kC = 0x9003;

class Type2ProjectilesTest : public testing_support::Type2SheetFrames {
 protected:
  void Frame(int id, int f) { Type2Frame(id, f, kEnemy); }
};

// Member 0 acts from centre (243, 53) on the enemy at centre (84, 84),
// bottom 108: the missile's N = -159 / 4 = -39.75, ended on the first
// frame from 50.75; the fall's T = Int(108 / 6) = 18, the landing sound at
// 17 and the end at 33.
TEST_F(Type2ProjectilesTest, EveryIdEndsOnItsFrameWithItsSounds) {
  std::vector<int> sprays = {258};
  for (int id = 1301; id <= 1320; ++id) sprays.push_back(id);
  ExpectEndsAndSounds(kType2, {
                                  {{306, 307, 742}, 51, {{1, 112}}},
                                  {{266, 267, 1941, 1942}, 50, {{1, 222}}},
                                  {sprays, 45, {{1, 222}}},
                                  {{131, 259, 537, 847, 1863, 1953}, 33, {{1, 120}, {17, 116}}},
                                  {{185, 212}, 15, {{1, 120}}},
                                  {{1349}, 18, {{1, 120}, {17, 116}}},
                              });
}

// The missile flies 4 pixels a frame while f < |N|, rests over the target
// (cx - 6, cy - 9) while f < |N| + 5, and the effect ends at |N| + 11. On
// the target's row its y is R(78 + 3 sin(f x 0.5235986666666668)): the
// short step leaves the halves just off, 79.4999997 -> 79 on frame 1,
// 79.5000014 -> 80 on frame 5, 76.5000020 -> 77 on frame 7.
TEST_F(Type2ProjectilesTest, TheThrownMissileFliesThenRestsOverTheTarget) {
  PaintCell(g, {164, 169, 11, 18}, kA);
  const int flight_y[] = {79, 81, 81, 81, 80, 78, 77, 75, 75};
  struct Case {
    std::string name;
    int actor_cx;
    int flight_last, rest_last, end;
  } cases[] = {
      {"same column", 84, 0, 4, 11},
      {"40 to the left", 44, 9, 14, 21},
      {"40 to the right", 124, 9, 14, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Place(kMember, c.actor_cx - 13, 71, 27, 27);  // centre on the target's row
    const int s = c.actor_cx < 84 ? 1 : -1;
    for (int f = 1; f <= c.end; ++f) {
      Frame(306, f);
      EXPECT_EQ(ended_, f == c.end) << f;
      if (f <= c.flight_last) {
        const int x = c.actor_cx + 4 * s * f - 12, y = flight_y[f - 1];
        EXPECT_EQ(At(x, y), kA) << f;
        EXPECT_EQ(At(x - 1, y), kField) << f;
        EXPECT_EQ(At(x, y - 1), kField) << f;
      } else if (f <= c.rest_last) {
        EXPECT_EQ(At(78, 75), kA) << f;
        EXPECT_EQ(At(77, 75), kField) << f;
        EXPECT_EQ(CountPaint(g, kA), 11 * 18) << f;
      } else {
        EXPECT_EQ(CountPaint(g, kA), 0) << f;
      }
    }
  }
}

// Frame 1 from (243, 53) to (84, 84): rx = -3.18, ry = 0.62. Shot (0, 0) at
// g = 2: (R(236.64), R(53 + 1.24 + 8 sin 20 - 6)) = (237, 51), cell A;
// shot (0, 1) at g = 7: (R(225.74), R(73.86)) = (226, 74), cell B.
TEST_F(Type2ProjectilesTest, TheVolleyThrowsItsShotsInTurn) {
  PaintCell(g, {164, 169, 11, 18}, kA);
  PaintCell(g, {150, 169, 14, 19}, kB);
  Frame(266, 1);
  EXPECT_EQ(At(237, 51), kA);
  EXPECT_EQ(At(236, 51), kField);
  EXPECT_EQ(At(237, 50), kField);
  EXPECT_EQ(At(226, 74), kB);
  EXPECT_EQ(At(225, 74), kField);
  for (int f = 30; f <= 50; ++f) {
    Frame(266, f);
    EXPECT_EQ(CountPaint(g, kA) + CountPaint(g, kB) > 0, f <= 35) << f;
  }
}

// w = 7 sin(0.5235986666666668) = 3.4999993 on frame 1: the first large
// shot 5 pixels out from the actor's edge, at R(cy + 3 + w).
TEST_F(Type2ProjectilesTest, TheSprayLeavesTheActorsFacingEdge) {
  PaintCell(g, {150, 150, 14, 19}, kA);
  PaintCell(g, {164, 150, 11, 18}, kB);
  Frame(258, 1);  // member 0 at x 230, centre y 53: 59.4999993 -> 59
  EXPECT_EQ(At(225, 59), kA);
  EXPECT_EQ(At(224, 59), kField);
  EXPECT_EQ(At(225, 58), kField);
  EXPECT_EQ(CountPaint(g, kB), 0) << "the small shots start on frame 3";
  g.battle.CurrentAction.Actor() = kEnemy;
  Frame(258, 1);  // the enemy's right edge 108, centre y 84: 90.4999993 -> 90
  EXPECT_EQ(At(113, 90), kA);
  EXPECT_EQ(At(112, 90), kField);
  EXPECT_EQ(At(113, 89), kField);
  Frame(258, 3);  // small shot 8 (S 2, v 1): t = 1, w = 7 sin 90 = 7
  EXPECT_EQ(At(113, 92), kB);
}

// A target standing on y 120: T = 20, the fall on frames 1 to 19, the
// splash k = 0..10 on 19..29, the end at 35 (1349 at 20); the landing-only
// ids start at k = 2 and end at 15.
TEST_F(Type2ProjectilesTest, TheObjectFallsAndLandsInAGrowingSplash) {
  PaintCell(g, {261, 150, 13, 13}, kA);
  PaintCell(g, {200, 150, 61, 40}, kB);
  PaintCell(g, {283, 164, 13, 13}, kC);
  Place(kEnemy, 60, 72, 48, 48);  // centre (84, 96)
  struct Case {
    int id, end;
    std::vector<PlayedSound> sounds;
  } runs[] = {{131, 35, {{1, 120}, {19, 116}}}, {1349, 20, {{1, 120}, {19, 116}}}, {185, 15, {{1, 120}}}};
  for (const Case& c : runs) {
    const auto run = Play(kType2, c.id, kEnemy);
    EXPECT_EQ(run.end, c.end) << c.id;
    EXPECT_EQ(run.sounds, c.sounds) << c.id;
  }
  // Frame 10 on an enemy: x0 = 84 + 60 = 144, y0 = 60; the head at (137, 53).
  Frame(131, 10);
  EXPECT_EQ(At(137, 53), kA);
  EXPECT_EQ(At(136, 53), kField);
  EXPECT_EQ(CountPaint(g, kA), 13 * 13);
  struct Splash {
    int id, f, k;
  } splashes[] = {{131, 19, 0}, {131, 20, 1}, {131, 29, 10}, {131, 30, 0}, {1349, 20, 1}, {185, 1, 2}};
  for (const Splash& s : splashes) {
    Frame(s.id, s.f);
    EXPECT_EQ(CountPaint(g, kB), 24 * s.k * s.k) << s.id << " frame " << s.f;
    if (s.k > 0) {
      EXPECT_EQ(At(84 - 3 * s.k, 120 - 4 * s.k), kB) << s.id << " frame " << s.f;
    }
  }
  Frame(1349, 10);
  EXPECT_EQ(CountPaint(g, kC), 13 * 13) << "1349 drops its own object";
}

}  // namespace
}  // namespace qrzt
