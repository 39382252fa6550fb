// The item list and counts: positions filled in order of first gain, the
// cap of 99, the obtained counter, spell items teaching spells, and ids
// from data that lie outside the table; and the gold held to its bounds.
#include "frame/inventory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "frame/game.h"

namespace qrzt {
namespace {

class InventoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Items 1..20 are ordinary named items; 0 is the nameless empty hand.
    for (int id = 1; id <= 20; ++id) g->db.ItemTexts.Name(id) = "どうぐ" + std::to_string(id);
  }
  // The item ids of the list positions 0..n-1.
  std::vector<int> List(int n) const {
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) ids.push_back(g->inventory.Inventory.Slot(i));
    return ids;
  }
  int Count(int id) const { return g->inventory.Inventory.Count(id); }

  std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(InventoryTest, NewItemsTakeTheLowestFreePositionAndGapsStay) {
  for (int id : {5, 3, 9, 3}) GainItem(*g, id);
  EXPECT_EQ(List(4), (std::vector<int>{5, 3, 9, 0}));
  EXPECT_EQ(Count(3), 2);

  // Losing the last one frees the position without closing up the list.
  LoseItem(*g, 5);
  EXPECT_EQ(List(4), (std::vector<int>{0, 3, 9, 0}));
  EXPECT_EQ(Count(5), 0);
  LoseItem(*g, 3);
  EXPECT_EQ(List(4), (std::vector<int>{0, 3, 9, 0}));

  // The next new item fills the gap first.
  GainItem(*g, 12);
  EXPECT_EQ(List(4), (std::vector<int>{12, 3, 9, 0}));
}

TEST_F(InventoryTest, CountIsHeldAt99WhileTheObtainedCounterGoesOn) {
  for (int i = 0; i < 120; ++i) GainItem(*g, 7);
  EXPECT_EQ(Count(7), 99);
  EXPECT_EQ(g->play.ItemGotCount[7], 120);
  EXPECT_EQ(List(2), (std::vector<int>{7, 0}));

  g->play.ItemGotCount[7] = 9999;
  GainItem(*g, 7);
  EXPECT_EQ(g->play.ItemGotCount[7], 9999);
}

TEST_F(InventoryTest, LinkedItemCountsTowardTheItemItNames) {
  g->db.ItemTable.Type(15) = 112;
  g->db.ItemTable.LinkedItem(15) = 4;
  GainItem(*g, 15);
  EXPECT_EQ(g->play.ItemGotCount[4], 1);
  EXPECT_EQ(g->play.ItemGotCount[15], 0);
  EXPECT_EQ(Count(15), 1);
  EXPECT_EQ(List(1), (std::vector<int>{15}));

  // A link outside the item table counts toward nothing; the item is still added.
  g->db.ItemTable.LinkedItem(15) = 4000;
  GainItem(*g, 15);
  EXPECT_EQ(Count(15), 2);
}

TEST_F(InventoryTest, SpellItemsTeachTheirSpellAndAreNotKept) {
  const int first_spell_item = 901;
  for (int id = first_spell_item; id <= first_spell_item + 117; ++id) {
    g->db.ItemTable.Kind(id) = 7;
    g->db.ItemTexts.Name(id) = "まほう";
  }
  auto& learned = g->party.LearnedSpells;

  // Spell 22 marks its listings 76 and 104; 103 (linked to 104) only on a later pass.
  GainItem(*g, first_spell_item + 22);
  EXPECT_EQ(learned[22], 1);
  EXPECT_EQ(learned[76], 1);
  EXPECT_EQ(learned[104], 1);
  EXPECT_EQ(learned[103], 0);
  EXPECT_EQ(Count(first_spell_item + 22), 0);
  EXPECT_EQ(g->play.ItemGotCount[first_spell_item + 22], 0);
  EXPECT_EQ(List(1), (std::vector<int>{0}));

  GainItem(*g, first_spell_item + 3);
  EXPECT_EQ(learned[3], 1);
  EXPECT_EQ(learned[77], 1);
  EXPECT_EQ(learned[103], 1);

  // Learning spell 4 alone does not mark 103 here (that link is 104's).
  g->party.LearnedSpells.fill(0);
  GainItem(*g, first_spell_item + 4);
  EXPECT_EQ(learned[4], 1);
  EXPECT_EQ(learned[103], 0);

  // A spell item whose id names no spell teaches nothing and is not kept.
  g->party.LearnedSpells.fill(0);
  g->db.ItemTable.Kind(20) = 7;
  GainItem(*g, 20);
  EXPECT_EQ(std::count(learned.begin(), learned.end(), 1), 0);
  EXPECT_EQ(Count(20), 0);
}

TEST_F(InventoryTest, NamelessItemsNeverStayInTheList) {
  GainItem(*g, 30);  // no name
  EXPECT_EQ(Count(30), 0);
  EXPECT_EQ(List(1), (std::vector<int>{0}));
  EXPECT_EQ(g->play.ItemGotCount[30], 1);
  EXPECT_EQ(Count(0), 0);
}

TEST_F(InventoryTest, LosingAnItemNotOwnedKeepsItsCountAtZero) {
  LoseItem(*g, 6);
  EXPECT_EQ(Count(6), 0);
  GainItem(*g, 6);
  EXPECT_EQ(Count(6), 1);
  EXPECT_EQ(List(1), (std::vector<int>{6}));
}

TEST_F(InventoryTest, IdsOutsideTheTableChangeNothing) {
  GainItem(*g, 5);
  const auto before = g->inventory.Inventory.data;
  for (int id : {-1, 3000, 70000}) {
    GainItem(*g, id);
    LoseItem(*g, id);
  }
  EXPECT_EQ(g->inventory.Inventory.data, before);

  // A position holding an id outside the table (a damaged save) is freed.
  g->inventory.Inventory.Slot(1) = 3100;
  g->inventory.Inventory.Slot(2) = -4;
  NormalizeInventory(*g);
  EXPECT_EQ(List(3), (std::vector<int>{5, 0, 0}));
}

TEST_F(InventoryTest, WithEveryPositionTakenANewItemIsNotAdded) {
  InventoryTable& inv = g->inventory.Inventory;
  for (int i = 0; i < kItemIds; ++i) inv.Slot(i) = static_cast<int16_t>(1 + i % 20);
  for (int id = 1; id <= 20; ++id) inv.Count(id) = 5;
  g->db.ItemTexts.Name(25) = "あたらしい";
  GainItem(*g, 25);
  EXPECT_EQ(inv.Count(25), 0);
  EXPECT_EQ(g->play.ItemGotCount[25], 1);
  GainItem(*g, 3);
  EXPECT_EQ(inv.Count(3), 6);
}

// Amounts past either bound, and past the 32-bit range, stop at the bound.
TEST_F(InventoryTest, GoldIsHeldBetweenZeroAndItsMost) {
  struct Case {
    int32_t before;
    int64_t amount;
    int32_t after;
  };
  const Case cases[] = {
      {100, 50, 150},
      {100, -100, 0},
      {100, -101, 0},
      {kMaxGold - 5, 5, kMaxGold},
      {kMaxGold - 5, 6, kMaxGold},
      {10, int64_t{1} << 40, kMaxGold},
      {10, -(int64_t{1} << 40), 0},
  };
  for (const Case& c : cases) {
    g->play.PlayRecord[0] = c.before;
    AddGold(*g, c.amount);
    EXPECT_EQ(g->play.PlayRecord[0], c.after) << c.before << " + " << c.amount;
  }
}

}  // namespace
}  // namespace qrzt
