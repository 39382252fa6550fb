// Shops and the inn: how many of a ware can be bought or sold, what it
// costs and brings, the notices that refuse a purchase, the processing
// shops' materials, the wares that stand for another item, and a night at
// the inn. Worked cases on a fresh game for the rules; the screen itself
// on a started game with its keys.
#include <gtest/gtest.h>

#include <memory>

#include "frame/inventory.h"
#include "menu_fixture.h"
#include "menus/shop_rules.h"
#include "party/member_stats.h"
#include "platform/keyboard.h"

namespace qrzt {
namespace {

using menu_testing::MenuFixture;
using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

constexpr int kWare = 20, kGoods = 1200, kMaterialA = 1601, kMaterialB = 1602;

// A fresh game with one ware, one processed good of two materials, and
// named items so that the inventory keeps them.
struct RulesFixture {
  std::unique_ptr<Game> game = std::make_unique<Game>();
  Game& g = *game;
  RulesFixture() {
    // Each of these ids, including kItemKeptUnderLink and 1700, gets a name here, because the
    // fixture's comment ties a name to the inventory keeping the item.
    for (int id : {kWare, kGoods, kMaterialA, kMaterialB, kItemKeptUnderLink, 1700})
      g.db.ItemTexts.Name(id) = "item";
    ItemData& items = g.db.ItemTable;
    items.Price(kWare) = 100;
    items.Kind(kGoods) = 8;
    items.Price(kGoods) = 50;
    // Materials are stored as (item, need) pairs. Slots 0 and 1 say one good takes 3 of
    // kMaterialA, and slots 2 and 3 say it takes 1 of kMaterialB.
    items.Materials(kGoods, 0) = kMaterialA;
    items.Materials(kGoods, 1) = 3;
    items.Materials(kGoods, 2) = kMaterialB;
    items.Materials(kGoods, 3) = 1;
  }
  // Gains the item one unit at a time through GainItem, so it takes an inventory slot the way a
  // real gain would place it. A count of 0 adds nothing.
  void Own(int item, int count) {
    for (int i = 0; i < count; ++i) GainItem(g, item);
  }
};

TEST(ShopRules, TheHighestQuantityTakesTheSmallestLimit) {
  struct Case {
    const char* name;
    int16_t kind;
    int item;
    bool buying;
    int32_t expect;
    // A plain function pointer, so every setup lambda in the table must capture nothing.
    void (*setup)(RulesFixture&);
  };
  const Case cases[] = {
      // 250 \ 100 = 2 pays; 99 - 2 worn - 95 owned = 2 fit.
      {"money and stock", ShopKindItems, kWare, true, 2,
       [](RulesFixture& f) {
         f.g.play.PlayRecord[0] = 250;
         f.Own(kWare, 95);
         // Worn copies count against the carry limit of 99 like owned ones: 95 owned plus these 2
         // worn leaves room for 2.
         f.g.party.PartyRecord.RightHand(0) = kWare;
         f.g.party.PartyRecord.LeftHand(2) = kWare;
       }},
      {"money alone", ShopKindItems, kWare, true, 7, [](RulesFixture& f) { f.g.play.PlayRecord[0] = 799; }},
      // A free ware divides by nothing: only the stock limit counts.
      {"a price of 0 sets no money limit", ShopKindItems, kWare, true, 89,
       [](RulesFixture& f) {
         // With no money limit and 10 owned, 99 − 10 = 89.
         f.g.db.ItemTable.Price(kWare) = 0;
         f.Own(kWare, 10);
       }},
      // 7 \ 3 = 2 of the first material, 5 \ 1 = 5 of the second.
      {"materials in a processing shop", ShopKindProcessing, kGoods, true, 2,
       [](RulesFixture& f) {
         f.g.play.PlayRecord[0] = 10000;
         f.Own(kMaterialA, 7);
         f.Own(kMaterialB, 5);
       }},
      {"materials count in a synthesis shop too", ShopKindSynthesis, kGoods, true, 2,
       [](RulesFixture& f) {
         f.g.play.PlayRecord[0] = 10000;
         f.Own(kMaterialA, 7);
         f.Own(kMaterialB, 5);
       }},
      {"but not in an item shop", ShopKindItems, kGoods, true, 99,
       [](RulesFixture& f) { f.g.play.PlayRecord[0] = 10000; }},
      // A need of 0 divides by nothing: that material sets no limit.
      {"a material need of 0 sets no limit", ShopKindProcessing, kGoods, true, 40,
       [](RulesFixture& f) {
         f.g.play.PlayRecord[0] = 2000;
         f.g.db.ItemTable.Materials(kGoods, 1) = 0;
         f.Own(kMaterialB, 50);
       }},
      {"selling: the owned count", ShopKindItems, kWare, false, 12, [](RulesFixture& f) { f.Own(kWare, 12); }},
  };
  // Each case builds its own fixture, so one case's setup cannot carry into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesFixture f;
    c.setup(f);
    EXPECT_EQ(HighestQuantity(f.g, c.kind, c.item, c.buying), c.expect);
  }
}

TEST(ShopRules, ASaleBringsHalfThePriceRoundedDownAndTheMoneyIsHeld) {
  RulesFixture f;
  ItemData& items = f.g.db.ItemTable;
  items.Price(kWare) = 7;
  EXPECT_EQ(UnitPrice(f.g, kWare, false), 3);
  EXPECT_EQ(UnitPrice(f.g, kWare, true), 7);
  f.Own(kWare, 5);
  f.g.play.PlayRecord[0] = 10;
  // 10 + 4 × 3 = 22 money, and 5 − 4 = 1 left.
  Sale(f.g, kWare, 4);
  EXPECT_EQ(f.g.play.PlayRecord[0], 22);
  EXPECT_EQ(f.g.inventory.Inventory.Count(kWare), 1);
  items.Price(kWare) = 0;
  // At a price of 0 a sale brings nothing, so the money stays 22.
  Sale(f.g, kWare, 1);
  EXPECT_EQ(f.g.play.PlayRecord[0], 22);
  // 99,999,990 + 50 x 2 is held at 99,999,999.
  items.Price(kWare) = 100;
  f.Own(kWare, 2);
  f.g.play.PlayRecord[0] = 99999990;
  Sale(f.g, kWare, 2);
  EXPECT_EQ(f.g.play.PlayRecord[0], kMaxGold);
}

TEST(ShopRules, APurchaseInAProcessingShopUsesUpTheMaterials) {
  RulesFixture f;
  f.g.play.PlayRecord[0] = 1000;
  f.Own(kMaterialA, 7);
  f.Own(kMaterialB, 5);
  // Two goods at 50 cost 100, leaving 900. They use 2 × 3 = 6 of kMaterialA (7 → 1) and 2 × 1 = 2
  // of kMaterialB (5 → 3).
  Purchase(f.g, ShopKindProcessing, kGoods, 2);
  const InventoryTable& inv = f.g.inventory.Inventory;
  EXPECT_EQ(f.g.play.PlayRecord[0], 900);
  EXPECT_EQ(inv.Count(kGoods), 2);
  EXPECT_EQ(inv.Count(kMaterialA), 1);
  EXPECT_EQ(inv.Count(kMaterialB), 3);
  // An item shop sells the same goods without them.
  Purchase(f.g, ShopKindItems, kGoods, 1);
  EXPECT_EQ(inv.Count(kMaterialA), 1);
  EXPECT_EQ(inv.Count(kGoods), 3);
}

// A ware of type 112 stands for its linked item: for the quantity window
// the linked item's list slot and count become the ware's, and go back.
TEST(ShopRules, LinkedWaresTakeTheLinkedStockAndGiveItBack) {
  RulesFixture f;
  // kLinkedWare links to kLinked and kKeptWare links to kItemKeptUnderLink. Both are put in row 4
  // of the shop table, the row MoveStockOntoWares and MoveStockBack work on.
  constexpr int kLinkedWare = 1750, kLinked = 1850, kKeptWare = 1751;
  for (int id : {kLinkedWare, kLinked, kKeptWare}) f.g.db.ItemTexts.Name(id) = "item";
  ItemData& items = f.g.db.ItemTable;
  items.Type(kLinkedWare) = kTypeLinkedWare;
  items.LinkedItem(kLinkedWare) = kLinked;
  items.Type(kKeptWare) = kTypeLinkedWare;
  items.LinkedItem(kKeptWare) = kItemKeptUnderLink;
  f.g.events.ShopTable.ShopGoods(4, 0) = kLinkedWare;
  f.g.events.ShopTable.ShopGoods(4, 1) = kKeptWare;
  // Owning kWare first puts it in slot 0, so kLinked lands in slot 1 and kItemKeptUnderLink in
  // slot 2, as the assertion below checks.
  f.Own(kWare, 1);
  f.Own(kLinked, 4);
  f.Own(kItemKeptUnderLink, 6);
  InventoryTable& inv = f.g.inventory.Inventory;
  ASSERT_EQ(inv.Slot(1), kLinked);
  MoveStockOntoWares(f.g, 4);
  EXPECT_EQ(inv.Slot(1), kLinkedWare);
  EXPECT_EQ(inv.Count(kLinkedWare), 4);
  EXPECT_EQ(inv.Count(kLinked), 0);
  EXPECT_EQ(inv.Slot(2), kItemKeptUnderLink);  // that one stays where it is
  // kItemKeptUnderLink keeps its slot, yet the ware reads its 6.
  EXPECT_EQ(inv.Count(kKeptWare), 6);
  // Bought: the ware counts up; the one kept under its link adds to 1537.
  Purchase(f.g, ShopKindItems, kLinkedWare, 2);
  Purchase(f.g, ShopKindItems, kKeptWare, 1);
  // 6 owned plus the 1 bought under kKeptWare.
  EXPECT_EQ(inv.Count(kItemKeptUnderLink), 7);
  // The got count is kept under the linked item: 4 from Own plus the 2 bought as kLinkedWare.
  EXPECT_EQ(f.g.play.ItemGotCount[kLinked], 4 + 2);
  MoveStockBack(f.g, 4);
  EXPECT_EQ(inv.Slot(1), kLinked);
  // The 4 owned and the 2 bought return to kLinked in slot 1.
  EXPECT_EQ(inv.Count(kLinked), 6);
  EXPECT_EQ(inv.Count(kLinkedWare), 0);
}

TEST(ShopRules, TheInnRestoresEveryMemberAndLeavesOnlyTheUndeadMark) {
  auto game = testing_support::StartedGame(2);
  Game& g = *game;
  g.settings.NormalPlay = 1;
  StartNewGame(g);
  // Damage is spread over members 0–3: no HP, no MP, poison with undead, and petrify. The loop
  // below then checks all four.
  g.party.PartyRecord.Hp(0) = 0;
  g.party.PartyRecord.Mp(1) = 0;
  g.statuses.FighterStatus(2, StatusPoison) = 100;
  g.statuses.FighterStatus(2, StatusUndead) = 20000;
  g.statuses.FighterStatus(3, StatusPetrify) = 20000;
  RestParty(g);
  for (int m = 0; m < 4; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(g.party.PartyRecord.Hp(m), GetMemberStat(g, m, StatMaxHp));
    EXPECT_EQ(g.party.PartyRecord.Mp(m), GetMemberStat(g, m, StatMaxMp));
  }
  EXPECT_EQ(g.statuses.FighterStatus(2, StatusPoison), 0);
  EXPECT_EQ(g.statuses.FighterStatus(3, StatusPetrify), 0);
  EXPECT_EQ(g.statuses.FighterStatus(2, StatusUndead), 20000);
}

class ShopScreenTest : public MenuFixture {
 protected:
  // The shop table row the screen is asked for through ShopRequest. SetUp also clears the cursors
  // and the notice timer, so each test starts on the shop's first screen with no notice.
  static constexpr int32_t kRow = 5;
  void SetUp() override {
    MenuFixture::SetUp();
    g.frame.GameMode = ModeShop;
    g.GameVars[ShopRequest] = kRow;
    g.menus.CursorState.fill(0);
    g.menus.ShopNoticeTimer = 0;
  }
  // Writes only the kind and as many goods as are listed. Entries past them keep what the row held
  // before.
  void Open(int16_t kind, std::initializer_list<int16_t> goods) {
    ShopTableT& t = g.events.ShopTable;
    t.ShopKind(kRow) = kind;
    int k = 0;
    for (int16_t w : goods) t.ShopGoods(kRow, k++) = w;
  }
  // Runs one shop frame with these keys held and returns what the fixture's Key returns, which the
  // tests compare with codes such as 903, 904 and 907.
  int Shop(std::initializer_list<int> keys) {
    return Key(keys, [this] { ShopScreen(g, g.GameVars[ShopRequest]); });
  }
  int Shop(int vk) { return Shop({vk}); }
  int Shop() { return Shop(std::initializer_list<int>{}); }
  void NoticeOver() {
    // Runs keyless frames until the notice timer reaches 0. The bound of 30 is above the 20 frames
    // a notice is seen to start with.
    for (int n = 0; n < 30 && g.menus.ShopNoticeTimer > 0; ++n) Shop();
  }
  // CursorState[0] is the sub-screen, [2] the row and [3] the quantity. The magic shop test reads
  // [1] as the buy or sell command.
  int32_t& Sub() { return g.menus.CursorState[0]; }
  int32_t& Row() { return g.menus.CursorState[2]; }
  int32_t& Quantity() { return g.menus.CursorState[3]; }
  int32_t& Gold() { return g.play.PlayRecord[0]; }
};

TEST_F(ShopScreenTest, TheWaresCursorWrapsOverTheWaresOfTheRow) {
  Open(ShopKindWeapons, {101, 102, 103});
  Shop('X');
  ASSERT_EQ(Sub(), 1);
  ASSERT_EQ(Row(), 1);
  // With three wares, Up from row 1 wraps to row 3.
  Shop(VkUp);
  EXPECT_EQ(Row(), 3);
  Shop(VkDown);
  EXPECT_EQ(Row(), 1);
  // With eight wares, Down from row 8 wraps back to row 1.
  Open(ShopKindWeapons, {101, 102, 103, 104, 105, 106, 107, 108});
  Row() = 8;
  Shop(VkDown);
  EXPECT_EQ(Row(), 1);
}

TEST_F(ShopScreenTest, BuyingWithinTheMoneyAndTheStockLimit) {
  Open(ShopKindItems, {kWare});
  g.db.ItemTable.Price(kWare) = 100;
  // The count is zeroed first, so exactly 95 are owned before the test starts.
  g.inventory.Inventory.Count(kWare) = 0;
  for (int i = 0; i < 95; ++i) GainItem(g, kWare);
  g.party.PartyRecord.RightHand(1) = kWare;
  g.party.PartyRecord.RightHand(3) = kWare;
  Gold() = 250;
  Shop('X');
  EXPECT_EQ(Shop('X'), 904);
  ASSERT_EQ(Sub(), 3);
  EXPECT_EQ(Quantity(), 1);
  Shop(VkUp);
  EXPECT_EQ(Quantity(), 2);
  Shop(VkRight);
  EXPECT_EQ(Quantity(), 2);
  Shop(VkDown);
  EXPECT_EQ(Quantity(), 1);
  Shop(VkRight);
  EXPECT_EQ(Shop('X'), 907);
  EXPECT_EQ(Gold(), 50);
  EXPECT_EQ(g.inventory.Inventory.Count(kWare), 97);
  EXPECT_EQ(Sub(), 1);
  EXPECT_EQ(g.menus.ShopNotice, "「まいどありっ！！");
  NoticeOver();
  // Now 97 owned and 2 worn: the ware cannot be carried.
  Gold() = 1000;
  // The money now pays for 10, but 97 owned plus 2 worn is already 99, so the refusal is the stock
  // limit.
  EXPECT_EQ(Shop('X'), 903);
  EXPECT_EQ(g.menus.ShopNotice, "「もう持てないよ！");
  EXPECT_EQ(Sub(), 1);
}

TEST_F(ShopScreenTest, NoticesLockTheKeysForTheirFramesInTheShopsWording) {
  Open(ShopKindIngredients, {1501});
  Gold() = 0;
  Shop('X');
  EXPECT_EQ(Shop('X'), 903);
  EXPECT_EQ(g.menus.ShopNotice, "「お金が足りないアル！");
  EXPECT_EQ(g.menus.ShopNoticeTimer, 20);
  // The notice started at 20 frames. A frame under it counts down to 19, sets KeyWait to -1 and
  // moves nothing.
  Shop(VkUp);  // read under the notice's lock: nothing moves
  EXPECT_EQ(g.frame.KeyWait, -1);
  EXPECT_EQ(g.menus.ShopNoticeTimer, 19);
  NoticeOver();
  // With the notice over, Z leaves the wares list for the first screen.
  Shop('Z');
  EXPECT_EQ(Sub(), 0);
}

TEST_F(ShopScreenTest, AMagicShopSellsNothingAndOneSpellAtATime) {
  Open(ShopKindMagic, {901, 902});
  // Right goes from command 0 to 2 and Left from 2 back to 0, so the sell command is skipped both
  // ways.
  Shop(VkRight);
  EXPECT_EQ(g.menus.CursorState[1], 2);  // past the missing sell command
  Shop(VkLeft);
  EXPECT_EQ(g.menus.CursorState[1], 0);
  Gold() = 5000;
  g.party.LearnedSpells[0] = 1;
  Shop('X');
  EXPECT_EQ(Shop('X'), 903);  // spell 0 is known already
  EXPECT_EQ(g.menus.ShopNotice, "「もう持てないよ！");
  NoticeOver();
  // Ware 902 teaches spell 1. Its quantity stays at 1 whatever Up or Right does, and buying it
  // pays its price once.
  Shop(VkDown);
  Shop('X');
  ASSERT_EQ(Sub(), 3);
  for (int vk : {VkUp, VkRight}) {
    Shop(vk);
    EXPECT_EQ(Quantity(), 1);
  }
  Shop('X');
  EXPECT_EQ(g.party.LearnedSpells[1], 1);
  EXPECT_EQ(Gold(), 5000 - g.db.ItemTable.Price(902));
}

TEST_F(ShopScreenTest, AProcessedGoodWithoutItsMaterialsCannotBeMade) {
  Open(ShopKindProcessing, {kGoods});
  const int material = g.db.ItemTable.Materials(kGoods, 0);
  ASSERT_GT(material, 0);
  g.inventory.Inventory.Count(material) = 0;
  Gold() = 5000;
  Shop('X');
  Shop('X');
  ASSERT_EQ(Sub(), 3);
  // A keyless frame on the quantity screen: with no kMaterialA owned, the quantity shows 0 and X
  // is refused without spending money.
  Shop();
  EXPECT_EQ(Quantity(), 0);
  EXPECT_EQ(Shop('X'), 903);
  EXPECT_EQ(g.menus.ShopNotice, "「材料が足りないアル！");
  EXPECT_EQ(Gold(), 5000);
  NoticeOver();
  Shop('Z');
  EXPECT_EQ(Sub(), 1);
}

// Only making a good uses its materials: selling one needs none.
TEST_F(ShopScreenTest, AProcessedGoodSellsWithoutItsMaterials) {
  Open(ShopKindProcessing, {kGoods});
  const int material = g.db.ItemTable.Materials(kGoods, 0);
  g.inventory.Inventory.Count(material) = 0;
  // Fill(0) empties the inventory, so the single good gained is all that is owned and the quantity
  // window's limit is 1.
  g.inventory.Inventory.Fill(0);
  GainItem(g, kGoods);
  Gold() = 0;
  Shop(VkRight);
  Shop('X');
  Shop('X');
  ASSERT_EQ(Sub(), 3);
  Shop();
  EXPECT_EQ(Quantity(), 1);
  EXPECT_EQ(Shop('X'), 907);
  EXPECT_EQ(Gold(), g.db.ItemTable.Price(kGoods) / 2);
}

TEST_F(ShopScreenTest, SellingFromTheSellList) {
  Open(ShopKindWeapons, {101});
  InventoryTable& inv = g.inventory.Inventory;
  const int slot = 0;
  ASSERT_GT(inv.Slot(slot), 0);
  const int item = inv.Slot(slot);
  g.db.ItemTable.Price(item) = 7;
  const int owned = inv.Count(item);
  Gold() = 0;
  // Right picks the sell command, the first X opens the sell list at slot 0 and the second X opens
  // its quantity.
  Shop(VkRight);
  Shop('X');
  ASSERT_EQ(Sub(), 2);
  Shop('X');
  ASSERT_EQ(Sub(), 3);
  // Each Right adds one, up to the owned count. At a price of 7 each sells for 3.
  for (int i = 0; i < owned; ++i) Shop(VkRight);
  EXPECT_EQ(Quantity(), owned);
  EXPECT_EQ(Shop('X'), 907);
  EXPECT_EQ(Gold(), 3 * owned);
  EXPECT_EQ(inv.Count(item), 0);
  EXPECT_EQ(Sub(), 2);
}

TEST_F(ShopScreenTest, TheSellListEndsAtTheLastSlot) {
  Open(ShopKindWeapons, {101});
  Shop(VkRight);
  Shop('X');
  int16_t& line = g.menus.ListCursor;
  line = 1490;
  Row() = 2980;
  // Down with S shifts the view and the row together, but the view is held so that its last line
  // is 1499. It moves only 2 lines (1490 → 1492), so the row moves 4 (2980 → 2984).
  Shop({VkDown, 'S'});
  EXPECT_EQ(line, 1492);  // line 1499 at the bottom
  EXPECT_EQ(Row(), 2984);
  Row() = 2998;
  // Row 2998 is the last the list reaches: Down is refused and the row stays.
  EXPECT_EQ(Shop(VkDown), 904);
  EXPECT_EQ(Row(), 2998);
  // Going up is not held, so both move back a full page of 8 lines: the line from 1492 to 1484 and
  // the row by 16, from 2998 to 2982.
  Shop({VkUp, 'S'});
  EXPECT_EQ(line, 1484);
  EXPECT_EQ(Row(), 2982);
}

// The sell page's counts and scroll arrows keep off the list's frame: every
// pixel of its rings is as the frame draws it alone.
TEST_F(ShopScreenTest, TheSellPageKeepsItsCountsAndArrowsOffTheFrame) {
  Open(ShopKindWeapons, {101});
  Shop(VkRight);
  Shop('X');
  ASSERT_EQ(Sub(), 2);
  platform::Surface& screen = *g.display.BackBuffer;
  ClearSurface(g.display.BackBuffer, g.display.ClearColor);
  // The frame alone is drawn on a cleared back buffer and copied, so its pixels can be compared
  // after the shop draws over the same area.
  DrawWindowFrame(g, 40, 62, 280, 179);
  const platform::Surface frame = screen;
  InventoryTable& inv = g.inventory.Inventory;
  inv.Fill(0);
  for (int k = 0; k < 16; ++k) {
    inv.Slot(2 * 1400 + k) = static_cast<int16_t>(101 + k);
    inv.Count(101 + k) = 99;
  }
  g.menus.ListCursor = 1400;  // both arrows and sixteen counts of 99
  Shop();
  int rings = 0, changed = 0;
  for (int y = 62; y <= 179; ++y) {
    for (int x = 40; x <= 280; ++x) {
      // Only pixels the frame itself drew are compared. Text inside the frame may change the rest.
      if (frame.Pixel(x, y) == g.display.ClearColor) continue;
      ++rings;
      changed += screen.Pixel(x, y) != frame.Pixel(x, y) ? 1 : 0;
    }
  }
  EXPECT_GT(rings, 0);
  EXPECT_EQ(changed, 0);
}

TEST_F(ShopScreenTest, TheInnTakesItsPriceAndStartsTheRest) {
  // The inn's first goods entry is its price: 59 is refused and the mode stays ModeShop, while 60
  // is taken in full, restores HP and moves to ModeRestStart.
  Open(ShopKindInn, {60});
  g.party.PartyRecord.Hp(0) = 1;
  Gold() = 59;
  EXPECT_EQ(Shop('X'), 903);
  EXPECT_EQ(g.menus.ShopNotice, "「金が足らないよ！");
  EXPECT_EQ(g.frame.GameMode, ModeShop);
  NoticeOver();
  Gold() = 60;
  EXPECT_EQ(Shop('X'), 810);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(g.party.PartyRecord.Hp(0), GetMemberStat(g, 0, StatMaxHp));
  EXPECT_EQ(g.frame.GameMode, ModeRestStart);
}

}  // namespace
}  // namespace qrzt
