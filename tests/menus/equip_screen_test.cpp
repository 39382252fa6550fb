// The equipment screen: equipping from the list trades the piece with the
// inventory, the hand rules refuse what does not fit (and show no stat
// preview for it), the preview's colours, the slot cursor's moves, remove
// all, and the clamp of HP and MP on leaving.
#include <gtest/gtest.h>

#include <string>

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

constexpr int kTwoHanded = 177;  // sample weapons 177..187 take both hands
constexpr int kShield = 702;

class EquipScreenTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    g.menus.MenuState = MenuEquipment;
    g.menus.MenuMember = 0;
    g.menus.ListCursor = 0;
    g.inventory.Inventory.Fill(0);
    ASSERT_EQ(Right(), 101);
  }
  int32_t& Right() { return g.party.PartyRecord.RightHand(0); }
  int32_t& Left() { return g.party.PartyRecord.LeftHand(0); }
  void Own(std::initializer_list<int> items) {
    for (int item : items) GainItem(g, item);
  }
  // Pixels of the colour in the rectangle of the back buffer.
  int Pixels(int x1, int y1, int x2, int y2, platform::RgbColor c) const {
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) n += g.display.BackBuffer->Pixel(x, y) == platform::RgbTo565(c) ? 1 : 0;
    return n;
  }
};

TEST_F(EquipScreenTest, EquippingFromTheListTradesThePieceWithTheInventory) {
  Own({105});
  Key('X');  // equip
  ASSERT_EQ(g.menus.ListCursor, 1);
  Key('X');  // the right hand
  ASSERT_EQ(g.menus.ListCursor, 2);
  EXPECT_EQ(g.lists.MenuList[0], 105);
  EXPECT_EQ(Key('X'), 904);
  EXPECT_EQ(Right(), 105);
  EXPECT_EQ(g.inventory.Inventory.Count(105), 0);
  EXPECT_EQ(g.inventory.Inventory.Count(101), 1);
  EXPECT_EQ(g.menus.ListCursor, 1);
}

TEST_F(EquipScreenTest, AWeaponInBothHandsRefusesTheShieldAndShowsNoPreview) {
  Right() = kTwoHanded;
  Own({kShield});
  Key('X');
  Key(VkDown);  // the left hand
  ASSERT_EQ(g.menus.CursorState[3], 1);
  Key('X');
  ASSERT_EQ(g.lists.MenuList[0], kShield);
  Frame();
  // The stat block's window holds nothing but its frame.
  EXPECT_EQ(Pixels(166, 100, 276, 185, platform::Rgb(255, 255, 255)), 0);
  EXPECT_EQ(Key('X'), 904);
  EXPECT_EQ(Left(), 0);
  EXPECT_EQ(g.inventory.Inventory.Count(kShield), 1);
  EXPECT_EQ(g.menus.ListCursor, 2);
  // With the hand free the shield goes on.
  Right() = 0;
  Key('X');
  EXPECT_EQ(Left(), kShield);
}

// Weight shows yellow for a lighter piece and grey for a heavier one:
// sample weapon 101 weighs 2, 145 weighs 1 and 112 weighs 3.
TEST_F(EquipScreenTest, ThePreviewShowsALighterPieceInYellowAndAHeavierInGrey) {
  Own({145, 112});
  Key('X');
  Key('X');
  const int32_t kWeightRow[4] = {225, 172, 279, 184};
  struct Case {
    int row;
    bool lighter;
  };
  // The list runs by attack: 145 (27) before 112 (11).
  for (const Case c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.row);
    ASSERT_EQ(g.lists.MenuList[static_cast<size_t>(c.row)], c.lighter ? 145 : 112);
    g.menus.CursorState[4] = c.row;
    Frame();
    const int yellow =
        Pixels(kWeightRow[0], kWeightRow[1], kWeightRow[2], kWeightRow[3], platform::Rgb(255, 255, 0));
    const int grey =
        Pixels(kWeightRow[0], kWeightRow[1], kWeightRow[2], kWeightRow[3], platform::Rgb(200, 200, 200));
    EXPECT_EQ(yellow > 0, c.lighter);
    EXPECT_EQ(grey > 0, !c.lighter);
  }
}

TEST_F(EquipScreenTest, TheSlotCursorMovesWithinTheHandsAndWithinTheRest) {
  Key('X');
  struct Case {
    int vk;
    int from, to;
  };
  const Case cases[] = {
      {VkUp, 0, 1},   {VkDown, 1, 0}, {VkUp, 2, 4},    {VkUp, 3, 2},   {VkDown, 4, 2},
      {VkDown, 2, 3}, {VkLeft, 0, 2}, {VkRight, 1, 3}, {VkLeft, 2, 0}, {VkRight, 4, 1},
  };
  for (const Case& c : cases) {
    g.menus.CursorState[3] = c.from;
    Key(c.vk);
    EXPECT_EQ(g.menus.CursorState[3], c.to) << c.vk << " from " << c.from;
  }
}

TEST_F(EquipScreenTest, RemoveAllAndRemoveGiveThePiecesBack) {
  g.menus.CursorState[2] = 3;  // remove all
  EXPECT_EQ(Key('X'), 106);
  for (int slot = 0; slot <= 4; ++slot) EXPECT_EQ(g.party.PartyRecord(0, 23 + slot), 0) << slot;
  EXPECT_EQ(g.inventory.Inventory.Count(101), 1);
  // With nothing on, the sound still plays and nothing changes.
  EXPECT_EQ(Key('X'), 106);
  EXPECT_EQ(g.inventory.Inventory.Count(101), 1);
  // Remove, slot by slot: X on the slot (S does the same in any command).
  g.party.PartyRecord.Head(0) = 551;
  g.menus.CursorState[2] = 2;
  Key('X');
  Key(VkLeft);  // the head
  ASSERT_EQ(g.menus.CursorState[3], 2);
  EXPECT_EQ(Key('X'), 106);
  EXPECT_EQ(g.party.PartyRecord.Head(0), 0);
  EXPECT_EQ(g.inventory.Inventory.Count(551), 2);  // one from the remove all
}

// Taking a piece off while the inventory holds the most of it would drop
// the piece: every change that takes it off is refused with nothing
// changed, and with one fewer held the same change goes through.
TEST_F(EquipScreenTest, APieceHeldAtTheCapIsNeverTakenOff) {
  struct Case {
    const char* what;
    int32_t command;
    bool slot_key;  // through the slot choice (S on the right hand)
    int sound_done;
  };
  const auto owned = [&] {
    int n = g.inventory.Inventory.Count(101);
    for (int slot = 0; slot <= 4; ++slot) n += g.party.PartyRecord(0, 23 + slot) == 101 ? 1 : 0;
    return n;
  };
  for (const Case c :
       {Case{"remove", 2, true, 106}, Case{"remove all", 3, false, 106}, Case{"optimum", 1, false, 906}}) {
    for (const int held : {99, 98}) {
      SCOPED_TRACE(std::string(c.what) + " with " + std::to_string(held) + " held");
      g.inventory.Inventory.Fill(0);
      g.inventory.Inventory.Slot(0) = 101;
      g.inventory.Inventory.Count(101) = static_cast<int16_t>(held);
      Right() = 101;
      g.menus.ListCursor = 0;
      g.menus.CursorState[2] = c.command;
      g.menus.CursorState[3] = 0;
      int sound = 0;
      if (c.slot_key) {
        Key('X');
        ASSERT_EQ(g.menus.ListCursor, 1);
        sound = Key('S');
      } else {
        sound = Key('X');
      }
      if (held == 99) {
        EXPECT_EQ(sound, 903);
        EXPECT_EQ(Right(), 101);
        EXPECT_EQ(g.inventory.Inventory.Count(101), 99);
      } else {
        EXPECT_EQ(sound, c.sound_done);
        EXPECT_EQ(owned(), 99);
      }
    }
  }
}

TEST_F(EquipScreenTest, EquippingOverAPieceHeldAtTheCapIsRefused) {
  g.inventory.Inventory.Slot(0) = 101;
  g.inventory.Inventory.Count(101) = 99;
  Own({105});
  Key('X');  // equip
  Key('X');  // the right hand
  ASSERT_EQ(g.menus.ListCursor, 2);
  int row = 0;
  while (g.lists.MenuList[static_cast<size_t>(row)] != 105) ++row;
  g.menus.CursorState[4] = row;
  EXPECT_EQ(Key('X'), 903);
  EXPECT_EQ(Right(), 101);
  EXPECT_EQ(g.inventory.Inventory.Count(101), 99);
  EXPECT_EQ(g.inventory.Inventory.Count(105), 1);
}

// After a job or ability change a piece that would not fit back stays worn,
// whichever way the equipment is set; the others come off.
TEST_F(EquipScreenTest, ReequippingKeepsOnAPieceHeldAtTheCap) {
  for (const int16_t auto_equip : {0, 1}) {
    SCOPED_TRACE(auto_equip);
    g.settings.ConfigValues[CfgAutoEquip] = auto_equip;
    g.inventory.Inventory.Fill(0);
    g.inventory.Inventory.Slot(0) = 101;
    g.inventory.Inventory.Count(101) = 99;
    Right() = 101;
    g.party.PartyRecord.Head(0) = 551;
    ReequipMember(g, 0);
    EXPECT_EQ(Right(), 101);
    EXPECT_EQ(g.inventory.Inventory.Count(101), 99);
    EXPECT_EQ(g.party.PartyRecord.Head(0), 0);
    EXPECT_EQ(g.inventory.Inventory.Count(551), 1);
  }
}

// The item list's counts end inside its frame, and the command labels
// stand apart: between "さいきょう" and "はずす" a column of the panel
// shows nothing but its fill.
TEST_F(EquipScreenTest, CountsStayInsideTheListAndTheCommandsStandApart) {
  for (int item : {105, 106, 107}) g.inventory.Inventory.Slot(item - 105) = static_cast<int16_t>(item);
  for (int item : {105, 106, 107}) g.inventory.Inventory.Count(item) = 99;
  platform::Surface& screen = *g.display.BackBuffer;
  ClearSurface(g.display.BackBuffer, g.display.ClearColor);
  DrawWindowFrame(g, 40, 93, 160, 225);
  const platform::Surface frame = screen;
  Key('X');  // equip
  Key('X');  // the right hand
  ASSERT_EQ(g.menus.ListCursor, 2);
  ASSERT_GT(g.lists.MenuList[2], 0);  // three rows of 99
  Frame();
  int rings = 0, changed = 0;
  for (int y = 93; y <= 225; ++y) {
    for (int x = 130; x <= 160; ++x) {  // the right side: the hand points in from the left
      if (frame.Pixel(x, y) == g.display.ClearColor) continue;
      ++rings;
      changed += screen.Pixel(x, y) != frame.Pixel(x, y) ? 1 : 0;
    }
  }
  EXPECT_GT(rings, 0);
  EXPECT_EQ(changed, 0);
  g.menus.ListCursor = 0;
  Frame();
  const uint16_t fill = screen.Pixel(160, 16);
  EXPECT_EQ(fill, platform::RgbTo565(MenuWindowColour(g)));
  for (int y = 16; y <= 26; ++y) EXPECT_EQ(screen.Pixel(161, y), fill) << y;
}

TEST_F(EquipScreenTest, LeavingHoldsEveryMembersHpAndMpWithinTheNewMaxima) {
  g.party.PartyRecord.Hp(2) = 99999;
  g.party.PartyRecord.Mp(3) = 99999;
  EXPECT_EQ(Key('Z'), 906);
  EXPECT_EQ(g.menus.MenuState, MenuMain);
  EXPECT_EQ(g.party.PartyRecord.Hp(2), GetMemberStat(g, 2, StatMaxHp));
  EXPECT_EQ(g.party.PartyRecord.Mp(3), GetMemberStat(g, 3, StatMaxMp));
}

TEST_F(EquipScreenTest, QAndWSkipEmptySlotsAndWrap) {
  g.party.PartyRecord.Level(3) = 0;
  Key('Q');
  EXPECT_EQ(g.menus.MenuMember, 2);
  Key('W');
  EXPECT_EQ(g.menus.MenuMember, 0);
}

TEST(BareHands, TheNameFollowsTheLevelWhileBothHandsAreEmpty) {
  Game g;
  PartyRecordTable& r = g.party.PartyRecord;
  r.Job(0) = 7;
  struct Case {
    int32_t level;
    const char* name;
  };
  for (const Case c : {Case{19, "すで"}, Case{20, "こぶし"}, Case{44, "こぶし"}, Case{45, "てっけん"},
                       Case{70, "ごうけん"}, Case{90, "としゅくうけん"}}) {
    r.Level(0) = c.level;
    EXPECT_EQ(BareHandName(g, 0), c.name) << c.level;
  }
  r.LeftHand(0) = 101;
  EXPECT_EQ(BareHandName(g, 0), "");
  r.LeftHand(0) = 0;
  r.Job(0) = 6;
  EXPECT_EQ(BareHandName(g, 0), "");
}

}  // namespace
}  // namespace qrzt
