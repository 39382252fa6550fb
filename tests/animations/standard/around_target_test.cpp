// The effects around the target: every id's end and sounds, the gathering
// sparks' flight back to the actor, the combo's caption and delay, the
// burst ring's collapse, the clipped picture cycle and the split image.
#include "animations/standard/around_target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/standard/battle_talk.h"
#include "animations/standard/type2_sheet_frames.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::CountPaint;
using testing_support::kField;
using testing_support::PaintCell;
using testing_support::PlayedSound;

constexpr int kType2 = 2;
constexpr uint16_t kA = 0x9001, kB = 0x9002;

class AroundTargetTest : public testing_support::Type2SheetFrames {
 protected:
  void Frame(int id, int f) { Type2Frame(id, f, kEnemy); }
};

// Member 0 (centre 243, 53) on the enemy (centre 84, 84): the sparks' N =
// Int(159 / 10) = 15, ended at 15 + 30.
TEST_F(AroundTargetTest, EveryIdEndsOnItsFrameWithItsSounds) {
  ExpectEndsAndSounds(kType2, {
                                  {{136, 261, 318, 548, 549, 767, 1259, 1383, 1454, 1542, 1551, 1588, 1711, 1868,
                                    1869, 1870, 1871, 1882, 1883},
                                   45,
                                   {{1, 117}}},
                                  {{190}, 13, {{1, 117}}},
                                  {{1450}, 55, {{1, 282}, {31, 117}}},
                                  {{105, 204, 1936, 1937}, 35, {{1, 104}, {16, 104}}},
                                  {{317, 897, 1826}, 53, {{1, 108}}},
                                  {{738, 739, 740, 1548, 1549}, 63, {}},
                                  {{111, 210, 850, 1390, 1530, 1928}, 31, {{1, 119}}},
                              });
}

// The actor's centre 95 to the left: N = Int(-9.5) = -10; the spark flies
// left 10 a frame on 15..25 and the effect ends at 40. On the same row the
// spark stands at (cx - 6 - 10 (g - 15), cy - 6).
TEST_F(AroundTargetTest, TheGatheredSparkFliesBackToTheActor) {
  PaintCell(g, {305, 164, 13, 13}, kA);
  Place(kMember, 76, 71, 27, 27);  // centre (89, 84) ...
  Place(kEnemy, 160, 60, 48, 48);  // ... and the target's (184, 84)
  EXPECT_EQ(Play(kType2, 136, kEnemy).end, 40);
  for (int f = 15; f <= 27; ++f) {
    Frame(136, f);
    const bool flying = f <= 25;
    EXPECT_EQ(CountPaint(g, kA), flying ? 169 : 0) << f;
    if (flying) {
      EXPECT_EQ(At(184 - 6 - 10 * (f - 15), 78), kA) << f;
      EXPECT_EQ(At(184 - 7 - 10 * (f - 15), 78), kField) << f;
    }
  }
}

TEST_F(AroundTargetTest, TheComboShowsItsCaptionsThenGathersLate) {
  PaintCell(g, {305, 150, 13, 13}, kA);
  for (int f : {1, 10, 11, 30, 31, 44, 55}) {
    g.frame.MessageText.clear();
    Frame(1450, f);
    const std::string want = f < 11 ? "" : EffectLine(g, 1450, f <= 30 ? 0 : 1);
    EXPECT_EQ(g.frame.MessageText, want) << f;
    EXPECT_EQ(CountPaint(g, kA) > 0, f >= 31) << f;
    EXPECT_EQ(ended_, f == 55) << f;
  }
  EXPECT_NE(EffectLine(g, 1450, 0), EffectLine(g, 1450, 1));
  EXPECT_EQ(EffectLine(g, 1450, 1).rfind("　　　　　　", 0), 0u) << "six full-width spaces lead the combo's name";
}

// Radius 4 (f mod 15): frame 15 puts all eight on the centre less 7.
TEST_F(AroundTargetTest, TheBurstRingCollapsesOnFrame15) {
  PaintCell(g, {305, 178, 13, 13}, kA);
  Frame(105, 15);
  EXPECT_EQ(CountPaint(g, kA), 169);
  EXPECT_EQ(At(84 - 7, 84 - 7), kA);
  Frame(105, 14);  // radius 56: the copy at angle 0 stands at (84 + 56 - 7, 77)
  EXPECT_EQ(At(133, 77), kA);
  EXPECT_EQ(At(132, 77), kField);
  Frame(105, 30);
  EXPECT_EQ(CountPaint(g, kA), 0);
}

TEST_F(AroundTargetTest, ThePictureCycleIsClippedNearTheCorner) {
  PaintCell(g, {300, 420, 20, 20}, kA);
  PaintCell(g, {360, 420, 20, 20}, kB);
  Place(kEnemy, 5, 5, 48, 48);  // the cell's corner at (-15, -15)
  struct Case {
    int f;
    uint16_t paint;
  } cases[] = {{2, 0}, {3, kA}, {10, kA}, {11, 0}, {27, kB}, {43, kB}, {60, kB}, {61, 0}};
  for (const Case& c : cases) {
    Frame(738, c.f);
    EXPECT_EQ(CountPaint(g, kA), c.paint == kA ? 25 : 0) << c.f;
    EXPECT_EQ(CountPaint(g, kB), c.paint == kB ? 25 : 0) << c.f;
  }
}

// The enemy's sprite cut at its own size (48 x 48 here): on frame 5 the
// copies stand at 60 - 10 and 60 + 10 + 10, overlapping over 18 columns.
TEST_F(AroundTargetTest, TheSplitImageDrawsTheEnemyTwiceOnEvenCycles) {
  auto& e = g.db.EnemyTable;
  e.Sheet(kEnemyId) = 1;
  e.SpriteRect(kEnemyId, 0) = 0;
  e.SpriteRect(kEnemyId, 1) = 0;
  e.SpriteRect(kEnemyId, 2) = 48;
  e.SpriteRect(kEnemyId, 3) = 48;
  auto sheet = platform::MakeSurface(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) sheet->SetPixel(x, y, x == 0 && y == 0 ? testing_support::kSheetKey : kA);
  sheet->SetColorKey(testing_support::kSheetKey);
  g.display.EnemySheets[0] = sheet;
  g.frame.FrameCycle = 10;
  Frame(111, 5);
  EXPECT_EQ(CountPaint(g, kA), 78 * 48 - 1) << "less the left copy's key corner";
  EXPECT_EQ(At(51, 60), kA);
  EXPECT_EQ(At(49, 60), kField);
  EXPECT_EQ(At(127, 60), kA);
  EXPECT_EQ(At(128, 60), kField);
  g.frame.FrameCycle = 11;
  Frame(111, 5);
  EXPECT_EQ(CountPaint(g, kA), 0);
  g.frame.FrameCycle = 12;
  Frame(111, 20);  // coming back: the left copy at 60 - (60 - 40) = 40
  EXPECT_EQ(At(40, 61), kA);
  EXPECT_EQ(At(39, 61), kField);
}

}  // namespace
}  // namespace qrzt
