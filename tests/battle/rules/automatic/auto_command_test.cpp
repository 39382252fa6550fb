// The automatic turn of a member: the pick among usable commands, a spell
// of a magic command or else the attack, and the target with the sides
// exchanged for every target type.
#include "battle/rules/automatic/auto_command.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../pinned_draws.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::DrawRange;
using testing_support::PinDraws;
using testing_support::Roll;
using testing_support::Within;

// This is the party slot whose turn is chosen. Command slots and status checks are all read for
// this slot.
constexpr int kMember = 1;
constexpr int kMagic = 12;   // lists the first spell family's levels 1 and 2; positions 1..3 are read
constexpr int kOther = 5;    // a command of another category
constexpr int kHeal = 102;   // spell at list position 1
constexpr int kRaise = 104;  // spell at list position 3, for the fallen

// A queue entry reduced to what the cases compare. The defaulted equality lets whole vectors be
// compared.
struct Queued {
  int action, group, target;
  bool operator==(const Queued&) const = default;
};

// This lets googletest print a failing entry as {action, group/target}.
void PrintTo(const Queued& q, std::ostream* os) {
  *os << "{" << q.action << ", " << q.group << "/" << q.target << "}";
}

// All twelve slots hold a fighter at X 100 with 50 HP, and the queue starts empty. Of the command
// slots {1, kMagic, kOther, 0}, category 3 leaves kOther unusable.
struct Battle {
  std::unique_ptr<Game> g = std::make_unique<Game>();
  Battle() {
    BattleState& b = g->battle;
    for (int f = 0; f < 12; ++f) {
      b.FighterRecord.X(f) = 100;
      b.FighterRecord.Hp(f) = 50;
    }
    for (int i = 0; i < 21; ++i) b.ActionQueue.Actor(i) = ActionQueueTable::Empty;
    const int commands[] = {1, kMagic, kOther, 0};
    for (int k = 0; k < 4; ++k) b.BattleAbilitySlots(kMember, k) = static_cast<int16_t>(commands[k]);
    g->db.AbilityTable.Category(kOther) = 3;
    g->party.LearnedSpells[1] = 1;  // action 102
    g->party.LearnedSpells[3] = 1;  // action 104
    ActionData& a = g->db.ActionTable;
    // The attack uses type 1, which with the sides exchanged lands on a party slot.
    a.Target(1) = 1;
    a.Target(kHeal) = 5;
    a.StartOnParty(kHeal) = 1;
    a.TargetsFallen(kRaise) = 1;
  }
  // The draws are pinned in call order, and the queue is read from the head up to the first empty
  // entry. Each entry read must belong to kMember and be of kind 0.
  std::vector<Queued> Run(const std::vector<DrawRange>& draws) {
    EXPECT_TRUE(PinDraws(g->rnd, draws));
    AutoChooseCommand(*g, kMember);
    std::vector<Queued> out;
    const ActionQueueTable& q = g->battle.ActionQueue;
    for (int i = 0; i < 21 && q.Actor(i) != ActionQueueTable::Empty; ++i) {
      EXPECT_EQ(q.Actor(i), kMember);
      EXPECT_EQ(q.Kind(i), 0);
      out.push_back({q.ActionId(i), q.TargetGroup(i), q.Target(i)});
    }
    return out;
  }
};

struct Case {
  std::string name;
  void (*setup)(Battle&);
  std::vector<DrawRange> draws;
  std::vector<Queued> expect;
};

TEST(AutoChooseCommand, PicksCommandSpellAndTarget) {
  // First pick draw Roll(0, 2) takes the attack, then Roll(3, 4) aims it at slot 3. Heal with
  // draws of 0.6 targets one fighter, and Roll(2, 8) gives enemy slot 4 + 2 = 6. Draws of 0.2 take
  // the whole enemy side, group 1, target 1.
  const Case cases[] = {
      // Usable: command 1 and the magic command (n = 2).
      {"first pick: the attack on a party slot", nullptr, {Roll(0, 2), Roll(3, 4)}, {{1, 0, 3}}},
      {"magic, first spell, one fighter: a random enemy slot",
       nullptr,
       {Roll(1, 2), Roll(0, 2), Within(0.6, 0.1), Within(0.6, 0.1), Roll(2, 8)},
       {{kHeal, 0, 6}}},
      {"magic, first spell, a whole side: the enemy side",
       nullptr,
       {Roll(1, 2), Roll(0, 2), Within(0.2, 0.1), Within(0.2, 0.1)},
       {{kHeal, 1, 1}}},
      {"magic, a spell for the fallen: the attack", nullptr, {Roll(1, 2), Roll(1, 2), Roll(0, 4)}, {{1, 0, 0}}},
      {"magic without MP for any spell: the attack",
       [](Battle& b) { b.g->db.ActionTable.MpCost(kHeal) = b.g->db.ActionTable.MpCost(kRaise) = 99; },
       {Roll(1, 2), Roll(2, 4)},
       {{1, 0, 2}}},
      {"no usable command: the attack without a pick",
       [](Battle& b) {
         // With slot 0 unusable and slot 1 empty, no pick is drawn, so the only draw is the
         // target.
         b.g->battle.BattleAbilitySlots(kMember, 0) = kOther;
         b.g->battle.BattleAbilitySlots(kMember, 1) = 0;
       },
       {Roll(1, 4)},
       {{1, 0, 1}}},
  };
  // A fresh Battle is built for each case so that one case's setup cannot leak into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battle b;
    if (c.setup) c.setup(b);
    EXPECT_EQ(b.Run(c.draws), c.expect);
  }
}

struct TypeCase {
  int type, start_on_party;
  std::vector<DrawRange> target_draws;
  std::vector<Queued> expect;  // empty: nothing queued
};

// Type 2 with Roll(7, 8) gives enemy slot 4 + 7 = 11. Type 5 draws a party slot at 0.6 and takes
// group 1 at 0.1. Start-on-party 2 (types 5 and 7) and type 8 queue nothing.
TEST(AutoChooseCommand, TargetTypesWithSidesExchanged) {
  const TypeCase cases[] = {
      {0, 0, {}, {{kHeal, 0, kMember}}},
      {1, 0, {Roll(0, 4)}, {{kHeal, 0, 0}}},
      {2, 0, {Roll(7, 8)}, {{kHeal, 0, 11}}},
      {3, 0, {}, {{kHeal, 1, 0}}},
      {4, 0, {}, {{kHeal, 1, 1}}},
      {5, 0, {Within(0.6, 0.1), Within(0.6, 0.1), Roll(1, 4)}, {{kHeal, 0, 1}}},
      {5, 0, {Within(0.1, 0.1), Within(0.1, 0.1)}, {{kHeal, 1, 0}}},
      {5, 2, {Within(0.1, 0.1), Within(0.1, 0.1)}, {}},
      {6, 0, {}, {{kHeal, 2, 0}}},
      {7, 1, {Roll(0, 8)}, {{kHeal, 0, 4}}},
      {7, 2, {}, {}},
      {8, 0, {}, {}},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", start on party " << c.start_on_party);
    Battle b;
    // With spell 104 unlearned, the pick Roll(0, 1) can only take kHeal.
    b.g->party.LearnedSpells[3] = 0;  // only the first spell
    b.g->db.ActionTable.Target(kHeal) = static_cast<int16_t>(c.type);
    b.g->db.ActionTable.StartOnParty(kHeal) = static_cast<int16_t>(c.start_on_party);
    // These two draws pick the magic command (1 of 2) and its one spell, and the target draws
    // follow them.
    std::vector<DrawRange> draws{Roll(1, 2), Roll(0, 1)};
    draws.insert(draws.end(), c.target_draws.begin(), c.target_draws.end());
    EXPECT_EQ(b.Run(draws), c.expect);
  }
}

}  // namespace
}  // namespace qrzt
