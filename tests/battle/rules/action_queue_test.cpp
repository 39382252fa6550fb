// The action queue: where a new entry lands against the queued ones, how
// its wait is scaled and rounded, the removal of a fighter's command with
// the gauge push-back, and the closing of gaps.
#include "battle/rules/queue/action_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/game.h"
#include "pinned_draws.h"

namespace qrzt {
namespace {

using testing_support::Near;
using testing_support::PinDraws;

// Enemies weigh nothing, so an enemy actor's ordinary priority is the
// action's cast delay (+ 20 when berserk).
constexpr int kEnemyA = 4;
constexpr int kEnemyB = 5;
constexpr int kEnemyC = 6;

struct Queued {
  int actor;
  int action;
  int wait;
  int kind;
};

class ActionQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Speed(4);
    for (int i = 0; i < 21; ++i) q().Actor(i) = ActionQueueTable::Empty;
  }
  // A fresh game with an empty queue.
  void Reset() {
    g = std::make_unique<Game>();
    SetUp();
  }
  ActionQueueTable& q() { return g->battle.ActionQueue; }
  void Speed(int speed) { g->settings.ConfigValues[CfgBattleSpeed] = static_cast<int16_t>(speed); }
  void Delay(int action, int delay) { g->db.ActionTable.CastDelay(action) = static_cast<int16_t>(delay); }
  // Writes the entries from the head on, as the engine would find them.
  void Fill(const std::vector<Queued>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
      const int e = static_cast<int>(i);
      q().Actor(e) = static_cast<int16_t>(entries[i].actor);
      q().ActionId(e) = static_cast<int16_t>(entries[i].action);
      q().Wait(e) = static_cast<int16_t>(entries[i].wait);
      q().Kind(e) = static_cast<int16_t>(entries[i].kind);
    }
  }
  // The position the entry of this action holds, -1 when none.
  int PlaceOf(int action) {
    for (int i = 0; i < 21; ++i)
      if (q().Actor(i) != ActionQueueTable::Empty && q().ActionId(i) == action) return i;
    return -1;
  }

  std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(ActionQueueTest, WaitIsTheDelayScaledByBattleSpeedRoundedHalfToEven) {
  struct Case {
    std::string name;
    int speed, delay, kind;
    bool slow_ability;
    int wait;
  } cases[] = {
      {"speed 4 keeps the delay", 4, 5, QueueOrdinary, false, 5},
      {"speed 1: 5 x 1.375 = 6.875", 1, 5, QueueOrdinary, false, 7},
      {"speed 7: 5 x 0.625 = 3.125", 7, 5, QueueOrdinary, false, 3},
      {"speed 2: 2 x 1.25 = 2.5 goes to the even 2", 2, 2, QueueOrdinary, false, 2},
      {"speed 6: 6 x 0.75 = 4.5 goes to the even 4", 6, 6, QueueOrdinary, false, 4},
      {"ability 529 doubles the wait", 4, 5, QueueOrdinary, true, 10},
      {"a counter never waits", 1, 9, QueueCounter, false, 0},
      {"a reaction waits its delay", 4, 3, QueueReactionKind, false, 3},
  };
  for (const Case& c : cases) {
    Reset();
    Speed(c.speed);
    Delay(300, c.delay);
    if (c.slow_ability) g->db.EnemyTable.InnateAbilities(0, 0) = 529;
    QueueAction(*g, kEnemyA, 300, 0, 1, c.kind, 0);
    EXPECT_EQ(q().Wait(0), c.wait) << c.name;
  }
}

TEST_F(ActionQueueTest, NewEntryLandsByItsPriority) {
  const std::vector<Queued> counters_then_wait10 = {
      {kEnemyA, 101, 0, QueueCounter}, {kEnemyB, 102, 0, QueueCounter}, {kEnemyC, 103, 10, QueueOrdinary}};
  struct Case {
    std::string name;
    std::vector<Queued> queue;
    int kind;
    int delay;
    int place;
  } cases[] = {
      {"a counter goes behind the queued counters", counters_then_wait10, QueueCounter, 0, 2},
      {"a reaction goes behind the counters", counters_then_wait10, QueueReactionKind, 0, 2},
      {"priority 10 goes behind a wait of 10", counters_then_wait10, QueueOrdinary, 10, 3},
      {"priority 9 goes in front of a wait of 10", counters_then_wait10, QueueOrdinary, 9, 2},
      {"a reaction goes in front of a queued reaction",
       {{kEnemyA, 101, 0, QueueReactionKind}, {kEnemyB, 102, 0, QueueTimedStatus}},
       QueueReactionKind,
       0,
       0},
      {"a timed status action goes in front of a queued one",
       {{kEnemyA, 101, 0, QueueReactionKind}, {kEnemyB, 102, 0, QueueTimedStatus}},
       QueueTimedStatus,
       0,
       1},
      {"an accepted input goes behind counters, before follow-ups",
       {{kEnemyA, 101, 0, QueueCounter}, {kEnemyB, 102, 0, QueueFollowUp}},
       QueueAsInput,
       0,
       1},
      {"an ordinary entry goes behind every fixed priority",
       {{kEnemyA, 101, 0, QueueFollowUp}, {kEnemyB, 102, 0, QueueTimedStatus}},
       QueueOrdinary,
       0,
       2},
      {"equal waits keep their arrival order",
       {{kEnemyA, 101, 4, QueueOrdinary}, {kEnemyB, 102, 5, QueueOrdinary}},
       QueueOrdinary,
       4,
       1},
  };
  for (const Case& c : cases) {
    Reset();
    Fill(c.queue);
    Delay(200, c.delay);
    QueueAction(*g, 7, 200, 0, 1, c.kind, 1);
    EXPECT_EQ(PlaceOf(200), c.place) << c.name;
    EXPECT_EQ(q().KeepGauge(PlaceOf(200)), 1) << c.name;
    for (size_t i = 0; i < c.queue.size(); ++i)  // the others keep their order
      EXPECT_EQ(PlaceOf(c.queue[i].action), static_cast<int>(i) + (static_cast<int>(i) >= c.place ? 1 : 0))
          << c.name;
  }
}

TEST_F(ActionQueueTest, BerserkRaisesThePlacingButNotTheWait) {
  // Priority 5 + 20 = 25: behind a wait of 5, and the wait stays 5.
  Fill({{kEnemyA, 101, 5, QueueOrdinary}});
  Delay(200, 5);
  g->statuses.FighterStatus(kEnemyB, StatusBerserk) = 100;
  QueueAction(*g, kEnemyB, 200, 0, 0, QueueOrdinary, 0);
  EXPECT_EQ(PlaceOf(200), 1);
  EXPECT_EQ(q().Wait(1), 5);
  // Without the status, priority 5 goes in front of a wait of 6.
  Reset();
  Fill({{kEnemyA, 101, 6, QueueOrdinary}});
  Delay(200, 5);
  QueueAction(*g, kEnemyB, 200, 0, 0, QueueOrdinary, 0);
  EXPECT_EQ(PlaceOf(200), 0);
}

TEST_F(ActionQueueTest, ForcedTurnGoesBehindFixedPrioritiesAndBeforeEverythingElse) {
  Fill({{kEnemyA, 101, 0, QueueTimedStatus}, {kEnemyB, 102, 0, QueueOrdinary}});
  Delay(200, 30);
  g->battle.ForcedTurn = 10000 + kEnemyC;
  QueueAction(*g, kEnemyC, 200, 0, 0, QueueOrdinary, 0);
  EXPECT_EQ(PlaceOf(200), 1);
  EXPECT_EQ(q().Wait(1), 30);  // placed first, it still waits its delay
  // A counter still outranks the forced turn.
  QueueAction(*g, kEnemyC, 201, 0, 0, QueueCounter, 0);
  EXPECT_EQ(PlaceOf(201), 0);
}

TEST_F(ActionQueueTest, ReactionMarksTheActorButAnAcceptedInputDoesNot) {
  QueueAction(*g, kEnemyA, 200, 0, 0, QueueReactionKind, 1);
  EXPECT_EQ(g->battle.HitState.CounterQueued(kEnemyA), 1);
  QueueAction(*g, kEnemyB, 201, 0, 0, QueueAsInput, 1);
  EXPECT_EQ(q().Kind(PlaceOf(201)), QueueReactionKind);
  EXPECT_EQ(g->battle.HitState.CounterQueued(kEnemyB), 0);
  // While a reaction is being queued every kind is placed at the top.
  g->battle.BattleVars.QueueingReaction() = 1;
  Delay(202, 50);
  QueueAction(*g, kEnemyC, 202, 0, 0, QueueFollowUp, 1);
  EXPECT_EQ(PlaceOf(202), 0);
  EXPECT_EQ(q().Wait(0), 0);
}

TEST_F(ActionQueueTest, FullQueue) {
  std::vector<Queued> full;
  for (int i = 0; i < 21; ++i) full.push_back({kEnemyA, 100 + i, 10 + i, QueueOrdinary});
  Fill(full);
  // A counter lands at the head; the entry at 20 is lost.
  QueueAction(*g, kEnemyB, 500, 0, 0, QueueCounter, 0);
  EXPECT_EQ(PlaceOf(500), 0);
  EXPECT_EQ(PlaceOf(119), 20);
  EXPECT_EQ(PlaceOf(120), -1);
  // An ordinary entry whose priority reaches every remaining wait is dropped.
  Delay(501, 29);
  QueueAction(*g, kEnemyB, 501, 0, 0, QueueOrdinary, 0);
  EXPECT_EQ(PlaceOf(501), -1);
  EXPECT_EQ(PlaceOf(119), 20);
}

TEST_F(ActionQueueTest, RemoveTakesTheFirstOrdinaryEntryAndPushesTheGaugeBack) {
  Fill({{kEnemyA, 101, 0, QueueCounter},
        {kEnemyB, 102, 3, QueueOrdinary},
        {kEnemyA, 103, 4, QueueOrdinary},
        {kEnemyA, 104, 5, QueueOrdinary}});
  g->battle.FighterRecord.Gauge(kEnemyA) = 5000;
  // Rnd = 0.5: 0.5 x 2000 + 1400 = 2400.
  ASSERT_TRUE(PinDraws(g->rnd, {Near(0.5)}));
  RemoveFromActionQueue(*g, kEnemyA);
  EXPECT_EQ(PlaceOf(101), 0);  // the counter stays
  EXPECT_EQ(PlaceOf(102), 1);
  EXPECT_EQ(PlaceOf(103), -1);
  EXPECT_EQ(PlaceOf(104), 2);
  EXPECT_EQ(q().Actor(3), ActionQueueTable::Empty);
  EXPECT_EQ(g->battle.FighterRecord.Gauge(kEnemyA), 2400);
}

TEST_F(ActionQueueTest, RemoveWithoutAnOrdinaryEntryStillPushesTheGauge) {
  Fill({{kEnemyA, 101, 0, QueueCounter}});
  struct Case {
    double draw;
    int gauge, expect;
  } cases[] = {
      {0.0, 5000, 1400},      // the lowest push-back
      {0.99999, 5000, 3400},  // 0.99999 x 2000 + 1400 = 3399.98
      {0.5, 1000, 1000},      // a lower gauge is kept
  };
  for (const Case& c : cases) {
    g->battle.FighterRecord.Gauge(kEnemyA) = c.gauge;
    ASSERT_TRUE(PinDraws(g->rnd, {Near(c.draw)}));
    RemoveFromActionQueue(*g, kEnemyA);
    EXPECT_EQ(g->battle.FighterRecord.Gauge(kEnemyA), c.expect) << c.draw;
    EXPECT_EQ(PlaceOf(101), 0);
  }
}

TEST_F(ActionQueueTest, CompactClosesOnlyTheFirstGap) {
  Fill({{kEnemyA, 101, 0, 0},
        {ActionQueueTable::Empty, 0, 0, 0},
        {kEnemyB, 102, 0, 0},
        {ActionQueueTable::Empty, 0, 0, 0},
        {kEnemyC, 103, 0, 0}});
  CompactActionQueue(*g);
  EXPECT_EQ(PlaceOf(101), 0);
  EXPECT_EQ(PlaceOf(102), 1);
  EXPECT_EQ(q().Actor(2), ActionQueueTable::Empty);
  EXPECT_EQ(PlaceOf(103), 3);
  EXPECT_EQ(q().Actor(20), ActionQueueTable::Empty);

  // Without a gap among entries 0..19 nothing moves.
  std::vector<Queued> full;
  for (int i = 0; i < 20; ++i) full.push_back({kEnemyA, 100 + i, i, QueueOrdinary});
  Reset();
  Fill(full);
  CompactActionQueue(*g);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(PlaceOf(100 + i), i);
}

}  // namespace
}  // namespace qrzt
