/*
 * Exercises ServiceActionQueue, which counts down the waits in the action queue and, when no
 * action is running, starts the head entry once its wait reaches zero. Starting an entry fills
 * CurrentAction, sets the phase to PhaseStart and arms the hit-state animation counters of the
 * targets. Each case builds a fresh EngineFixture, writes queue rows with Enqueue, calls
 * ServiceActionQueue one or more times and reads the battle state back. The cases cover forced
 * turns, staggered per-target animations, replacement of a fallen target, periodic ticks and a
 * weapon that turns attacks into spells.
 */
#include "battle/engine/action_start.h"

#include <gtest/gtest.h>

#include "battle/engine/engine_fixture.h"
#include "battle/rules/pinned_draws.h"

namespace qrzt {
namespace {

using testing_support::EngineFixture;

// Writes every column of queue row i. With the default wait and kind of 0, the entry can start on
// the first service call. In the forced-turn cases, kind 1 marks a reaction.
void Enqueue(EngineFixture& fx, int i, int actor, int16_t action, int group, int target, int wait = 0,
             int kind = 0) {
  ActionQueueTable& q = fx.b().ActionQueue;
  q.Actor(i) = static_cast<int16_t>(actor);
  q.ActionId(i) = action;
  q.TargetGroup(i) = static_cast<int16_t>(group);
  q.Target(i) = static_cast<int16_t>(target);
  q.Wait(i) = static_cast<int16_t>(wait);
  q.Kind(i) = static_cast<int16_t>(kind);
}

TEST(ActionStart, WaitsCountDownAndTheHeadStartsAtZero) {
  EngineFixture fx;
  BattleState& b = fx.b();
  // Waits of 2, 3 and 0 for slots 4, 5 and 6.
  Enqueue(fx, 0, 4, 1, 0, 0, 2);
  Enqueue(fx, 1, 5, 1, 0, 1, 3);
  Enqueue(fx, 2, 6, 1, 0, 2, 0);
  fx.g->statuses.FighterStatus(6, StatusStop) = 100;  // a stopped fighter's wait of 0 is held at 1
  ServiceActionQueue(*fx.g);
  // The first call only lowers the waits. The head is at 1, not 0, so nothing has started and
  // ActionId stays 0.
  EXPECT_EQ(b.ActionQueue.Wait(0), 1);
  EXPECT_EQ(b.ActionQueue.Wait(1), 2);
  EXPECT_EQ(b.ActionQueue.Wait(2), 1);
  EXPECT_EQ(b.CurrentAction.ActionId(), 0);

  ServiceActionQueue(*fx.g);  // the head's wait reaches 0: it starts
  EXPECT_EQ(b.CurrentAction.Actor(), 4);
  EXPECT_EQ(b.CurrentAction.ActionId(), 1);
  EXPECT_EQ(b.CurrentAction.Target(), 0);
  EXPECT_EQ(b.ActionPhase, PhaseStart);
  EXPECT_EQ(b.PhaseTimer, 0);
  EXPECT_EQ(b.ResolvingAction, 1);
  // The single target, slot 0, gets an animation counter of 1 and a delay of 1.
  EXPECT_EQ(b.HitState.AnimCounter(0), 1);
  EXPECT_EQ(b.HitState.AnimDelay(0), 1);
  EXPECT_EQ(b.ActionQueue.Actor(0), 5);  // the queue closed up
  // The entry that moved up from row 1 was also lowered on this call, from 2 to 1.
  EXPECT_EQ(b.ActionQueue.Wait(0), 1);

  ServiceActionQueue(*fx.g);  // nothing starts while an action runs
  EXPECT_EQ(b.CurrentAction.Actor(), 4);
  EXPECT_EQ(b.ActionQueue.Actor(0), 5);
}

// A ForcedTurn of 10000 plus a slot lets only that slot's kind-0 entries start, while 0 puts no
// limit on them. The kind-1 entry starts for another fighter as well.
TEST(ActionStart, ForcedTurnLetsOnlyItsFighterOrAReactionStart) {
  struct Case {
    const char* name;
    int16_t forced;
    int actor, kind;
    bool starts;
  };
  const Case cases[] = {
      {"no forced turn", 0, 5, 0, true},
      {"the forced fighter", 10005, 5, 0, true},
      {"another fighter", 10006, 5, 0, false},
      {"a reaction of another fighter", 10006, 5, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineFixture fx;
    fx.b().ForcedTurn = c.forced;
    Enqueue(fx, 0, c.actor, 1, 0, 0, 0, c.kind);
    ServiceActionQueue(*fx.g);
    EXPECT_EQ(fx.b().CurrentAction.ActionId() != 0, c.starts);
  }
}

TEST(ActionStart, StaggersSeparateAnimationsTwoFramesApart) {
  EngineFixture fx;
  for (int s : {5, 7, 10, 11}) fx.b().FighterFlags.Absent(s) = 1;
  // Group 1 with target 1 aims at every enemy. The absent slots 5, 7, 10 and 11 are skipped.
  Enqueue(fx, 0, 0, 1, 1, 1);  // a member at all enemies: 4, 6, 8, 9 remain
  ServiceActionQueue(*fx.g);
  const HitStateTable& hs = fx.hs();
  // The remaining targets 4, 6, 8 and 9 get delays 1, 3, 5 and 7, one step of 2 apart. Skipped
  // slots keep a counter and delay of 0.
  const int delays[] = {1, 0, 3, 0, 5, 7, 0, 0};
  for (int s = 4; s < 12; ++s) {
    EXPECT_EQ(hs.AnimCounter(s), delays[s - 4] > 0 ? 1 : 0) << s;
    EXPECT_EQ(hs.AnimDelay(s), delays[s - 4]) << s;
  }
  EXPECT_EQ(fx.vars().AnimsRunning(), 9);

  EngineFixture shared;
  // Action 30 with MultiTargetAnimation set plays one animation: only slot 4 is armed, with no
  // delay.
  shared.actions().MultiTargetAnimation(30) = 1;
  Enqueue(shared, 0, 0, 30, 1, 1);
  ServiceActionQueue(*shared.g);
  EXPECT_EQ(shared.hs().AnimCounter(4), 1);
  EXPECT_EQ(shared.hs().AnimDelay(4), 0);
  EXPECT_EQ(shared.b().CurrentAction.TargetGroup(), 0);  // one shared animation
}

TEST(ActionStart, AFallenSingleTargetIsReplacedOnItsSide) {
  using testing_support::PinDraws;
  using testing_support::Roll;
  EngineFixture fx;
  fx.fr().Hp(6) = 0;
  for (int s : {4, 8, 9, 10}) fx.b().FighterFlags.Absent(s) = 1;
  // Targetable enemies: 5, 7, 11; the draw picks the second.
  ASSERT_TRUE(PinDraws(fx.g->rnd, {Roll(1, 3)}));
  Enqueue(fx, 0, 0, 1, 0, 6);
  ServiceActionQueue(*fx.g);
  EXPECT_EQ(fx.b().CurrentAction.Target(), 7);
  EXPECT_EQ(fx.hs().AnimCounter(7), 1);
  // The fallen slot itself gets no animation.
  EXPECT_EQ(fx.hs().AnimCounter(6), 0);

  // No enemy left: the action fizzles into 14.
  EngineFixture none;
  for (int s = 4; s < 12; ++s) none.fr().Hp(s) = 0;
  Enqueue(none, 0, 0, 1, 0, 6);
  ServiceActionQueue(*none.g);
  EXPECT_EQ(none.b().CurrentAction.ActionId(), 14);

  // In the reaction phase a fallen target stays the target.
  EngineFixture reaction;
  reaction.fr().Hp(6) = 0;
  // With ReactionPhase set, the target is not replaced even though its HP is 0.
  reaction.vars().ReactionPhase() = 1;
  Enqueue(reaction, 0, 0, 1, 0, 6);
  ServiceActionQueue(*reaction.g);
  EXPECT_EQ(reaction.b().CurrentAction.Target(), 6);
}

TEST(ActionStart, PeriodicTicksKeepTimeFlowing) {
  for (int16_t action : {6, 7, 1}) {
    SCOPED_TRACE(action);
    EngineFixture fx;
    fx.b().CurrentAction.KeepTime() = 1;  // left over from an earlier tick
    // Kind 2 is queued, and Origin takes that value in every case. An earlier KeepTime of 1
    // survives for actions 6 and 7 but is cleared for action 1.
    Enqueue(fx, 0, 4, action, 0, 4, 0, 2);
    ServiceActionQueue(*fx.g);
    EXPECT_EQ(fx.b().CurrentAction.KeepTime(), action == 1 ? 0 : 1);
    EXPECT_EQ(fx.b().CurrentAction.Origin(), 2);
  }
}

TEST(ActionStart, CyclingWeaponTurnsAttacksIntoSpells) {
  // c = the cycle after the step (3 is skipped): 100 + (c + 1) div 2 +
  // 18 x ((c + 1) mod 2).
  struct Case {
    int32_t before;
    int16_t action;
    int32_t after;
  };
  // From 2, the step skips 3 and lands on 4: (4 + 1) div 2 = 2 and (4 + 1) mod 2 = 1, so the
  // action is 100 + 2 + 18 = 120. From 35 the cycle wraps to 0 and the action is not checked.
  const Case cases[] = {{0, 101, 1}, {1, 119, 2}, {2, 120, 4}, {4, 103, 5}, {35, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    EngineFixture fx;
    constexpr int kSword = 120;
    // Member 0's right-hand weapon grants ability 773, and the queued entry is member 0's action
    // 1.
    fx.g->db.ItemTable.GrantedAbility(kSword) = 773;
    fx.g->party.PartyRecord.RightHand(0) = kSword;
    fx.g->GameVars[WeaponProcCycle] = c.before;
    Enqueue(fx, 0, 0, 1, 0, 5);
    ServiceActionQueue(*fx.g);
    if (c.action != 0) {
      EXPECT_EQ(fx.b().CurrentAction.ActionId(), c.action);
    }
    EXPECT_EQ(fx.g->GameVars[WeaponProcCycle], c.after);
    EXPECT_EQ(fx.vars().MpExemptSlot(), 10);
  }
}

}  // namespace
}  // namespace qrzt
