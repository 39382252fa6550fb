// The attack-animation dispatcher: what ends a target's animation (its
// procedure, the short run of an animation nothing draws, the skip key, the
// lock of a shared animation), and when the action's picture is loaded.
#include "battle/display/attack_animation.h"

#include <gtest/gtest.h>

#include <memory>

#include "animations/animation_table.h"
#include "battle/battle_state.h"
#include "frame/game.h"
#include "platform/keyboard.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

constexpr int16_t kNothingDrawn = 500;  // an action of type 9: no procedure draws it
constexpr int16_t kShared = 501;        // type 9, one animation for all targets

class AttackAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.db.ActionTable.Animation(kNothingDrawn) = 9;
    g.db.ActionTable.Animation(kShared) = 9;
    g.db.ActionTable.MultiTargetAnimation(kShared) = 1;
    g.settings.KeyRepeatFrames = 3;
  }
  // One battle frame of the execution phase's loop over the targets: the
  // dispatcher for every running counter, which then rises by 1.
  void Frame(int16_t action) {
    for (int t = 0; t <= 11; ++t) {
      if (g.battle.HitState.AnimCounter(t) <= 0) continue;
      g.battle.SceneTarget = static_cast<float>(t);
      PlayAttackAnimation(g, action);
      if (g.battle.HitState.AnimCounter(t) > 0) ++g.battle.HitState.AnimCounter(t);
    }
  }
  // Frames until target t's counter is 0 (0 if it still runs after 100).
  int FramesToEnd(int16_t action, int t) {
    for (int n = 1; n <= 100; ++n) {
      Frame(action);
      if (g.battle.HitState.AnimCounter(t) == 0) return n;
    }
    return 0;
  }
  std::unique_ptr<Game> owner = std::make_unique<Game>();
  Game& g = *owner;
};

// Animations nothing draws end after the short fixed run instead of holding
// the action for ever: a type without a procedure and an outcome without a
// follow-up alike.
TEST_F(AttackAnimationTest, WhatNothingDrawsEndsAfterAShortRun) {
  struct Case {
    const char* name;
    int16_t type;
    int32_t outcome;
  };
  const Case cases[] = {
      {"type 9", 9, 0},    {"type 50", 50, 0},          {"negative type", -3, 0}, {"outcome 1", 0, OutcomeUndrawn},
      {"outcome 9", 0, 9}, {"negative outcome", 0, -1},
  };
  for (const Case& c : cases) {
    g.db.ActionTable.Animation(kNothingDrawn) = c.type;
    g.battle.HitState.AnimCounter(6) = 1;
    g.battle.HitState.Outcome(6) = c.outcome;
    EXPECT_EQ(FramesToEnd(kNothingDrawn, 6), kUnknownAnimationLastFrame) << c.name;
  }
}

// Shift+E ends every running animation in the frame, each call with the
// skip sound and the key lock.
TEST_F(AttackAnimationTest, TheSkipKeyEndsEveryRunningTarget) {
  for (int t : {4, 5, 7}) g.battle.HitState.AnimCounter(t) = 1;
  Frame(kNothingDrawn);
  EXPECT_EQ(g.battle.HitState.AnimCounter(4), 2);
  g.host.keys.Press('E');
  Frame(kNothingDrawn);
  EXPECT_EQ(g.battle.HitState.AnimCounter(4), 3) << "E alone does not skip";
  g.host.keys.Press(platform::VkShift);
  Frame(kNothingDrawn);
  for (int t : {4, 5, 7}) EXPECT_EQ(g.battle.HitState.AnimCounter(t), 0) << t;
  EXPECT_EQ(g.frame.KeyWait, -3);
}

// A shared animation against three enemies whose lowest slot evaded: it
// plays once on that slot as a main animation, the others stop at their
// first call, and the evasion is back in place after every call.
TEST_F(AttackAnimationTest, ASharedAnimationPlaysOnTheLowestRunningTarget) {
  for (int t : {5, 6, 9}) g.battle.HitState.AnimCounter(t) = 1;
  g.battle.HitState.Outcome(5) = OutcomeEvaded;
  Frame(kShared);
  EXPECT_EQ(g.battle.BattleVars.AnimLock(), 6);
  EXPECT_EQ(g.battle.HitState.AnimCounter(5), 2);
  EXPECT_EQ(g.battle.HitState.AnimCounter(6), 0);
  EXPECT_EQ(g.battle.HitState.AnimCounter(9), 0);
  EXPECT_EQ(g.battle.HitState.Outcome(5), OutcomeEvaded);
  // It runs as the main animation (type 9: the short run), not as the
  // evasion's follow-up.
  EXPECT_EQ(FramesToEnd(kShared, 5), kUnknownAnimationLastFrame - 1);
  EXPECT_EQ(g.battle.HitState.Outcome(5), OutcomeEvaded);
}

// Action pictures are loaded only when the wanted number is not the one
// held; a missing one leaves a blank sheet of the picture's size.
TEST_F(AttackAnimationTest, PicturesLoadOnlyWhenTheNumberChanges) {
  auto started = testing_support::StartedGame(7);
  Game& s = *started;
  s.db.ActionTable.Animation(kNothingDrawn) = 150;
  s.battle.HitState.AnimCounter(4) = 1;
  s.battle.SceneTarget = 4;
  int16_t action = kNothingDrawn;
  PlayAttackAnimation(s, action);
  EXPECT_EQ(s.frame.EffectPictureId, 150);
  const platform::Surface* first = s.display.EffectSheets[3].get();
  ASSERT_NE(first, nullptr);
  s.battle.HitState.AnimCounter(4) = 1;
  PlayAttackAnimation(s, action);
  EXPECT_EQ(s.display.EffectSheets[3].get(), first) << "the same picture is not loaded again";

  // An override equal to the held picture loads nothing and stays set.
  s.db.ActionTable.Animation(kNothingDrawn) = 176;
  s.battle.BattleVars.GifOverride() = 150;
  PlayAttackAnimation(s, action);
  EXPECT_EQ(s.display.EffectSheets[3].get(), first);
  EXPECT_EQ(s.battle.BattleVars.GifOverride(), 150);
  // A different override is loaded and cleared.
  s.battle.BattleVars.GifOverride() = 176;
  PlayAttackAnimation(s, action);
  EXPECT_EQ(s.frame.EffectPictureId, 176);
  EXPECT_EQ(s.battle.BattleVars.GifOverride(), 0);

  // A picture that is not there: a blank sheet of 480 x 960, one warning.
  s.db.ActionTable.Animation(kNothingDrawn) = 999;
  PlayAttackAnimation(s, action);
  EXPECT_EQ(s.frame.EffectPictureId, 999);
  ASSERT_NE(s.display.EffectSheets[3], nullptr);
  EXPECT_EQ(s.display.EffectSheets[3]->Width(), 480);
  EXPECT_EQ(s.display.EffectSheets[3]->Height(), 960);
  EXPECT_EQ(s.display.WarnedPictures.count("\\battle\\999.gif"), 1u);
}

}  // namespace
}  // namespace qrzt
