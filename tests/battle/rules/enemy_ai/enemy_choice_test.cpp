// The default choice of an enemy: the weighted pick with its passed-over
// entries, the fallback attack, the forced entry, the control link, the
// automatic mark, the counter call's entry kinds, the two step traits after
// the pick and the form switch at the end.
#include "battle/rules/enemy_ai/enemy_choice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../pinned_draws.h"
#include "enemy_fixture.h"

namespace qrzt {
namespace {

using namespace testing_support;

constexpr int kFirst = 601;   // entry 1, on the party side
constexpr int kSecond = 602;  // entry 2, on the enemy side

// setup prepares a fresh fixture, draws are pinned in this order before the choice, and expect
// lists the entries that must be queued.
struct Case {
  std::string name;
  std::function<void(EnemyFixture&)> setup;
  std::vector<DrawRange> draws;
  std::vector<Entry> expect;
};

// The ASSERT ends this function alone when the draws cannot be pinned, so the remaining cases
// still run.
void RunCase(const Case& c) {
  SCOPED_TRACE(c.name);
  EnemyFixture f;
  c.setup(f);
  ASSERT_TRUE(PinDraws(f.g->rnd, c.draws));
  ChooseEnemyAction(*f.g, kEnemySlot);
  EXPECT_EQ(f.Queued(c.expect), Sorted(c.expect));
}

// Entries 1 and 2 weigh 40 and 30; the other six weigh 0.
void FortyThirty(EnemyFixture& f) {
  // Entries 3 to 8 keep weight 0. The running sum decides the pick: rolls 0 to 39 take entry 1, 40
  // to 69 take entry 2, and 70 to 99 fall through to the attack.
  f.SetEntry(kEnemyId, 1, kFirst, 3, 40);
  f.SetEntry(kEnemyId, 2, kSecond, 4, 30);
}
void FirstUnusable(EnemyFixture& f) {
  FortyThirty(f);
  f.Unusable(kFirst);
}

const Entry kFirstEntry{kEnemySlot, kFirst, 1, 0};
const Entry kSecondEntry{kEnemySlot, kSecond, 1, 1};
const Entry kAttack = OnMember(1);

TEST(ChooseEnemyAction, WeightedChoiceByRoll) {
  const Case cases[] = {
      {"roll 0 picks entry 1", FortyThirty, {Roll(0, 100)}, {kFirstEntry}},
      {"roll 39 picks entry 1", FortyThirty, {Roll(39, 100)}, {kFirstEntry}},
      {"roll 40 picks entry 2", FortyThirty, {Roll(40, 100)}, {kSecondEntry}},
      {"roll 69 picks entry 2", FortyThirty, {Roll(69, 100)}, {kSecondEntry}},
      {"roll 70 falls to the attack", FortyThirty, {Roll(70, 100)}, {kAttack}},
      // The passed-over entry 1 leaves the sum at 0: 0 + 30 > 29.
      {"unusable entry 1, roll 0: entry 2", FirstUnusable, {Roll(0, 100)}, {kSecondEntry}},
      {"unusable entry 1, roll 29: entry 2", FirstUnusable, {Roll(29, 100)}, {kSecondEntry}},
      {"unusable entry 1, roll 30: the attack", FirstUnusable, {Roll(30, 100)}, {kAttack}},
      {"unusable entry 1, roll 39: the attack", FirstUnusable, {Roll(39, 100)}, {kAttack}},
      // 40 is not above 40, so the sum reaches 40 and 40 + 30 > 40.
      {"unusable entry 1, roll 40: entry 2", FirstUnusable, {Roll(40, 100)}, {kSecondEntry}},
      {"unusable entry 1, roll 70: the attack", FirstUnusable, {Roll(70, 100)}, {kAttack}},
      {"no weights at all: the attack",
       [](EnemyFixture& f) { f.enemies().ActionWeight(kEnemyId, 1) = 0; },
       {Roll(0, 100)},
       {kAttack}},
      {"a negative weight takes no part",
       [](EnemyFixture& f) {
         // A roll of 10 picks entry 2 only because the -20 is not added: 0 + 30 > 10, whereas -20
         // + 30 = 10 would not be above the roll.
         f.SetEntry(kEnemyId, 1, kFirst, 3, -20);
         f.SetEntry(kEnemyId, 2, kSecond, 4, 30);
       },
       {Roll(10, 100)},
       {kSecondEntry}},
  };
  for (const Case& c : cases) RunCase(c);
}

// ForcedEntry 20007 makes the enemy use entry 7 even though it is unusable and weighs 0. In the
// counter call a forced entry or the attack is queued with the two trailing 1s; a weighted entry
// is not. A self mark with a draw below 0.6 queues 747 on the enemy itself. At 0.6 the choice goes
// on and uses a second draw.
TEST(ChooseEnemyAction, ForcedEntryMarkAndCounterKinds) {
  auto forced = [](EnemyFixture& f) {
    FortyThirty(f);
    f.SetEntry(kEnemyId, 7, 607, 4, 0);
    f.Unusable(607);
    f.g->battle.FighterFlags.ForcedEntry(kEnemySlot) = 20007;
  };
  const Case cases[] = {
      {"forced entry 7: unusable and of weight 0, used with its mode",
       forced,
       {Roll(0, 100)},
       {{kEnemySlot, 607, 1, 1}}},
      {"forced entry in the counter call: a reaction",
       [&](EnemyFixture& f) {
         forced(f);
         f.g->battle.BattleVars.CounterChoice() = 1;
       },
       {Roll(0, 100)},
       {{kEnemySlot, 607, 1, 1, 1, 1}}},
      {"weighted entry in the counter call: its usability test cleared the kind",
       [](EnemyFixture& f) {
         FortyThirty(f);
         f.g->battle.BattleVars.CounterChoice() = 1;
       },
       {Roll(0, 100)},
       {kFirstEntry}},
      {"attack in the counter call without a usability test: a reaction",
       [](EnemyFixture& f) {
         f.enemies().ActionWeight(kEnemyId, 1) = 0;
         f.g->battle.BattleVars.CounterChoice() = 1;
       },
       {Roll(0, 100)},
       {{kEnemySlot, 1, 0, kAny, 1, 1}}},
      {"self mark, roll below 60: action 747 on itself",
       [](EnemyFixture& f) { f.g->battle.FighterFlags.SelfActionMark(kEnemySlot) = 20000; },
       {Near(0.5999)},
       {OnSelf(747)}},
      {"self mark, roll 60: the normal choice",
       [](EnemyFixture& f) { f.g->battle.FighterFlags.SelfActionMark(kEnemySlot) = 20000; },
       {Within(0.6, 0.01), Roll(0, 100)},
       {Normal()}},
  };
  for (const Case& c : cases) RunCase(c);
}

TEST(ChooseEnemyAction, ForcedEntryIsUsedOnce) {
  EnemyFixture f;
  // After one choice the forced entry is back at 0.
  f.g->battle.FighterFlags.ForcedEntry(kEnemySlot) = 20001;
  ChooseEnemyAction(*f.g, kEnemySlot);
  EXPECT_EQ(f.g->battle.FighterFlags.ForcedEntry(kEnemySlot), 0);
}

// Member 2 commands the enemy: its status 26 names slot 5; the enemy's
// statuses 27 and 28 name group 0, target 1.
struct LinkCase {
  std::string name;
  int order;
  bool commander_down;
  std::vector<Entry> expect;
  int16_t link_after;
};

// The commander's order decides the enemy's action. Order 0 makes it use action 21 on itself, 1
// makes it attack, and 3 uses entry 2's action, each at group 0, target 1. A sleeping commander
// ends the link at 0, and the roll of 10 picks entry 1.
TEST(ChooseEnemyAction, ControlLink) {
  const LinkCase cases[] = {
      {"no order yet: action 21 on itself, the link stays", 0, false, {OnSelf(21)}, 20000},
      {"order 1: the attack at the ordered target", 1, false, {{kEnemySlot, 1, 0, 1}}, 20000},
      {"order 3: entry 2's action at the ordered target", 3, false, {{kEnemySlot, kSecond, 0, 1}}, 20000},
      {"commander down: the link ends and the roll picks", 1, true, {kFirstEntry}, 0},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyFixture f;
    FortyThirty(f);
    f.status(kEnemySlot, StatusControlLink) = static_cast<int16_t>(20000 + c.order);
    f.status(kEnemySlot, StatusControlGroup) = 20000;
    f.status(kEnemySlot, StatusControlTarget) = 20001;
    f.status(2, StatusControlLink) = 20000 + kEnemySlot;
    // Sleep of 100 is enough to count the commander as down.
    if (c.commander_down) f.status(2, StatusSleep) = 100;
    ASSERT_TRUE(PinDraws(f.g->rnd, {Roll(10, 100)}));
    ChooseEnemyAction(*f.g, kEnemySlot);
    EXPECT_EQ(f.Queued(c.expect), Sorted(c.expect));
    EXPECT_EQ(f.status(kEnemySlot, StatusControlLink), c.link_after);
  }
}

struct StepCase {
  std::string name;
  int trait;
  int32_t s_before;
  std::vector<Entry> expect;
  int32_t s_after;
};

// The counter S moves up one per choice. When it is 2 before the choice, the trait queues its
// extra action after the normal one and S becomes -1: 905 adds 1790 on the party, and 878 adds
// 1544 of kind 4 on the enemy itself.
TEST(ChooseEnemyAction, StepTraitsAfterTheWeightedChoice) {
  const StepCase cases[] = {
      {"905 at step 2: the third adds action 1790", 905, 2, {Normal(), OnParty(1790)}, -1},
      {"905 at step 0: counts only", 905, 0, {Normal()}, 1},
      {"878 at step 2: action 1544 of kind 4", 878, 2, {Normal(), OnSelf(1544, 4)}, -1},
      {"878 at step 1: counts only", 878, 1, {Normal()}, 2},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyFixture f;
    f.Traits({c.trait});
    f.S() = c.s_before;
    ChooseEnemyAction(*f.g, kEnemySlot);
    EXPECT_EQ(f.Queued(c.expect), Sorted(c.expect));
    EXPECT_EQ(f.S(), c.s_after);
  }
}

// With a forced entry the step trait does not run, so S stays at 2.
TEST(ChooseEnemyAction, StepTraitsDoNotFollowAForcedEntry) {
  EnemyFixture f;
  f.Traits({905});
  f.S() = 2;
  f.g->battle.FighterFlags.ForcedEntry(kEnemySlot) = 20001;
  ChooseEnemyAction(*f.g, kEnemySlot);
  EXPECT_EQ(f.S(), 2);
}

// After queuing from its current form, the enemy switches id. Trait 945 moves it to id + 1, and
// 939 to id - 1, only when that id has the same name as its own; otherwise the id stays.
TEST(ChooseEnemyAction, FormSwitchAfterTheTurn) {
  struct FormCase {
    std::string name;
    int trait;
    int start_id;
    std::string lower, own, upper;  // names of ids start - 1, start, start + 1
    int id_after;
  };
  const FormCase cases[] = {
      {"945 with a same-named next form", 945, 50, "X", "A", "A", 51},
      {"945 with a differently named next form", 945, 50, "A", "A", "B", 50},
      {"939 with a same-named former form", 939, 51, "A", "A", "B", 50},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyFixture f;
    f.id() = c.start_id;
    // The traits are written for the starting id, so they are read from the form the enemy is in.
    f.Traits({c.trait}, c.start_id);
    f.g->db.EnemyTexts.Name(c.start_id - 1) = c.lower;
    f.g->db.EnemyTexts.Name(c.start_id) = c.own;
    f.g->db.EnemyTexts.Name(c.start_id + 1) = c.upper;
    ChooseEnemyAction(*f.g, kEnemySlot);
    EXPECT_EQ(f.id(), c.id_after);
    EXPECT_EQ(f.Queued({Normal()}), std::vector<Entry>{Normal()}) << "the action comes from the old form";
  }
}

// Id 50 moves up and id 51 moves down, and both have the same name, so each choice flips the form:
// 51, 50, 51.
TEST(ChooseEnemyAction, PartnerFormsAlternate) {
  EnemyFixture f;
  f.Traits({945}, 50);
  f.Traits({939}, 51);
  f.g->db.EnemyTexts.Name(50) = "A";
  f.g->db.EnemyTexts.Name(51) = "A";
  std::vector<int32_t> forms;
  for (int turn = 0; turn < 3; ++turn) {
    ChooseEnemyAction(*f.g, kEnemySlot);
    forms.push_back(f.id());
  }
  EXPECT_EQ(forms, (std::vector<int32_t>{51, 50, 51}));
}

}  // namespace
}  // namespace qrzt
