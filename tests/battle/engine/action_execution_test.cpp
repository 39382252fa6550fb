#include "battle/engine/action_execution.h"

#include <gtest/gtest.h>

#include <map>

#include "battle/engine/engine_fixture.h"

namespace qrzt {
namespace {

using testing_support::EngineFixture;

constexpr int16_t kAction = 100;
constexpr int kNothingDrawn = 9;  // an animation type that draws nothing: it ends after 8 frames

// The execution phase of kAction from its impact on.
void Strike(EngineFixture& fx, std::initializer_list<int> targets, int delay_step) {
  fx.actions().Class(kAction) = 1;
  fx.actions().Animation(kAction) = kNothingDrawn;
  fx.Begin(0, kAction, targets, delay_step);
  fx.b().ActionPhase = PhaseExecute;
  fx.b().PhaseTimer = 9;
  fx.b().ImpactFlag = 1;
}

// Runs frames until the phase ends (at most 200); the number of frames.
int RunToEnd(EngineFixture& fx, std::map<int, int>* started = nullptr) {
  int frame = 0;
  while (fx.b().ActionPhase == PhaseExecute && frame < 200) {
    fx.SceneFrame();
    ++frame;
    if (started == nullptr) continue;
    for (int t = 0; t < 12; ++t)
      if (fx.hs().AnimCounter(t) == 2 && started->count(t) == 0) (*started)[t] = frame;
  }
  return frame;
}

TEST(ActionExecution, SeparateAnimationsStartTwoFramesApart) {
  EngineFixture fx;
  Strike(fx, {4, 6, 9}, 2);
  std::map<int, int> started;
  const int frames = RunToEnd(fx, &started);
  EXPECT_EQ(started[4], 1);
  EXPECT_EQ(started[6], 3);
  EXPECT_EQ(started[9], 5);
  // The last animation runs frames 5..12; the results wait for it and show
  // on frames 12..30 together.
  EXPECT_EQ(frames, 30);
}

struct EndCase {
  const char* name;
  int absent_target;  // -1 none
  int16_t message_timer;
  int32_t stuck_counter;  // an animation counter already this far, 0 none
  int expected_frames;
};

TEST(ActionExecution, WhenThePhaseEnds) {
  const EndCase cases[] = {
      // Every target dropped before the impact: one frame of the motion.
      {"no target left", -1, 0, 0, 1},
      // The effect message keeps the phase 30 more frames.
      {"an effect message of 30 frames", -1, 30, 0, 31},
      // An absent target's animation lasts 8 frames, then its result shows.
      {"an absent target", 5, 0, 0, 8 + 18},
      // An animation that never ends itself is cut, then its result shows.
      {"an animation past the longest", -1, 0, kLongestAnimation, 19},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    EngineFixture fx;
    if (c.absent_target >= 0) {
      fx.b().FighterFlags.Absent(c.absent_target) = 1;
      Strike(fx, {c.absent_target}, 0);
    } else if (c.stuck_counter > 0) {
      Strike(fx, {7}, 0);
      fx.hs().AnimCounter(7) = c.stuck_counter + 1;
    } else {
      Strike(fx, {}, 0);
    }
    fx.b().EffectMessage = c.message_timer > 0 ? "Stolen!" : "";
    fx.b().EffectMessageTimer = c.message_timer;
    EXPECT_EQ(RunToEnd(fx), c.expected_frames);
    EXPECT_EQ(fx.b().ActionPhase, PhaseReturn);
    EXPECT_EQ(fx.b().EffectMessage, "");
  }
}

}  // namespace
}  // namespace qrzt
