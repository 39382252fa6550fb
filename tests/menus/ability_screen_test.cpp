// The ability setting screen: fixed slots refuse changes, the list sets or
// empties a slot, the capacity refuses leaving while it is exceeded, and
// leaving after a change re-equips and opens the equipment screen.
#include <gtest/gtest.h>

#include "frame/inventory.h"
#include "menu_fixture.h"
#include "menus/menu_common.h"
#include "party/job_rules.h"
#include "platform/keyboard.h"

namespace qrzt {
namespace {

using menu_testing::MenuFixture;
using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

// Member 0 has job 1, whose fixed commands (1, 3, 101, 2) hold slots 0
// and 3; its capacity is 11. Type-1 abilities 120..139 are learned, each
// costing 1 + id mod 5.
class AbilityScreenTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    g.menus.MenuState = MenuAbilities;
    g.menus.MenuMember = 0;
    g.menus.ListCursor = 0;
    g.menus.ListScroll = 0;
    g.menus.CursorState[3] = 0;
    for (int a = 120; a < 140; ++a) g.party.LearnedAbilities(0, a) = 1;
    ASSERT_EQ(g.db.JobTable.AbilityCapacity(1), 11);
  }
  int32_t& Slot(int s) { return g.party.PartyRecord.AbilitySlots(0, s); }
  void Select(int s) { g.menus.CursorState[2] = s; }
};

TEST_F(AbilityScreenTest, AFixedSlotHasNoListAndKeepsItsCommand) {
  Select(0);
  ASSERT_EQ(Slot(0), 1);
  g.lists.MenuList.fill(7);
  Frame();
  EXPECT_EQ(g.lists.MenuList[1], 7);  // no list was built
  EXPECT_EQ(Key('X'), 904);
  EXPECT_EQ(g.menus.ListCursor, 0);
  EXPECT_EQ(Key('S'), 106);
  EXPECT_EQ(Slot(0), 1);
  EXPECT_EQ(PartyEdited(g), 0);
  EXPECT_EQ(g.frame.KeyWait, -g.settings.KeyRepeatFrames * g.settings.ConfigValues[CfgKeyWait]);
}

TEST_F(AbilityScreenTest, TheListSetsTheSlotAndItsBlankRowEmptiesIt) {
  Select(4);  // the type-1 ability slot
  Key('X');
  ASSERT_EQ(g.menus.ListCursor, 1);
  ASSERT_EQ(g.lists.MenuList[0], 0);
  ASSERT_EQ(g.lists.MenuList[1], 120);
  Key(VkDown);
  Key('X');
  EXPECT_EQ(Slot(4), 120);
  EXPECT_EQ(PartyEdited(g), 2);
  EXPECT_EQ(g.menus.ListCursor, 0);
  Key('X');
  Key(VkUp);
  Key('X');
  EXPECT_EQ(Slot(4), 0);
}

TEST_F(AbilityScreenTest, ThePageKeysScrollByNine) {
  Select(4);
  Key('X');
  Key(VkRight);
  EXPECT_EQ(g.menus.ListScroll, 9);
  Key({VkDown, 'S'});
  EXPECT_EQ(g.menus.ListScroll, 12);  // 21 rows: rows 12..20 are the last page
  Key(VkLeft);
  EXPECT_EQ(g.menus.ListScroll, 3);
  Key({VkUp, 'S'});
  EXPECT_EQ(g.menus.ListScroll, 0);
}

// Over the capacity the set-up cannot be left; a cheaper slot lets it go,
// and the change leads to the equipment screen, re-equipped.
TEST_F(AbilityScreenTest, TheCapacityMustFitBeforeTheScreenIsLeft) {
  Slot(4) = 124;  // cost 5
  Slot(5) = 129;  // cost 5
  Slot(6) = 134;  // cost 5
  ASSERT_EQ(AbilityCapacityUsed(g, 0), 15);
  EXPECT_EQ(Key('Z'), 903);
  EXPECT_EQ(g.menus.MenuState, MenuAbilities);
  Select(6);
  EXPECT_EQ(Key('S'), 106);
  Slot(5) = 0;
  g.settings.ConfigValues[CfgAutoEquip] = 1;
  EXPECT_EQ(Key('Z'), 906);
  EXPECT_EQ(g.menus.MenuState, MenuEquipment);
  for (int slot = 0; slot <= 4; ++slot) EXPECT_EQ(g.party.PartyRecord(0, 23 + slot), 0) << slot;
  EXPECT_EQ(g.inventory.Inventory.Count(101), 1);
}

TEST_F(AbilityScreenTest, AfterAChangeQAndWDoNothing) {
  Key('Q');
  EXPECT_EQ(g.menus.MenuMember, 3);
  Key('W');
  ASSERT_EQ(g.menus.MenuMember, 0);
  Select(1);
  Key('S');  // the free command slot emptied: a change
  Key('Q');
  EXPECT_EQ(g.menus.MenuMember, 0);
}

}  // namespace
}  // namespace qrzt
