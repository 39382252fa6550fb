// The recipe list and the weapon list: which rows may be chosen, what the
// choice leads to, and a recipe chosen while no member can be targeted.
#include <gtest/gtest.h>

#include "battle/input/command_window.h"
#include "battle/input/recipe_list.h"
#include "battle/input/weapon_list.h"
#include "input_fixture.h"
#include "party/job_rules.h"
#include "platform/keyboard.h"

namespace qrzt::input_testing {
namespace {

using platform::VkLeft;
using platform::VkRight;

class RecipeListTest : public InputFixture {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    for (int r = 0; r < 100; ++r) {
      g.party.RecipeBook(r, 0) = 0;
      for (int c = 0; c < 10; ++c) g.db.RecipeTable(r, c) = 0;
    }
    // Recipe 3 needs ingredient 10 twice (two in stock); recipe 7 needs
    // ingredient 11 (none in stock). Recipe 0 is unknown and needs nothing.
    g.party.RecipeBook(3, 0) = 1;
    g.party.RecipeBook(7, 0) = 1;
    g.db.RecipeTable.Ingredient(3, 0) = 10;
    g.db.RecipeTable.Ingredient(3, 1) = 10;
    g.db.RecipeTable.Ingredient(7, 0) = 11;
    g.inventory.Inventory.Count(1510) = 2;
    g.inventory.Inventory.Count(1511) = 0;
    OpenFor(1, kRecipeCommand);
    Key('X');
  }
};

TEST_F(RecipeListTest, ARecipeInStockGoesToTheFirstTargetableMember) {
  struct Case {
    const char* name;
    int row;
    int window;
    int action;
  };
  const Case cases[] = {
      {"ingredients in stock", 0, WindowTargets, 1603},
      {"an ingredient missing", 1, WindowRecipes, 0},
      {"an empty row", 2, WindowRecipes, 0},
  };
  // The empty row's entry 0 would pass the stock test by itself.
  ASSERT_EQ(HasRecipeIngredients(g, 0), 1);
  for (const Case& c : cases) {
    SetUp();
    g.battle.FighterRecord.Hp(0) = 0;
    ASSERT_EQ(Cur(WindowCode), WindowRecipes);
    Cur(ListPosition) = static_cast<int16_t>(c.row);
    EXPECT_EQ(Key('X'), SoundInputCursor) << c.name;
    EXPECT_EQ(Cur(WindowCode), c.window) << c.name;
    EXPECT_EQ(g.battle.Input.SelectedAction, c.action) << c.name;
    EXPECT_EQ(Cur(TargetCursor), c.action ? 2 : 0) << c.name;  // member 0 is down
  }
}

TEST_F(RecipeListTest, WithNoMemberToTargetTheConfirmIsIgnoredAndCancelLeaves) {
  // The member served is off the field (it can act, not be targeted); the
  // others are petrified.
  for (int m = 0; m < 4; ++m) g.statuses.FighterStatus(m, StatusPetrify) = m == 1 ? 0 : 1;
  g.battle.FighterFlags.Vanished(1) = 2;
  Key('X');
  ASSERT_EQ(Cur(WindowCode), WindowTargets);
  EXPECT_EQ(Cur(TargetCursor), 0);
  EXPECT_EQ(Key('X'), SoundInputCursor);
  EXPECT_EQ(g.battle.ActionQueue.Actor(0), ActionQueueTable::Empty);
  EXPECT_EQ(Cur(WindowCode), WindowTargets);
  EXPECT_EQ(Key('Z'), SoundInputCancel);
  EXPECT_EQ(Cur(WindowCode), WindowCommands);
}

class WeaponListTest : public InputFixture {
 protected:
  static constexpr int kSword = 1002, kAxe = 1003;
  void SetUp() override {
    InputFixture::SetUp();
    g.play.ItemGotCount.fill(0);
    Item(kSword, 2, 1, 0);
    Item(kAxe, 2, 1, 0, kForbiddenEquip);
    g.db.ItemTable.Attack(kSword) = 30;
    g.db.ItemTable.Attack(kAxe) = 50;
    g.play.ItemGotCount[kSword] = 1;  // obtained once, no longer owned
    g.play.ItemGotCount[kAxe] = 1;
    OpenFor(1, kWeaponCommand);
    Key('X');
  }
};

TEST_F(WeaponListTest, AWeaponTheMemberCanEquipIsThrownOnTheMemberItself) {
  ASSERT_EQ(Cur(WindowCode), WindowWeapons);
  ASSERT_EQ(g.lists.MenuList[0], kAxe);  // strongest first
  Key('X');
  EXPECT_EQ(g.battle.ActionQueue.Actor(0), ActionQueueTable::Empty);
  Key(VkRight);
  EXPECT_EQ(Cur(ListPosition), 1);
  Key(VkLeft);
  Key(VkLeft);
  EXPECT_EQ(Cur(ListPosition), 1);
  EXPECT_EQ(g.battle.BattleListMemory(1, 5), 1);
  Key('X');
  EXPECT_EQ(Queued(), (std::array<int, 4>{1, kWeaponThrowAction, 0, 1}));
  EXPECT_EQ(g.battle.CommandItem[1], kSword);
  // The window stays until the next call finds the queued entry.
  EXPECT_EQ(Cur(WindowCode), WindowWeapons);
  Key({});
  EXPECT_EQ(Cur(CommandRow), 0);
  EXPECT_EQ(g.battle.InputQueue[0], 4);
}

}  // namespace
}  // namespace qrzt::input_testing
