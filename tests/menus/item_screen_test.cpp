// The item screen: which items can be used (others are grey), an item
// chosen twice is used or shown, two slots chosen in turn change places,
// sorting, and the save-point items that only work where saving does.
#include <gtest/gtest.h>

#include <utility>

#include "frame/inventory.h"
#include "menu_fixture.h"
#include "platform/keyboard.h"

namespace qrzt {
namespace {

using menu_testing::MenuFixture;
using platform::VkDown;
using platform::VkRight;

constexpr int kTool = 1, kWeapon = 101, kSaveItem = 5;

class ItemScreenTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    g.menus.MenuState = MenuItems;
    g.menus.CursorState[0] = 2;  // the main menu's item command
    g.menus.ItemCursorArea = 0;
    g.menus.ListCursor = -1;
    g.menus.ListScroll = 0;
    g.inventory.Inventory.Fill(0);
    g.db.ItemTable.Type(kSaveItem) = 1;
    g.db.ItemTable.Action(kSaveItem) = 520;
    for (int item : {kTool, kWeapon, kSaveItem}) GainItem(g, item);
    g.play.CurrentMapId = 511;  // no saving here
    Key('X');                   // use: the list takes the input
  }
  // The grey pixels of the name in list slot `slot` of the first page.
  int GreyName(int slot) const {
    const int x0 = 58 + 117 * (slot % 2), y0 = 82 + 13 * (slot / 2);
    int n = 0;
    for (int y = y0; y < y0 + 11; ++y)
      for (int x = x0; x < x0 + 80; ++x)
        n += g.display.BackBuffer->Pixel(x, y) == platform::RgbTo565(platform::Rgb(200, 200, 200)) ? 1 : 0;
    return n;
  }
  void Cursor(int position) { g.menus.CursorState[3] = position; }
};

TEST_F(ItemScreenTest, ItemsThatCannotBeUsedHereAreGrey) {
  Frame();
  EXPECT_EQ(GreyName(0), 0);  // a tool
  EXPECT_GT(GreyName(1), 0);  // a weapon
  EXPECT_GT(GreyName(2), 0);  // a save-point item away from a save point
  g.play.CurrentMapId = 120;  // the world map, where saving is allowed
  Frame();
  EXPECT_EQ(GreyName(2), 0);
  g.GameVars[Vehicle] = 1;  // but not on board
  Frame();
  EXPECT_GT(GreyName(2), 0);
}

TEST_F(ItemScreenTest, AUsableItemChosenTwiceGoesToTheTargetChoice) {
  Key('X');
  EXPECT_EQ(g.menus.ListCursor, 0);
  Key('X');
  EXPECT_EQ(g.menus.MenuState, MenuFieldTarget);
  EXPECT_EQ(g.menus.ListCursor, -1);
  const auto& request = g.menus.FieldUseRequest;
  EXPECT_EQ(request[0], 4);
  EXPECT_EQ(request[1], g.db.ItemTable.Action(kTool));
  EXPECT_EQ(request[3], MenuItems);
  EXPECT_EQ(request[4], kTool);
}

TEST_F(ItemScreenTest, AWeaponChosenTwiceOpensTheDetailWindow) {
  Cursor(1);
  Key('X');
  Key('X');
  EXPECT_EQ(g.menus.MenuState, MenuItemDetail);
  EXPECT_EQ(g.menus.ListCursor, 1);  // the detail window shows the marked slot
}

TEST_F(ItemScreenTest, ASavePointItemWorksOnlyWhereSavingDoes) {
  Cursor(2);
  Key('X');
  Key('X');
  EXPECT_EQ(g.menus.MenuState, MenuItems);
  g.play.CurrentMapId = 120;
  Key('X');
  EXPECT_EQ(g.menus.MenuState, MenuFieldTarget);
}

TEST_F(ItemScreenTest, TwoSlotsChosenInTurnChangePlaces) {
  InventoryTable& inv = g.inventory.Inventory;
  Cursor(5);  // an empty slot
  Key('X');
  Cursor(0);
  Key('X');
  EXPECT_EQ(inv.Slot(5), kTool);
  EXPECT_EQ(inv.Slot(0), 0);
  EXPECT_EQ(g.menus.ListCursor, -1);
  // Z drops a mark, then leaves the list.
  Key('X');
  Key('Z');
  EXPECT_EQ(g.menus.ListCursor, -1);
  EXPECT_EQ(g.menus.ItemCursorArea, 1);
  Key('Z');
  EXPECT_EQ(g.menus.ItemCursorArea, 0);
}

TEST_F(ItemScreenTest, SortingKeepsTheCursorInTheCommandRowAtTheTop) {
  InventoryTable& inv = g.inventory.Inventory;
  std::swap(inv.Slot(0), inv.Slot(1));
  Key('Z');
  g.menus.ListScroll = 30;
  Cursor(7);
  Key(VkRight);
  ASSERT_EQ(g.menus.CursorState[2], 1);
  Key('X');
  EXPECT_EQ(inv.Slot(0), kTool);
  EXPECT_EQ(g.menus.ItemCursorArea, 0);
  EXPECT_EQ(g.menus.ListScroll, 0);
  EXPECT_EQ(g.menus.CursorState[3], 0);
}

TEST_F(ItemScreenTest, TheListScrollsToItsLastLineOnly) {
  Cursor(20);
  g.menus.ListScroll = 1488;
  Key(VkDown);
  EXPECT_EQ(g.menus.ListScroll, 1489);
  Key(VkDown);
  EXPECT_EQ(g.menus.ListScroll, 1489);
  g.menus.ListScroll = 1480;
  Key({VkDown, 'S'});
  EXPECT_EQ(g.menus.ListScroll, 1489);
}

}  // namespace
}  // namespace qrzt
