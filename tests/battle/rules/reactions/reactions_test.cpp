// Counters, follow-ups, second parts and chained hits: where they land in
// the queue, the bookkeeping of the reaction values, and each kind of the
// second-part and chain tables with pinned draws.
#include "battle/rules/reactions/reactions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/rules/pinned_draws.h"
#include "battle/rules/queue/action_queue.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::PinDraws;
using testing_support::Roll;

// Party slots are 0 to 3 and enemy slots 4 to 11, as the retarget cases show, so kMember acts for
// the party and kEnemy for the enemies.
constexpr int kMember = 1;
constexpr int kEnemy = 6;

struct Entry {
  int actor, action, group, target, kind, keep_gauge, wait;
};

class ReactionsTest : public ::testing::Test {
 protected:
  // Also called by hand after a case replaces g, since a fresh Game holds none of this setup.
  void SetUp() override {
    g->settings.ConfigValues[CfgBattleSpeed] = 4;
    // All 21 rows start empty, so Queued stops at the first row nothing was written to.
    for (int i = 0; i < 21; ++i) q().Actor(i) = ActionQueueTable::Empty;
    // Every slot holds a standing fighter.
    for (int f = 0; f < 12; ++f) {
      g->battle.FighterRecord.X(f) = 100;
      g->battle.FighterRecord.Hp(f) = 50;
    }
  }
  ActionQueueTable& q() { return g->battle.ActionQueue; }
  BattleVarsTable& vars() { return g->battle.BattleVars; }
  // Sets what the reaction routines read as the action being resolved, with its current target
  // group and target.
  void Resolving(int action, int group, int target) {
    g->battle.ResolvingAction = static_cast<int16_t>(action);
    g->battle.CurrentAction.TargetGroup() = static_cast<int16_t>(group);
    g->battle.CurrentAction.Target() = static_cast<int16_t>(target);
  }
  void Down(int f) { g->battle.FighterRecord.Hp(f) = 0; }
  // Reads rows from the front up to the first empty one, so the expected entries are the leading,
  // contiguous rows.
  std::vector<Entry> Queued() {
    std::vector<Entry> out;
    for (int i = 0; i < 21 && q().Actor(i) != ActionQueueTable::Empty; ++i)
      out.push_back({q().Actor(i), q().ActionId(i), q().TargetGroup(i), q().Target(i), q().Kind(i),
                     q().KeepGauge(i), q().Wait(i)});
    return out;
  }

  std::unique_ptr<Game> g = std::make_unique<Game>();
};

// Every reaction entry is expected with wait 0; keep_gauge is checked only by the test that varies
// it.
void ExpectEntry(const Entry& e, int actor, int action, int group, int target, int kind) {
  EXPECT_EQ(e.actor, actor);
  EXPECT_EQ(e.action, action);
  EXPECT_EQ(e.group, group);
  EXPECT_EQ(e.target, target);
  EXPECT_EQ(e.kind, kind);
  EXPECT_EQ(e.wait, 0);
}

TEST_F(ReactionsTest, CountersAndFollowUpsGoToTheFrontWithTheReactionValues) {
  struct Case {
    std::string name;
    bool follow_up;
    int origin, keep_gauge;
  } cases[] = {
      {"counter during an ordinary action", false, 0, 0},
      {"counter during a reaction keeps the gauge", false, 1, 1},
      {"counter during a counter", false, 3, 0},
      {"follow-up during a reaction keeps the gauge", true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g = std::make_unique<Game>();
    SetUp();
    // An ordinary entry with a long cast delay is already waiting.
    g->db.ActionTable.CastDelay(50) = 30;
    QueueAction(*g, kEnemy, 50, 0, 0, QueueOrdinary, 0);
    // Origin 1 keeps the gauge and origins 0 and 3 do not; a follow-up at origin 1 keeps it as
    // well.
    g->battle.CurrentAction.Origin() = static_cast<int16_t>(c.origin);
    vars().PendingReactions() = 1;
    // The reaction's delay of 25 is below the waiting entry's 30, yet the reaction is expected at
    // row 0 with wait 0, so its place does not come from the delay.
    g->db.ActionTable.CastDelay(60) = 25;
    if (c.follow_up)
      QueueFollowUpAction(*g, kMember, 60, 1, 0);
    else
      QueueCounterAction(*g, kMember, 60, 1, 0);
    const auto entries = Queued();
    ASSERT_EQ(entries.size(), 2u);
    ExpectEntry(entries[0], kMember, 60, 1, 0, c.follow_up ? QueueFollowUp : QueueCounter);
    EXPECT_EQ(entries[0].keep_gauge, c.keep_gauge);
    EXPECT_EQ(entries[1].action, 50);
    EXPECT_EQ(vars().ReactionPhase(), 1);
    EXPECT_EQ(vars().QueueingReaction(), 0);
    // The pending count goes from 1 to 2, ReactionPhase ends at 1, and QueueingReaction is back at
    // 0.
    EXPECT_EQ(vars().PendingReactions(), 2);
  }
}

TEST_F(ReactionsTest, SecondPartIsQueuedOnceOnTheTriggeringTargets) {
  vars().PendingReactions() = 1;
  Resolving(364, 1, 4);
  QueueReaction(*g, kMember, 0);
  auto entries = Queued();
  ASSERT_EQ(entries.size(), 1u);
  // Action 364's second part is 401, aimed at the group and target that triggered it.
  ExpectEntry(entries[0], kMember, 401, 1, 4, QueueCounter);
  // The marker holds the actor plus 1; the cases that queue nothing expect 0.
  EXPECT_EQ(vars().ReactionTarget(), kMember + 1);
  EXPECT_EQ(g->battle.TriggerTarget[0], 1);
  EXPECT_EQ(g->battle.TriggerTarget[1], 4);
  // Raised by the queueing, lowered again by the bookkeeping.
  EXPECT_EQ(vars().PendingReactions(), 1);

  // A second hit of the same action while the second part is pending.
  Resolving(364, 0, 5);
  // Group 0 and target 5 differ, yet nothing new is queued and the stored trigger keeps 4, so the
  // pending second part keeps its first targets.
  QueueReaction(*g, kMember, 0);
  EXPECT_EQ(Queued().size(), 1u);
  EXPECT_EQ(g->battle.TriggerTarget[1], 4);
}

TEST_F(ReactionsTest, SecondPartTableRows) {
  struct Case {
    std::string name;
    int resolving, category;
    int queued_action, group, target;  // queued_action 0: nothing queued
    int pending_after;                 // from 1
  } cases[] = {
      {"action 0 has a second part too", 0, 0, 418, 0, 5, 1},
      {"1721 answers with action 3 on its actor", 1721, 0, 3, 0, kMember, 1},
      {"1495 of the 1495..1498 group", 1495, 0, 1499, 0, 5, 1},
      {"category 20 keeps the count raised", 829, 20, 830, 0, 5, 2},
      {"an id without a row queues nothing", 365, 0, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g = std::make_unique<Game>();
    SetUp();
    vars().PendingReactions() = 1;
    // Only category 20 leaves the pending count raised to 2; at 0 the bookkeeping lowers it back
    // to 1.
    g->db.ActionTable.Category(c.resolving) = static_cast<int16_t>(c.category);
    Resolving(c.resolving, 0, 5);
    QueueReaction(*g, kMember, 0);
    const auto entries = Queued();
    if (c.queued_action == 0) {
      EXPECT_TRUE(entries.empty());
      EXPECT_EQ(vars().ReactionTarget(), 0);
    } else {
      ASSERT_EQ(entries.size(), 1u);
      ExpectEntry(entries[0], kMember, c.queued_action, c.group, c.target, QueueCounter);
      EXPECT_EQ(vars().ReactionTarget(), kMember + 1);
    }
    EXPECT_EQ(vars().PendingReactions(), c.pending_after);
  }
}

// Repeated calls with 943, 944 and 945 chain one, two and three times; ChainCount ends at 3 in
// every case, and a start of 2 or 3 leaves room for one chain or none.
TEST_F(ReactionsTest, ChainedAttacksStopAtTheirLimit) {
  struct Case {
    std::string name;
    int action, start_count, calls;
    size_t chained;
    int count_after;
  } cases[] = {
      {"943 chains once", 943, 0, 3, 1, 3},
      {"944 chains twice", 944, 0, 3, 2, 3},
      {"945 chains three times", 945, 0, 3, 3, 3},
      {"945 from a count of 2 chains once more", 945, 2, 2, 1, 3},
      {"1724 from 3 chains no more", 1724, 3, 1, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g = std::make_unique<Game>();
    SetUp();
    vars().ChainCount() = c.start_count;
    Resolving(c.action, 0, 5);
    for (int i = 0; i < c.calls; ++i) QueueChainedActions(*g, kMember, 0);
    const auto entries = Queued();
    ASSERT_EQ(entries.size(), c.chained);
    for (const Entry& e : entries) {
      EXPECT_EQ(e.action, 1);
      EXPECT_EQ(e.kind, QueueFollowUp);
      EXPECT_GE(e.target, 4);  // re-targeted on the enemy side
    }
    EXPECT_EQ(vars().ChainCount(), c.count_after);
    EXPECT_EQ(vars().ReactionTarget(), 0);  // chained attacks do not mark
  }
}

// Int(Rnd x 5) picks among the five targetable slots in ascending order, so 0 would give slot 4
// and 4 would give slot 11.
TEST_F(ReactionsTest, RetargetPicksTheKthTargetableFighterOfTheSide) {
  // Slots 4..11 but 5, 8 and 10 are down: targetable are 4, 6, 7, 9, 11.
  for (int f : {5, 8, 10}) Down(f);
  Resolving(326, 0, 5);
  ASSERT_TRUE(PinDraws(g->rnd, {Roll(2, 5)}));  // k = 2: slot 7
  QueueChainedActions(*g, kMember, 0);
  // The chain rewrites the current target itself, not only the queued entry.
  EXPECT_EQ(g->battle.CurrentAction.Target(), 7);
  const auto entries = Queued();
  ASSERT_EQ(entries.size(), 1u);
  ExpectEntry(entries[0], kMember, 1, 0, 7, QueueFollowUp);
}

TEST_F(ReactionsTest, RetargetOnlyTargetableSlotAndNone) {
  for (int f = 4; f < 12; ++f)
    if (f != 7) Down(f);
  Resolving(326, 0, 5);
  // With one targetable fighter left, slot 7 is picked whatever the draw.
  QueueChainedActions(*g, kMember, 0);
  EXPECT_EQ(g->battle.CurrentAction.Target(), 7);

  // Nobody targetable on the party side: no draw, the target stays.
  for (int f = 0; f < 4; ++f) Down(f);
  Resolving(945, 0, 2);
  const Random before = g->rnd;
  // Actor 5 is on the enemy side and chains against the party's target 2; with no party member
  // targetable nothing is drawn and the target stays, yet a follow-up is still queued.
  QueueChainedActions(*g, 5, 0);
  EXPECT_EQ(g->battle.CurrentAction.Target(), 2);
  EXPECT_EQ(testing_support::DrawsBetween(before, g->rnd), 0);
  // The newest follow-up stands before the earlier one.
  EXPECT_EQ(Queued().front().target, 2);
}

// Action 1214 queues 1215 on a random slot of its target's side: 4 + Int(Rnd x 8) for enemies, as
// 5 gives 9, or Int(Rnd x 4) for the party.
TEST_F(ReactionsTest, RandomSlotOfTheTargetSide) {
  struct Case {
    std::string name;
    int target;
    bool side_down;
    int drawn, slot;  // slot -1: nothing queued
  } cases[] = {
      {"enemy side: Int(Rnd x 8 + 4)", 6, false, 5, 9},
      {"party side: Int(Rnd x 4)", 2, false, 3, 3},
      {"the drawn fighter is not tested", 2, false, 0, 0},
      {"no targetable member queues nothing", 2, true, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g = std::make_unique<Game>();
    SetUp();
    Down(0);  // the slot drawn in the third case
    if (c.side_down)
      for (int f = 0; f < 4; ++f) Down(f);
    vars().PendingReactions() = 1;
    Resolving(1214, 0, c.target);
    // The draw's range follows the side: 8 when the target is an enemy slot above 3, 4 for the
    // party.
    ASSERT_TRUE(PinDraws(g->rnd, {Roll(c.drawn, c.target > 3 ? 8 : 4)}));
    QueueChainedActions(*g, kEnemy, 0);
    const auto entries = Queued();
    if (c.slot < 0) {
      EXPECT_TRUE(entries.empty());
      EXPECT_EQ(vars().ReactionTarget(), 0);
      continue;
    }
    ASSERT_EQ(entries.size(), 1u);
    ExpectEntry(entries[0], kEnemy, 1215, 0, c.slot, QueueFollowUp);
    EXPECT_EQ(vars().ReactionTarget(), kEnemy + 1);
    // Unlike a counter, this follow-up leaves the pending count at 1.
    EXPECT_EQ(vars().PendingReactions(), 1);
  }
}

// 831 needs script step 1, 892 needs index 43 of the battle vars at 0 and then sets it to 1, and
// 1230 needs a targetable party member; the other actions here follow up with no condition set.
TEST_F(ReactionsTest, FixedFollowUpsAndTheirConditions) {
  struct Case {
    std::string name;
    int action, script_step, chained_once;
    bool party_down;
    int follow_up, group, target;  // follow_up 0: nothing queued
  } cases[] = {
      {"831 at script step 1", 831, 1, 0, false, 832, 1, 5},
      {"831 at another step", 831, 2, 0, false, 0, 0, 0},
      {"861 goes on to 862 on the party side", 861, 0, 0, false, 862, 1, 0},
      {"878 on the current targets", 878, 0, 0, false, 879, 1, 5},
      {"892 the first time", 892, 0, 0, false, 1, 1, 5},
      {"892 after it has chained once", 892, 0, 1, false, 0, 0, 0},
      {"1230 on one fighter, the current target", 1230, 0, 0, false, 1231, 0, 5},
      {"1230 with no member targetable", 1230, 0, 0, true, 0, 0, 0},
      {"1967 on slot 0", 1967, 0, 0, false, 392, 0, 0},
      {"1968 on the party side", 1968, 0, 0, false, 804, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g = std::make_unique<Game>();
    SetUp();
    vars().ScriptStep() = c.script_step;
    vars()[43] = c.chained_once;
    if (c.party_down)
      for (int f = 0; f < 4; ++f) Down(f);
    // Group 1 and target 5 are the current targets; rows expecting 1 and 5 keep them, and the
    // others write their own.
    Resolving(c.action, 1, 5);
    QueueChainedActions(*g, kEnemy, 0);
    const auto entries = Queued();
    if (c.follow_up == 0) {
      EXPECT_TRUE(entries.empty());
      EXPECT_EQ(vars().ReactionTarget(), 0);
      continue;
    }
    ASSERT_EQ(entries.size(), 1u);
    ExpectEntry(entries[0], kEnemy, c.follow_up, c.group, c.target, QueueFollowUp);
    EXPECT_EQ(vars().ReactionTarget(), kEnemy + 1);
    if (c.action == 892) {
      EXPECT_EQ(vars()[43], 1);
    }
  }
}

}  // namespace
}  // namespace qrzt
