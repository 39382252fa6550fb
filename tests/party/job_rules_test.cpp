// Job, equipment and recipe rules on a small fixture: a few named items of
// each kind, one job that may equip them, and members set up per case.
#include "party/job_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/game.h"
#include "party/inventory_order.h"
#include "party/menu_list.h"

namespace qrzt {
namespace {

// Item ids of the fixture.
constexpr int kSword = 110;       // attack 30, pairable type 18
constexpr int kDagger = 111;      // attack 20, pairable type 18
constexpr int kAxe = 112;         // attack 40, type 3
constexpr int kGreatSword = 113;  // attack 100, two-handed
constexpr int kSpear = 114;       // attack 60, may be held in both hands
constexpr int kStaff = 115;       // attack 50, may be held in both hands
constexpr int kShield = 701;
constexpr int kBuckler = 702;
constexpr int kHelm = 551;
constexpr int kMail = 401;
constexpr int kRing = 801;
constexpr int kEquipType = 5;  // every fixture item's equip type

// The fixture's items, a job 1..50 that may equip them all, and the slot
// types of the abilities with an equipment rule.
void FillFixture(Game& g) {
  const auto item = [&g](int id, int kind, int type, int attack, int defence, int flags) {
    ItemData& t = g.db.ItemTable;
    g.db.ItemTexts.Name(id) = "item" + std::to_string(id);
    t.Kind(id) = kind;
    t.Type(id) = type;
    t.Attack(id) = attack;
    t.Defence(id) = defence;
    t.EquipFlags(id) = flags;
    t.EquipType(id) = kEquipType;
  };
  item(kSword, 2, 18, 30, 0, 0);
  item(kDagger, 2, 18, 20, 0, 0);
  item(kAxe, 2, 3, 40, 0, 0);
  item(kGreatSword, 2, 3, 100, 0, 200);
  item(kSpear, 2, 3, 60, 0, 100);
  item(kStaff, 2, 3, 50, 0, 100);
  item(kShield, 3, 0, 0, 8, 0);
  item(kBuckler, 3, 0, 0, 5, 0);
  item(kHelm, 4, 0, 0, 6, 0);
  item(kMail, 5, 0, 0, 12, 0);
  item(kRing, 6, 0, 0, 1, 0);
  item(255, 2, 18, 10, 0, 0);  // the probe of the pairing rule
  for (int job = 1; job <= 50; ++job) g.db.JobEquipTable.Allowed(kEquipType, job) = 1;
  for (int a : {201, 202, 203}) g.db.AbilityTable.SlotType(a) = 1;
  g.db.AbilityTable.SlotType(421) = 4;
  for (int m = 0; m < 4; ++m) g.party.PartyRecord.Job(m) = 1;
}

class JobRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ = std::make_unique<Game>();
    FillFixture(*g_);
  }
  void Own(std::initializer_list<int> items) {
    for (int id : items) g_->inventory.Inventory.Count(id) = 1;
    SortInventory(*g_);
  }
  int32_t Equipped(int m, int slot) const { return g_->party.PartyRecord(m, 23 + slot); }

  std::unique_ptr<Game> g_;
};

TEST_F(JobRulesTest, AJobIsUnlockedForTheMemberOrForAnyMemberWithFour) {
  g_->party.JobLevels(3, 7) = 1;
  EXPECT_EQ(IsJobUnlocked(*g_, 3, 7), 1);
  EXPECT_EQ(IsJobUnlocked(*g_, kWholeParty, 7), 1);
  EXPECT_EQ(IsJobUnlocked(*g_, 2, 7), 0);
  EXPECT_EQ(IsJobUnlocked(*g_, kWholeParty, 8), 0);
}

TEST_F(JobRulesTest, SortInventoryPlacesKeyedItemsAfterTheItemTheyName) {
  struct Case {
    std::vector<std::pair<int, int>> owned;  // item, sort key
    std::vector<int16_t> order;
  };
  const Case cases[] = {
      {{{10, 0}, {20, 0}, {30, 15}}, {10, 30, 20}},
      {{{20, 0}, {30, 15}}, {30, 20}},                             // nothing at or below 15: the front
      {{{10, 0}, {20, 0}, {50, 10}, {60, 10}}, {10, 60, 50, 20}},  // same key: higher id first
  };
  for (const Case& c : cases) {
    auto g = std::make_unique<Game>();
    InventoryTable& inv = g->inventory.Inventory;
    inv.Slot(0) = 999;  // a stale entry of the old order
    inv.Slot(5) = 10;
    for (const auto& [id, key] : c.owned) {
      inv.Count(id) = 3;
      g->db.ItemTable.SortKey(id) = key;
    }
    inv.Count(40) = 0;
    SortInventory(*g);
    for (size_t i = 0; i < c.order.size(); ++i) {
      EXPECT_EQ(inv.Slot(static_cast<int>(i)), c.order[i]) << "position " << i;
      EXPECT_EQ(g->lists.MenuList[i], c.order[i]);
    }
    for (int i = static_cast<int>(c.order.size()); i < kItemIds; ++i) ASSERT_EQ(inv.Slot(i), 0) << i;
  }
}

TEST_F(JobRulesTest, CanEquipByJobTypeThreeAbilityOrAbility421) {
  Game& g = *g_;
  g.db.ItemTable.EquipType(kAxe) = 9;
  EXPECT_EQ(CanEquip(g, 0, kSword), 1);
  EXPECT_EQ(CanEquip(g, 0, kAxe), 0);
  g.db.AbilityTable.EquipType(450) = 9;  // a type-3 ability opening equip type 9
  g.party.PartyRecord.Abilities(0, 3) = 450;
  EXPECT_EQ(CanEquip(g, 0, kAxe), 1);
  g.db.ItemTable.EquipType(kAxe) = 2;
  g.db.AbilityTable.EquipType(450) = 3;  // type 3 also opens type 2
  EXPECT_EQ(CanEquip(g, 0, kAxe), 1);
  g.party.PartyRecord.Abilities(0, 3) = 0;
  EXPECT_EQ(CanEquip(g, 0, kAxe), 0);
  g.party.PartyRecord.Abilities(0, 4) = 421;
  EXPECT_EQ(CanEquip(g, 0, kAxe), 1);
}

TEST_F(JobRulesTest, CanEquipInSlotFollowsTheHandRules) {
  struct Case {
    const char* what;
    int job, type_one, item, other, slot, expected;
  };
  const Case cases[] = {
      {"two-handed beside a shield", 1, 0, kGreatSword, kShield, 0, 0},
      {"two-handed, other hand empty", 1, 0, kGreatSword, 0, 0, 1},
      {"two-handed, exempt by 201", 1, 201, kGreatSword, kShield, 0, 1},
      {"two-handed, exempt by job 36", 36, 0, kGreatSword, kShield, 1, 1},
      {"shield beside a two-handed weapon", 1, 0, kShield, kGreatSword, 1, 0},
      {"two pairable weapons", 1, 0, kSword, kDagger, 1, 1},
      {"two other weapons", 1, 0, kAxe, kSword, 0, 0},
      {"two other weapons with 203", 1, 203, kAxe, kSword, 0, 1},
      {"two other weapons, job 14", 14, 0, kAxe, kSword, 0, 1},
      {"two other weapons, job 4", 4, 0, kAxe, kGreatSword, 0, 1},
      {"weapon beside a shield", 1, 0, kAxe, kShield, 0, 1},
      {"shield beside a shield", 1, 0, kBuckler, kShield, 1, 0},
      {"shield beside a weapon", 1, 0, kBuckler, kSword, 0, 1},
      {"head gear in a hand", 1, 0, kHelm, 0, 0, 0},
      {"head slot", 1, 0, kHelm, 0, 2, 1},
      {"slot -1", 1, 0, kRing, 0, -1, 1},
      {"slot 5", 1, 0, kRing, 0, 5, 0},
  };
  for (const Case& c : cases) {
    PartyRecordTable& p = g_->party.PartyRecord;
    p.Job(0) = c.job;
    p.Abilities(0, 1) = c.type_one;
    p(0, 24 - (c.slot == 1 ? 1 : 0)) = c.other;  // the other hand of the slot asked about
    EXPECT_EQ(CanEquipInSlot(*g_, 0, c.item, c.slot), c.expected) << c.what;
    p.RightHand(0) = p.LeftHand(0) = 0;
  }
  g_->db.ItemTable.EquipType(kAxe) = 9;
  EXPECT_EQ(CanEquipInSlot(*g_, 0, kAxe, 3), 0) << "not allowed at all";
}

TEST_F(JobRulesTest, OptimizerGripMemberKeepsABothHandsWeaponWithinItsFactor) {
  Game& g = *g_;
  g.party.PartyRecord.Abilities(0, 1) = 202;
  g.party.PartyRecord.RightHand(0) = kSpear;  // worn: comes back through the inventory
  Own({kGreatSword, kShield, kHelm});
  OptimizeEquipment(g, 0);
  // 60 x 1.8 = 108 is not below 100: the spear, both hands, nothing in the left.
  EXPECT_EQ(Equipped(0, 0), kSpear);
  EXPECT_EQ(Equipped(0, 1), 0);
  EXPECT_EQ(Equipped(0, 2), kHelm);
  EXPECT_EQ(g.inventory.Inventory.Count(kSpear), 0);
  EXPECT_EQ(g.inventory.Inventory.Count(kGreatSword), 1);

  // With only the staff (50 x 1.8 = 90 < 100) the best weapon is taken; the
  // great sword is two-handed, so nothing fits the left hand.
  g.party.PartyRecord.RightHand(0) = 0;
  g.inventory.Inventory.Count(kSpear) = 0;
  g.inventory.Inventory.Count(kStaff) = 1;
  OptimizeEquipment(g, 0);
  EXPECT_EQ(Equipped(0, 0), kGreatSword);
  EXPECT_EQ(Equipped(0, 1), 0);
  EXPECT_EQ(g.inventory.Inventory.Count(kGreatSword), 0);
}

TEST_F(JobRulesTest, OptimizerFillsEverySlotWithTheStrongestAllowed) {
  struct Case {
    const char* what;
    int job, type_one;
    std::vector<int> owned;
    std::array<int32_t, 5> worn;
  };
  const Case cases[] = {
      // The probe item 255 is allowed: the best pairable weapon goes right,
      // the first weapon that may pair with it left (not the stronger axe).
      {"plain member",
       1,
       0,
       {kAxe, kSword, kDagger, kShield, kHelm, kMail, kRing},
       {kSword, kDagger, kHelm, kMail, kRing}},
      {"two weapons", 14, 0, {kSpear, kAxe, kSword, kShield}, {kSpear, kAxe, 0, 0, 0}},
      // Twice the best one-handed attack (80) is below the two-handed 100.
      {"two weapons, stronger two-handed", 14, 0, {kGreatSword, kAxe, kSword}, {kGreatSword, 0, 0, 0, 0}},
      {"two weapons, all two-handed", 14, 0, {kGreatSword}, {kGreatSword, 0, 0, 0, 0}},
      // Equal attack 0: the higher id first; no pairable weapon leaves
      // position 0 for the right hand, and a shield never joins a shield.
      {"shields only", 1, 0, {kShield, kBuckler}, {kBuckler, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    auto g = std::make_unique<Game>();
    FillFixture(*g);
    g->party.PartyRecord.Job(0) = c.job;
    g->party.PartyRecord.Abilities(0, 1) = c.type_one;
    for (int id : c.owned) g->inventory.Inventory.Count(id) = 1;
    SortInventory(*g);
    OptimizeEquipment(*g, 0);
    for (int slot = 0; slot < 5; ++slot)
      EXPECT_EQ(g->party.PartyRecord(0, 23 + slot), c.worn[static_cast<size_t>(slot)])
          << c.what << " slot " << slot;
    for (int32_t id : c.worn) {
      if (id > 0) {
        EXPECT_EQ(g->inventory.Inventory.Count(id), 0) << c.what << " item " << id;
      }
    }
  }
}

TEST_F(JobRulesTest, AbilityCapacityCountsChangedCommandsAndEveryAbilitySlot) {
  Game& g = *g_;
  AbilityData& a = g.db.AbilityTable;
  a.Cost(0) = 1;
  a.Cost(5) = 2;
  a.Cost(6) = 3;
  a.Cost(130) = 4;
  a.Cost(340) = 5;
  for (int i = 0; i < 4; ++i) g.db.JobTable.DefaultCommands(1, i) = static_cast<int16_t>(5 + (i == 1));
  PartyRecordTable& p = g.party.PartyRecord;
  p.Commands(0, 0) = 5;  // the job's own: free
  p.Commands(0, 1) = 5;  // differs from the default 6: costs 2
  p.Commands(0, 2) = 6;  // differs from 5: costs 3
  p.Commands(0, 3) = 0;  // empty, differs: the cost of row 0
  p.Abilities(0, 1) = 130;
  p.Abilities(0, 2) = 340;
  EXPECT_EQ(AbilityCapacityUsed(g, 0), 2 + 3 + 1 + 4 + 5 + 1 + 1);
}

TEST_F(JobRulesTest, HasAnyJobOrAbilityAsksTheMemberOrTheParty) {
  Game& g = *g_;
  g.party.JobLevels(2, 1) = 1;
  EXPECT_EQ(HasAnyJobOrAbility(g, kWholeParty, 0), 0) << "job 1 does not count";
  g.party.JobLevels(2, 9) = 1;
  g.party.LearnedAbilities(1, 300) = 1;
  EXPECT_EQ(HasAnyJobOrAbility(g, kWholeParty, 0), 1);
  EXPECT_EQ(HasAnyJobOrAbility(g, 0, 0), 0);
  EXPECT_EQ(HasAnyJobOrAbility(g, 2, 0), 1);
  EXPECT_EQ(HasAnyJobOrAbility(g, kWholeParty, 1), 1);
  EXPECT_EQ(HasAnyJobOrAbility(g, 2, 1), 0);
  EXPECT_EQ(HasAnyJobOrAbility(g, kWholeParty, 2), 0);
}

TEST_F(JobRulesTest, RecipeIngredientsAreCountedPerDistinctItem) {
  struct Case {
    std::array<int16_t, 3> ingredients;
    std::vector<std::pair<int, int16_t>> owned;  // item, count
    int16_t expected;
  };
  const Case cases[] = {
      {{7, 7, 7}, {{1507, 3}}, 1},
      {{7, 7, 7}, {{1507, 2}}, 0},
      {{7, 0, 7}, {{1507, 2}}, 1},
      {{7, 0, 7}, {{1507, 1}}, 0},
      {{3, 5, 5}, {{1503, 1}, {1505, 1}}, 0},
      {{3, 5, 5}, {{1503, 1}, {1505, 2}}, 1},
      {{3, 3, 5}, {{1503, 2}, {1505, 1}}, 1},
      {{0, 4, 9}, {{1504, 1}, {1509, 1}}, 1},
      {{0, 4, 9}, {{1504, 1}}, 0},
      {{2, 4, 9}, {{1502, 1}, {1504, 1}, {1509, 1}}, 1},
      {{0, 0, 0}, {}, 1},
  };
  for (const Case& c : cases) {
    auto g = std::make_unique<Game>();
    for (int k = 0; k < 3; ++k) g->db.RecipeTable.Ingredient(12, k) = c.ingredients[static_cast<size_t>(k)];
    for (const auto& [item, count] : c.owned) g->inventory.Inventory.Count(item) = count;
    EXPECT_EQ(HasRecipeIngredients(*g, 12), c.expected)
        << c.ingredients[0] << "," << c.ingredients[1] << "," << c.ingredients[2];
  }
}

}  // namespace
}  // namespace qrzt
