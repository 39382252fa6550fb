// The answers to a hit on its fifth result frame: an enemy's counter
// entries and traits, and a member's counter, last stand, spell return,
// money and potion abilities. Draws are pinned: "hit" pins a roll that
// succeeds, "miss" one that fails.
#include "battle/engine/counters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/engine/reactions_fixture.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::DrawRange;
using testing_support::HitFixture;
using testing_support::Near;
using testing_support::QueuedEntry;

constexpr DrawRange kHit = {0.0, 0.05};   // Rnd x 100 below 5
constexpr DrawRange kMiss = {0.95, 1.0};  // Rnd x 100 at 95 or more
constexpr int kEnemy = 6;
constexpr int kMember = 1;

class CountersBattle : public HitFixture {
 public:
  CountersBattle() {
    auto& et = g.db.EnemyTable;
    for (int k = 1; k <= 8; ++k) {
      et.ActionId(kEnemyId, k) = 600 + k;
      et.ActionTarget(kEnemyId, k) = 3;  // the whole party
      et.ActionWeight(kEnemyId, k) = 10;
    }
    g.db.ActionTable.Class(150) = 1;  // a spell
    g.db.ActionTable.Target(150) = 7;
  }
};

class CountersTest : public ::testing::Test, public CountersBattle {};

TEST_F(CountersTest, EnemyCounterEntriesAndTraits) {
  struct Case {
    std::string name;
    std::function<void(CountersBattle&)> setup;
    int action, amount;
    std::vector<DrawRange> draws;
    std::vector<QueuedEntry> want;
    int script_step;
  };
  const std::vector<Case> cases = {
      // Kind 1 (a plain strike), entry 1312 in range, chance (2 + 1) x 10.
      {"1312 answers a strike with entry 1",
       [](CountersBattle& t) { t.Give(kEnemy, 1312); },
       1,
       100,
       {Near(0.29)},
       {{kEnemy, 601, 1, 0, 1}},
       0},
      {"1312 misses its 30 %", [](CountersBattle& t) { t.Give(kEnemy, 1312); }, 1, 100, {Near(0.30)}, {}, 0},
      {"1312 felled answers nothing", [](CountersBattle& t) { t.Give(kEnemy, 1312); }, 1, 500, {kHit}, {}, 0},
      {"1312 is no magic counter", [](CountersBattle& t) { t.Give(kEnemy, 1312); }, 150, 100, {kHit, kHit}, {}, 0},
      // Kind 4 with 999: chance 10 %, action entry 5.
      {"4550 with 999 answers the fatal hit",
       [](CountersBattle& t) {
         t.Give(kEnemy, 4550);
         t.Give(kEnemy, 999);
       },
       1,
       800,
       {Near(0.09)},
       {{kEnemy, 605, 1, 0, 1}},
       0},
      {"4550 without 999 does not", [](CountersBattle& t) { t.Give(kEnemy, 4550); }, 1, 800, {kHit}, {}, 0},
      // Kind 3: any hit; tens digit 9 draws over the weights 10 each: Int(Rnd x 80) = 35 is entry 4.
      {"3090 draws an entry by weight",
       [](CountersBattle& t) { t.Give(kEnemy, 3090); },
       150,
       100,
       {testing_support::Within(0.0, 0.09), kMiss, testing_support::Roll(35, 80)},
       {{kEnemy, 604, 1, 0, 1}},
       0},
      // Trait 921 over 5000: the step is reset, 1508 hits the party, the counter entry is silenced.
      {"921 takes over from the counter",
       [](CountersBattle& t) {
         t.Give(kEnemy, 1312);
         t.Give(kEnemy, 921);
         t.b().BattleVars.ScriptStep() = 4;
         t.b().FighterRecord.Hp(kEnemy) = 9000;
       },
       1,
       6000,
       {kHit, kHit},
       {{kEnemy, 1508, 1, 0, 1}},
       0},
      {"976 returns spell 159 on itself",
       [](CountersBattle& t) {
         t.Give(kEnemy, 976);
         t.g.db.ActionTable.Class(159) = 1;
       },
       159,
       10,
       {kMiss},
       {{kEnemy, 895, 0, kEnemy, 1}},
       0},
      {"922 answers on the eighth hit",
       [](CountersBattle& t) {
         t.Give(kEnemy, 922);
         t.b().BattleVars.ScriptStep() = 7;
       },
       1,
       10,
       {kMiss},
       {{kEnemy, 1507, 0, kEnemy, 1}},
       8},
      {"889 answers healing only",
       [](CountersBattle& t) {
         t.Give(kEnemy, 889);
         t.Give(kEnemy, 1312);
       },
       101,
       -50,
       {kHit, kHit},
       {{kEnemy, 277, 0, kEnemy, 1}},
       0},
      {"889 silences the counter of a strike",
       [](CountersBattle& t) {
         t.Give(kEnemy, 889);
         t.Give(kEnemy, 1312);
       },
       1,
       50,
       {kHit, kHit},
       {},
       0},
      {"911 answers on the fifth hit",
       [](CountersBattle& t) {
         t.Give(kEnemy, 911);
         t.b().BattleVars.ScriptStep() = 4;
       },
       1,
       10,
       {kMiss},
       {{kEnemy, 1035, 0, kEnemy, 1}},
       5},
      {"885 pays a heavy hit back on the party",
       [](CountersBattle& t) {
         t.Give(kEnemy, 885);
         t.b().FighterRecord.Hp(kEnemy) = 9000;
       },
       1,
       5001,
       {kMiss},
       {{kEnemy, 1597, 1, 0, 1}},
       0},
      // Kind 2 (a spell), entry 2210: tens digit 1, chance 10 %.
      {"2210 answers a spell with entry 1",
       [](CountersBattle& t) { t.Give(kEnemy, 2210); },
       150,
       10,
       {testing_support::Within(0.0, 0.09), kMiss},
       {{kEnemy, 601, 1, 0, 1}},
       0},
      // Tens digit 0: the enemy's own choice, with the counter mark raised for
      // it; the usability test of its weighted pick clears the mark first, so
      // the pick is queued as an ordinary entry.
      {"1009 leaves the answer to the enemy's choice",
       [](CountersBattle& t) { t.Give(kEnemy, 1009); },
       1,
       10,
       {kHit, kMiss},
       {{kEnemy, 605, 1, 0, 0}},
       0},
      {"918 remembers the jump",
       [](CountersBattle& t) { t.Give(kEnemy, 918); },
       51,
       50,
       {kMiss},
       {{kEnemy, 1033, 0, kEnemy, 1}},
       0},
      // Ability 504 of the attacker turns a kind-1 or 2 answer into entry 2.
      {"504 draws entry 2",
       [](CountersBattle& t) {
         t.Give(kEnemy, 1352);
         t.Give(kMember, 504);
       },
       1,
       10,
       {Near(0.2), kHit},
       {{kEnemy, 602, 1, 0, 1}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountersBattle t;
    c.setup(t);
    t.Strike(kMember, c.action, kEnemy, c.amount);
    t.Pin(c.draws);
    QueueCountersAfterHit(t.g, kEnemy);
    EXPECT_EQ(t.Queued(), c.want);
    EXPECT_EQ(t.b().BattleVars.ScriptStep(), c.script_step);
    if (c.name == "918 remembers the jump") {
      EXPECT_EQ(t.b().BattleVars.RememberedAction(), 51);
    }
    if (c.name == "1009 leaves the answer to the enemy's choice") {
      EXPECT_EQ(t.b().BattleVars.CounterChoice(), 0);
    }
  }
}

TEST_F(CountersTest, NothingIsAnsweredThroughTheGate) {
  struct Case {
    std::string name;
    std::function<void(CountersBattle&)> close;
    int queued;  // entries in the queue afterwards
  } cases[] = {
      {"the gate open", [](CountersBattle&) {}, 1},
      {"entry 15 of the queue taken", [](CountersBattle& t) { t.b().ActionQueue.Actor(15) = 9; }, 1},
      {"the action keeps the gauge", [](CountersBattle& t) { t.b().CurrentAction.KeepGauge() = 1; }, 0},
      {"the action cannot be answered", [](CountersBattle& t) { t.g.db.ActionTable.HitFlags(1) = 10000; }, 0},
      {"an enemy hit by an enemy", [](CountersBattle& t) { t.b().CurrentAction.Actor() = 5; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountersBattle t;
    t.Give(kEnemy, 3319);  // answers anything with entry 1, always
    t.Strike(kMember, 1, kEnemy, 10);
    c.close(t);
    t.Pin({kHit, kHit, kHit});
    QueueCountersAfterHit(t.g, kEnemy);
    EXPECT_EQ(static_cast<int>(t.Queued().size()), c.queued);
  }
}

TEST_F(CountersTest, MemberAbilitiesAnswerAnEnemyHit) {
  constexpr int kAttacker = 7;
  struct Case {
    std::string name;
    std::function<void(CountersBattle&)> setup;
    int action, hp, amount;
    std::vector<DrawRange> draws;
    std::vector<QueuedEntry> want;
  };
  const std::vector<Case> cases = {
      {"job 7 strikes back one time in three",
       [](CountersBattle& t) { t.g.party.PartyRecord.Job(kMember) = 7; },
       1,
       500,
       100,
       {Near(0.32)},
       {{kMember, 1, 0, kAttacker, 1}}},
      {"job 7 misses its third",
       [](CountersBattle& t) { t.g.party.PartyRecord.Job(kMember) = 7; },
       1,
       500,
       100,
       {Near(0.33)},
       {}},
      {"no counter from a member felled",
       [](CountersBattle& t) { t.Give(kMember, 301); },
       1,
       100,
       100,
       {kHit},
       {}},
      // Max HP 1000: 130 >= 125 falls to 30; the development mode makes the 40 % sure.
      {"last stand with 313 in slot 5",
       [](CountersBattle& t) {
         t.b().BattleAbilitySlots(kMember, 5) = 313;
         t.g.settings.DebugMode = 1;
       },
       1,
       130,
       100,
       {kMiss, kMiss, kMiss},
       {{kMember, 1219, 0, kAttacker, 1}}},
      {"a spell below 200 returned",
       [](CountersBattle& t) { t.Give(kMember, 303); },
       150,
       500,
       40,
       {kHit},
       {{kMember, 150, 0, kAttacker, 1}}},
      // 300 of 1000 falls to 100: below the eighth (125); ability 306 drinks item 1 without a roll.
      {"306 drinks a potion below an eighth",
       [](CountersBattle& t) {
         t.Give(kMember, 306);
         t.g.inventory.Inventory.Count(1) = 2;
       },
       1,
       300,
       200,
       {kMiss, kMiss, kMiss},
       {{kMember, 842, 0, kMember, 1}}},
      {"305 drinks item 2 when item 1 is gone",
       [](CountersBattle& t) {
         t.Give(kMember, 305);
         t.g.inventory.Inventory.Count(2) = 1;
       },
       1,
       500,
       10,
       {kMiss, kHit},
       {{kMember, 843, 0, kMember, 1}}},
      {"305 without potions does nothing",
       [](CountersBattle& t) { t.Give(kMember, 305); },
       1,
       500,
       10,
       {kMiss, kHit},
       {}},
      {"job 18 guards itself below an eighth",
       [](CountersBattle& t) { t.g.party.PartyRecord.Job(kMember) = 18; },
       1,
       300,
       200,
       {kMiss, kMiss, kMiss},
       {{kMember, 735, 0, kMember, 1}, {kMember, 734, 0, kMember, 1}}},  // the later answer goes first
      {"323 strikes back after a shield block",
       [](CountersBattle& t) {
         t.Give(kMember, 323);
         t.b().HitState.Outcome(kMember) = OutcomeBlocked;
       },
       1,
       500,
       0,
       {kMiss, kMiss},
       {{kMember, 1, 0, kAttacker, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountersBattle t;
    t.MaxHp(kMember, 1000);
    c.setup(t);
    t.b().FighterRecord.Hp(kMember) = c.hp;
    t.Strike(kAttacker, c.action, kMember, c.amount);
    t.Pin(c.draws);
    QueueCountersAfterHit(t.g, kMember);
    EXPECT_EQ(t.Queued(), c.want);
  }
  {
    SCOPED_TRACE("306 took one potion");
    CountersBattle t;
    t.MaxHp(kMember, 1000);
    t.Give(kMember, 306);
    t.g.inventory.Inventory.Count(1) = 2;
    t.b().FighterRecord.Hp(kMember) = 300;
    t.Strike(kAttacker, 1, kMember, 200);
    QueueCountersAfterHit(t.g, kMember);
    EXPECT_EQ(t.g.inventory.Inventory.Count(1), 1);
  }
}

TEST_F(CountersTest, MoneyForThePainIsCountedPerMemberAndInTotal) {
  Give(kMember, 316);
  b().GoldGained[1] = 70;
  b().GoldGained[4] = 200;
  Strike(9, 1, kMember, 120);
  Pin({kMiss, kHit, kMiss});  // no counter; the money roll; the potion roll
  QueueCountersAfterHit(g, kMember);
  EXPECT_EQ(b().GoldGained[1], 120);  // this hit's money, not the earlier 70
  EXPECT_EQ(b().GoldGained[4], 320);
  EXPECT_EQ(b().GoldGained[0], 0);  // the first member's mark shows only its own money

  Strike(9, 1, kMember, 50);
  Pin({kMiss, kMiss, kMiss});
  QueueCountersAfterHit(g, kMember);
  EXPECT_EQ(b().GoldGained[1], 0);
  EXPECT_EQ(b().GoldGained[4], 320);
}

}  // namespace
}  // namespace qrzt
