// The battle's spell lists per command and family: fixed positions, the
// widening abilities 280..282 and the one extra family they append.
#include "party/spell_list.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "frame/game.h"

namespace qrzt {
namespace {

class SpellListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ = std::make_unique<Game>();
    // The all-levels abilities sit in typed slots 1, 2 and 3.
    for (int k = 0; k < 3; ++k) g_->db.AbilityTable.SlotType(280 + k) = static_cast<int16_t>(1 + k);
  }
  void Learn(std::initializer_list<int> spells) {
    for (int s : spells) g_->party.LearnedSpells[static_cast<size_t>(s)] = 1;
  }
  void LearnAll() { g_->party.LearnedSpells.fill(1); }
  // Member 0 holds these abilities: commands in its battle command slots,
  // 280..282 in their typed slots.
  void Hold(std::initializer_list<int> abilities) {
    int slot = 0;
    for (int a : abilities) {
      if (a >= 280 && a <= 282) {
        g_->party.PartyRecord.Abilities(0, a - 279) = a;
      } else {
        g_->battle.BattleAbilitySlots(0, slot++) = static_cast<int16_t>(a);
      }
    }
  }
  void Build(int kind, int16_t previous_count = 55) {
    g_->lists.MenuListCount = previous_count;
    g_->lists.MenuList.fill(9);
    BuildSpellList(*g_, 0, kind);
  }
  std::vector<int16_t> Entries(size_t first, size_t n) const {
    const auto& l = g_->lists.MenuList;
    return std::vector<int16_t>(l.begin() + static_cast<long>(first), l.begin() + static_cast<long>(first + n));
  }
  // Actions first..first + n - 1.
  static std::vector<int16_t> Run(int first, int n) {
    std::vector<int16_t> v;
    for (int i = 0; i < n; ++i) v.push_back(static_cast<int16_t>(first + i));
    return v;
  }
  // Positions that are not 0 among the first n.
  int Filled(size_t n) const {
    int c = 0;
    for (size_t i = 0; i < n; ++i) c += g_->lists.MenuList[i] != 0;
    return c;
  }
  int16_t Count() const { return g_->lists.MenuListCount; }

  std::unique_ptr<Game> g_;
};

TEST_F(SpellListTest, LevelCommandsListTheirFamilyUpToTheirLevel) {
  Learn({0, 3, 7});
  Build(13);
  EXPECT_EQ(Entries(0, 10), (std::vector<int16_t>{101, 0, 0, 104, 0, 0, 0, 108, 0, 0}));
  EXPECT_EQ(Count(), 2);

  struct Case {
    int kind, first_action, slots, count;
  };
  const Case cases[] = {
      {11, 101, 3, 0},  {16, 101, 18, 5}, {17, 119, 3, 0}, {22, 119, 18, 5}, {25, 137, 9, 2},  {31, 155, 9, 2},
      {40, 173, 18, 5}, {41, 191, 3, 0},  {43, 191, 9, 2}, {85, 200, 3, 0},  {90, 200, 18, 5},
  };
  LearnAll();
  for (const Case& c : cases) {
    Build(c.kind);
    EXPECT_EQ(Entries(0, static_cast<size_t>(c.slots)), Run(c.first_action, c.slots)) << "kind " << c.kind;
    EXPECT_EQ(g_->lists.MenuList[static_cast<size_t>(c.slots)], 0) << "kind " << c.kind;
    EXPECT_EQ(Count(), c.count) << "kind " << c.kind;
  }
}

TEST_F(SpellListTest, AllLevelsAbilitiesWidenTheirFamilyAndAppendOneOther) {
  LearnAll();
  Hold({280});
  Build(11);  // widened to all of family 1, nothing appended
  EXPECT_EQ(Entries(0, 18), Run(101, 18));
  EXPECT_EQ(g_->lists.MenuList[18], 0);
  EXPECT_EQ(Count(), 5);

  Build(17);  // family 2 level 1, then all of family 1
  EXPECT_EQ(Entries(0, 3), Run(119, 3));
  EXPECT_EQ(Entries(3, 18), Run(101, 18));
  EXPECT_EQ(Count(), 6);

  g_->party.PartyRecord.Abilities(0, 1) = 0;
  Hold({281});
  Build(17);  // all of family 2, no extra family for its own command
  EXPECT_EQ(Entries(0, 18), Run(119, 18));
  EXPECT_EQ(g_->lists.MenuList[18], 0);
  EXPECT_EQ(Count(), 5);

  // Only the first all-levels ability held counts: with 280 nothing is
  // appended to family 1's own lists even though 282 is held too.
  Hold({280, 282});
  Build(13);
  EXPECT_EQ(Filled(60), 18);
  EXPECT_EQ(Count(), 5);
}

TEST_F(SpellListTest, CombinedFamilyOneAndTwoCommands) {
  LearnAll();
  Build(44);
  EXPECT_EQ(Entries(0, 6), (std::vector<int16_t>{101, 102, 103, 119, 120, 121}));
  EXPECT_EQ(g_->lists.MenuList[6], 0);
  EXPECT_EQ(Count(), 1);
  Hold({280, 281});
  Build(44);
  EXPECT_EQ(Entries(0, 18), Run(101, 18));
  EXPECT_EQ(Entries(18, 18), Run(119, 18));
  EXPECT_EQ(g_->lists.MenuList[36], 0);
  EXPECT_EQ(Count(), 11);
}

TEST_F(SpellListTest, WholeFamilyKindsAndTheirExtraFamily) {
  LearnAll();
  g_->party.LearnedTechniques[30] = 1;
  g_->party.LearnedTechniques[35] = 1;
  g_->party.LearnedTechniques[21] = 1;
  Build(10);
  EXPECT_EQ(Entries(0, 72), Run(101, 72));   // families 1..4
  EXPECT_EQ(Entries(72, 9), Run(191, 9));    // family 6
  EXPECT_EQ(Entries(81, 18), Run(173, 18));  // family 5
  EXPECT_EQ(Entries(99, 18), Run(200, 18));  // family 7
  EXPECT_EQ(Count(), 38);

  Build(8);
  EXPECT_EQ(Entries(18, 6), (std::vector<int16_t>{901, 0, 0, 0, 0, 906}));
  EXPECT_EQ(Count(), 7);
  Build(6);
  EXPECT_EQ(Entries(0, 2), (std::vector<int16_t>{1720, 0}));
  EXPECT_EQ(Count(), 3);

  Hold({282});
  Build(7);  // families 5, 7 and then 3
  EXPECT_EQ(Entries(0, 18), Run(173, 18));
  EXPECT_EQ(Entries(18, 18), Run(200, 18));
  EXPECT_EQ(Entries(36, 18), Run(137, 18));
  EXPECT_EQ(Count(), 17);
}

TEST_F(SpellListTest, CombinedListOpensTheGroupsOfTheCommandsHeld) {
  LearnAll();
  Hold({13});
  Build(50);
  EXPECT_EQ(Entries(0, 9), Run(101, 9));
  EXPECT_EQ(Filled(117), 9);
  EXPECT_EQ(Count(), 38);

  // Command 47 opens families 1 and 2 up to level 4; 8 all of family 4;
  // a level-2 command of family 7 its first two levels.
  g_->battle.BattleAbilitySlots(0, 0) = 47;
  g_->battle.BattleAbilitySlots(0, 1) = 8;
  g_->battle.BattleAbilitySlots(0, 2) = 86;
  g_->party.LearnedSpells[20] = 0;
  Build(50);
  EXPECT_EQ(g_->lists.MenuList[11], 112);
  EXPECT_EQ(g_->lists.MenuList[12], 0);
  EXPECT_EQ(g_->lists.MenuList[20], 0) << "not learned";
  EXPECT_EQ(g_->lists.MenuList[29], 130);
  EXPECT_EQ(g_->lists.MenuList[71], 172);
  EXPECT_EQ(g_->lists.MenuList[104], 205);
  EXPECT_EQ(g_->lists.MenuList[105], 0);
  EXPECT_EQ(Filled(117), 12 + 11 + 18 + 6);

  g_->battle.BattleAbilitySlots(0, 3) = 10;
  Build(50);
  EXPECT_EQ(Filled(117), 116);
}

TEST_F(SpellListTest, IndexedListsAndKindsWithoutAList) {
  g_->party.LearnedEnemySkills[0] = 1;
  g_->party.LearnedEnemySkills[5] = 1;
  g_->party.LearnedEnemySkills[9] = 1;
  Build(51);
  EXPECT_EQ(Entries(0, 10), (std::vector<int16_t>{251, 0, 0, 0, 0, 256, 0, 0, 0, 260}));
  EXPECT_EQ(Count(), 4);
  g_->party.LearnedEnemySkills.fill(0);
  g_->party.LearnedEnemySkills[2] = 1;
  Build(51);
  EXPECT_EQ(Count(), 3);
  Build(52);
  EXPECT_EQ(Count(), 3);
  g_->party.LearnedTechniques[51] = 1;
  Build(53);
  EXPECT_EQ(g_->lists.MenuList[11], 932);
  EXPECT_EQ(Count(), 3);

  Build(9, 21);
  EXPECT_EQ(Filled(120), 0);
  EXPECT_EQ(Count(), 21);

  // A spell learned in family 2 whose duplicate in family 5 is not shows
  // only in family 2's lists.
  g_->party.LearnedSpells[19] = 1;
  Build(17);
  EXPECT_EQ(g_->lists.MenuList[1], 120);
  Build(35);
  EXPECT_EQ(Filled(3), 0);
}

}  // namespace
}  // namespace qrzt
