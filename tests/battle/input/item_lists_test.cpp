// The item lists: using an item, exchanging list positions, the hands row
// (exchanging the hands, equipping and unequipping), the refused return of
// a held item when the inventory has no free position, and the item a
// command uses.
#include <gtest/gtest.h>

#include "battle/input/command_window.h"
#include "battle/input/target_selection.h"
#include "input_fixture.h"
#include "platform/keyboard.h"

namespace qrzt::input_testing {
namespace {

using platform::VkDown;
using platform::VkRight;
using platform::VkUp;

constexpr int kPotion = 1001, kSword = 1002, kAxe = 1003, kShield = 1004;

class ItemListTest : public InputFixture {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    for (int q = 0; q < 3000; ++q) g.inventory.Inventory.Slot(q) = 0;
    Item(kPotion, 1, 1, 120);
    Item(kSword, 2, 1, 0);
    Item(kAxe, 2, 1, 0);
    Item(kShield, 3, 1, 0);
    Action(120, TargetOneAlly, 0);
    Stock(0, kPotion, 3);
    Stock(1, kSword, 1);
    Stock(2, kShield, 2);
    OpenFor(0, kItemCommand);
    Key('X');
  }
  int16_t SlotAt(int q) const { return g.inventory.Inventory.Slot(q); }
  int16_t CountOf(int id) const { return g.inventory.Inventory.Count(id); }
  int32_t& Right() { return g.party.PartyRecord.RightHand(0); }
  int32_t& Left() { return g.party.PartyRecord.LeftHand(0); }
};

TEST_F(ItemListTest, TheSameEntryTwiceUsesItAnotherEntryExchangesThePositions) {
  Keys({'X', 'X'});
  EXPECT_EQ(Cur(WindowCode), WindowTargets);
  EXPECT_EQ(g.battle.Input.SelectedAction, 120);
  EXPECT_EQ(g.battle.PendingItems(0, 0), kPotion);
  EXPECT_EQ(Cur(TargetCursor), 1);

  SetUp();
  Key('X');
  Key(VkRight);
  Key('X');
  EXPECT_EQ(SlotAt(0), kSword);
  EXPECT_EQ(SlotAt(1), kPotion);
  EXPECT_EQ(CountOf(kPotion), 3);
  EXPECT_EQ(g.menus.ListCursor, 0);
}

TEST_F(ItemListTest, HandChangesFromTheHandsRow) {
  // Pick the right hand, then the left: the hands exchange and the hand
  // statuses clear.
  Right() = kAxe;
  Left() = kShield;
  g.statuses.FighterStatus(0, StatusBlade) = 9;
  Key(VkUp);
  EXPECT_EQ(g.menus.ItemCursorArea, 1);
  Key('X');
  Key(VkRight);
  Key('X');
  EXPECT_EQ(Right(), kShield);
  EXPECT_EQ(Left(), kAxe);
  EXPECT_EQ(g.statuses.FighterStatus(0, StatusBlade), 0);

  // Pick the sword in the list's top row, then its hand: it is equipped,
  // the axe goes back to stock at the first free position, and the sword's
  // last unit empties its position.
  SetUp();
  Right() = kAxe;
  g.statuses.FighterStatus(0, StatusBlade) = 9;
  Key(VkRight);
  Key('X');
  Key(VkUp);
  Key(VkDown);
  Key(VkUp);
  Cur(ListPosition) = 0;
  Key('X');
  EXPECT_EQ(Right(), kSword);
  EXPECT_EQ(SlotAt(3), kAxe);
  EXPECT_EQ(CountOf(kAxe), 1);
  EXPECT_EQ(SlotAt(1), 0);
  EXPECT_EQ(CountOf(kSword), 0);
  EXPECT_EQ(g.statuses.FighterStatus(0, StatusBlade), 9);

  // Pick an empty position, then a holding hand: the item goes back into
  // the picked position.
  SetUp();
  Right() = kAxe;
  Cur(ListPosition) = 6;
  Key('X');
  Cur(ListPosition) = 0;
  g.menus.ItemCursorArea = 1;
  Key('X');
  EXPECT_EQ(Right(), 0);
  EXPECT_EQ(SlotAt(6), kAxe);
  EXPECT_EQ(CountOf(kAxe), 1);
}

TEST_F(ItemListTest, AHeldItemWithNowhereToGoIsNotExchanged) {
  for (int q = 3; q < 3000; ++q) Stock(q, kPotion, 3);
  Right() = kAxe;
  // The right hand first, then the sword in the list.
  g.menus.ItemCursorArea = 1;
  Key('X');
  g.menus.ItemCursorArea = 0;
  Cur(ListPosition) = 1;
  Key('X');
  EXPECT_EQ(Right(), kAxe);
  EXPECT_EQ(SlotAt(1), kSword);
  EXPECT_EQ(CountOf(kSword), 1);
  EXPECT_EQ(CountOf(kAxe), 0);
  EXPECT_EQ(g.battle.Input.PickedHand, 1);  // the pick stays

  // The sword first, then the hand.
  SetUp();
  for (int q = 3; q < 3000; ++q) Stock(q, kPotion, 3);
  Right() = kAxe;
  Cur(ListPosition) = 1;
  Key('X');
  g.menus.ItemCursorArea = 1;
  Cur(ListPosition) = 0;
  Key('X');
  EXPECT_EQ(Right(), kAxe);
  EXPECT_EQ(SlotAt(1), kSword);
  EXPECT_EQ(g.menus.ListCursor, 2);
}

TEST_F(ItemListTest, TheHandsRowIsClosedWhileAWeaponSwapWaits) {
  g.battle.FighterFlags.SavedRightHand(0) = kAxe;
  g.battle.FighterFlags.SwappedRight(0) = kSword;
  Key(VkUp);
  EXPECT_EQ(g.menus.ItemCursorArea, 0);
  g.battle.FighterFlags.SwappedRight(0) = 0;  // no swap recorded: the saved hands clear
  Key(VkUp);
  EXPECT_EQ(g.menus.ItemCursorArea, 1);
  EXPECT_EQ(g.battle.FighterFlags.SavedRightHand(0), 0);
}

// Each command judges the item by its own rule; two commands perform an
// action of their own whatever the item's.
TEST_F(ItemListTest, TheCommandItemListChoosesTheCommandsAction) {
  struct Case {
    int command;
    int type;
    int flags;
    int action;  // 0: the item is refused
  };
  const Case cases[] = {{67, 1, 1, 333}, {67, 1, 0, 0}, {91, 1, 10, 800}, {66, 4, 0, 120}, {66, 1, 0, 0}};
  for (const Case& c : cases) {
    SetUp();
    Key('Z');
    Command(c.command, 3);
    Action(333, TargetOneFoe, 0);
    Action(800, TargetOneFoe, 0);
    Item(kPotion, 1, c.type, 120);
    g.db.ItemTable.EquipFlags(kPotion) = c.flags;
    Stock(0, kPotion, 4);
    OpenFor(0, c.command, 2);
    Key('X');
    ASSERT_EQ(Cur(WindowCode), WindowCommandItems) << c.command;
    Key('X');  // the potion
    EXPECT_EQ(g.battle.PendingItems(0, 0), c.action ? kPotion : 0) << c.command;
    EXPECT_EQ(g.battle.Input.SelectedAction, c.action) << c.command;
    EXPECT_EQ(Cur(WindowCode), c.action ? WindowTargets : WindowCommandItems) << c.command;
  }
}

}  // namespace
}  // namespace qrzt::input_testing
