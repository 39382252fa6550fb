// The line effects: every id's end and sounds, where the beam starts and
// how its tip creeps to the target, the rays' first frame, the colours and
// the white left behind, the particle column's sides and windows, and the
// rising lines before the pillar.
#include "animations/standard/line_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/effect_drawing.h"
#include "animations/standard/type2_sheet_frames.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::CountPaint;
using testing_support::kField;
using testing_support::PaintCell;
using testing_support::PlayedSound;

constexpr int kType2 = 2;
constexpr uint16_t kA = 0x9001;

class LineEffectsTest : public testing_support::Type2SheetFrames {
 protected:
  uint16_t Colour(int r, int gr, int b) const { return RgbToSurfaceColor(g, platform::Rgb(r, gr, b)); }
  // The columns of the back buffer's drawn pixels, lowest and highest.
  std::pair<int, int> DrawnColumns() const {
    int lo = 1000, hi = -1;
    const auto& b = *g.display.BackBuffer;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x)
        if (b.Pixel(x, y) != kField) lo = std::min(lo, x), hi = std::max(hi, x);
    return {lo, hi};
  }
};

TEST_F(LineEffectsTest, EveryIdEndsOnItsFrameWithItsSounds) {
  struct Case {
    std::vector<int> ids;
    int end;
    std::vector<PlayedSound> sounds;
  } cases[] = {
      {{308, 309, 381, 542, 871, 1205, 1763, 1889}, 40, {{1, 156}}},
      {{372, 373, 374, 375, 1221, 1509}, 60, {{1, 192}}},
      {{376, 377, 378, 379, 380}, 30, {{1, 154}}},
      {{148, 707, 708}, 50, {{1, 144}, {14, 200}, {20, 200}}},
  };
  for (const Case& c : cases) {
    for (int id : c.ids) {
      SCOPED_TRACE("id " + std::to_string(id));
      Reset();
      const auto run = Play(kType2, id, kEnemy);
      EXPECT_EQ(run.end, c.end);
      EXPECT_EQ(run.sounds, c.sounds);
      EXPECT_EQ(g.display.BackBuffer->fore_color, platform::Rgb(255, 255, 255));
    }
  }
}

// An enemy actor's hand is its right edge at half height, (108, 84); the
// member's centre (243, 53). Frame 13's tip lies half a step past the
// hand's: (108 + 135 / 2, 84 - 31 / 2) = (175.5, 68.5) -> (176, 68); frame
// 14's on the centre. A line leaves its end point out.
TEST_F(LineEffectsTest, TheBeamCreepsFromTheHandToTheTarget) {
  g.battle.CurrentAction.Actor() = kEnemy;
  const uint16_t red = Colour(255, 100, 100), blue = Colour(100, 100, 255);
  Type2Frame(381, 13, kMember);
  EXPECT_EQ(At(108, 84), red);
  EXPECT_EQ(At(175, 68), red);
  EXPECT_EQ(At(177, 68), kField);
  Type2Frame(381, 14, kMember);
  EXPECT_EQ(At(242, 53), red);
  EXPECT_EQ(g.display.BackBuffer->fore_color, platform::Rgb(255, 255, 255)) << "white after the frame";
  // A member's hand is its left edge: (230, 53), towards the enemy's (84, 84).
  g.battle.CurrentAction.Actor() = kMember;
  SetFore(g, platform::Rgb(0, 255, 0));
  Type2Frame(308, 15, kEnemy);
  EXPECT_EQ(At(230, 53), Colour(0, 255, 0)) << "308 draws in the colour left before it";
  EXPECT_EQ(At(84, 65), kField) << "no ray before frame 16";
  Type2Frame(1205, 16, kEnemy);
  EXPECT_EQ(At(84, 65), blue);
  EXPECT_EQ(At(98, 70), kField) << "the second ray waits for frame 17";
  Type2Frame(1205, 17, kEnemy);
  EXPECT_EQ(At(98, 70), blue);
  Type2Frame(1205, 23, kEnemy);
  const int rays = CountPaint(g, blue);
  Type2Frame(1205, 24, kEnemy);
  EXPECT_GT(CountPaint(g, blue), rays) << "the first ring's first quarter";
}

// d = 1: the particles stand 27 to the party target's left on frame 1 and
// 15 to its right on frame 45; an enemy target mirrors it. Member 0: cx
// 243, width 27; the enemy: cx 84, width 48.
TEST_F(LineEffectsTest, TheParticlesComeInFromTheSideAndDriftOut) {
  struct Case {
    int target, f, lo, hi;
  } cases[] = {
      {kMember, 1, 243 - 27 - 27, 243 + 22 - 27 + 1},
      {kMember, 45, 243 - 27 + 15, 243 + 22 + 15 + 1},
      {kEnemy, 1, 84 - 48 + 27, 84 + 22 + 27 + 1},
      {kEnemy, 45, 84 - 48 - 15, 84 + 22 - 15 + 1},
  };
  for (const Case& c : cases) {
    Type2Frame(372, c.f, c.target);
    const auto [lo, hi] = DrawnColumns();
    EXPECT_GE(lo, c.lo) << c.target << " frame " << c.f;
    EXPECT_LE(hi, c.hi) << c.target << " frame " << c.f;
    EXPECT_GT(hi, lo);
  }
  Type2Frame(377, 24, kEnemy);
  EXPECT_GT(DrawnColumns().second, 0) << "the fast column still draws at 24";
  Type2Frame(377, 25, kEnemy);
  EXPECT_EQ(DrawnColumns().second, -1);
  for (int f : {20, 21, 59, 60}) {
    g.frame.MessageText.clear();
    Type2Frame(1509, f, kEnemy);
    EXPECT_EQ(g.frame.MessageText, f >= 21 && f <= 59 ? "雷に弱くなった！" : "") << f;
  }
}

// Lines on 1..5 (frame 4's run from 128 to 128 is empty), nothing on 6..9,
// the pillar growing 10 a frame on 10..13 and whole from 14.
TEST_F(LineEffectsTest, RisingLinesComeBeforeTheGrowingPillar) {
  PaintCell(g, {70, 430, 30, 50}, kA);
  for (int f = 1; f <= 15; ++f) {
    Type2Frame(148, f, kEnemy);
    const bool lines = f <= 5 && f != 4;
    EXPECT_EQ(DrawnColumns().second >= 0, lines || f >= 10) << f;
    const int h = f < 10 ? 0 : std::min(10 * (f - 9), 50);
    EXPECT_EQ(CountPaint(g, kA), 30 * h) << f;
  }
  Type2Frame(148, 5, kEnemy);  // from the foot (108) up to 98, around x 84
  EXPECT_EQ(At(84, 100), Colour(255, 255, 255));
  EXPECT_EQ(At(83, 100), Colour(200, 200, 255));
}

}  // namespace
}  // namespace qrzt
