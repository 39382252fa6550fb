// The frame loop's shared work on the virtual clock: pacing, the play-time
// second (the countdown's tick with it), the key lock, the frame cycle and
// the exit test.
#include "frame/frame_loop.h"

#include <gtest/gtest.h>

#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"
#include "frame/story_flags.h"
#include "support/loop_game.h"
#include "support/paths.h"

namespace qrzt {
namespace {

using testing_support::Frames;
using testing_support::LoopGame;

TEST(FrameLoop, PlayTimeCountsASecondOfFrameTime) {
  struct Case {
    uint32_t work_ms;
    int frames_per_second;  // frames whose time makes up one second
  };
  // 40 ms frames: 25 to a second; 60 ms frames: 17 (1020 ms, the excess dropped).
  for (const Case c : {Case{0, 25}, Case{60, 17}}) {
    SCOPED_TRACE(c.work_ms);
    auto g = LoopGame(c.work_ms);
    Frames(*g, c.frames_per_second);
    EXPECT_EQ(g->play.PlayRecord[2], 0);
    Frames(*g, 1);  // the second is counted at the start of the next frame
    EXPECT_EQ(g->play.PlayRecord[2], 1);
    Frames(*g, c.frames_per_second);
    EXPECT_EQ(g->play.PlayRecord[2], 2);
  }
}

TEST(FrameLoop, PlayTimeStopsAtItsEnd) {
  auto g = LoopGame(0);
  g->play.PlayRecord[2] = INT32_MAX - 1;
  Frames(*g, 26 + 25);  // two seconds counted
  EXPECT_EQ(g->play.PlayRecord[2], INT32_MAX);
}

TEST(FrameLoop, TheSaveConfirmationStopsPlayTimeButNotTheCountdown) {
  auto g = LoopGame();
  g->GameVars[SaveConfirmOpen] = 1;
  g->GameVars[Countdown] = 100;
  Frames(*g, 26);
  EXPECT_EQ(g->play.PlayRecord[2], 0);
  EXPECT_EQ(g->GameVars[Countdown], 99);
}

TEST(FrameLoop, KeyLockCountsUpToZeroAndTheCycleWraps) {
  auto g = LoopGame();
  g->frame.KeyWait = -12;
  g->frame.FrameCycle = 1190;
  Frames(*g, 11);
  EXPECT_EQ(g->frame.KeyWait, -1);
  EXPECT_EQ(g->frame.FrameCycle, 1);
  Frames(*g, 5);
  EXPECT_EQ(g->frame.KeyWait, 0);
}

TEST(FrameLoop, DevelopmentKeyThreeFreezesPlayTimeAndFourRestoresIt) {
  auto g = LoopGame();
  g->settings.DebugTools = 1;
  g->host.keys.Press('3');
  g->host.keys.Release('3');
  Frames(*g, 60);
  EXPECT_EQ(g->frame.NoFrameWait, 1);
  EXPECT_EQ(g->play.PlayRecord[2], 0);
  g->host.keys.Press('4');
  g->host.keys.Release('4');
  Frames(*g, 27);
  EXPECT_EQ(g->frame.NoFrameWait, 0);
  EXPECT_EQ(g->play.PlayRecord[2], 1);
}

TEST(FrameLoop, EndsOnEscOrOnTheFinishedGameInTheField) {
  auto g = LoopGame();
  g->host.keys.Press(platform::VkEscape);
  EXPECT_FALSE(RunFrame(*g));

  auto h = LoopGame();
  h->EventFlags[flags::kGameFinished] = 1;
  EXPECT_TRUE(RunFrame(*h));  // a menu or battle frame does not end the game
  h->frame.GameMode = ModeField;
  h->field.MapLoaded = 1;  // a map is entered: the field frame draws it
  EXPECT_FALSE(RunFrame(*h));
}

}  // namespace
}  // namespace qrzt

namespace qrzt {
namespace {

TEST(FrameLoop, AMissingRequestedPictureLeavesTheSheetEmptyAndTheGameRunning) {
  auto g = LoopGame();
  g->host.data = platform::DataFolder(testing_support::SampleDataDir());
  g->frame.EffectSheetRequest = 9999;  // battle\9999.gif does not exist
  g->GameVars[PictureRequest] = 498;   // nor does field\field998.bmp
  testing::internal::CaptureStderr();
  EXPECT_TRUE(RunFrame(*g));
  g->GameVars[PictureRequest] = 498;
  EXPECT_TRUE(RunFrame(*g));
  const std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(g->display.EffectSheets[3]);
  EXPECT_FALSE(g->display.BackdropSheet);
  EXPECT_EQ(g->frame.EffectSheetRequest, 0);
  EXPECT_EQ(g->GameVars[PictureRequest], 0);
  // One warning per file, however often it is asked for.
  EXPECT_NE(warnings.find("9999.gif"), std::string::npos) << warnings;
  const std::string once = "goes on without it";
  size_t count = 0;
  for (size_t at = warnings.find(once); at != std::string::npos; at = warnings.find(once, at + 1)) ++count;
  EXPECT_EQ(count, 2u) << warnings;
}

}  // namespace
}  // namespace qrzt
