// The credits roll against the music as a headless run plays it: the sample
// data's tracks rendered frame by frame, the roll held until the track
// reaches its loop top, then its timeline of texts and its end; and the
// texts of the roll and of the narration in the field's font, inside the
// view.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "events/screen_effects.h"
#include "frame/game.h"
#include "frame/music.h"
#include "modes/startup.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

constexpr int kSlot = 1;
constexpr int16_t kPass = 2;
constexpr uint16_t kWhite565 = platform::RgbTo565(platform::Rgb(255, 255, 255));
constexpr uint16_t kShadowGrey565 = platform::RgbTo565(platform::Rgb(100, 100, 100));

class CreditsTest : public ::testing::Test {
 protected:
  void SetUp() override { g.display.BackBuffer->font = g.display.PictureFont.get(); }

  int16_t Id() const { return g.events.ScreenEffectSlots.EffectSlotId(kSlot); }
  int16_t Frame() const { return g.events.ScreenEffectSlots.EffectSlotFrame(kSlot); }
  int32_t& Drift() { return g.battle.AnimWork[0]; }
  int32_t LoopTop() const { return g.music.MusicTable(g.frame.MusicRequest, MusicLoopTop); }

  // One frame as the frame loop runs it: the field's effect pass, the music
  // service, then the frame's audio. Returns the effective frame the roll
  // drew (the counter it was called with plus the drift it left).
  int32_t Step() {
    const int32_t f = Frame();
    RunScreenEffects(g, kPass);
    PlayMusic(g, g.frame.MusicRequest);
    AdvanceAudio(g, 40);
    return f + Drift();
  }
  void PlayPastLoopTop(int16_t track) {
    g.frame.MusicRequest = track;
    for (int n = 0; n < 1000 && MusicPosition(g) < LoopTop(); ++n) {
      PlayMusic(g, g.frame.MusicRequest);
      AdvanceAudio(g, 40);
    }
    ASSERT_GE(MusicPosition(g), LoopTop());
  }
  // Whether any pixel of the text row i (drawn at y 60 + 20i, one pixel of
  // shadow shift either way) is white.
  bool RowShown(int i) const {
    const platform::Surface& s = *g.display.BackBuffer;
    for (int y = 59 + 20 * i; y < 59 + 20 * i + 16; ++y) {
      for (int x = 40; x < 280; ++x) {
        if (s.Pixel(x, y) == kWhite565) return true;
      }
    }
    return false;
  }
  // Pixels of text or of its grey shadow right of the view (x 280 on),
  // where the field's border would cut them off.
  int InkRightOfTheView() const {
    const platform::Surface& s = *g.display.BackBuffer;
    int n = 0;
    for (int y = 0; y < 240; ++y) {
      for (int x = 280; x < 320; ++x) n += s.Pixel(x, y) == kWhite565 || s.Pixel(x, y) == kShadowGrey565;
    }
    return n;
  }

  std::unique_ptr<Game> game = testing_support::StartedGame(1);
  Game& g = *game;
};

TEST_F(CreditsTest, TheRollWaitsForTheLoopTopAndEndsAtEffectiveFrame2820) {
  g.frame.MusicRequest = 12;
  PlayMusic(g, g.frame.MusicRequest);
  ASSERT_LT(MusicPosition(g), LoopTop());
  ASSERT_TRUE(StartScreenEffect(g, kSlot, kPass, FxCredits));

  int frame = 0, reached = 0, switched = 0;
  int32_t last_e = -2;
  while (Id() == FxCredits && frame < 10000) {
    ++frame;
    const bool before_top = MusicPosition(g) < LoopTop();
    const int32_t e = Step();
    if (before_top) {
      // Held: -2 before the first arrival, frozen after a new track.
      EXPECT_EQ(e, reached == 0 ? -2 : last_e) << "frame " << frame;
    } else {
      if (reached == 0) {
        reached = frame;
        EXPECT_EQ(e, -1);
      } else {
        EXPECT_EQ(e, last_e + 1) << "frame " << frame;
      }
      // Halfway, another track: the roll holds until it too reaches its top.
      if (e == 1000 && switched == 0) {
        switched = frame;
        g.frame.MusicRequest = 40;
      }
    }
    if (e == 0 || e == 1) {
      EXPECT_EQ(RowShown(0), e == 1);  // the title from e = 1
    }
    last_e = e;
  }
  ASSERT_GT(reached, 1);
  ASSERT_GT(switched, 0);
  EXPECT_EQ(last_e, 2820);
  EXPECT_EQ(Id(), FxNone);
  EXPECT_EQ(Frame(), 1);
  // The pause for the second track lengthened the roll by its wait.
  EXPECT_GT(frame, reached + 2821);
}

TEST_F(CreditsTest, TheTextsFollowTheEffectiveFrame) {
  PlayPastLoopTop(12);
  ASSERT_TRUE(StartScreenEffect(g, kSlot, kPass, FxCredits));
  Step();
  struct Case {
    int32_t e;
    bool title, row5, row6;
  };
  // Title 1..1849, director 151..249, pair k from 260 + 160k for 151 frames
  // (pair 2 and pair 8 have no second row), nothing after pair 12.
  constexpr Case kCases[] = {
      {0, false, false, false},    {1, true, false, false},     {150, true, false, false},
      {151, true, true, false},    {249, true, true, false},    {250, true, false, false},
      {259, true, false, false},   {260, true, true, true},     {410, true, true, true},
      {411, true, false, false},   {419, true, false, false},   {420, true, true, true},
      {580, true, true, false},    {1849, true, true, true},    {1850, false, true, true},
      {2330, false, true, true},   {2331, false, false, false}, {2340, false, false, false},
      {2819, false, false, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.e);
    g.events.ScreenEffectSlots.EffectSlotFrame(kSlot) = 2;
    Drift() = c.e - 2;
    ClearSurface(g.display.BackBuffer, 0);
    Step();
    EXPECT_EQ(RowShown(0), c.title);
    EXPECT_EQ(RowShown(5), c.row5);
    EXPECT_EQ(RowShown(6), c.row6);
    EXPECT_EQ(Id(), FxCredits);
  }
  // The roll ends on the frame its effective frame reaches 2820, or on the
  // first frame it finds itself past it.
  for (const int32_t e : {2820, 5000}) {
    ASSERT_TRUE(StartScreenEffect(g, kSlot, kPass, FxCredits));
    Step();
    Drift() = e - 2;
    Step();
    EXPECT_EQ(Id(), FxNone) << e;
    EXPECT_EQ(Frame(), 1);
  }
}

TEST_F(CreditsTest, AStaleDriftIsForgottenWhenTheRollStartsPastTheLoopTop) {
  PlayPastLoopTop(12);
  Drift() = 5000;  // left by an earlier roll or an attack animation
  ASSERT_TRUE(StartScreenEffect(g, kSlot, kPass, FxCredits));
  EXPECT_EQ(Step(), 1);
  int frames = 1;
  while (Id() == FxCredits && frames < 5000) {
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, 2820);
  EXPECT_EQ(Frame(), 1);
}

TEST_F(CreditsTest, WithoutMusicTheSlotTurnsIdleAndDrawsNothing) {
  g.frame.MusicRequest = 0;
  PlayMusic(g, g.frame.MusicRequest);
  ASSERT_EQ(g.frame.MusicRequest, -1);
  Drift() = 77;
  ClearSurface(g.display.BackBuffer, 5);
  ASSERT_TRUE(StartScreenEffect(g, kSlot, kPass, FxCredits));
  Step();
  EXPECT_EQ(Id(), FxCredits);
  EXPECT_EQ(Frame(), 0);
  EXPECT_EQ(Drift(), 77);
  EXPECT_EQ(g.display.BackBuffer->Pixel(160, 120), 5);
  // Idle: later passes leave it as it is.
  Step();
  EXPECT_EQ(Frame(), 0);
}

TEST_F(CreditsTest, EveryTextOfTheRollAndTheNarrationEndsInsideTheView) {
  // The field draws the effects in its font, 14 pixels a full-width
  // character, and covers everything right of x 280 with its border.
  PlayPastLoopTop(12);
  ASSERT_TRUE(StartScreenEffect(g, kSlot, kPass, FxCredits));
  Step();
  // The title with the director line, then each pair; the shadow drifting
  // a pixel left (cycle 0) and right (cycle 6) of the text.
  std::vector<int32_t> frames{200};
  for (int k = 0; k < 13; ++k) frames.push_back(261 + 160 * k);
  for (const int cycle : {0, 6}) {
    for (const int32_t e : frames) {
      SCOPED_TRACE(testing::Message() << "e " << e << ", cycle " << cycle);
      g.frame.FrameCycle = static_cast<int16_t>(cycle);
      g.events.ScreenEffectSlots.EffectSlotFrame(kSlot) = 2;
      Drift() = e - 2;
      Step();
      ASSERT_TRUE(RowShown(5));
      EXPECT_EQ(InkRightOfTheView(), 0);
    }
  }
  // The narration's page states, effects 5 to 20, over a black view.
  ASSERT_TRUE(StartScreenEffect(g, kSlot, kPass, FxNone));
  for (int16_t effect = 5; effect <= 20; ++effect) {
    SCOPED_TRACE(effect);
    ASSERT_TRUE(StartScreenEffect(g, 2, kPass, effect));
    ClearSurface(g.display.BackBuffer, 0);
    RunScreenEffects(g, kPass);
    ASSERT_TRUE(RowShown(-1));  // row 0 of the narration, at y 40
    EXPECT_EQ(InkRightOfTheView(), 0);
  }
}

}  // namespace
}  // namespace qrzt
