// The item detail window: the element line of weapons and armour, and Z
// back to the screen that opened the window.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "menu_fixture.h"
#include "menus/menu_common.h"
#include "menus/menu_screens.h"

namespace qrzt {
namespace {

using menu_testing::MenuFixture;

class ItemInfoTest : public MenuFixture {};

constexpr int kWeapon = 101;
constexpr int kArmour = 401;

TEST_F(ItemInfoTest, TheElementLineOfWeaponsAndArmour) {
  struct Case {
    const char* name;
    int item;
    int element;               // the weapon's element
    std::array<int, 9> codes;  // the armour's affinities to elements 1..9
    std::string line;
  };
  const Case cases[] = {
      {"weapon without element", kWeapon, 0, {}, ""},
      {"weapon of thunder", kWeapon, 3, {}, "属性 雷"},
      {"weapon outside the elements", kWeapon, 10, {}, ""},
      {"armour of no affinity", kArmour, 0, {}, "炎－ 冷－ 雷－ 風－ 水－ 地－ 聖－ 闇－ 毒－ "},
      {"armour of every mark", kArmour, 0, {1, 2, 3, 4, 5, 0, 6, -1, 0}, "炎× 冷○ 雷△ 風◎ 水－ 地－ 聖闇毒－ "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemData& items = g.db.ItemTable;
    items.WeaponElement(c.item) = c.element;
    for (int e = 1; e <= 9; ++e) items.ElementAffinity(kArmour, e) = c.codes[static_cast<size_t>(e - 1)];
    EXPECT_EQ(ItemElementLine(g, c.item), c.line);
  }
}

TEST_F(ItemInfoTest, ZGoesBackToTheScreenThatOpenedIt) {
  g.settings.KeyRepeatFrames = 6;
  g.settings.StartupConfig[2] = 3;
  g.inventory.Inventory.Slot(4) = kWeapon;
  g.GameVars[DetailItem] = kArmour;
  for (const int16_t opened_by : {MenuItemDetail, MenuLibraryItemDetail}) {
    SCOPED_TRACE(opened_by);
    g.menus.ListCursor = 4;
    g.menus.MenuState = opened_by;
    Frame();
    EXPECT_EQ(g.menus.MenuState, opened_by);
    EXPECT_EQ(Key('Z'), 905);
    EXPECT_EQ(g.frame.KeyWait, -18);
    EXPECT_EQ(g.menus.MenuState, opened_by == MenuItemDetail ? MenuItems : MenuLibrary);
  }
}

// Only the jobs a member has are listed; one that may not equip the item
// is listed all the same (in grey).
TEST_F(ItemInfoTest, TheJobsListedAreThoseOfTheParty) {
  g.party.JobLevels.Fill(0);
  g.party.JobLevels(2, 5) = 1;
  g.party.JobLevels(0, 9) = 3;
  g.db.JobEquipTable.Fill(0);
  g.db.JobEquipTable.Allowed(g.db.ItemTable.EquipType(kWeapon), 9) = 1;
  g.menus.MenuState = MenuLibraryItemDetail;
  g.GameVars[DetailItem] = kWeapon;
  Frame();
  EXPECT_EQ(g.lists.MenuList[0], 5);
  EXPECT_EQ(g.lists.MenuList[1], 9);
  EXPECT_EQ(g.lists.MenuList[2], 0);
  EXPECT_TRUE(Shows(50, 35, g.db.JobTexts.Name(5), kTextDarkGrey));
  EXPECT_TRUE(Shows(50, 35 + 12, g.db.JobTexts.Name(9), kTextWhite));
}

}  // namespace
}  // namespace qrzt
