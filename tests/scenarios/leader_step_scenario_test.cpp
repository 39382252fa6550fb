// The leader's scripted step played through the frame loop on the sample
// event map: whatever holds the field when the step's command runs (the key
// lock that closing a message leaves, a wait of the command before it in the
// same frame, the input lock of a scene), the leader walks exactly one tile
// and the event's waits keep their length.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "frame/frame_loop.h"
#include "frame/game.h"
#include "sampledata.h"
#include "scripts/script_writer.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

// The party stands at (10, 7) facing up, below someone to talk to; the
// scripted step goes down, at speed 4 (a wait of 4), counting no battle step.
constexpr int16_t kStartX = 10, kStartY = 7;
const ScriptCommand kStepDown = LeaderStep(StepDown, 4, {.no_count = true, .through = false});

class LeaderStepScenario : public testing::Test {
 protected:
  // Enters the sample event map and writes the talker's commands with the
  // writer, as an area script would.
  void Enter(const std::function<void(ScriptWriter&)>& commands) {
    g.frame.GameMode = ModeField;
    g.play.CurrentMapId = sampledata::kSampleEventMap;
    g.play.MapX = kStartX;
    g.play.MapY = kStartY;
    g.field.WalkerTable.Facing(0) = 7;
    g.field.MapLoaded = 0;
    g.party.PartyRecord.Character(0) = 0;
    g.party.PartyRecord.Hp(0) = 30;
    Frame();
    ScriptWriter w(g, g.play.CurrentMapId);
    w.Event(1).At(kStartX, kStartY - 1).Sprite(5).Trigger(TriggerExamine).Commands();
    commands(w);
    Frame();
    ASSERT_EQ(g.frame.GameMode, ModeField);
    Until([&] { return g.frame.KeyWait == 0; }, "the keys are free");
  }
  void Frame() { ASSERT_TRUE(RunFrame(g)); }
  void Press(int vk) {
    g.host.keys.Press(vk);
    Frame();
    g.host.keys.Release(vk);
  }
  void Until(const std::function<bool()>& done, const char* what, int bound = 200) {
    for (int f = 0; f < bound && !done(); ++f) Frame();
    ASSERT_TRUE(done()) << what;
  }
  bool Idle() const { return state.Command() == 0 && state.MessageOpen() == 0 && state.Pending() == 0; }
  // Right after the step: the leader is one tile down, sliding from its old
  // tile, with one more step walked and no battle step counted.
  void ExpectSteppedDown(int32_t steps_before) {
    EXPECT_EQ(g.play.MapX, kStartX);
    EXPECT_EQ(g.play.MapY, kStartY + 1);
    EXPECT_EQ(g.field.StepOffsetY, 16);
    EXPECT_EQ(g.play.PlayRecord[1], steps_before + 1);
    EXPECT_EQ(g.world.EncounterSteps, 0);
  }
  // Once the event is over the leader stays there.
  void ExpectStaysAfterTheEvent() {
    Until([&] { return Idle(); }, "the event ends");
    for (int f = 0; f < 20; ++f) Frame();
    EXPECT_EQ(g.play.MapX, kStartX);
    EXPECT_EQ(g.play.MapY, kStartY + 1);
    EXPECT_EQ(g.field.StepOffsetY, 0);
  }

  std::unique_ptr<Game> game_ = testing_support::StartedGame(7);
  Game& g = *game_;
  EventStateT& state = g.events.EventState;
};

TEST_F(LeaderStepScenario, AStepRightAfterAMessageIsClosedWalksUnderTheKeyLock) {
  Enter([](ScriptWriter& w) {
    w.Add(Message("ついてきて。"));
    w.Last(kStepDown);
  });
  Press('X');
  Until([&] { return g.events.MessageReveal == 200 && state.Wait() == 0 && g.frame.KeyWait == 0; },
        "the message can be closed");
  const int32_t steps = g.play.PlayRecord[1];
  // Closing locks the keys for 12 frames; the step runs in the same frame.
  Press('X');
  EXPECT_EQ(state.MessageOpen(), 0);
  EXPECT_EQ(g.frame.KeyWait, -11);
  EXPECT_EQ(state.Wait(), 4);
  ExpectSteppedDown(steps);
  ExpectStaysAfterTheEvent();
}

TEST_F(LeaderStepScenario, AStepChainedAfterAWaitWalksAndLeavesTheWaitWhole) {
  Enter([](ScriptWriter& w) {
    w.Chain(Wait(5));
    w.Last(kStepDown);
  });
  const int32_t steps = g.play.PlayRecord[1];
  Press('X');
  // The wait of 5 is the longer of the two and no frame of it was used.
  ExpectSteppedDown(steps);
  EXPECT_EQ(state.Wait(), 5);
  // It is counted from the frame on which the 8-frame slide ends.
  int frames = 0;
  while (state.Wait() > 0 && frames < 50) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 7 + 5);
  ExpectStaysAfterTheEvent();
}

TEST_F(LeaderStepScenario, AStepOfASceneThatLockedTheInputWalks) {
  // As a scene writes it: the input locked, a pause, the step, the lock
  // lifted.
  Enter([](ScriptWriter& w) {
    w.Chain(LockInput());
    w.Add(Wait(3));
    w.Add(kStepDown);
    w.Last(UnlockInput());
  });
  const int32_t steps = g.play.PlayRecord[1];
  Press('X');
  EXPECT_EQ(g.GameVars[InputLock], 1);
  Until([&] { return g.play.MapY != kStartY; }, "the leader steps");
  EXPECT_EQ(g.GameVars[InputLock], 1);
  EXPECT_EQ(state.Wait(), 4);
  ExpectSteppedDown(steps);
  ExpectStaysAfterTheEvent();
  EXPECT_EQ(g.GameVars[InputLock], 0);
}

}  // namespace
}  // namespace qrzt
