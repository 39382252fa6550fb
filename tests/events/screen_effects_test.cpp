// The effect slots and their runner, and the frames on which each effect
// ends, on a bare game with a back buffer (no pictures, no fonts, no sound).
#include "events/screen_effects.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt {
namespace {

using platform::Rgb;
using platform::RgbTo565;

constexpr uint16_t kWhite565 = RgbTo565(Rgb(255, 255, 255));
constexpr uint16_t kPaleBlue565 = RgbTo565(Rgb(200, 200, 255));

class ScreenEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.display.BackBuffer = platform::MakeSurface(320, 240);
    // The field's view border leaves the fill style solid on every frame.
    g.display.BackBuffer->fill_style = platform::FillSolid;
  }

  int16_t Id(int slot) const { return g.events.ScreenEffectSlots.EffectSlotId(slot); }
  int16_t Frame(int slot) const { return g.events.ScreenEffectSlots.EffectSlotFrame(slot); }
  uint16_t Pixel(int x, int y) const { return g.display.BackBuffer->Pixel(x, y); }
  void RunAllPasses() {
    for (int16_t pass = 0; pass <= 2; ++pass) RunScreenEffects(g, pass);
  }
  // Runs the slot's pass until the slot parks; the number of frames drawn,
  // or -1 when it still runs after `limit` frames.
  int FramesUntilParked(int slot, int16_t pass, int limit) {
    for (int n = 1; n <= limit; ++n) {
      RunScreenEffects(g, pass);
      if (Id(slot) == FxNone && Frame(slot) == 1) return n;
    }
    return -1;
  }

  std::unique_ptr<Game> game = std::make_unique<Game>();
  Game& g = *game;
};

TEST_F(ScreenEffectsTest, ASlotGoesFromIdleToRunningToParkedAndRestarts) {
  // Idle at start: no pass touches it.
  RunAllPasses();
  for (int i = 0; i < kEffectSlots; ++i) EXPECT_EQ(Frame(i), 0) << "slot " << i;

  ASSERT_TRUE(StartScreenEffect(g, 3, 1, FxFourRings));
  EXPECT_EQ(Id(3), FxFourRings);
  EXPECT_EQ(Frame(3), 1);
  EXPECT_EQ(g.events.ScreenEffectSlots.EffectSlotLayer(3), 1);
  // Other passes leave it alone.
  RunScreenEffects(g, 0);
  RunScreenEffects(g, 2);
  EXPECT_EQ(Frame(3), 1);
  // Frames 1..39 run, frame 40 is the last; then it stays parked.
  for (int f = 1; f < 40; ++f) RunScreenEffects(g, 1);
  EXPECT_EQ(Id(3), FxFourRings);
  EXPECT_EQ(Frame(3), 40);
  RunScreenEffects(g, 1);
  EXPECT_EQ(Id(3), FxNone);
  EXPECT_EQ(Frame(3), 1);
  for (int f = 0; f < 5; ++f) RunScreenEffects(g, 1);
  EXPECT_EQ(Id(3), FxNone);
  EXPECT_EQ(Frame(3), 1);

  // Restarting a running slot starts the new effect over at frame 1 on its
  // new pass; the old one draws nothing more.
  ASSERT_TRUE(StartScreenEffect(g, 3, 1, FxGrowingCircle));
  for (int f = 0; f < 10; ++f) RunScreenEffects(g, 1);
  ASSERT_TRUE(StartScreenEffect(g, 3, 2, FxFourRings));
  EXPECT_EQ(Frame(3), 1);
  g.display.BackBuffer->SetPixel(160, 124, 0);
  RunScreenEffects(g, 1);
  EXPECT_EQ(Pixel(160, 124), 0);  // the growing circle's centre stays undrawn
  RunScreenEffects(g, 2);
  EXPECT_EQ(Id(3), FxFourRings);
  EXPECT_EQ(Frame(3), 2);
}

TEST_F(ScreenEffectsTest, SlotsOutsideTheTableAreRefusedAndOddLayersNeverRun) {
  g.events.ScreenEffectSlots.Fill(7);
  const auto before = g.events.ScreenEffectSlots.data;
  EXPECT_FALSE(StartScreenEffect(g, 11, 1, FxFourRings));
  EXPECT_FALSE(StartScreenEffect(g, -1, 1, FxFourRings));
  EXPECT_EQ(g.events.ScreenEffectSlots.data, before);

  ASSERT_TRUE(StartScreenEffect(g, 0, 3, FxFourRings));
  for (int f = 0; f < 50; ++f) RunAllPasses();
  EXPECT_EQ(Id(0), FxFourRings);
  EXPECT_EQ(Frame(0), 1);
}

TEST_F(ScreenEffectsTest, AHigherSlotOfThePassCoversALowerOne) {
  // The white flash fills the view; the rings' outline is pale blue.
  const int x = 112 + 5, y = 92;  // on the first ring's outline at frame 1
  ASSERT_TRUE(StartScreenEffect(g, 1, 1, FxWhiteFlash));
  ASSERT_TRUE(StartScreenEffect(g, 2, 1, FxFourRings));
  RunScreenEffects(g, 1);
  EXPECT_EQ(Pixel(x - 1, y), kPaleBlue565);

  ASSERT_TRUE(StartScreenEffect(g, 1, 1, FxFourRings));
  ASSERT_TRUE(StartScreenEffect(g, 2, 1, FxWhiteFlash));
  RunScreenEffects(g, 1);
  EXPECT_EQ(Pixel(x - 1, y), kWhite565);
}

// The frame on which each effect ends, 0 for the effects that never end.
struct EndCase {
  int effect;
  int end;
};
constexpr EndCase kEnds[] = {
    {FxNone, 1},
    {FxFourRings, 40},
    {FxShrinkingDisc, 70},
    {FxMarkedPicture, 450},
    {FxWhiteWipe, 220},
    {5, 0},
    {12, 0},
    {20, 0},
    {22, 0},
    {23, 0},
    {29, 0},
    {FxSpeedLines, 150},
    {FxCirclingOrbs, 0},
    {FxBlueOrb, 120},
    {FxWhiteFlash, 100},
    {35, 100},
    {36, 25},
    {37, 30},
    {38, 26},
    {39, 40},
    {40, 45},
    {41, 35},
    {FxWhiteFlashShort, 50},
    {FxSixFigures, 150},
    {FxOrbitingSprites, 260},
    {FxGrowingCircle, 100},
    {FxJobSpritesRise, 50},
    {FxJobSpritesCircle, 80},
    {48, 191},
    {49, 191},
    {50, 191},
    {51, 191},
    {FxToBeContinued, 500},
    {53, 0},
    {300, 0},
    {-4, 0},
};

TEST_F(ScreenEffectsTest, EachEffectEndsOnItsLastFrame) {
  for (const EndCase& c : kEnds) {
    SCOPED_TRACE(c.effect);
    ASSERT_TRUE(StartScreenEffect(g, 5, 2, c.effect));
    if (c.end == 0) {
      EXPECT_EQ(FramesUntilParked(5, 2, 1000), -1);
      EXPECT_EQ(Id(5), c.effect);
      EXPECT_EQ(Frame(5), 1001);
    } else {
      // Still running after the frame before the end, parked after it.
      EXPECT_EQ(FramesUntilParked(5, 2, c.end), c.end);
      RunScreenEffects(g, 2);
      EXPECT_EQ(Id(5), FxNone);
      EXPECT_EQ(Frame(5), 1);
    }
  }
}

TEST_F(ScreenEffectsTest, ANeverEndingEffectStaysOnItsLastCountedFrame) {
  for (const int effect : {7, 25, int{FxCirclingOrbs}, 99}) {
    SCOPED_TRACE(effect);
    ASSERT_TRUE(StartScreenEffect(g, 0, 1, effect));
    g.events.ScreenEffectSlots.EffectSlotFrame(0) = 32766;
    RunScreenEffects(g, 1);
    EXPECT_EQ(Frame(0), 32767);
    RunScreenEffects(g, 1);
    RunScreenEffects(g, 1);
    EXPECT_EQ(Frame(0), 32767);
    EXPECT_EQ(Id(0), effect);
  }
}

TEST_F(ScreenEffectsTest, TheOverheadFlagFollowsTheEffectsThatSetAndClearIt) {
  auto& active = g.GameVars[ScreenEffectActive];
  // The wipe and the flashes hold it for their whole length and clear it on
  // their last frame.
  for (const EndCase c : {EndCase{FxWhiteWipe, 220}, EndCase{FxWhiteFlash, 100}, EndCase{FxWhiteFlashShort, 50}}) {
    SCOPED_TRACE(c.effect);
    active = 0;
    ASSERT_TRUE(StartScreenEffect(g, 4, 1, c.effect));
    for (int f = 1; f < c.end; ++f) {
      RunScreenEffects(g, 1);
      ASSERT_EQ(active, 1) << "frame " << f;
    }
    RunScreenEffects(g, 1);
    EXPECT_EQ(active, 0);
  }
  // The blue orb leaves it set; the parked slot clears it one frame later.
  ASSERT_TRUE(StartScreenEffect(g, 4, 1, FxBlueOrb));
  for (int f = 1; f <= 120; ++f) RunScreenEffects(g, 1);
  EXPECT_EQ(Id(4), FxNone);
  EXPECT_EQ(active, 1);
  RunScreenEffects(g, 1);
  EXPECT_EQ(active, 0);
  // The speed lines only clear it, at their end.
  active = 1;
  ASSERT_TRUE(StartScreenEffect(g, 4, 1, FxSpeedLines));
  for (int f = 1; f < 150; ++f) RunScreenEffects(g, 1);
  EXPECT_EQ(active, 1);
  RunScreenEffects(g, 1);
  EXPECT_EQ(active, 0);
  // Effects without a flag leave it alone.
  active = 1;
  ASSERT_TRUE(StartScreenEffect(g, 4, 1, FxFourRings));
  for (int f = 1; f <= 40; ++f) RunScreenEffects(g, 1);
  EXPECT_EQ(active, 1);
}

TEST_F(ScreenEffectsTest, TheWhiteFlashBlinksThenRisesFromGreyToWhite) {
  ASSERT_TRUE(StartScreenEffect(g, 0, 2, FxWhiteFlash));
  const auto frame = [&](int f) {
    while (Frame(0) < f) RunScreenEffects(g, 2);
    g.display.BackBuffer->SetPixel(160, 120, 1);
    RunScreenEffects(g, 2);
    return Pixel(160, 120);
  };
  EXPECT_EQ(frame(1), kWhite565);
  EXPECT_EQ(frame(2), 1);  // even frames below 20 are left alone
  EXPECT_EQ(frame(19), kWhite565);
  EXPECT_EQ(frame(20), 1);
  EXPECT_EQ(frame(21), RgbTo565(Rgb(221, 221, 221)));
  EXPECT_EQ(frame(40), RgbTo565(Rgb(240, 240, 240)));
  EXPECT_EQ(frame(100), kWhite565);
  EXPECT_EQ(Id(0), FxNone);
}

}  // namespace
}  // namespace qrzt
