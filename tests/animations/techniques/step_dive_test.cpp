// The dive and orbit, the triple shot and the flitting sprite.
#include <gtest/gtest.h>

#include <algorithm>

#include "step_frames.h"

namespace qrzt {
namespace {

using testing_support::PaintCell;

constexpr uint16_t kMain = 0x07E0, kSpark9 = 0x0F0F, kSpark5 = 0x00F0;

class Type6StepDive : public testing_support::StepFrames {
 protected:
  // The leftmost column holding the paint, or -1.
  int LeftOf(uint16_t paint) const {
    for (int x = 0; x < 320; ++x)
      for (int y = 0; y < 240; ++y)
        if (At(x, y) == paint) return x;
    return -1;
  }
};

TEST_F(Type6StepDive, TheDiveArrivesLaterForALowerTarget) {
  // Member 0 at Y 100, H 27: it arrives on frame Int(118 / 6) = 19.
  PaintCell(g, {261, 178, 13, 13}, kMain);
  Place(kMember, 230, 100, 27, 27);
  for (int f = 1; f <= 100; ++f) {
    SCOPED_TRACE(f);
    const bool ended = Draw(1229, kMember, f);
    EXPECT_EQ(ended, f == 100);
    if (f >= 2 && f <= 18) {
      EXPECT_EQ(Painted(kMain), 13 * 13);  // frame 1 would cross the top edge
    }
    if (f == 19 || f >= 89) {
      EXPECT_EQ(Painted(kMain), 0);
    }
    if (f >= 20 && f <= 88) {
      EXPECT_GT(Painted(kMain), 0);
    }
  }
}

TEST_F(Type6StepDive, TheSparksTrailBehindTheDivingSprite) {
  PaintCell(g, {261, 178, 13, 13}, kMain);
  PaintCell(g, {274, 178, 9, 9}, kSpark9);
  PaintCell(g, {274, 187, 5, 5}, kSpark5);
  // Enemy 6: CX 84, arrival on frame 15. At f = 10 the sprite is at
  // (114, 60), coming from the right: its sparks trail to the right.
  Draw(1229, kEnemy, 10);
  EXPECT_EQ(LeftOf(kMain), 107);
  EXPECT_EQ(At(107, 53), kMain);
  EXPECT_EQ(LeftOf(kSpark9), 115);
  EXPECT_EQ(At(115, 48), kSpark9);
  EXPECT_EQ(LeftOf(kSpark5), 120);
  EXPECT_EQ(At(120, 45), kSpark5);
  // Member 0 (CX 243, arrival on frame 9) at f = 5: (219, 30), from the left.
  Draw(1229, kMember, 5);
  EXPECT_EQ(At(238, 35), kMain);  // the main sprite's far corner, (226, 23) + 12
  EXPECT_EQ(At(239, 35), testing_support::kField);
  EXPECT_EQ(LeftOf(kSpark9), 218);
  EXPECT_EQ(LeftOf(kSpark5), 213);
}

class Type6StepShot : public Type6StepDive {
 protected:
  // The actor's centre is (113, 113); the target is 30 x 40 with its centre
  // 3 below the actor's, so that the middle shot flies level.
  Type6StepShot() {
    PaintCell(g, {344, 70, 6, 6}, kMain);
    PaintCell(g, {344, 76, 6, 6}, kSpark9);
    PaintCell(g, {344, 82, 6, 6}, kSpark5);
    Place(kMember, 100, 100, 26, 26);
  }
  int Shots() const { return Painted(kMain) + Painted(kSpark9) + Painted(kSpark5); }
};

TEST_F(Type6StepShot, ShotsFlyThenLandAndStay) {
  struct Case {
    int dx, target_x;
  } cases[] = {{100, 201}, {-100, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    Place(kEnemy, c.target_x, 96, 30, 40);
    const int sign = c.dx > 0 ? 1 : -1;
    for (int f = 1; f <= 10; ++f) {
      EXPECT_EQ(Draw(1220, kEnemy, f), f == 10) << f;
      if (f >= 8) {
        EXPECT_EQ(Shots(), 3 * 36) << f;
      }
      const int x = f <= 7 ? 113 + sign * 12 * f : c.target_x + 15 - 3;
      const int y = f <= 7 ? 119 : 113;  // the middle shot
      EXPECT_NE(At(x, y), testing_support::kField) << f;
      EXPECT_EQ(At(x - 1, y), testing_support::kField) << f;
    }
  }
}

TEST_F(Type6StepShot, ATargetStraightAheadIsHitAtOnce) {
  Place(kEnemy, 101, 96, 30, 40);  // centre 116: dx = 0
  EXPECT_FALSE(Draw(1220, kEnemy, 1));
  EXPECT_EQ(Shots(), 3 * 36);
  EXPECT_NE(At(113, 113), testing_support::kField);  // landed at (CX - 3, CY - 3)
  EXPECT_TRUE(Draw(1220, kEnemy, 2));
}

TEST_F(Type6StepShot, TheShotsCellSwingsThroughThreeRows) {
  Place(kEnemy, 101, 96, 30, 40);
  const uint16_t rows[] = {kMain, kSpark9, kSpark9, kSpark5, kSpark5, kSpark9, kSpark9, kMain};
  for (int f = 1; f <= 8; ++f) {
    Draw(1220, kEnemy, f);
    EXPECT_EQ(At(113, 113), rows[f - 1]) << f;
  }
}

TEST_F(Type6StepDive, TheFlittingSpriteSwapsSidesOnOddFrames) {
  constexpr uint16_t kWide = 0x0123, kWideOther = 0x0456, kSmall = 0x0789;
  PaintCell(g, {380, 316, 28, 17}, kWideOther);
  PaintCell(g, {380, 333, 28, 17}, kWide);
  PaintCell(g, {408, 332, 20, 17}, kSmall);
  // Member 0, CX 243.
  struct Case {
    int f;
    uint16_t paint;
    int left;
  } cases[] = {{41, kWideOther, 243}, {42, kWide, 243 - 28}, {44, kSmall, 243 - 20}};
  for (const Case& c : cases) {
    Draw(269, kMember, c.f);
    EXPECT_EQ(LeftOf(c.paint), c.left) << c.f;
  }
  // Coming in from the left toward a member, 3 pixels a frame.
  Draw(269, kMember, 20);
  EXPECT_EQ(LeftOf(kSmall), 223 - 30);
  Draw(269, kMember, 35);
  EXPECT_EQ(LeftOf(kSmall), 223);
}

}  // namespace
}  // namespace qrzt
