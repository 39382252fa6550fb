// Every screen effect over the field of a sample town, run through the
// frame loop on a headless game: each is started in the slot and on the
// layer the area scripts use, a frame of it is written as a screenshot
// (test-tmp/screen-effects/), and it runs to its end: the slot is parked
// after its last frame, or, for the effects that never end, still running
// until effect 0 stops it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "events/interpreter.h"
#include "events/registration.h"
#include "events/screen_effects.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/music.h"
#include "modes/startup.h"
#include "platform/picture.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;

constexpr uint16_t kWhite565 = platform::RgbTo565(platform::Rgb(255, 255, 255));

struct Showing {
  int effect, slot, layer;
  int shot;  // the frame of the effect written as a screenshot
  int end;   // its last frame; 0 = it never ends
};

// Slots and layers as the scripts give them: narration, the white flash and
// the credits on layer 2, the records and the chapter end in slot 9.
constexpr Showing kShowings[] = {
    {FxFourRings, 0, 1, 20, 40},
    {FxShrinkingDisc, 0, 1, 30, 70},
    {FxMarkedPicture, 0, 1, 40, 450},
    {FxMarkedPicture, 1, 1, 120, 450},
    {FxWhiteWipe, 0, 1, 40, 220},
    {FxWhiteWipe, 1, 1, 110, 220},
    {6, 2, 2, 5, 0},
    {9, 2, 2, 5, 0},
    {20, 2, 2, 5, 0},
    {25, 2, 2, 5, 0},
    {FxSpeedLines, 0, 1, 12, 150},
    {FxSpeedLines, 1, 1, 126, 150},
    {FxCirclingOrbs, 0, 1, 12, 0},
    {FxCirclingOrbs, 1, 1, 30, 0},
    {FxBlueOrb, 0, 1, 40, 120},
    {FxBlueOrb, 1, 1, 105, 120},
    {FxWhiteFlash, 0, 2, 30, 100},
    {35, 0, 1, 24, 100},
    {36, 0, 1, 8, 25},
    {37, 0, 1, 10, 30},
    {38, 0, 1, 10, 26},
    {39, 0, 1, 14, 40},
    {40, 0, 1, 20, 45},
    {41, 0, 1, 12, 35},
    {FxWhiteFlashShort, 0, 2, 22, 50},
    {FxSixFigures, 0, 1, 60, 150},
    {FxSixFigures, 1, 1, 145, 150},
    {FxOrbitingSprites, 0, 1, 100, 260},
    {FxGrowingCircle, 0, 1, 30, 100},
    {FxJobSpritesRise, 0, 1, 28, 110},
    {FxJobSpritesCircle, 0, 1, 20, 80},
    {FxJobSpritesCircle, 1, 1, 50, 80},
    {48, 9, 1, 40, 0},
    {49, 9, 1, 40, 0},
    {50, 9, 1, 40, 0},
    {51, 9, 1, 150, 0},  // records end by themselves
    {FxToBeContinued, 9, 1, 300, 500},
};

class ScreenEffectsScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::PlaceInField(g, 511, 6, 5);
    MakeParty();
    ASSERT_TRUE(RunFrame(g));
    ASSERT_TRUE(RunFrame(g));
    ASSERT_EQ(g.frame.GameMode, ModeField);
    dir = testing_support::ScratchRoot() / "screen-effects";
    fs::create_directories(dir);
  }

  // Four story members with jobs, equipment and a few learned abilities;
  // four jobs the job sprites count (2, 3, 4 and 5).
  void MakeParty() {
    PartyState& p = g.party;
    for (int m = 0; m < 4; ++m) {
      p.PartyRecord.Character(m) = m;
      p.PartyRecord.Level(m) = 10 + 7 * m;
      p.PartyRecord.Hp(m) = 50;
      p.PartyRecord.HpBase(m) = 300 + 40 * m;
      p.PartyRecord.MpBase(m) = 40 + 10 * m;
      p.PartyRecord.StrengthBase(m) = 20 + m;
      p.PartyRecord.VitalityBase(m) = 22 - m;
      p.PartyRecord.MagicBase(m) = 18 + 2 * m;
      p.PartyRecord.SpeedBase(m) = 25;
      p.PartyRecord.Exp(m) = 1234 * (m + 1);
      p.PartyRecord.Job(m) = 2 + m;
      p.PartyRecord.RightHand(m) = 101 + m;
      p.PartyRecord.Head(m) = 1001 + m;
      p.PartyRecord.Body(m) = 1101 + m;
      p.JobLevels(m, 2 + m) = 3;
      for (int k = 0; k < 3 + 2 * m; ++k) p.LearnedAbilities(m, 130 + 11 * k) = 1;
    }
  }

  int16_t Id(int slot) const { return g.events.ScreenEffectSlots.EffectSlotId(slot); }
  int16_t Frame(int slot) const { return g.events.ScreenEffectSlots.EffectSlotFrame(slot); }
  // One frame of the game; it stays in the field throughout.
  void Step() {
    ASSERT_TRUE(RunFrame(g));
    ASSERT_EQ(g.frame.GameMode, ModeField);
  }
  int WhiteIn(int left, int top, int right, int bottom) const {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += g.display.BackBuffer->Pixel(x, y) == kWhite565;
    return n;
  }
  // Runs frames while the condition holds (at most 5000).
  template <typename Condition>
  void StepWhile(Condition holds) {
    for (int n = 0; n < 5000 && holds(); ++n) {
      Step();
      if (HasFatalFailure()) return;
    }
    ASSERT_FALSE(holds()) << "still waiting after 5000 frames";
  }
  // Runs the slot until it is about to draw frame f, draws it and writes it.
  void Shoot(int slot, int f, const std::string& name) {
    StepWhile([&] { return Frame(slot) < f; });
    ASSERT_EQ(Frame(slot), f);
    Step();
    platform::SavePng(*g.display.BackBuffer, dir / (name + ".png"));
  }

  std::unique_ptr<Game> game = testing_support::StartedGame(11);
  Game& g = *game;
  fs::path dir;
};

TEST_F(ScreenEffectsScenario, EveryEffectShowsAndEndsOverTheField) {
  for (const Showing& s : kShowings) {
    const std::string name = "fx" + std::to_string(s.effect) + "-frame" + std::to_string(s.shot);
    SCOPED_TRACE(name);
    ASSERT_TRUE(StartScreenEffect(g, s.slot, s.layer, s.effect));
    ASSERT_NO_FATAL_FAILURE(Shoot(s.slot, s.shot, name));
    if (s.effect >= FxPartyRecord && s.effect <= FxPartyRecordLast) {
      // A record rolls up in white and ends by itself once it has rolled off.
      EXPECT_GT(WhiteIn(40, 16, 280, 224), 50);
      ASSERT_NO_FATAL_FAILURE(StepWhile([&] { return Id(s.slot) != FxNone; }));
    } else if (s.end == 0) {
      for (int n = 0; n < 20; ++n) Step();
      EXPECT_EQ(Id(s.slot), s.effect);
      EXPECT_EQ(Frame(s.slot), s.shot + 21);
      ASSERT_TRUE(StartScreenEffect(g, s.slot, s.layer, FxNone));
      Step();
    } else {
      ASSERT_NO_FATAL_FAILURE(StepWhile([&] { return Frame(s.slot) < s.end; }));
      EXPECT_EQ(Id(s.slot), s.effect);
      Step();
    }
    EXPECT_EQ(Id(s.slot), FxNone);
    EXPECT_EQ(Frame(s.slot), 1);
    Step();
    EXPECT_EQ(g.GameVars[ScreenEffectActive], 0);
  }
  // The record's end came through the field's wait release: the flag it
  // raised was taken back by the field input.
  EXPECT_EQ(g.GameVars[FieldFlashColor], 0);
  // Nothing left running.
  for (int i = 0; i < kEffectSlots; ++i) EXPECT_TRUE(Id(i) == FxNone || Frame(i) == 0) << i;
}

TEST_F(ScreenEffectsScenario, ShotsShowWhatEachEffectDraws) {
  // The rings' white bodies inside the view, black border outside it.
  ASSERT_TRUE(StartScreenEffect(g, 0, 1, FxFourRings));
  Shoot(0, 20, "check-rings");
  EXPECT_EQ(g.display.BackBuffer->Pixel(112, 92), kWhite565);
  EXPECT_EQ(g.display.BackBuffer->Pixel(20, 92), 0);
  ASSERT_TRUE(StartScreenEffect(g, 0, 1, FxNone));
  // Three narration lines in white, rows 20 pixels apart from y 40.
  ASSERT_TRUE(StartScreenEffect(g, 2, 2, 9));
  Shoot(2, 3, "check-narration");
  for (int row = 0; row < 3; ++row) EXPECT_GT(WhiteIn(50, 40 + 20 * row, 280, 54 + 20 * row), 20) << row;
  EXPECT_EQ(WhiteIn(50, 100, 140, 114), 0);  // row 3 empty (left of the leader)
  ASSERT_TRUE(StartScreenEffect(g, 2, 2, FxNone));
  // A burst cell of the action picture the effect asked for.
  ASSERT_TRUE(StartScreenEffect(g, 0, 1, 36));
  Shoot(0, 8, "check-burst");
  ASSERT_TRUE(g.display.EffectSheets[3]);
  EXPECT_EQ(g.frame.EffectPictureId, 178);
  const platform::Surface& sheet = *g.display.EffectSheets[3];
  // Cell 6 at (112, 64), beside the leader's sprite.
  const uint16_t cell = sheet.Pixel(96 * 1 + 63, 96 * 1 + 48);
  ASSERT_NE(cell, *sheet.ColorKey());
  EXPECT_EQ(g.display.BackBuffer->Pixel(112 + 63, 64 + 48), cell);
  // The chapter end: both lines uncovered on a black view.
  ASSERT_TRUE(StartScreenEffect(g, 9, 1, FxToBeContinued));
  Shoot(9, 300, "check-chapter-end");
  EXPECT_GT(WhiteIn(100, 100, 280, 114), 20);
  EXPECT_GT(WhiteIn(100, 130, 280, 144), 20);
  EXPECT_EQ(g.display.BackBuffer->Pixel(60, 200), 0);
}

TEST_F(ScreenEffectsScenario, TheCreditsRollWithTheEndingMusic) {
  g.frame.MusicRequest = 12;
  Step();
  const int32_t top = g.music.MusicTable(12, MusicLoopTop);
  ASSERT_LT(MusicPosition(g), top);
  ASSERT_TRUE(StartScreenEffect(g, 1, 2, FxCredits));
  // Held at effective frame -2 while the music plays its introduction: only
  // the figure flashes now and then on the black view.
  ASSERT_NO_FATAL_FAILURE(Shoot(1, 10, "fx33-waiting"));
  EXPECT_EQ(10 + g.battle.AnimWork[0], -2);
  EXPECT_EQ(WhiteIn(40, 55, 280, 95), 0);  // no title yet
  ASSERT_NO_FATAL_FAILURE(StepWhile([&] { return MusicPosition(g) < top; }));
  // The next frame is the first to find the music at its loop top (e = -1).
  const int first = Frame(1);
  ASSERT_NO_FATAL_FAILURE(Shoot(1, first + 200, "fx33-director"));
  EXPECT_GT(WhiteIn(40, 159, 280, 176), 20);
  EXPECT_EQ(WhiteIn(40, 179, 280, 196), 0);
  ASSERT_NO_FATAL_FAILURE(Shoot(1, first + 301, "fx33-pair0"));
  EXPECT_GT(WhiteIn(40, 179, 280, 196), 20);
  ASSERT_NO_FATAL_FAILURE(Shoot(1, first + 2500, "fx33-figure-alone"));
  EXPECT_EQ(WhiteIn(40, 159, 280, 196), 0);
  // The roll ends 2821 frames after the music reached its loop top.
  int last = 0;
  ASSERT_NO_FATAL_FAILURE(StepWhile([&] {
    if (Id(1) != FxCredits) return false;
    last = Frame(1);
    return true;
  }));
  EXPECT_EQ(last, first + 2821);
  EXPECT_EQ(Frame(1), 1);
}

TEST_F(ScreenEffectsScenario, AnEventWaitingForARecordGoesOnWhenItHasRolledOff) {
  // As the scripts write it: start the record in slot 9, wait 20000 frames,
  // then go on (here: set a flag).
  AddChainedEventCommand(g, 1, OpStartEffect, "09 1 049");
  AddEventCommand(g, 2, OpWait, "20000");
  SetLastEventCommand(g, 3, OpSetFlag, "0500 1");
  auto& state = g.events.EventState;
  state.Command() = 1;
  RunEventScript(g, state.Command());
  ASSERT_EQ(g.events.ScreenEffectSlots.EffectSlotId(9), 49);
  int frames = 0;
  ASSERT_NO_FATAL_FAILURE(StepWhile([&] {
    ++frames;
    return g.EventFlags[500] == 0;
  }));
  // Member 1 has five abilities: the record ends on frame 3 x f > 18 x 2 +
  // 570, f = 203, and the event goes on two frames later.
  EXPECT_EQ(Id(9), FxNone);
  EXPECT_LT(frames, 210);
  EXPECT_GT(frames, 203);
  EXPECT_EQ(g.GameVars[FieldFlashColor], 0);
}

}  // namespace
}  // namespace qrzt
