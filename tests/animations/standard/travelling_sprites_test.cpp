// The type-2 throws from the actor to the target and the rows of runners:
// ends and sounds from the two fighters' places, and worked frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/standard/type2_frames.h"

namespace qrzt {
namespace {

using testing_support::CountPaint;
using testing_support::kField;
using testing_support::PaintCell;
using testing_support::PlayedSound;

constexpr int kType2 = 2;
constexpr uint16_t kA = 0xB001, kB = 0xB002, kC = 0xB003;

class TravellingSpritesTest : public testing_support::Type2Frames {};

// Member 0 throws from centre x 243 (feet 67, centre y 53) at the enemy's
// centre x 84: 159 pixels to the left.
TEST_F(TravellingSpritesTest, EveryIdEndsOnItsFrameWithItsSounds) {
  std::vector<PlayedSound> spin;
  for (int f = 1; f < 53; f += 4) spin.push_back({f, 194});
  spin.push_back({53, 193});
  ExpectEndsAndSounds(kType2, {
                                  {{354, 355}, 53 + 10, spin},  // Int(-159 / 3) = -53 steps
                                  {{348}, 29, {{1, 214}}},      // 17.67 frames; first f >= 28.67
                                  {{333}, 15 + 10, {}},         // -159 \ 10 = -15
                                  {{335, 352}, 65, {{1, 210}}},
                              });
}

TEST_F(TravellingSpritesTest, TheSpinningSpriteFallsFromFootToFoot) {
  PaintCell(g, {100, 193, 48, 12}, kA);
  testing_support::BlankSheetWithCell(g.display.HitSheet, kLargeSpark, kB);
  // Same centre x: nothing flies; the landing mark on frames 1 and 2.
  Place(kMember, 71, 40, 27, 27);
  auto run = Play(kType2, 354, kEnemy);
  EXPECT_EQ(run.end, 10);
  EXPECT_TRUE(run.sounds.empty());
  // Centre 94 to 84: Int(-10 / 3) = -4; vy = (108 - 67) / 4 = 10.25. The
  // sprite at (94 - 3 f - 6, R(10.25 f + 55)); frame 2: 75.5 -> 76.
  Reset();
  Place(kMember, 81, 40, 27, 27);
  run = Play(kType2, 354, kEnemy);
  EXPECT_EQ(run.end, 14);
  EXPECT_EQ(run.sounds, (std::vector<PlayedSound>{{1, 194}, {4, 193}}));
  struct Case {
    int frame, x, y;
    uint16_t paint;
  } cases[] = {{1, 85, 65, kA}, {2, 82, 76, kA}, {3, 79, 86, kA},
               {4, 75, 95, kB}, {6, 75, 95, kB}, {7, 75, 95, kField}};
  for (const Case& c : cases) {
    Frame(354, c.frame);
    EXPECT_EQ(At(c.x, c.y), c.paint) << c.frame;
    EXPECT_EQ(At(c.x - 1, c.y), kField) << c.frame;
    EXPECT_EQ(At(c.x, c.y - 1), kField) << c.frame;
  }
}

// The actor 100 pixels right of the target: N = -11.11, in flight while
// f <= 11, on the target on frames 12..16, ended at 23. vy = 31 / N.
TEST_F(TravellingSpritesTest, TheWideSpriteFacesItsFlightAndRestsOnTheTarget) {
  PaintCell(g, {350, 100, 50, 25}, kA);  // flying left
  PaintCell(g, {350, 125, 50, 25}, kB);  // flying right
  Place(kMember, 171, 40, 27, 27);
  const auto run = Play(kType2, 348, kEnemy);
  EXPECT_EQ(run.end, 23);
  struct Case {
    int frame, x, y;
    uint16_t paint;
  } cases[] = {{11, 60, 72, kA}, {12, 59, 72, kA}, {16, 59, 72, kA}, {17, 59, 72, kField}};
  for (const Case& c : cases) {
    Frame(348, c.frame);
    EXPECT_EQ(At(c.x, c.y), c.paint) << c.frame;
    EXPECT_EQ(At(c.x - 1, c.y - 1), kField) << c.frame;
  }
  g.battle.CurrentAction.Actor() = kEnemy;
  Frame(348, 1, kMember);
  EXPECT_EQ(CountPaint(g, kA), 0);
  EXPECT_EQ(CountPaint(g, kB), 50 * 25);
}

// Item 40 shows weapon picture row 7's second frame, 16 x 10 at (200, 30).
class ThrownItemTest : public TravellingSpritesTest {
 protected:
  ThrownItemTest() {
    g.db.ItemTable.WeaponGraphic(40) = 7;
    for (int k = 0; k < 4; ++k) g.db.WeaponGraphicTable.Frame(7, 1, k) = kPicture[k];
    testing_support::BlankSheetWithCell(g.display.WeaponSheet, {200, 30, 16, 10}, kA);
    g.battle.PendingItems(kMember, 0) = 40;
  }
  static constexpr int16_t kPicture[4] = {200, 30, 16, 10};
};

// From centre (243, 53) to (84, 84): N = 15, vy = (84 - 53 - 5) / 15; the
// picture bobs one pixel down on frames 5..9.
TEST_F(ThrownItemTest, TheReservedItemFliesAndSticksInTheTarget) {
  struct Case {
    int frame, x, y;
  } cases[] = {{1, 225, 50}, {5, 185, 58}, {14, 95, 72}, {15, 76, 74}, {24, 76, 74}};
  for (const Case& c : cases) {
    Frame(333, c.frame);
    EXPECT_EQ(CountPaint(g, kA), 16 * 10) << c.frame;
    EXPECT_EQ(At(c.x, c.y), kA) << c.frame;
    EXPECT_EQ(At(c.x - 1, c.y - 1), kField) << c.frame;
  }
  // Same centre x: stuck in the target from frame 1, ended at 10.
  Place(kMember, 71, 40, 27, 27);
  Frame(333, 1);
  EXPECT_EQ(At(76, 74), kA);
  EXPECT_EQ(Play(kType2, 333, kEnemy).end, 10);
}

// An enemy has no reserved items: no picture, the same timing.
TEST_F(ThrownItemTest, AnEnemyThrowShowsNothingAndKeepsItsTime) {
  g.battle.CurrentAction.Actor() = kEnemy;
  for (int f = 1; f <= 25; ++f) {
    Frame(333, f, kMember);
    EXPECT_EQ(CountPaint(g, kA), 0) << f;
    EXPECT_EQ(ended_, f == 25) << f;  // 159 \ 10 = 15, ended at 25
  }
}

// Paints: run kA, turn kB, stop kC, on the member row (250) and the enemy
// row (210).
TEST_F(TravellingSpritesTest, TheRunnersRunInTurnAndRunOff) {
  for (int16_t y : {210, 250}) {
    PaintCell(g, {111, y, 34, 40}, kA);
    PaintCell(g, {145, y, 27, 40}, kB);
    PaintCell(g, {172, y, 28, 40}, kC);
  }
  // Frame 1 toward a member: the rearmost runner (m 0, u 45) of row 0 at
  // 4 + 45, of row 1 at 0 + 45.
  Frame(352, 1, kMember);
  EXPECT_EQ(At(49, 12), kA);
  EXPECT_EQ(At(48, 12), kField);
  EXPECT_EQ(At(45, 52), kA);
  EXPECT_EQ(At(44, 52), kField);
  // Frame 7, row 0: m 4 stops at 4 + 52; m 2 turns at 4 + 5 (2 + 8 - 7) +
  // 55 = 74 (q 9 alone would give 54); m 0 runs at 79.
  Frame(352, 7, kMember);
  EXPECT_EQ(At(74, 12), kB);
  EXPECT_EQ(At(73, 12), kC);
  EXPECT_EQ(At(56, 12), kC);
  EXPECT_EQ(At(79, 12), kA);
  // Frame 9 toward an enemy, mirrored around 300: m 0 turns at
  // 300 - (4 + 50) = 246, its right edge 272 shows past the stops.
  Frame(352, 9, kEnemy);
  EXPECT_EQ(At(272, 12), kB);
  EXPECT_EQ(At(273, 12), kField);
  // Frame 62: every runner is past q 59.
  Frame(352, 62, kMember);
  EXPECT_EQ(CountPaint(g, kA) + CountPaint(g, kB) + CountPaint(g, kC), 0);
}

}  // namespace
}  // namespace qrzt
