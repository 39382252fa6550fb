// The magic screen: only white, black and time magic that the member can
// cast now goes to the target choice; W keeps the category over a member
// switch and Q only the row; the fixed grids wrap round and the scrolling
// ones scroll, keeping the hand on the grid.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/inventory.h"
#include "menu_fixture.h"
#include "party/menu_list.h"
#include "platform/keyboard.h"

namespace qrzt {
namespace {

using menu_testing::MenuFixture;
using platform::VkDown;
using platform::VkUp;

class MagicScreenTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    g.menus.CursorState[0] = 3;  // the main menu's magic command
    g.menus.MenuState = MenuMagic;
    g.menus.MenuMember = 0;
    g.menus.ListCursor = 0;
    g.menus.ListScroll = 0;
    Row() = 0;
    T() = 0;
    // Member 0 casts white magic 1..6 (actions 101..106).
    g.party.PartyRecord.Commands(0, 1) = 11;
    for (int s = 0; s < 6; ++s) g.party.LearnedSpells[static_cast<size_t>(s)] = 1;
  }
  int32_t& Row() { return g.menus.CursorState[2]; }
  int32_t& T() { return g.menus.CursorState[3]; }
  // The row of category c in member m's category list.
  int RowOf(int m, int c) {
    BuildMenuList(g, m, ListMagicCategories);
    const auto& list = g.lists.MenuList;
    return static_cast<int>(std::find(list.begin(), list.begin() + 30, c) - list.begin());
  }
};

TEST_F(MagicScreenTest, AFieldSpellGoesToTheTargetChoice) {
  Key('X');
  ASSERT_EQ(g.menus.ListCursor, 1);
  EXPECT_EQ(Key('X'), 904);
  EXPECT_EQ(g.menus.MenuState, MenuFieldTarget);
  const auto& request = g.menus.FieldUseRequest;
  EXPECT_EQ(request[0], 0);
  EXPECT_EQ(request[1], 101);
  EXPECT_EQ(request[2], 3);  // target type 5: one member or the whole party
  EXPECT_EQ(request[3], MenuMagic);
  EXPECT_EQ(request[4], 0);
  EXPECT_EQ(g.menus.CursorState[4], 0);
}

TEST_F(MagicScreenTest, SpellsThatCannotBeCastNowAndOtherCategoriesAreRefused) {
  Key('X');
  T() = 1;  // white magic 2 has no field use
  EXPECT_EQ(Key('X'), 903);
  T() = 0;
  g.party.PartyRecord.Mp(0) = 0;  // too little MP
  EXPECT_EQ(Key('X'), 903);
  EXPECT_EQ(g.menus.MenuState, MenuMagic);
  g.party.LearnedSpells[54] = 1;  // a summon
  Key('Z');
  Row() = RowOf(0, 5);
  Key('X');
  EXPECT_EQ(Key('X'), 903);
}

TEST_F(MagicScreenTest, WKeepsTheCategoryAndSkipsMembersWithoutItQKeepsTheRow) {
  // Phantoms (22) are listed for members who have job 3: here 0 and 2.
  g.party.JobLevels(0, 3) = 1;
  g.party.JobLevels(2, 3) = 1;
  const int row0 = RowOf(0, 22);
  Row() = row0;
  Key('X');
  T() = 1;
  Key('W');
  EXPECT_EQ(g.menus.MenuMember, 2);
  EXPECT_EQ(Row(), RowOf(2, 22));
  EXPECT_EQ(T(), 0);
  Key('Q');
  EXPECT_EQ(g.menus.MenuMember, 1);
  EXPECT_EQ(Row(), RowOf(2, 22));  // the row stays, whatever it holds now
}

// White magic 1..6 fills two rows of three: the hand wraps at the edges.
TEST_F(MagicScreenTest, TheFixedGridsWrapRound) {
  Key('X');
  Key(VkUp);
  EXPECT_EQ(T(), 3);
  Key(VkDown);
  EXPECT_EQ(T(), 0);
}

// Twenty materials fill ten lines of two (nine shown): the bottom line
// scrolls once, and then the hand stays on the grid.
TEST_F(MagicScreenTest, TheScrollingGridsScrollAndKeepTheHandOnTheGrid) {
  for (int item = 1500; item < 1520; ++item) GainItem(g, item);
  Row() = RowOf(0, 14);
  Key('X');
  T() = 16;
  Key(VkDown);
  EXPECT_EQ(g.menus.ListScroll, 1);
  EXPECT_EQ(T(), 16);
  Key(VkDown);
  EXPECT_EQ(g.menus.ListScroll, 1);
  EXPECT_EQ(T(), 16);
  T() = 0;
  Key(VkUp);
  EXPECT_EQ(g.menus.ListScroll, 0);
  EXPECT_EQ(Key('X'), 903);  // materials are for reading
}

}  // namespace
}  // namespace qrzt
