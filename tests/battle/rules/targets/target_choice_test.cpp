// Target choice by mode: the fixed modes, the random draws among the
// candidates of a side, the fallen candidates of revival actions, the
// fallbacks of modes 6 and 7, confusion, and the plain random pick.
#include "battle/rules/targets/target_choice.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../pinned_draws.h"
#include "battle/rules/queue/action_queue.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::DrawRange;
using testing_support::DrawsBetween;
using testing_support::PinDraws;
using testing_support::Roll;

// Checks how QueueActionWithTarget turns a targeting mode into a queued group and target, and what
// PickRandomTarget returns. The fixture makes slots 0 to 3 party members and 4 to 11 enemies, all
// alive at HP 50. It also empties the action queue and flags only action 150 as reaching the
// fallen. The table-driven test rebuilds the Game for every row, reruns SetUp, applies the row's
// setup, pins the listed draws and queues one action. It then checks the draws consumed and the
// first queue entry. The last two tests cover the kind and keep-gauge arguments, and the random
// pick on its own.
constexpr int kMember = 1;
// Enemy slot 5 is the default actor; in mode 0 it is queued as its own target.
constexpr int kEnemy = 5;
constexpr int kRevive = 150;  // an action that reaches the fallen
// An action left without the fallen flag, so its random picks see only living fighters that are
// present.
constexpr int kSpell = 120;

// Every slot holds a living fighter on the field; the queue is empty.
class TargetChoiceTest : public ::testing::Test {
 public:
  // Party slots get DataId 0 and enemy slots 30 plus the slot. The mode 7 row clears slot 8's id
  // to leave that slot holding no enemy.
  void SetUp() override {
    for (int f = 0; f < 12; ++f) {
      fr().X(f) = 100;
      fr().Hp(f) = 50;
      fr().DataId(f) = f < 4 ? 0 : 30 + f;
    }
    // Marking all 21 entries Empty lets a row tell whether the call queued anything. Entry 0
    // filled while entry 1 stays Empty means exactly one entry was written.
    for (int i = 0; i < 21; ++i) g->battle.ActionQueue.Actor(i) = ActionQueueTable::Empty;
    // Only action 150 gets the flag; kSpell keeps the table's default.
    g->db.ActionTable.TargetsFallen(kRevive) = 1;
  }
  FighterRecordTable& fr() { return g->battle.FighterRecord; }
  int16_t& status(int f, int s) { return g->statuses.FighterStatus(f, s); }
  // Zero HP makes a fighter fallen. Outside revival actions and mode 7, a fallen fighter is no
  // candidate.
  void Fell(int f) { fr().Hp(f) = 0; }
  // The absent flag removes a slot from the candidates, also for revival actions.
  void Absent(int f) { g->battle.FighterFlags.Absent(f) = 1; }
  void Confuse(int f) { status(f, StatusConfusion) = 100; }

  // Held by pointer so each table row can swap in a fresh Game before SetUp runs again.
  std::unique_ptr<Game> g = std::make_unique<Game>();
};

// The expected queue entry. Group 0 names a single slot in target, and group 1 a side, with target
// 0 for the party and 1 for the enemies. Group 2 means everybody, with target 0.
struct Queued {
  int action, group, target;
};

// One table row. draws are the ranges pinned in order, and their count must equal the draws the
// call consumes. When queued is false, expect is ignored and entry 0 must stay Empty.
struct Case {
  std::string name;
  std::function<void(TargetChoiceTest&)> setup;
  int actor, action, mode, kind;
  std::vector<DrawRange> draws;
  bool queued;
  Queued expect;
};

TEST_F(TargetChoiceTest, ModesQueueTheirGroupAndTarget) {
  auto none = [](TargetChoiceTest&) {};
  // Roll(i, n) pins the draw that picks candidate i of n, counted in slot order. Roll(2, 4) among
  // members 0 to 3 gives slot 2, and Roll(7, 8) among enemies 4 to 11 gives 11. With members 0 and
  // 1 fallen, the candidates are 2 and 3: a raw draw below 0.5 gives 2, and 0.5 gives 3. Modes 0
  // and 3 to 5 pick without a draw. Under confusion, modes 1 and 2 and the sides of modes 3 and 4
  // swap, while kind 1 keeps mode 2 and mode 5 stays.
  const Case cases[] = {
      {"mode 0: the actor", none, kEnemy, kSpell, 0, 0, {}, true, {kSpell, 0, kEnemy}},
      {"mode 3: the party side", none, kEnemy, kSpell, 3, 0, {}, true, {kSpell, 1, 0}},
      {"mode 4: the enemy side", none, kEnemy, kSpell, 4, 0, {}, true, {kSpell, 1, 1}},
      {"mode 5: everybody", none, kEnemy, kSpell, 5, 0, {}, true, {kSpell, 2, 0}},
      {"mode 1: the third of four members", none, kEnemy, kSpell, 1, 0, {Roll(2, 4)}, true, {kSpell, 0, 2}},
      {"mode 2: the first of eight enemies", none, kMember, kSpell, 2, 0, {Roll(0, 8)}, true, {kSpell, 0, 4}},
      {"mode 2: the last of eight enemies", none, kMember, kSpell, 2, 0, {Roll(7, 8)}, true, {kSpell, 0, 11}},
      {"two candidates, Rnd below 0.5: the lower slot",
       [](TargetChoiceTest& t) { t.Fell(0), t.Fell(1); },
       kEnemy,
       kSpell,
       1,
       0,
       {{0.0, 0.4999}},
       true,
       {kSpell, 0, 2}},
      {"two candidates, Rnd 0.5: the higher slot",
       [](TargetChoiceTest& t) { t.Fell(0), t.Fell(1); },
       kEnemy,
       kSpell,
       1,
       0,
       {{0.5, 0.5001}},
       true,
       {kSpell, 0, 3}},
      {"mode 1 with no candidate queues nothing",
       [](TargetChoiceTest& t) { t.Fell(0), t.Fell(1), t.Absent(2), t.Absent(3); },
       kEnemy,
       kSpell,
       1,
       0,
       {},
       false,
       {}},
      {"a mode outside 0..7 queues nothing", none, kEnemy, kSpell, 8, 0, {}, false, {}},
      {"a negative mode queues nothing", none, kEnemy, kSpell, -1, 0, {}, false, {}},
      // Fallen candidates of revival actions.
      {"a revival may pick a fallen member without an image",
       [](TargetChoiceTest& t) { t.Absent(0), t.Fell(1), t.Absent(2), t.Absent(3); },
       kEnemy,
       kRevive,
       1,
       0,
       {Roll(0, 1)},
       true,
       {kRevive, 0, 1}},
      {"a fallen member with an image is never picked",
       [](TargetChoiceTest& t) {
         // Slots 0 and 1 are fallen and 2 and 3 absent. The image on slot 0 leaves slot 1 as the
         // single revival candidate, so Roll(0, 1) gives 1.
         t.Fell(0), t.Fell(1), t.Absent(2), t.Absent(3);
         t.status(0, StatusImage) = 20001;
       },
       kEnemy,
       kRevive,
       1,
       0,
       {Roll(0, 1)},
       true,
       {kRevive, 0, 1}},
      {"without the fallen flag only targetable members count",
       [](TargetChoiceTest& t) { t.Fell(1), t.Absent(2), t.Absent(3); },
       kEnemy,
       kSpell,
       1,
       0,
       {Roll(0, 1)},
       true,
       {kSpell, 0, 0}},
      // Modes 6 and 7.
      {"mode 6 skips the actor",
       [](TargetChoiceTest& t) {
         // With enemies 7 to 11 fallen, slots 4, 5 and 6 are left. Mode 6 from slot 5 leaves out
         // the actor, so Roll(1, 2) lands on 6.
         for (int f = 7; f < 12; ++f) t.Fell(f);
       },
       5,
       kSpell,
       6,
       0,
       {Roll(1, 2)},
       true,
       {kSpell, 0, 6}},
      {"mode 6 from the only enemy left: a plain attack on a member",
       [](TargetChoiceTest& t) {
         // Only the actor is left on the enemy side, so mode 6 has no candidate. The call queues
         // action 1 on a member instead, and Roll(3, 4) picks slot 3.
         for (int f = 4; f < 12; ++f)
           if (f != kEnemy) t.Fell(f);
       },
       kEnemy,
       kSpell,
       6,
       0,
       {Roll(3, 4)},
       true,
       {1, 0, 3}},
      {"mode 7 picks a fallen enemy that holds an enemy",
       [](TargetChoiceTest& t) {
         // Of the fallen slots 6, 8 and 9, only 6 still holds an enemy without the image value, so
         // it is the single candidate.
         t.Fell(6), t.Fell(8), t.Fell(9);
         t.fr().DataId(8) = 0;              // no enemy in the slot
         t.status(9, StatusImage) = 20000;  // cannot be brought back
       },
       kEnemy,
       kSpell,
       7,
       0,
       {Roll(0, 1)},
       true,
       {kSpell, 0, 6}},
      {"mode 7 with no fallen enemy: a plain attack on a member",
       [](TargetChoiceTest&) {},
       kEnemy,
       kSpell,
       7,
       0,
       {Roll(1, 4)},
       true,
       {1, 0, 1}},
      // Confusion.
      {"a confused member's mode 2 goes to a member",
       [](TargetChoiceTest& t) { t.Confuse(kMember); },
       kMember,
       kSpell,
       2,
       0,
       {Roll(3, 4)},
       true,
       {kSpell, 0, 3}},
      {"a confused member's counterattack keeps mode 2",
       [](TargetChoiceTest& t) { t.Confuse(kMember); },
       kMember,
       kSpell,
       2,
       1,
       {Roll(3, 8)},
       true,
       {kSpell, 0, 7}},
      {"a confused enemy's mode 1 goes to an enemy",
       [](TargetChoiceTest& t) { t.Confuse(kEnemy); },
       kEnemy,
       kSpell,
       1,
       0,
       {Roll(0, 8)},
       true,
       {kSpell, 0, 4}},
      {"a confused member's mode 3 hits the enemy side",
       [](TargetChoiceTest& t) { t.Confuse(kMember); },
       kMember,
       kSpell,
       3,
       0,
       {},
       true,
       {kSpell, 1, 1}},
      {"a confused enemy's mode 4 hits the party side",
       [](TargetChoiceTest& t) { t.Confuse(kEnemy); },
       kEnemy,
       kSpell,
       4,
       0,
       {},
       true,
       {kSpell, 1, 0}},
      {"mode 5 still hits everybody under confusion",
       [](TargetChoiceTest& t) { t.Confuse(kMember); },
       kMember,
       kSpell,
       5,
       0,
       {},
       true,
       {kSpell, 2, 0}},
      {"a confused member's fallback attack goes to an enemy",
       [](TargetChoiceTest& t) { t.Confuse(kMember); },
       kMember,
       kSpell,
       7,
       0,
       {Roll(2, 8)},
       true,
       {1, 0, 6}},
  };
  // The framework ran SetUp once for the whole test. Each row replaces the Game and runs SetUp
  // again, so no state carries over between rows.
  for (const Case& c : cases) {
    g = std::make_unique<Game>();
    SetUp();
    c.setup(*this);
    // A failed pin stops the test, since every expected slot depends on the pinned draws.
    ASSERT_TRUE(PinDraws(g->rnd, c.draws)) << c.name;
    const Random before = g->rnd;
    QueueActionWithTarget(*g, c.actor, c.action, c.mode, c.kind, 0);
    const ActionQueueTable& q = g->battle.ActionQueue;
    // Counting draws catches a mode that picks without drawing or draws more than its candidates
    // need. Rows with no pinned draw must draw none.
    EXPECT_EQ(DrawsBetween(before, g->rnd), static_cast<int>(c.draws.size())) << c.name;
    if (!c.queued) {
      EXPECT_EQ(q.Actor(0), ActionQueueTable::Empty) << c.name;
      continue;
    }
    EXPECT_EQ(q.Actor(0), c.actor) << c.name;
    EXPECT_EQ(q.ActionId(0), c.expect.action) << c.name;
    EXPECT_EQ(q.TargetGroup(0), c.expect.group) << c.name;
    EXPECT_EQ(q.Target(0), c.expect.target) << c.name;
    EXPECT_EQ(q.Kind(0), c.kind) << c.name;
    // A single call queues a single entry.
    EXPECT_EQ(q.Actor(1), ActionQueueTable::Empty) << c.name;
  }
}

// Mode 3 needs no draw, so this checks only that kind 6 and keep-gauge 1 reach the queued entry
// unchanged.
TEST_F(TargetChoiceTest, KindAndKeepGaugePassThrough) {
  QueueActionWithTarget(*g, kEnemy, kSpell, 3, 6, 1);
  EXPECT_EQ(g->battle.ActionQueue.Kind(0), 6);
  EXPECT_EQ(g->battle.ActionQueue.KeepGauge(0), 1);
}

// Argument 1 picks among members and 2 among enemies. The result is the chosen slot, or -1 when
// there is no candidate.
TEST_F(TargetChoiceTest, PickRandomTarget) {
  // Members 0 and 2 down: the second of the two left is slot 3.
  Fell(0), Fell(2);
  ASSERT_TRUE(PinDraws(g->rnd, {Roll(1, 2)}));
  EXPECT_EQ(PickRandomTarget(*g, 1), 3);
  // An enemy slot off the field is no candidate.
  g->battle.FighterFlags.Vanished(4) = 2;
  ASSERT_TRUE(PinDraws(g->rnd, {Roll(0, 7)}));
  EXPECT_EQ(PickRandomTarget(*g, 2), 5);
  // Every member down: -1 and no draw.
  Fell(1), Fell(3);
  // With no candidate the pick returns -1 and consumes no draw, for argument 3 as well.
  const Random before = g->rnd;
  EXPECT_EQ(PickRandomTarget(*g, 1), -1);
  EXPECT_EQ(PickRandomTarget(*g, 3), -1);
  EXPECT_EQ(DrawsBetween(before, g->rnd), 0);
}

}  // namespace
}  // namespace qrzt
