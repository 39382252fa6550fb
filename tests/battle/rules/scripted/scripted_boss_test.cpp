// The guest battles' step tables: whoever's turn comes plays the next step,
// some steps add the boss's answer and set its gauge, and the table's end
// and other battles queue nothing.
#include "battle/rules/scripted/scripted_boss.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/game.h"

namespace qrzt {
namespace {

// One queue slot as the test reads it back: actor, action id, target group, target and kind, all
// taken from the same index.
struct Entry {
  int actor, action, group, target, kind;
  // The defaulted comparison lets EXPECT_EQ compare whole vectors of entries, and PrintTo below
  // prints a mismatch field by field.
  bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& e, std::ostream* os) {
  *os << "{" << e.actor << ", " << e.action << ", " << e.group << "/" << e.target << ", kind " << e.kind << "}";
}

struct Battle {
  std::unique_ptr<Game> g = std::make_unique<Game>();
  // Gives each case a fresh Game, where guest and step pick the table and the row. Every queue
  // slot is first marked empty, so Queued stops right after what the call added.
  explicit Battle(int16_t guest, int32_t step) {
    for (int i = 0; i < 21; ++i) g->battle.ActionQueue.Actor(i) = ActionQueueTable::Empty;
    g->battle.GuestBattle = guest;
    g->battle.BattleVars.ScriptStep() = step;
    // A sentinel for fighter 4's gauge: a case expecting 1234 afterwards shows the step left it
    // alone, while 6300, 5300 or 6000 show the step set it.
    g->battle.FighterRecord.Gauge(4) = 1234;
  }
  // Reads from the head up to the first empty actor, so an empty vector means the call queued
  // nothing.
  std::vector<Entry> Queued() const {
    std::vector<Entry> out;
    const ActionQueueTable& q = g->battle.ActionQueue;
    for (int i = 0; i < 21 && q.Actor(i) != ActionQueueTable::Empty; ++i)
      out.push_back({q.Actor(i), q.ActionId(i), q.TargetGroup(i), q.Target(i), q.Kind(i)});
    return out;
  }
};

struct Case {
  std::string name;
  int16_t guest;
  int32_t step_before;  // the step played is one more
  int16_t caller;
  std::vector<Entry> expect;  // in queue order
  int32_t boss_gauge;
  // Step counter after the call: one more than before for guest battles 1 and 8, even past the
  // table's end, and unchanged for guests 0 and 2.
  int32_t step_after;
};

TEST(ScriptedBossAction, StepsOfBothTables) {
  const Case cases[] = {
      {"battle 1 step 1: the party", 1, 0, 2, {{2, 132, 1, 0, 0}}, 1234, 1},
      {"battle 1 step 3: an attack on the boss, whoever calls", 1, 2, 6, {{6, 1, 0, 4, 0}}, 1234, 3},
      // The counter entry goes to the head, the boss's answer after it.
      {"battle 1 step 7: two entries", 1, 6, 0, {{0, 135, 0, 4, 3}, {4, 1004, 1, 0, 0}}, 1234, 7},
      {"battle 1 step 11: no answer", 1, 10, 1, {{1, 858, 0, 3, 3}}, 1234, 11},
      {"battle 1 step 13: the boss's gauge", 1, 12, 3, {{3, 906, 1, 1, 3}, {4, 1008, 1, 0, 0}}, 6300, 13},
      {"battle 1 step 15", 1, 14, 3, {{3, 857, 0, 4, 3}, {4, 1010, 1, 0, 0}}, 5300, 15},
      {"battle 1 step 16, the last", 1, 15, 4, {{4, 859, 1, 0, 0}}, 1234, 16},
      {"battle 1 step 17: nothing", 1, 16, 4, {}, 1234, 17},
      {"battle 8 step 1", 8, 0, 0, {{0, 134, 1, 0, 0}}, 1234, 1},
      {"battle 8 step 16: the boss's gauge", 8, 15, 2, {{2, 1723, 0, 4, 0}}, 6000, 16},
      {"battle 8 step 17, the last", 8, 16, 5, {{5, 747, 0, 4, 0}}, 1234, 17},
      {"battle 8 step 18: nothing", 8, 17, 5, {}, 1234, 18},
      {"no guest battle: not even the step", 0, 3, 5, {}, 1234, 3},
      {"another guest battle", 2, 0, 5, {}, 1234, 0},
  };
  // SCOPED_TRACE tags every failure in this pass with the case name; each pass builds its own
  // Battle, so no queue or step carries over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battle b(c.guest, c.step_before);
    ScriptedBossAction(*b.g, c.caller);
    EXPECT_EQ(b.Queued(), c.expect);
    EXPECT_EQ(b.g->battle.FighterRecord.Gauge(4), c.boss_gauge);
    EXPECT_EQ(b.g->battle.BattleVars.ScriptStep(), c.step_after);
  }
}

// One battle, three calls: each plays the next step for its caller and appends behind the last
// entry, so steps 1, 2 and 3 land in order, the third on target 4 as the step-3 case in the table
// shows.
TEST(ScriptedBossAction, FirstThreeTurnsOfBattleOne) {
  Battle b(1, 0);
  for (int16_t caller : {5, 0, 4}) ScriptedBossAction(*b.g, caller);
  const std::vector<Entry> expect{{5, 132, 1, 0, 0}, {0, 113, 1, 0, 0}, {4, 1, 0, 4, 0}};
  EXPECT_EQ(b.Queued(), expect);
}

}  // namespace
}  // namespace qrzt
