// The later type-7 groups drawn with computed geometry: the cold ring, the
// light pillars, the sweeping beam and the absorb barriers.
#include <gtest/gtest.h>

#include <string>

#include "animations/effect_drawing.h"
#include "later_frames.h"

namespace qrzt {
namespace {

using testing_support::ClearField;
using testing_support::kField;

using Type7LaterShapes = testing_support::Type7LaterFrames;

constexpr uint16_t kPaint = 0x07E0;

TEST_F(Type7LaterShapes, ColdRingHidesItsBackHalfBehindTheTarget) {
  PaintEffect({200, 280, 20, 20}, kPaint);
  // The target's own sprite, drawn alone, covers both test points.
  ClearField(g);
  RedrawFighter(g, kEnemy);
  ASSERT_NE(At(80, 70), kField);
  ASSERT_NE(At(82, 90), kField);
  // f = 20, radius 14: flake 2 (sin < 0) has its corner at (76, 60) behind
  // the target, flake 6 (sin > 0) at (80, 88) in front of it.
  Draw(1389, kEnemy, 20);
  EXPECT_NE(At(80, 70), kPaint);
  EXPECT_EQ(At(82, 90), kPaint);
  // f = 1, radius 1: the flakes huddle around (CX - 6, CY - 10).
  Draw(1389, kEnemy, 1);
  EXPECT_EQ(At(81, 78), kPaint);
}

TEST_F(Type7LaterShapes, ColdRingLineShowsFromFrameElevenAndTheRingStopsAtForty) {
  PaintEffect({200, 280, 20, 20}, kPaint);
  struct Case {
    int f;
    bool line, ring;
  } cases[] = {{10, false, true}, {11, true, true}, {39, true, true}, {40, true, false}, {55, true, false}};
  for (const Case& c : cases) {
    g.frame.MessageText.clear();
    const bool ended = Draw(1389, kEnemy, c.f);
    EXPECT_EQ(g.frame.MessageText == "冷気に弱くなった！", c.line) << c.f;
    EXPECT_EQ(Painted(kPaint) > 0, c.ring) << c.f;
    EXPECT_EQ(ended, c.f == 55);
  }
}

TEST_F(Type7LaterShapes, PillarsStandOnAnEllipseAndRise) {
  // f = 4, lift 78: pillar 0 (theta 0) and pillar 15 (theta 7 turns) both
  // stand at (CX + 30, CY + 78) = (114, 162); pillar 15 is drawn last, in
  // c(3). Pillar 1 (168 degrees) stands at (55, 165), in c(1) below the
  // foot of pillar 14 at (55, 159).
  struct Case {
    int id;
    uint16_t last, second;
  } cases[] = {
      {279, Colour(165, 255, 165), Colour(225, 255, 225)},
      {1335, Colour(165, 165, 255), Colour(225, 225, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Draw(c.id, kEnemy, 4);
    EXPECT_EQ(At(114, 162), c.last);
    EXPECT_EQ(At(114, 63), c.last);
    EXPECT_EQ(At(114, 163), kField);
    EXPECT_EQ(At(114, 62), kField);
    EXPECT_EQ(At(55, 165), c.second);
    EXPECT_EQ(g.display.BackBuffer->fore_color,
              c.id == 279 ? platform::Rgb(165, 255, 165) : platform::Rgb(165, 165, 255));
  }
  // Held in place on f 30 to 49: the lowest foot is within 15 of CY.
  for (int f : {1, 30, 49, 50, 80}) {
    Draw(279, kEnemy, f);
    int lowest = -1;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x)
        if (At(x, y) != kField) lowest = y;
    const int lift = f < 30 ? 90 - 3 * f : (f < 50 ? 0 : 150 - 3 * f);
    EXPECT_LE(lowest, 84 + lift + 15) << f;
    EXPECT_GE(lowest, 84 + lift + 13) << f;
  }
}

TEST_F(Type7LaterShapes, BeamComesFromTheTargetsSideAndFlickers) {
  SetSolidFill(g);
  const uint16_t box = Colour(150, 150, 150), glow1 = Colour(160, 160, 160), glow8 = Colour(230, 230, 230);
  // f = 1 against a member: head 50, tail held at 40, half-height 1: the
  // box covers x 41..50 and y 99..101, glow lines above and below it.
  for (int member : {0, 3}) {
    SCOPED_TRACE(member);
    Draw(1322, member, 1);
    EXPECT_EQ(At(41, 99), box);
    EXPECT_EQ(At(50, 101), box);
    EXPECT_EQ(At(51, 100), kField);
    EXPECT_EQ(At(45, 98), glow1);
    EXPECT_EQ(At(45, 102), glow1);
    EXPECT_EQ(At(45, 91), glow8);
    EXPECT_EQ(At(45, 90), kField);
  }
  // Against an enemy it starts at the right: x 270..279.
  Draw(1322, kEnemy, 1);
  EXPECT_EQ(At(270, 100), box);
  EXPECT_EQ(At(279, 100), box);
  EXPECT_EQ(At(269, 100), kField);
  // f = 3: no glow lines (f Mod 4 = 3); f = 6: no box ((f \ 2) Mod 4 = 3).
  Draw(1322, kMember, 3);
  EXPECT_EQ(Painted(glow1), 0);
  EXPECT_GT(Painted(box), 0);
  Draw(1322, kMember, 6);
  EXPECT_EQ(Painted(box), 0);
  EXPECT_GT(Painted(glow1), 0);
  // The cold beam: a pale fill under a blue outline; colours left white and
  // at the last glow's fill.
  Draw(1961, kEnemy, 68);
  EXPECT_EQ(At(200, 100), Colour(245, 245, 255));
  EXPECT_EQ(g.display.BackBuffer->fore_color, platform::Rgb(255, 255, 255));
  EXPECT_EQ(g.display.BackBuffer->fill_color, platform::Rgb(255, 255, 255));
  // Still run on its last frame (the beam has left the field by then).
  g.display.BackBuffer->fill_color = 0;
  EXPECT_TRUE(Draw(1322, kMember, 100));
  EXPECT_EQ(g.display.BackBuffer->fill_color, platform::Rgb(230, 230, 230));
}

TEST_F(Type7LaterShapes, BarrierDashesStreamInsideTheDiamond) {
  // f = 1, row k = 0 (y = CY = 84): j = 1 gives m = 53: colour 0 from
  // CX - 7 to CX + 20 (its end left out), colour 1 over CX + 18 and CX + 19.
  Draw(197, kEnemy, 1);
  const uint16_t dash = Colour(250, 150, 250), body = Colour(200, 180, 200);
  EXPECT_EQ(At(84 - 8, 84), kField);
  EXPECT_EQ(At(84 - 7, 84), dash);
  EXPECT_EQ(At(84 + 17, 84), dash);
  EXPECT_EQ(At(84 + 18, 84), body);
  EXPECT_EQ(At(84 + 19, 84), body);
  EXPECT_EQ(At(84 + 20, 84), kField);
  EXPECT_EQ(g.display.BackBuffer->fore_color, platform::Rgb(255, 255, 255));
  // Over the whole run the outermost rows (k = +-21) stay within 5 of CX
  // and nothing is drawn beyond 20.
  for (int f = 1; f <= 40; ++f) {
    Draw(610, kEnemy, f);
    for (int x = 0; x < 320; ++x) {
      if (x >= 84 - 5 && x <= 84 + 5) continue;
      EXPECT_EQ(At(x, 84 - 21), kField) << f << " " << x;
      EXPECT_EQ(At(x, 84 + 21), kField) << f << " " << x;
    }
    EXPECT_EQ(At(84 - 21, 84), kField);
    EXPECT_EQ(At(84 + 21, 84), kField);
  }
}

TEST_F(Type7LaterShapes, BarrierLinesShowOnTheirFrames) {
  struct Case {
    int id, f;
    const char* line;
  } cases[] = {
      {1504, 10, ""},
      {1504, 11, "魔法攻撃を全て吸収する！"},
      {1504, 40, "魔法攻撃を全て吸収する！"},
      {1505, 11, "魔法以外の攻撃を全て吸収！"},
      {197, 20, ""},
  };
  for (const Case& c : cases) {
    g.frame.MessageText.clear();
    Draw(c.id, kEnemy, c.f);
    EXPECT_EQ(g.frame.MessageText, c.line) << c.id << " f " << c.f;
  }
  std::string first, second;
  for (int f = 1; f <= 80; ++f) {
    g.frame.MessageText.clear();
    const bool ended = Draw(1586, kEnemy, f);
    EXPECT_EQ(ended, f == 80);
    if (f == 11) first = g.frame.MessageText;
    if (f == 46) second = g.frame.MessageText;
    const std::string& want = f <= 10 ? std::string() : (f <= 45 ? first : second);
    EXPECT_EQ(g.frame.MessageText, want) << f;
  }
  EXPECT_FALSE(first.empty());
  EXPECT_FALSE(second.empty());
  EXPECT_NE(first, second);
}

}  // namespace
}  // namespace qrzt
