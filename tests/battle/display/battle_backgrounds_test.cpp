// The animated battlefields: which frame of the stacked sheet each cycle
// shows, and the scrolling field's sway, drift and ranges. The battlefield
// sheet holds a different colour in each 160-row frame and in each row, so
// the source row of a copy can be read back from the back buffer.
#include "battle/display/battle_backgrounds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/rules/pinned_draws.h"
#include "frame/display.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt {
namespace {

class BackgroundsTest : public ::testing::Test {
 protected:
  BackgroundsTest() {
    g->display.BackBuffer = platform::MakeSurface(320, 240);
    // Row y of the battlefield sheet has the value y + 1 (never 0), every
    // column of the scroll sheet the value x + 1 in row 0.
    g->display.BattlefieldSheet = platform::MakeSurface(240, 960);
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 240; ++x) g->display.BattlefieldSheet->SetPixel(x, y, static_cast<uint16_t>(y + 1));
    // The scroll sheet starts all transparent (its key is 0).
    g->display.BattleScrollSheet = platform::MakeSurface(880, 640);
    g->display.BattleScrollSheet->SetColorKey(0);
  }
  // Marks each pixel of the scroll sheet with its column + 1, or its row + 1.
  void MarkScrollSheet(bool columns) {
    for (int y = 0; y < 640; ++y)
      for (int x = 0; x < 880; ++x)
        g->display.BattleScrollSheet->SetPixel(x, y, static_cast<uint16_t>((columns ? x : y) + 1));
  }
  // The front picture's source column and row: drawn twice in one frame,
  // which moves nothing the second time.
  std::pair<int, int> FrontSource() {
    MarkScrollSheet(true);
    DrawScrollingBackground(*g);
    const int column = g->display.BackBuffer->Pixel(40, 12) - 1;
    MarkScrollSheet(false);
    DrawScrollingBackground(*g);
    return {column, g->display.BackBuffer->Pixel(40, 12) - 1};
  }
  // The sheet row copied to the battlefield's top-left pixel.
  int SourceRow() const { return g->display.BackBuffer->Pixel(40, 12) - 1; }

  std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(BackgroundsTest, CyclesShowTheirFrames) {
  struct Case {
    std::string name;
    void (*draw)(Game&);
    int cycle, stacked_frame;
  } cases[] = {
      {"six: step 0", DrawBackgroundCycle6, 0, 0},       {"six: step 2", DrawBackgroundCycle6, 5, 0},
      {"six: step 3", DrawBackgroundCycle6, 6, 1},       {"six: step 3", DrawBackgroundCycle6, 7, 1},
      {"six: step 4", DrawBackgroundCycle6, 8, 2},       {"six: step 15", DrawBackgroundCycle6, 30, 5},
      {"six: wraps at 80", DrawBackgroundCycle6, 86, 1}, {"four: step 4", DrawBackgroundCycle4, 24, 2},
      {"four: step 4", DrawBackgroundCycle4, 29, 2},     {"four: step 3", DrawBackgroundCycle4, 18, 3},
      {"four: step 5", DrawBackgroundCycle4, 35, 1},     {"four: wraps at 36", DrawBackgroundCycle4, 36, 0},
  };
  for (const Case& c : cases) {
    g->frame.FrameCycle = static_cast<int16_t>(c.cycle);
    c.draw(*g);
    EXPECT_EQ(SourceRow(), 160 * c.stacked_frame) << c.name << " at " << c.cycle;
  }
  // The quake offsets move the battlefield.
  g->battle.BattleVars.BattleShakeX() = 3;
  g->battle.BattleVars.BattleShakeY() = -2;
  g->frame.FrameCycle = 8;
  DrawBackgroundCycle6(*g);
  EXPECT_EQ(g->display.BackBuffer->Pixel(43, 10), 321);
}

TEST_F(BackgroundsTest, ScrollingBaseSwaysAndReturns) {
  auto& bv = g->battle.BattleVars;
  bv.ScrollBaseY() = 1000;
  bv.ScrollCycle() = -1;
  std::vector<int> base;
  for (int c = 0; c < 160; ++c) {
    g->frame.FrameCycle = static_cast<int16_t>(c);
    DrawScrollingBackground(*g);
    base.push_back(bv.ScrollBaseY());
  }
  EXPECT_EQ(base[0], 1001);
  EXPECT_EQ(base[2], 1003);
  EXPECT_EQ(base[13] - base[12], 7);
  EXPECT_EQ(base[39], 1164);  // 164 over the first leg
  EXPECT_EQ(base[40], 1163);  // down from frame 40
  EXPECT_EQ(base[159], 1000);
  // The base picture's row: 3 x 1000 mod 369.
  EXPECT_EQ(SourceRow(), 3000 % 369);

  // A second call in the same frame moves nothing.
  const auto before = bv;
  DrawScrollingBackground(*g);
  EXPECT_TRUE(before == bv);
}

TEST_F(BackgroundsTest, ScrollingFrontDriftsAndIsKeptInRange) {
  auto& bv = g->battle.BattleVars;
  // The first call of a battle at FrameCycle 0: no motion, the front
  // brought into range only.
  g->frame.FrameCycle = 0;
  DrawScrollingBackground(*g);
  EXPECT_EQ(bv.ScrollBaseY(), 0);
  EXPECT_EQ(bv.ScrollFrontX(), 6400);
  EXPECT_EQ(bv.ScrollFrontY(), 4800);
  // Source column (3 x 6400 + 3000) mod 640 = 440, row (30000 - 14400) mod 480 = 240.
  EXPECT_EQ(FrontSource(), std::make_pair(440, 240));

  // A new drift at d = 0 (FrameCycle 20): entry 0 = 3 moves left, entry 1 = 0 moves down.
  ASSERT_TRUE(testing_support::PinDraws(g->rnd, {testing_support::Roll(3, 4), testing_support::Roll(0, 4)}));
  g->frame.FrameCycle = 20;
  DrawScrollingBackground(*g);
  EXPECT_EQ(g->battle.ScrollDrift[0], 3);
  EXPECT_EQ(g->battle.ScrollDrift[1], 0);
  EXPECT_EQ(bv.ScrollFrontX(), 6400 - 7);
  EXPECT_EQ(bv.ScrollFrontY(), 4800 + 7);

  // Far out of range: brought back by whole periods.
  bv.ScrollFrontX() = 20005;
  bv.ScrollFrontY() = 500;
  bv.ScrollCycle() = 21;
  g->frame.FrameCycle = 21;
  DrawScrollingBackground(*g);
  EXPECT_EQ(bv.ScrollFrontX(), 13605);
  EXPECT_EQ(bv.ScrollFrontY(), 5300);
  // A position whose row formula goes negative is drawn from a row in range.
  // (30000 - 45000) mod 480 = -120 is taken as row 360.
  bv.ScrollFrontY() = 15000;
  EXPECT_EQ(FrontSource().second, 360);
  EXPECT_EQ(bv.ScrollFrontY(), 15000);
}

}  // namespace
}  // namespace qrzt
