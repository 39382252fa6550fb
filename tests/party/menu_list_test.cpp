// The menu list builder, kind by kind, on small fixtures.
#include "party/menu_list.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/game.h"

namespace qrzt {
namespace {

// Each test starts from a fresh Game where job-equip entry (1, j) is set for jobs 1..50 and all
// four members hold job 1, so an item with EquipType 1 passes the equip check and type 7 below
// does not.
class MenuListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ = std::make_unique<Game>();
    for (int j = 1; j <= 50; ++j) g_->db.JobEquipTable.Allowed(1, j) = 1;
    for (int m = 0; m < 4; ++m) g_->party.PartyRecord.Job(m) = 1;
  }
  // The first n entries of the list.
  std::vector<int16_t> Entries(size_t n) const {
    const auto& l = g_->lists.MenuList;
    return std::vector<int16_t>(l.begin(), l.begin() + static_cast<long>(n));
  }
  int16_t Count() const { return g_->lists.MenuListCount; }
  // Seeds the count with previous_count and the list with 9s, so tests can tell kinds that keep
  // the old count from kinds that set it, and can see that unfilled positions come back 0.
  void Build(int member, int kind, int16_t previous_count = 77) {
    g_->lists.MenuListCount = previous_count;
    g_->lists.MenuList.fill(9);
    BuildMenuList(*g_, member, kind);
  }
  // Makes id an owned item the member may equip: kind 2 unless another is given, the given attack,
  // EquipType 1 and a stock of 1.
  void Weapon(int id, int attack, int kind = 2) {
    g_->db.ItemTable.Kind(id) = kind;
    g_->db.ItemTable.Attack(id) = attack;
    g_->db.ItemTable.EquipType(id) = 1;
    g_->inventory.Inventory.Count(id) = 1;
  }

  std::unique_ptr<Game> g_;
};

TEST_F(MenuListTest, JobsAbilitiesAndTheirBounds) {
  Game& g = *g_;
  for (int j : {1, 5, 9}) g.party.JobLevels(1, j) = 2;
  g.party.JobLevels(2, 12) = 1;
  // Kind 1 for member 1 lists only that member's levelled jobs, 1, 5 and 9, in id order.
  Build(1, 1);
  EXPECT_EQ(Entries(4), (std::vector<int16_t>{1, 5, 9, 0}));
  EXPECT_EQ(Count(), 3 - 16);
  // Kind 36 also takes job 12, which only member 2 has levelled; its bound 3 is the last index of
  // the four entries.
  Build(1, 36);
  EXPECT_EQ(Entries(5), (std::vector<int16_t>{1, 5, 9, 12, 0}));
  EXPECT_EQ(Count(), 3);

  for (int a : {3, 40, 130}) g.party.LearnedAbilities(0, a) = 1;
  g.db.AbilityTable.SlotType(130) = 1;
  Build(0, 2);  // both command slots 15 and 18 empty
  EXPECT_EQ(Entries(6), (std::vector<int16_t>{0, 1, 2, 3, 40, 0}));
  EXPECT_EQ(Count(), 4);
  // Filling command slots 0 and 3 drops entries 1 and 2 from kind 2, so the bound falls from 4 to
  // 2, the last index each time.
  g.party.PartyRecord.Commands(0, 0) = 7;
  g.party.PartyRecord.Commands(0, 3) = 8;
  Build(0, 2);
  EXPECT_EQ(Entries(4), (std::vector<int16_t>{0, 3, 40, 0}));
  EXPECT_EQ(Count(), 2);
  Build(0, 3);
  EXPECT_EQ(Entries(3), (std::vector<int16_t>{0, 130, 0}));
  EXPECT_EQ(Count(), 1);
}

TEST_F(MenuListTest, EquipmentListsAreOrderedByValueAndKeepTheCount) {
  Game& g = *g_;
  Weapon(120, 30);
  Weapon(130, 50);
  Weapon(140, 30);
  Weapon(710, 0, 3);  // a shield
  Weapon(150, 99);
  g.db.ItemTable.EquipType(150) = 7;  // not allowed
  Weapon(160, 80);
  g.inventory.Inventory.Count(160) = 0;  // not owned
  // Kind 7 keeps owned items the member may equip, highest attack first: 130 at 50, then the tie
  // at 30 with 140 before 120, then the kind-3 item at 0. Items 150 and 160 are left out, and the
  // bound stays at 41.
  Build(0, 7, 41);
  EXPECT_EQ(Entries(5), (std::vector<int16_t>{130, 140, 120, 710, 0}));
  EXPECT_EQ(Count(), 41);

  for (int id : {560, 570, 580}) {
    g.db.ItemTable.Kind(id) = 4;
    g.db.ItemTable.EquipType(id) = 1;
    g.inventory.Inventory.Count(id) = 2;
  }
  g.db.ItemTable.Defence(560) = 5;
  g.db.ItemTable.Defence(570) = 9;
  g.db.ItemTable.Defence(580) = 5;
  // Kind 8 orders by defence the same way, and the tie at 5 again puts the higher id first.
  Build(0, 8, 12);
  EXPECT_EQ(Entries(4), (std::vector<int16_t>{570, 580, 560, 0}));
  EXPECT_EQ(Count(), 12);
  Build(0, 9, 12);
  EXPECT_EQ(Entries(1), (std::vector<int16_t>{0}));
}

TEST_F(MenuListTest, FixedSpellAndTechniquePagesKeepTheirPositions) {
  Game& g = *g_;
  g.party.LearnedSpells[5] = 1;
  g.db.ActionTexts.Name(106) = "spell";
  Build(0, 13);
  EXPECT_EQ(Entries(7), (std::vector<int16_t>{0, 0, 0, 0, 0, 106, 0}));
  // Entries sit at their learned index, and the bound is the row of the last named one in three
  // columns: 5 / 3 = 1.
  EXPECT_EQ(Count(), 5 / 3);

  // A learned spell without a name is stored but does not move the bound.
  g.party.LearnedSpells[16] = 1;
  Build(0, 13);
  EXPECT_EQ(g.lists.MenuList[16], 117);
  EXPECT_EQ(Count(), 1);

  // Nothing learned: the bound is 0, not the previous list's.
  Build(0, 14, 33);
  EXPECT_EQ(Entries(18), std::vector<int16_t>(18, 0));
  EXPECT_EQ(Count(), 0);

  struct Case {
    int kind, learned_index, position;
    int16_t action;
    int columns;
  };
  // For example, kind 21 puts technique 19 as action 1320 at position 19 on a two-column page, so
  // the bound is 19 / 2 = 9.
  const Case cases[] = {
      {16, 93, 3, 194, 3},   {17, 60, 6, 161, 3},  {18, 89, 17, 190, 3},
      {19, 116, 17, 217, 3}, {20, 47, 47, 298, 3}, {21, 19, 19, 1320, 2},
      {24, 51, 11, 932, 3},  {33, 28, 7, 1727, 2}, {34, 35, 5, 906, 2},
  };
  for (const Case& c : cases) {
    // A fresh Game for each case keeps learned flags from earlier cases from moving the bound, and
    // the flag array that is set follows the kind.
    auto fresh = std::make_unique<Game>();
    Game& h = *fresh;
    if (c.kind == 20) {
      h.party.LearnedEnemySkills[static_cast<size_t>(c.learned_index)] = 1;
    } else if (c.kind == 21 || c.kind >= 24) {
      h.party.LearnedTechniques[static_cast<size_t>(c.learned_index)] = 1;
    } else {
      h.party.LearnedSpells[static_cast<size_t>(c.learned_index)] = 1;
    }
    h.db.ActionTexts.Name(c.action) = "x";
    BuildMenuList(h, 0, c.kind);
    EXPECT_EQ(h.lists.MenuList[static_cast<size_t>(c.position)], c.action) << "kind " << c.kind;
    EXPECT_EQ(h.lists.MenuListCount, c.position / c.columns) << "kind " << c.kind;
  }
}

TEST_F(MenuListTest, CategoryListsFollowTheJobsOfThePartyAndTheMember) {
  Game& g = *g_;
  Build(0, 11);
  EXPECT_EQ(Entries(5), (std::vector<int16_t>{1, 2, 3, 5, 0}));
  EXPECT_EQ(Count(), 3);
  g.party.JobLevels(3, 18) = 1;  // any member: 4
  g.party.JobLevels(2, 4) = 1;   // 6 and 7
  g.party.JobLevels(1, 3) = 1;   // another member's job 3: no 22 for member 0
  g.party.JobLevels(0, 2) = 1;   // this member: 21
  g.party.JobLevels(3, 28) = 1;  // the cook: 14 and 15
  // Owning item 1650 adds 16 after 14 and 15; the bound 10 is the last index of the eleven
  // entries.
  g.inventory.Inventory.Count(1650) = 1;
  Build(0, 11);
  EXPECT_EQ(Entries(12), (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 21, 14, 15, 16, 0}));
  EXPECT_EQ(Count(), 10);

  Build(0, 12);
  EXPECT_EQ(Entries(5), (std::vector<int16_t>{1, 2, 3, 4, 5}));
  g.party.JobLevels(0, 26) = 1;
  g.party.JobLevels(1, 24) = 1;
  // Member 0's job 26 and member 1's job 24 add 13, 11 and 15 after 1..5, and not in id order.
  Build(0, 12);
  EXPECT_EQ(Entries(8), (std::vector<int16_t>{1, 2, 3, 4, 5, 13, 11, 15}));
  EXPECT_EQ(Count(), 7);
}

TEST_F(MenuListTest, PackedPagesAndTheirBounds) {
  Game& g = *g_;
  Build(0, 26);
  EXPECT_EQ(Count(), 0);
  for (int id : {1510, 1520, 1530}) g.inventory.Inventory.Count(id) = 1;
  Build(0, 26);
  EXPECT_EQ(Entries(4), (std::vector<int16_t>{1510, 1520, 1530, 0}));
  EXPECT_EQ(Count(), 1);

  g.party.RecipeBook(4, 0) = 1;
  g.party.RecipeBook(9, 0) = 1;
  Build(0, 27);
  EXPECT_EQ(Entries(3), (std::vector<int16_t>{4, 9, 0}));
  EXPECT_EQ(Count(), 0);
  Build(0, 31);
  EXPECT_EQ(Count(), 1);

  g.party.KeyItems[0] = 1;
  g.party.KeyItems[99] = 2;
  // Key item 0 is listed as a leading 0, so on this page a 0 at the front is an entry, not the end
  // of the list.
  Build(0, 29);
  EXPECT_EQ(Entries(3), (std::vector<int16_t>{0, 99, 0}));

  g.play.MusicHeard[248] = 1;
  g.play.MusicHeard[300] = 1;
  Build(0, 30);
  EXPECT_EQ(g.play.MusicHeard[248], 0);
  EXPECT_EQ(Entries(2), (std::vector<int16_t>{300, 0}));
  EXPECT_EQ(Count(), 0);

  g.play.FamilyHuntCounts[12] = 150000;
  g.play.FamilyHuntCounts[3] = -5;
  // Building kind 25 clamps the hunt counts into 0..99999, so 150000 becomes 99999 and -5 becomes
  // 0. Families 2..9 are listed without any count set, and family 12 joins them through its count.
  Build(0, 25);
  EXPECT_EQ(Entries(10), (std::vector<int16_t>{2, 3, 4, 5, 6, 7, 8, 9, 12, 0}));
  EXPECT_EQ(Count(), 9);
  EXPECT_EQ(g.play.FamilyHuntCounts[12], 99999);
  EXPECT_EQ(g.play.FamilyHuntCounts[3], 0);
}

TEST_F(MenuListTest, ItemsEverObtainedAndTheirMinimumBounds) {
  Game& g = *g_;
  for (int id : {150, 170}) {
    g.db.ItemTable.Kind(id) = 2;
    g.db.ItemTable.Attack(id) = id;
    g.play.ItemGotCount[static_cast<size_t>(id)] = 1;
  }
  // Kind 32 orders by attack, which here equals the id, so 170 comes before 150.
  Build(0, 32);
  EXPECT_EQ(Entries(3), (std::vector<int16_t>{170, 150, 0}));
  EXPECT_EQ(Count(), 3);

  for (int id : {5, 8, 40, 1100}) g.play.ItemGotCount[static_cast<size_t>(id)] = 2;
  g.play.ItemGotCount[950] = 1;  // a spell: never listed
  g.db.ItemTable.Kind(950) = 7;
  g.play.ItemGotCount[1750] = 1;  // a piece that counts toward another item
  g.db.ItemTable.Type(1750) = 112;
  g.db.ItemTable.SortKey(1100) = 6;  // listed after item 5
  g.db.ItemTable.SortKey(40) = 2;    // lower than every id listed: the front
  // Kind 35 drops the kind-7 item 950 and the type-112 item 1750. It puts 40 first by its sort key
  // 2 and 1100 after 5 by key 6. Six entries are recorded, but the bound is 10.
  Build(0, 35);
  EXPECT_EQ(Entries(7), (std::vector<int16_t>{40, 5, 1100, 8, 150, 170, 0}));
  EXPECT_EQ(g.lists.ItemsSeenCount, 6);
  EXPECT_EQ(Count(), 10);
}

TEST_F(MenuListTest, ColosseumRanksAreCappedOutsideDebugMode) {
  Game& g = *g_;
  Build(0, 37);
  EXPECT_EQ(Entries(4), (std::vector<int16_t>{0, 1, 2, 0}));
  EXPECT_EQ(Count(), 2);
  for (int r = 2; r <= 7; ++r) g.play.ColosseumWins[static_cast<size_t>(r)] = 1;
  // Wins on ranks 2..7 list ranks up to 8 yet cap the bound at 5. A cleared game raises it to 6,
  // and debug mode raises it to 8 even with no wins.
  Build(0, 37);
  EXPECT_EQ(Entries(9), (std::vector<int16_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Count(), 5);
  g.GameVars[GameCleared] = 1;
  Build(0, 37);
  EXPECT_EQ(Count(), 6);
  g.play.ColosseumWins.fill(0);
  g.settings.DebugMode = 1;
  Build(0, 37);
  EXPECT_EQ(Count(), 8);
}

TEST_F(MenuListTest, FoundItemsStopAtTheFirstEmptyEntry) {
  Game& g = *g_;
  Build(0, 39);
  EXPECT_EQ(g.lists.MenuList[0], 0);
  EXPECT_EQ(Count(), 0);
  g.play.FoundItemLog(0, 0) = 31;
  g.play.FoundItemLog(1, 0) = 32;
  g.play.FoundItemLog(3, 0) = 34;  // after the gap: not listed
  Build(0, 39);
  EXPECT_EQ(Entries(4), (std::vector<int16_t>{31, 32, 0, 0}));
  EXPECT_EQ(Count(), 2);
  for (int i = 0; i < 100; ++i) g.play.FoundItemLog(i, 0) = 1 + i;
  Build(0, 39);
  EXPECT_EQ(Count(), 100);
}

TEST_F(MenuListTest, EquipmentSamplesAreThoseTheMemberMayEquip) {
  Game& g = *g_;
  for (int id : {101, 130, 701, 420}) g.db.ItemTable.EquipType(id) = 1;
  g.db.AbilityTable.EquipType(0) = 50;  // an empty type-3 slot opens nothing
  // The type-1 items come out in the order 101, 130, 701, 420, not in id order.
  Build(0, 38);
  EXPECT_EQ(Entries(5), (std::vector<int16_t>{101, 130, 701, 420, 0}));
  EXPECT_EQ(Count(), 3);
}

TEST_F(MenuListTest, UnknownKindsClearTheBufferAndKeepTheCount) {
  for (int kind : {0, 22, 23, 40, 98, 100}) {
    Build(0, kind, 17);
    EXPECT_EQ(Entries(3), (std::vector<int16_t>{0, 0, 0})) << kind;
    EXPECT_EQ(Count(), 17) << kind;
  }
}

TEST_F(MenuListTest, MonsterBookFoldsVariantsIntoTheirBase) {
  Game& g = *g_;
  for (int m : {10, 11, 16, 17, 20, 21, 196}) g.db.EnemyTexts.Name(m) = "m" + std::to_string(m);
  auto& rec = g.play.MonsterRecords;
  rec(10, 1) = 3;  // seen, no order: listed in id order
  rec(17, 0) = 1;  // variant of 16
  rec(17, 1) = 4;
  rec(16, 1) = 1;
  rec(21, 1) = 2;  // placed after enemy 10 by its order key
  g.db.EnemyTable.BestiaryOrder(21) = 10;
  rec(20, 1) = 1;  // grouped never alone
  g.db.EnemyTable.BestiaryGroup(20) = 1;
  rec(196, 1) = 1;  // never listed on its own
  // Variant 17 folds into base 16: its column 1 is added in (1 + 4 = 5) and then zeroed, and its
  // column-0 mark is carried over to the base.
  Build(0, 99);
  EXPECT_EQ(Entries(4), (std::vector<int16_t>{10, 21, 16, 0}));
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(rec(16, 0), 1);
  EXPECT_EQ(rec(16, 1), 5);
  EXPECT_EQ(rec(17, 1), 0);

  // A base with a lower id seen only through its variant appears from the
  // next build on.
  auto fresh = std::make_unique<Game>();
  Game& h = *fresh;
  h.db.EnemyTexts.Name(45) = "base";
  h.db.EnemyTexts.Name(46) = "variant";
  h.play.MonsterRecords(46, 1) = 1;
  // The first build folds 46 into 45 only after 45's turn in id order has passed, so the list
  // stays empty until the next build.
  BuildMenuList(h, 0, 99);
  EXPECT_EQ(h.lists.MenuList[0], 0);
  EXPECT_EQ(h.lists.MenuListCount, 0) << "nothing listed: the bound is 0";
  BuildMenuList(h, 0, 99);
  EXPECT_EQ(h.lists.MenuList[0], 45);
  EXPECT_EQ(h.lists.MenuListCount, 1);

  // Debug mode marks every named enemy seen; the variant's marks fold in too.
  h.settings.DebugMode = 1;
  // Both named enemies get a column-3 mark; folding then adds 46's mark into 45 (1 + 1 = 2) and
  // zeroes 46's.
  BuildMenuList(h, 0, 99);
  EXPECT_EQ(h.play.MonsterRecords(45, 3), 2);
  EXPECT_EQ(h.play.MonsterRecords(45, 2), 0);
  EXPECT_EQ(h.play.MonsterRecords(46, 3), 0);
}

TEST(MenuListPlacement, KeysPlaceAfterTheLastEntryNotAboveThem) {
  std::array<int16_t, kMenuListSize> list{};
  int n = 0;
  // Traced: 10 and 20 append. 50 with key 10 goes after 10, and then 60 with key 10 also goes
  // right after 10, ahead of 50. 5 with key 3, below every listed id, goes first, and 70 appends.
  for (const auto& [id, key] :
       std::vector<std::pair<int16_t, int32_t>>{{10, 0}, {20, 0}, {50, 10}, {60, 10}, {5, 3}, {70, 0}})
    n = PlaceAfterKey(list, n, id, key);
  EXPECT_EQ(n, 6);
  EXPECT_EQ(std::vector<int16_t>(list.begin(), list.begin() + 7),
            (std::vector<int16_t>{5, 10, 60, 50, 20, 70, 0}));
  // A base may lie above its variant: 719 gives 729.
  EXPECT_EQ(BestiaryVariantBase(17), 16);
  EXPECT_EQ(BestiaryVariantBase(60), 58);
  EXPECT_EQ(BestiaryVariantBase(133), 130);
  EXPECT_EQ(BestiaryVariantBase(719), 729);
  EXPECT_EQ(BestiaryVariantBase(604), -1);
  EXPECT_EQ(BestiaryVariantBase(18), 0);
}

}  // namespace
}  // namespace qrzt
