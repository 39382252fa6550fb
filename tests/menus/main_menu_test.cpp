// The menu frame and the main menu: the command column with its refusals,
// the member choice, the formation, the field target choice, and the
// member choices of the renaming service and the colosseum, which refuse
// an empty party slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "frame/basic_math.h"
#include "frame/inventory.h"
#include "menu_fixture.h"
#include "menus/menu_common.h"
#include "party/member_stats.h"
#include "platform/keyboard.h"

namespace qrzt {
namespace {

using menu_testing::MenuFixture;
using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

class MainMenuTest : public MenuFixture {};

TEST_F(MainMenuTest, AnUnknownStateShowsTheClearedScreenAndStillFlushesTheKeys) {
  g.menus.MenuState = 42;
  g.display.BackBuffer->SetPixel(100, 100, 0x1234);
  g.host.keys.Press('X');
  g.host.keys.Release('X');  // a press made and let go during the frame
  StatusCommand(g);
  EXPECT_EQ(g.display.BackBuffer->Pixel(100, 100), g.display.ClearColor);
  EXPECT_EQ(g.display.BackBuffer->fill_style, platform::FillSolid);
  EXPECT_EQ(g.host.keys.AsyncKeyState('X'), 0);
  EXPECT_EQ(g.menus.MenuState, 42);
}

TEST_F(MainMenuTest, TheCommandCursorWrapsAndItsConfirmsOpenTheirScreens) {
  int32_t& c = g.menus.CursorState[0];
  c = 0;
  EXPECT_EQ(Key(VkUp), 904);
  EXPECT_EQ(c, 8);
  EXPECT_EQ(g.frame.KeyWait, -g.settings.KeyRepeatFrames);
  Key(VkDown);
  EXPECT_EQ(c, 0);
  struct Case {
    int32_t command;
    int16_t state;
  };
  // Jobs and abilities need one: the new game has neither beyond job 1.
  g.party.JobLevels(2, 5) = 1;
  g.party.LearnedAbilities(1, 130) = 1;
  for (const Case k :
       {Case{0, MenuMemberChoice}, Case{1, MenuMemberChoice}, Case{2, MenuItems}, Case{3, MenuMemberChoice},
        Case{4, MenuMemberChoice}, Case{5, MenuMemberChoice}, Case{7, MenuConfig}}) {
    SCOPED_TRACE(k.command);
    g.menus.MenuState = MenuMain;
    c = k.command;
    EXPECT_EQ(Key('X'), 904);
    EXPECT_EQ(g.menus.MenuState, k.state);
    EXPECT_EQ(g.frame.KeyWait, -g.settings.KeyRepeatFrames * g.settings.StartupConfig[2]);
  }
}

TEST_F(MainMenuTest, CommandsThatCannotBeUsedHereDoNothing) {
  int32_t& c = g.menus.CursorState[0];
  // No job and no ability beyond the first: the commands are not even shown.
  c = 0;
  Key('X');
  EXPECT_EQ(g.menus.MenuState, MenuMain);
  // The library is listed once an early enemy was defeated, but opens only
  // for enemies from id 10 on.
  g.play.MonsterRecords(9, 1) = 3;
  c = 6;
  Key('X');
  EXPECT_EQ(g.menus.MenuState, MenuMain);
  // Away from a save point the save command is refused.
  g.play.CurrentMapId = 511;
  c = 8;
  EXPECT_EQ(Key('X'), 903);
  EXPECT_EQ(g.menus.MenuState, MenuMain);
}

TEST_F(MainMenuTest, AMemberChoiceOnAnEmptySlotTakesTheSlotButStays) {
  g.party.PartyRecord.Level(2) = 0;
  g.menus.CursorState[0] = 4;  // equipment
  Key('X');
  ASSERT_EQ(g.menus.MenuState, MenuMemberChoice);
  Key(VkUp);
  Key(VkUp);
  ASSERT_EQ(g.menus.CursorState[1], 2);
  Key('X');
  EXPECT_EQ(g.menus.MenuMember, 2);
  EXPECT_EQ(g.menus.MenuState, MenuMemberChoice);
  Key(VkDown);
  Key('X');
  EXPECT_EQ(g.menus.MenuMember, 3);
  EXPECT_EQ(g.menus.MenuState, MenuEquipment);
}

TEST_F(MainMenuTest, TheFormationSwapsTwoMembersAndFlipsTheRowOfOneChosenTwice) {
  const std::string first = g.party.PartyNames(0, 0), second = g.party.PartyNames(1, 0);
  Key(VkLeft);
  ASSERT_EQ(g.menus.MenuState, MenuFormation);
  Key('X');
  Key(VkDown);
  Key('X');
  EXPECT_EQ(g.party.PartyNames(0, 0), second);
  EXPECT_EQ(g.party.PartyNames(1, 0), first);
  EXPECT_EQ(g.menus.ListCursor, 4);
  Key('X');
  Key('X');
  EXPECT_EQ(g.party.PartyRecord.Row(1), 1);
  // Z drops a first choice, and with none goes back to the commands; so
  // does Right, but only with no first choice.
  Key('X');
  Key('Z');
  EXPECT_EQ(g.menus.MenuState, MenuFormation);
  Key('Z');
  EXPECT_EQ(g.menus.MenuState, MenuMain);
  Key(VkLeft);
  Key('X');
  Key(VkRight);
  EXPECT_EQ(g.menus.MenuState, MenuFormation);
  Key('Z');
  Key(VkRight);
  EXPECT_EQ(g.menus.MenuState, MenuMain);
}

TEST_F(MainMenuTest, TheFieldTargetChoiceUsesTheItemAndReturnsWhenItRunsOut) {
  // One tool 1 (HP + 100 in the sample data), to member 1 who is hurt.
  InventoryTable& inv = g.inventory.Inventory;
  inv.Count(1) = 1;
  g.party.PartyRecord.Hp(1) = 5;
  g.menus.CursorState[0] = 2;
  g.menus.FieldUseRequest = {4, static_cast<int16_t>(g.db.ItemTable.Action(1)), 0, MenuItems, 1};
  g.menus.MenuState = MenuFieldTarget;
  Key(VkDown);
  EXPECT_EQ(g.menus.CursorState[4], 1);
  Key('X');
  EXPECT_EQ(g.party.PartyRecord.Hp(1), std::min(105, GetMemberStat(g, 1, StatMaxHp)));
  EXPECT_EQ(inv.Count(1), 0);
  EXPECT_EQ(g.menus.MenuState, MenuItems);
  EXPECT_EQ(g.menus.CursorState[4], 0);
}

// A long name in the target choice's title keeps clear of its MP cost: the
// name stands whole and the cost follows it after a gap.
TEST_F(MainMenuTest, TheTargetTitleKeepsALongNameClearOfItsCost) {
  const int16_t action = static_cast<int16_t>(g.db.ItemTable.Action(1));
  g.db.ActionTexts.DisplayName(action) = "ながいなまえ";  // six characters, 60 pixels
  g.db.ActionTable.MpCost(action) = 12;
  g.menus.CursorState[0] = 3;
  g.menus.FieldUseRequest = {0, action, 0, MenuMagic, 0};
  g.menus.MenuState = MenuFieldTarget;
  Frame();
  EXPECT_TRUE(Shows(24, 6, "ながいなまえ"));
  EXPECT_TRUE(Shows(24 + 60 + 4, 6, "ＭＰ" + Str(12)));
}

// Nobody stands in an empty slot: the renaming service and the colosseum
// refuse it with the refusal sound and keep their choice open.
TEST_F(MainMenuTest, RenamingAndTheColosseumRefuseAnEmptySlot) {
  g.party.PartyRecord.Level(3) = 0;
  for (const int16_t state : {MenuRenaming, MenuColosseum}) {
    SCOPED_TRACE(state);
    g.frame.GameMode = state == MenuRenaming ? ModeRenameMenu : ModeColosseumMenu;
    g.menus.MenuState = state;
    g.menus.CursorState[1] = 3;
    EXPECT_EQ(Key('X'), 903);
    EXPECT_EQ(g.menus.MenuState, state);
    EXPECT_EQ(g.frame.GameMode, state == MenuRenaming ? ModeRenameMenu : ModeColosseumMenu);
    Key(VkUp);
    EXPECT_EQ(Key('X'), 904);
    EXPECT_EQ(g.menus.MenuState, MenuMain);
  }
  EXPECT_EQ(g.frame.GameMode, ModeColosseumRank);
  EXPECT_EQ(g.battle.EventBattle[1], 2);
  EXPECT_EQ(g.GameVars[ColosseumWon], 1);
}

// The panels are filled with the configured window colour: inside the main
// panel, and inside the title boxes drawn over the panel's border (which
// no longer shows through) and over the shorter box beneath them.
TEST_F(MainMenuTest, PanelsAndTitleBoxesAreFilledWithTheWindowColour) {
  auto& cfg = g.settings.ConfigValues;
  cfg[CfgWindowRed] = 16;
  cfg[CfgWindowGreen] = 4;
  cfg[CfgWindowBlue] = 0;
  const uint16_t window = platform::RgbTo565(MenuWindowColour(g));
  struct Case {
    int16_t state;
    int x, y;  // a pixel the state draws nothing on but its panel
  };
  for (const Case c : {Case{MenuMain, 200, 30}, Case{MenuFormation, 80, 12}, Case{MenuFormation, 80, 14},
                       Case{MenuRenaming, 88, 4}, Case{MenuRenaming, 100, 10}, Case{MenuColosseum, 88, 4}}) {
    SCOPED_TRACE(testing::Message() << c.state << " at " << c.x << "," << c.y);
    g.menus.MenuState = c.state;
    g.menus.ListCursor = 4;
    g.menus.CursorState[0] = 0;
    g.menus.CursorState[1] = 0;
    Frame();
    EXPECT_EQ(g.display.BackBuffer->Pixel(c.x, c.y), window);
  }
}

// The play time and the gold end inside their frames, whatever their size:
// the frames' pixels are those drawn with nothing to show.
TEST_F(MainMenuTest, PlayTimeAndGoldStayInsideTheirFrames) {
  const auto draw = [&](int32_t seconds, int32_t gold) {
    g.play.PlayRecord[2] = seconds;
    g.play.PlayRecord[0] = gold;
    Frame();
    return *g.display.BackBuffer;
  };
  const platform::Surface little = draw(0, 0);
  int outside = 0, inside = 0;
  for (const auto& [seconds, gold] : {std::pair{359999, 99999999}, std::pair{3600 * 123 + 61, 1234567}}) {
    const platform::Surface big = draw(seconds, gold);
    for (int y = 169; y <= 225; ++y) {
      for (int x = 200; x < 320; ++x) {
        const bool differs = big.Pixel(x, y) != little.Pixel(x, y);
        const bool in_time = y >= 173 && y <= 192 && x >= 216 && x <= 276;
        const bool in_gold = y >= 201 && y <= 221 && x >= 206 && x <= 276;
        const bool in_frame = in_time || in_gold;
        (in_frame ? inside : outside) += differs ? 1 : 0;
      }
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 0);
}

}  // namespace
}  // namespace qrzt
