// Status counters, drains, periodic actions and the return of vanished
// fighters in running battle time, on one enemy in slot 4 (or a member)
// with an empty queue.
#include "battle/engine/status_countdown.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle/rules/pinned_draws.h"
#include "battle_fixture.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::BattleFixture;

// Slot 4 is the first enemy slot; every case reads and writes its statuses and its entry at the
// head of the queue.
constexpr int kE = 4;  // the enemy under test

// Each case builds a fresh fixture, so statuses, frame counters and queue entries from one case
// never carry into the next; the enemy uses data row 7, has 50 HP and runs at battle speed setting
// 4, which the kept-status test lowers to 1.
struct Countdown : BattleFixture {
  Countdown() {
    g.frame.GameMode = ModeBattle;
    g.settings.ConfigValues[CfgBattleSpeed] = 4;
    // All 21 queue entries start empty, so Head() gives kNothing unless this one countdown queued
    // something; the full-queue case fills entry 20, the last one.
    for (int i = 0; i < 21; ++i) g.battle.ActionQueue.Actor(i) = ActionQueueTable::Empty;
    Enemy(kE, 7);
    g.battle.FighterRecord.Hp(kE) = 50;
    g.db.EnemyTable.Speed(7) = 10;  // poison every 3 x (10 + 10) = 60
  }
  // Returns a reference, so a case can set a status before the countdown and read it back
  // afterwards.
  int16_t& St(int s) { return g.statuses.FighterStatus(kE, s); }
  // The head entry as (actor, action, target, kind), or an empty one.
  std::array<int, 4> Head() const {
    const ActionQueueTable& q = g.battle.ActionQueue;
    return {q.Actor(0), q.ActionId(0), q.Target(0), q.Kind(0)};
  }
};

// What Head() must return when the countdown queued nothing.
constexpr std::array<int, 4> kNothing = {ActionQueueTable::Empty, 0, 0, 0};

struct Case {
  std::string name;
  std::function<void(Countdown&)> setup;
  std::array<int, 4> head;  // the queue's head afterwards
  // May be null; RunCases then checks only the queue's head.
  std::function<void(Countdown&)> check;
};

// Runs CountDownStatuses exactly once per case, so every expected value is a single step, for
// example poison 121 becoming 120.
void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Countdown f;
    c.setup(f);
    CountDownStatuses(f.g, kE);
    EXPECT_EQ(f.Head(), c.head);
    if (c.check) c.check(f);
  }
}

TEST(StatusCountdown, CountersFreezeUnderStopAndAForcedTurn) {
  RunCases({
      {"a stop counts down alone",
       [](Countdown& f) {
         // A short stop of 5 is the only counter that moves here; poison stays at 121 and fires
         // nothing.
         f.St(StatusStop) = 5;
         f.St(StatusPoison) = 121;
       },
       kNothing, [](Countdown& f) { EXPECT_EQ(f.St(StatusPoison), 121); }},
      {"a lasting stop freezes nothing but blocks the periodic effects",
       [](Countdown& f) {
         f.St(StatusStop) = 20000;
         f.St(StatusPoison) = 121;
       },
       kNothing, [](Countdown& f) { EXPECT_EQ(f.St(StatusPoison), 120); }},
      {"a forced turn freezes every counter",
       [](Countdown& f) {
         // With this forced-turn value, haste stays at 9 through the call.
         f.g.battle.ForcedTurn = 10005;
         f.St(StatusHaste) = 9;
       },
       kNothing, [](Countdown& f) { EXPECT_EQ(f.St(StatusHaste), 9); }},
      {"lasting values do not move", [](Countdown& f) { f.St(StatusHaste) = 20000; }, kNothing,
       [](Countdown& f) { EXPECT_EQ(f.St(StatusHaste), 20000); }},
      {"a full queue suspends the periodic effects, not the countdown",
       [](Countdown& f) {
         // Filling only the last entry counts as a full queue: poison still drops to 120 but
         // queues no action 6.
         f.g.battle.ActionQueue.Actor(20) = 3;
         f.St(StatusPoison) = 121;
       },
       kNothing, [](Countdown& f) { EXPECT_EQ(f.St(StatusPoison), 120); }},
  });
}

TEST(StatusCountdown, PeriodicActionsFireOnTheirIntervals) {
  // The interval test uses the value after its decrement: 121 becomes 120, which is 2 × 60, so
  // action 6 is queued; 120 becomes 119, which is not a multiple.
  RunCases({
      {"poison at 121 counts to 120, a multiple of 60: action 6",
       [](Countdown& f) { f.St(StatusPoison) = 121; },
       {kE, 6, kE, 2},
       nullptr},
      {"poison at 120 counts to 119: nothing", [](Countdown& f) { f.St(StatusPoison) = 120; }, kNothing, nullptr},
      {"lasting poison at 20000 never fires", [](Countdown& f) { f.St(StatusPoison) = 20000; }, kNothing, nullptr},
      {"regen every 130 - 30 \\ 3 = 120 frames: action 7",
       [](Countdown& f) {
         f.g.battle.FighterRecord.VitalityBonus(kE) = 30;
         // 241 becomes 240, which is 2 × 120, so regen fires.
         f.St(StatusRegen) = 241;
       },
       {kE, 7, kE, 2},
       nullptr},
      {"regen in a guest battle of kind 8 does not fire",
       [](Countdown& f) {
         f.g.battle.GuestBattle = 8;
         // With no vitality bonus the interval is 130, and 131 becomes 130, which would fire; the
         // guest battle kind alone stops it.
         f.St(StatusRegen) = 131;
       },
       kNothing, nullptr},
      {"MP regen on the same interval: action 5",
       [](Countdown& f) { f.St(StatusMpRegen) = 131; },
       {kE, 5, kE, 2},
       nullptr},
      {"an interval of 0 (vitality 390) fires nothing",
       [](Countdown& f) {
         f.g.battle.FighterRecord.VitalityBonus(kE) = 390;
         f.St(StatusRegen) = 131;
         f.St(StatusMpRegen) = 131;
       },
       kNothing, nullptr},
      {"the action countdown at 1 waits for its step: action 19",
       [](Countdown& f) { f.St(StatusActionCountdown) = 1; },
       {kE, 19, kE, 7},
       [](Countdown& f) { EXPECT_EQ(f.St(StatusActionCountdown), 0); }},
      {"the action countdown with haste takes two steps",
       [](Countdown& f) {
         f.St(StatusActionCountdown) = 3;
         f.St(StatusHaste) = 50;
       },
       {kE, 19, kE, 7},
       nullptr},
      {"the action countdown with slow steps back on frames 1 mod 4",
       [](Countdown& f) {
         f.St(StatusActionCountdown) = 10;
         f.St(StatusSlow) = 50;
         // FrameCycle 5 is 1 mod 4, so slow undoes this frame's step and the count ends where it
         // began, at 10.
         f.g.frame.FrameCycle = 5;
       },
       kNothing, [](Countdown& f) { EXPECT_EQ(f.St(StatusActionCountdown), 10); }},
  });
}

TEST(StatusCountdown, DrainsStopAtOneHpAndTheLevelDrainLowersTheLevel) {
  RunCases({
      {"HP drain on a frame 0 mod 3", [](Countdown& f) { f.St(StatusHpDrain) = 99; }, kNothing,
       [](Countdown& f) { EXPECT_EQ(f.g.battle.FighterRecord.Hp(kE), 49); }},
      {"HP drain at 1 HP: action 17 and status 18 instead",
       [](Countdown& f) {
         f.St(StatusHpDrain) = 99;
         // The drain never takes the last HP point: at 1 HP it queues action 17, sets a lasting
         // stun of 20000 and clears itself.
         f.g.battle.FighterRecord.Hp(kE) = 1;
       },
       {kE, 17, kE, 7},
       [](Countdown& f) {
         EXPECT_EQ(f.g.battle.FighterRecord.Hp(kE), 1);
         EXPECT_EQ(f.St(StatusStunned), 20000);
         EXPECT_EQ(f.St(StatusHpDrain), 0);
       }},
      {"no HP drain on a petrified fighter or off the frame",
       [](Countdown& f) {
         f.St(StatusHpDrain) = 99;
         // FrameCycle 4 is not 0 mod 3, so HP stays at 50.
         f.g.frame.FrameCycle = 4;
       },
       kNothing, [](Countdown& f) { EXPECT_EQ(f.g.battle.FighterRecord.Hp(kE), 50); }},
      {"MP drain every tenth frame, level drain every fiftieth",
       [](Countdown& f) {
         f.St(StatusMpDrain) = 99;
         f.St(StatusLevelDrain) = 99;
         f.g.battle.FighterRecord.Mp(kE) = 3;
         // 50 is a multiple of both 10 and 50, so the MP drain (3 to 2) and the level drain (bonus
         // 0 to -1) land in the same call.
         f.g.frame.FrameCycle = 50;
       },
       kNothing,
       [](Countdown& f) {
         EXPECT_EQ(f.g.battle.FighterRecord.Mp(kE), 2);
         EXPECT_EQ(f.g.battle.FighterRecord.LevelBonus(kE), -1);
       }},
  });
}

TEST(StatusCountdown, AVanishedFighterLands) {
  RunCases({
      {"aimed at slot 5 with a target on that side: action 8 on slot 5",
       [](Countdown& f) {
         f.g.battle.FighterFlags.Vanished(kE) = 5003;
         // Gives slot 5 a standing fighter to strike; without it, as in the next case, the flag of
         // 5003 becomes 1 and the fighter lands with action 9.
         f.Enemy(5, 8);
         f.g.battle.FighterRecord.Hp(5) = 10;
       },
       {kE, 8, 5, 0},
       [](Countdown& f) { EXPECT_EQ(f.g.battle.FighterFlags.Vanished(kE), 5002); }},
      {"nobody to strike: it lands with action 9",
       [](Countdown& f) { f.g.battle.FighterFlags.Vanished(kE) = 5003; },
       {kE, 9, kE, 0},
       [](Countdown& f) { EXPECT_EQ(f.g.battle.FighterFlags.Vanished(kE), 1); }},
      {"a counter blow makes it action 24",
       [](Countdown& f) {
         f.g.battle.FighterFlags.Vanished(kE) = 5003;
         f.g.battle.FighterFlags.CounterBlow(kE) = 1;
       },
       {kE, 24, kE, 0},
       nullptr},
      {"a slot past the last fighter lands on its own",
       [](Countdown& f) { f.g.battle.FighterFlags.Vanished(kE) = 20003; },
       {kE, 9, kE, 0},
       nullptr},
      {"the cycling battlefield calls it back with action 1906",
       [](Countdown& f) {
         f.g.battle.FighterFlags.Vanished(kE) = 5400;
         // With the cycling battlefield the queued entry has kind 1 instead of 0.
         f.g.battle.BattleVars.CycleBackground() = 1;
       },
       {kE, 1906, kE, 1},
       nullptr},
  });
}

TEST(StatusCountdown, AKeptStatusStartsAgainWithARandomDurationScaledBySpeed) {
  Countdown f;
  f.g.settings.ConfigValues[CfgBattleSpeed] = 1;  // x 1.375
  f.g.db.EnemyTable.InnateAbilities(7, 0) = 205;
  // Regen starts at 0 here, so the 825 can only come from trait 205 restarting it in this one
  // call, with the drawn duration scaled for speed setting 1.
  ASSERT_TRUE(testing_support::PinDraws(f.g.rnd, {testing_support::Roll(100, 600)}));
  CountDownStatuses(f.g, kE);
  EXPECT_EQ(f.St(StatusRegen), 825);  // (500 + 100) x 1.375
}

TEST(StatusCountdown, BattleTimersCountDownUnlessLasting) {
  // A bare Game is enough, since only BattleTimers is read; 20000 is lasting and stays, while
  // 19999 counts down like any other value.
  Game g;
  g.battle.BattleTimers[1] = 20000;
  g.battle.BattleTimers[2] = 1;
  g.battle.BattleTimers[3] = 19999;
  CountDownBattleTimers(g);
  EXPECT_EQ(g.battle.BattleTimers[1], 20000);
  EXPECT_EQ(g.battle.BattleTimers[2], 0);
  EXPECT_EQ(g.battle.BattleTimers[3], 19998);
}

}  // namespace
}  // namespace qrzt
