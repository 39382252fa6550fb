// Status clearing by group, the command-slot test and the party's item total.
#include "party/status_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "frame/game.h"

namespace qrzt {
namespace {

// Every status of every fighter set (timed or lasting).
std::unique_ptr<Game> AllStatusesSet() {
  auto g = std::make_unique<Game>();
  // Odd statuses get 20000 and even ones get 7, so every group case meets both values.
  for (int f = 0; f < 12; ++f)
    for (int s = 0; s < 100; ++s) g->statuses.FighterStatus(f, s) = static_cast<int16_t>(s % 2 ? 20000 : 7);
  return g;
}

std::set<int> StatusesLeft(const Game& g, int f) {
  std::set<int> left;
  for (int s = 0; s < 100; ++s)
    if (g.statuses.FighterStatus(f, s) != 0) left.insert(s);
  return left;
}

std::set<int> AllBut(std::set<int> cleared) {
  std::set<int> left;
  for (int s = 0; s < 100; ++s)
    if (!cleared.count(s)) left.insert(s);
  return left;
}

TEST(ClearStatuses, EachGroupClearsItsSetOfOneFighter) {
  struct Case {
    int group;
    std::set<int> left;
  };
  // Group 0 clears all hundred statuses, and groups 8, 10, 12 and -1 clear none. Group 1 keeps
  // just 37, 39, 40 and 41, and group 9 also keeps 3, 31, 32 and 34.
  const Case cases[] = {
      {0, {}},
      {1, {37, 39, 40, 41}},
      {2, AllBut({5, 6, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40})},
      {3, AllBut({1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 19, 21, 22})},
      {4, AllBut({7, 8, 9, 10, 11, 12, 13, 14})},
      {5, AllBut({5, 33, 35, 36, 38, 47})},
      {6, AllBut({31, 32, 34})},
      {7, AllBut({31, 32, 34, 37, 39, 40})},
      {8, AllBut({})},
      {9, {3, 31, 32, 34, 37, 39, 40, 41}},
      {10, AllBut({})},
      {12, AllBut({})},
      {-1, AllBut({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    auto g = AllStatusesSet();
    ClearStatuses(*g, 5, c.group);
    EXPECT_EQ(StatusesLeft(*g, 5), c.left);
    // Nobody else is touched.
    EXPECT_EQ(StatusesLeft(*g, 4).size(), 100u);
    EXPECT_EQ(StatusesLeft(*g, 6).size(), 100u);
  }
}

TEST(ClearStatuses, GroupsOneAndTwoTogetherLeaveOnly41) {
  auto g = AllStatusesSet();
  g->party.PartyRecord.Hp(1) = 0;
  // Group 1 clears poison but keeps petrify; group 2 then clears the rest of that set, leaving
  // only 41, and neither group touches Hp.
  ClearStatuses(*g, 1, 1);
  EXPECT_EQ(g->statuses.FighterStatus(1, StatusPetrify), 20000);
  EXPECT_EQ(g->statuses.FighterStatus(1, StatusPoison), 0);
  ClearStatuses(*g, 1, 2);
  EXPECT_EQ(StatusesLeft(*g, 1), (std::set<int>{41}));
  EXPECT_EQ(g->party.PartyRecord.Hp(1), 0);  // a fallen member stays fallen
}

TEST(ClearStatuses, BattleEndKeepsTheFieldAilments) {
  auto g = std::make_unique<Game>();
  g->statuses.FighterStatus(0, StatusHaste) = 300;
  g->statuses.FighterStatus(0, StatusPoison) = 20000;
  g->statuses.FighterStatus(0, StatusPetrify) = 20000;
  // Group 9 clears the timed haste but keeps poison and petrify.
  ClearStatuses(*g, 0, 9);
  EXPECT_EQ(StatusesLeft(*g, 0), (std::set<int>{StatusPoison, StatusPetrify}));
}

TEST(HasCommand, LooksAtTheFourCommandSlotsOnly) {
  auto g = std::make_unique<Game>();
  PartyRecordTable& pr = g->party.PartyRecord;
  // Member 2's four command slots hold 10..13, so command 0 is not found for that member, while
  // member 1's empty slots match 0.
  for (int slot = 0; slot < 4; ++slot) pr.Commands(2, slot) = 10 + slot;
  pr.Abilities(2, 1) = 40;
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(HasCommand(*g, 2, 10 + slot), 1);
  EXPECT_EQ(HasCommand(*g, 2, 40), 0);  // only in an ability slot
  EXPECT_EQ(HasCommand(*g, 2, 0), 0);
  EXPECT_EQ(HasCommand(*g, 1, 0), 1);   // an empty command slot holds 0
  EXPECT_EQ(HasCommand(*g, 1, 10), 0);  // another member's
  // The battle copy of the slots is not what it reads.
  g->battle.BattleAbilitySlots(2, 0) = 77;
  EXPECT_EQ(HasCommand(*g, 2, 77), 0);
}

TEST(CountItemTotal, AddsEveryWornSlotToTheOwnedCount) {
  auto g = std::make_unique<Game>();
  PartyRecordTable& pr = g->party.PartyRecord;
  g->inventory.Inventory.Count(103) = 3;
  pr.RightHand(0) = 103;
  pr.LeftHand(0) = 103;
  pr.Accessory(3) = 103;  // counted whatever the row's level
  pr.Head(1) = 165;
  // For item 103 the total is three in stock plus member 0's two hands and member 3's accessory, 3
  // + 3 = 6; ids outside the table give 0.
  EXPECT_EQ(CountItemTotal(*g, 103), 6);
  EXPECT_EQ(CountItemTotal(*g, 165), 1);
  EXPECT_EQ(CountItemTotal(*g, 50), 0);
  EXPECT_EQ(CountItemTotal(*g, 3000), 0);
  EXPECT_EQ(CountItemTotal(*g, -7), 0);
}

}  // namespace
}  // namespace qrzt
