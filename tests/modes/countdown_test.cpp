// The countdown as the frame loop runs it on the virtual clock: the second's
// tick, the time-over after a field frame, and the box over every mode.
#include "modes/countdown.h"

#include <gtest/gtest.h>

#include <utility>

#include "frame/display.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "support/loop_game.h"

namespace qrzt {
namespace {

using testing_support::Frames;
using testing_support::LoopGame;

TEST(Countdown, StopsAtOneAndWaitsForDeferredPictures) {
  auto g = LoopGame();
  g->GameVars[Countdown] = 3;
  Frames(*g, 26 + 25);
  EXPECT_EQ(g->GameVars[Countdown], 1);
  Frames(*g, 100);
  EXPECT_EQ(g->GameVars[Countdown], 1);

  auto h = LoopGame();
  h->GameVars[Countdown] = 1801;
  h->GameVars[DeferredPicture] = 1;
  Frames(*h, 100);
  EXPECT_EQ(h->GameVars[Countdown], 1801);
}

TEST(Countdown, AFieldFrameAtOneAsksOnceForTheTimeOverMap) {
  // Arrival x 10 from maps below 1000, 11 from the others; the wipe starts
  // and the map changes later, as a warp's does.
  for (const auto& [from, x] : {std::pair<int16_t, int32_t>{661, 10}, {999, 10}, {1000, 11}, {1200, 11}}) {
    SCOPED_TRACE(from);
    auto g = LoopGame();
    g->frame.GameMode = ModeField;
    g->play.CurrentMapId = from;
    g->field.MapLoaded = 1;
    g->GameVars[Countdown] = 1;
    RunFrame(*g);
    EXPECT_EQ(g->GameVars[WarpMap], 684);
    EXPECT_EQ(g->GameVars[WarpX], x);
    EXPECT_EQ(g->GameVars[WarpY], 10);
    EXPECT_EQ(g->GameVars[WarpFacing], 1);
    EXPECT_EQ(g->GameVars[WarpNow], 0);
    EXPECT_EQ(g->music.WipeStep, 1);
    EXPECT_EQ(g->play.CurrentMapId, from);
    EXPECT_EQ(g->frame.GameMode, ModeField);
    // The wipe goes on; the request is not made again.
    RunFrame(*g);
    EXPECT_EQ(g->music.WipeStep, 2);
  }
}

TEST(Countdown, AsksNothingBeforeItRunsOutOrOnceTheWayToTheTimeOverMapIsTaken) {
  struct Case {
    const char* what;
    int32_t countdown;
    int16_t map;
    int32_t warp_map;
  };
  for (const Case c : {Case{"none running", 0, 661, 0}, Case{"a second left", 2, 661, 0},
                       Case{"on the time-over map", 1, 684, 0}, Case{"on the way there", 1, 661, 684}}) {
    SCOPED_TRACE(c.what);
    Game g;
    g.GameVars[Countdown] = c.countdown;
    g.play.CurrentMapId = c.map;
    g.GameVars[WarpMap] = c.warp_map;
    RequestTimeOverMap(g);
    EXPECT_EQ(g.GameVars[WarpMap], c.warp_map);
    EXPECT_EQ(g.GameVars[WarpX], 0);
    EXPECT_EQ(g.music.WipeStep, 0);
  }
}

TEST(Countdown, TheBoxShowsOverEveryModeWhileTheCountdownRunsUnpaused) {
  struct Case {
    int32_t countdown;
    int32_t deferred;
    bool shown;
  };
  for (const Case c : {Case{1801, 0, true}, Case{1, 0, true}, Case{0, 0, false}, Case{1801, 1, false}}) {
    SCOPED_TRACE(testing::Message() << c.countdown << " paused " << c.deferred);
    auto g = LoopGame();
    g->GameVars[Countdown] = c.countdown;
    g->GameVars[DeferredPicture] = c.deferred;
    ClearSurface(g->display.BackBuffer, 0);
    Frames(*g, 1);
    // The box's outer frame line runs down x 20 from y 225 to 240.
    EXPECT_EQ(g->display.BackBuffer->Pixel(20, 232) != 0, c.shown);
  }
}

}  // namespace
}  // namespace qrzt
