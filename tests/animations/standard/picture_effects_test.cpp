// The picture effects on the target: every id's end and sounds, the strip's
// cycle, the slashes' windows (and the short form's), the crest's phases and
// message, and the twinkles' two sizes.
#include "animations/standard/picture_effects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/standard/type2_sheet_frames.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::CountPaint;
using testing_support::PaintCell;
using testing_support::PlayedSound;

constexpr int kType2 = 2;
constexpr uint16_t kA = 0x9001, kB = 0x9002, kC = 0x9003;

class TargetPicturesTest : public testing_support::Type2SheetFrames {
 protected:
  void Frame(int id, int f) { Type2Frame(id, f, kEnemy); }
};

TEST_F(TargetPicturesTest, EveryIdEndsOnItsFrameWithItsSounds) {
  std::vector<PlayedSound> slashes;
  for (int f : {3, 13, 19, 29, 35, 45, 51, 61}) slashes.push_back({f, 180});
  ExpectEndsAndSounds(kType2, {
                                  {{257, 1890}, 60, {{1, 155}}},
                                  {{132, 213, 538, 848, 1864, 1954}, 65, slashes},
                                  {{186}, 15, {{1, 180}, {11, 180}}},
                                  {{384, 385, 386, 387, 844, 1408, 1783, 1902}, 30, {}},
                                  {{128, 209, 607, 867, 868, 1894}, 25, {{1, 221}}},
                                  {{182}, 15, {{1, 221}}},
                              });
}

TEST_F(TargetPicturesTest, TheStripCyclesItsFourCells) {
  PaintCell(g, {200, 300, 95, 65}, kA);
  PaintCell(g, {200, 365, 95, 65}, kB);
  for (int f : {1, 5, 9}) {
    Frame(257, f);
    EXPECT_EQ(CountPaint(g, kB), 95 * 65) << f;
  }
  for (int f : {4, 8}) {
    Frame(257, f);
    EXPECT_EQ(CountPaint(g, kA), 95 * 65) << f;
  }
  EXPECT_EQ(At(84 - 50, 108 - 60), kA) << "standing on the foot line";
}

// The left slash on f in [a + 5, a + 10), the right on [a + 13, a + 18),
// a = 0, 16, 32, 48; the short form raises its frames by 50.
TEST_F(TargetPicturesTest, SlashesCrossInTheirWindows) {
  PaintCell(g, {440, 250, 60, 63}, kA);
  PaintCell(g, {380, 250, 60, 63}, kB);
  for (int f = 1; f <= 65; ++f) {
    Frame(132, f);
    const int a = (f - 5) / 16 * 16;
    const bool left = f >= 5 && f - a >= 5 && f - a < 10;
    const int rf = f - 13;
    const bool right = rf >= 0 && rf % 16 < 5;
    EXPECT_EQ(CountPaint(g, kA) > 0, left) << f;
    EXPECT_EQ(CountPaint(g, kB) > 0, right) << f;
  }
  for (int f = 1; f <= 15; ++f) {
    Frame(186, f);
    EXPECT_EQ(CountPaint(g, kA) > 0, f >= 3 && f <= 7) << f;
    EXPECT_EQ(CountPaint(g, kB) > 0, f >= 11) << f;
  }
  Frame(132, 5);  // s = 0: (84 - 70, 108 - 80)
  EXPECT_EQ(At(14, 28), kA);
}

TEST_F(TargetPicturesTest, TheCrestGrowsThenRestsAndOneSpeaks) {
  PaintCell(g, {65, 50, 35, 12}, kA);
  PaintCell(g, {65, 63, 35, 18}, kB);
  PaintCell(g, {65, 81, 35, 19}, kC);
  struct Case {
    int f;
    uint16_t paint;
    int height;
  } cases[] = {{1, kA, 11},  {4, kA, 8},   {5, kB, 17}, {14, kB, 26},
               {15, kC, 27}, {24, kC, 36}, {25, 0, 0},  {29, 0, 0}};
  for (const Case& c : cases) {
    Frame(384, c.f);
    for (uint16_t p : {kA, kB, kC}) EXPECT_EQ(CountPaint(g, p), p == c.paint ? 35 * c.height : 0) << c.f;
  }
  for (int id : {384, 386}) {
    for (int f : {10, 11, 29, 30}) {
      g.frame.MessageText.clear();
      Frame(id, f);
      const bool shown = id == 386 && f >= 11 && f <= 29;
      EXPECT_EQ(g.frame.MessageText, shown ? "炎に弱くなった！！" : "") << id << " " << f;
    }
  }
}

// (f \ 2) Mod 2 = 1 on frames 2, 3, 6, 7: the 20 x 20 cells; otherwise the
// 25 x 25 ones, even points from one cell and odd from the other.
TEST_F(TargetPicturesTest, TwinklesAlternateTheirSizes) {
  PaintCell(g, {220, 280, 20, 20}, kA);
  PaintCell(g, {240, 280, 20, 20}, kB);
  PaintCell(g, {350, 225, 25, 25}, kC);
  for (int f : {1, 2, 3, 4, 5, 6}) {
    Frame(128, f);
    const bool small = (f / 2) % 2 == 1;
    EXPECT_EQ(CountPaint(g, kA) > 0, small) << f;
    EXPECT_EQ(CountPaint(g, kB) > 0, small) << f;
    EXPECT_EQ(CountPaint(g, kC) > 0, !small) << f;
  }
  Frame(128, 2);  // p0 (84, 70): its 20 x 20 cell at (74, 60)
  EXPECT_EQ(At(74, 60), kA);
  EXPECT_EQ(At(73, 60), testing_support::kField);
}

}  // namespace
}  // namespace qrzt
