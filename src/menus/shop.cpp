// The shop and inn screen: the top menu, the wares list, the sell list and
// the quantity window, the shopkeeper's line and notices in the speech
// style of the shop's kind, the party panel comparing the item with what
// each member wears, and the night at the inn. Its sub-state lives in
// CursorState: [0] 0 top menu, 1 wares, 2 sell list, 3 quantity; [1] the
// top-menu position; [2] the ware number or the sell slot; [3] the quantity.
#include <array>
#include <string>

#include "events/script_text.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/music.h"
#include "menus/field_menu.h"
#include "menus/menu_common.h"
#include "menus/shop_rules.h"
#include "party/job_rules.h"
#include "platform/keyboard.h"
#include "ui/party_sprite.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

// The values of CursorState[0]. ShopScreen resets any value outside 0..3 to TopMenu, then calls
// through kSubStates, which must keep this order.
enum SubState : int32_t { TopMenu = 0, WaresList = 1, SellList = 2, QuantityWindow = 3 };
// The values of CursorState[1]. A list's sub-state is this position plus one, so Buy opens
// WaresList and Sell opens SellList, and BackFromQuantity uses the same sum to return.
enum TopPosition : int32_t { PositionBuy = 0, PositionSell = 1, PositionLeave = 2 };
// The column index into kSpeech and kNotices, chosen by StyleOf from the shop's kind.
enum Style : int { StylePlain = 0, StyleSecond = 1, StyleThird = 2 };

// Each shop row holds up to eight wares, numbered 1..8 by Shop::Ware.
constexpr int kWares = 8;
// ListCursor counts lines of two slots, so a page whose first line is L shows slots 2L to 2L+15.
constexpr int16_t kLastSellLine = 1492;  // line 1499 the last shown
// Item kinds 2..6 make QuantityState show the worn count, 7 triggers ChooseWare's learned-spell
// check, and 8 with materials gets the materials list.
constexpr int32_t kKindWeapon = 2, kKindEquipmentLast = 6, kKindGoods = 8, kKindSpell = 7;

// Indexed by shop kind; DrawCommonTexts draws no title for a kind outside 0..8.
constexpr std::array<const char*, 9> kTitles = {"宿屋",   "武器屋", "魔法屋", "道具屋", "防具屋",
                                                "装飾屋", "食材屋", "加工屋", "合成屋"};

// The shopkeeper's line by sub-state (3 split into buying and selling) and
// style; nullptr: none.
constexpr const char* kSpeech[5][3] = {
    {"「何のようだ！", "「何のようアル？", "「何のようラリ？"},
    {"「何がほしいんだいっ！？", "「何が欲しいアル？", "「どれを加工するラリ？"},
    {"「どれを売ってくれるんだいっ！？", "「どれを売ってくれるアル！？", "「どれを売ってくれるラリ！？"},
    {nullptr, "「いくつ買うアル？", "「いくつ買うラリ？"},
    {nullptr, "「いくつ売るアル？", "「いくつ売るラリ？"},
};

// The row index into kNotices, which must list its rows in this order.
enum Notice : int { NoticeNoMoney, NoticeCannotCarry, NoticeNoMaterials, NoticeThanks };
// ShowNotice copies frames into ShopNoticeTimer. While the timer is above zero, DrawCommonTexts
// shows the notice instead of the shopkeeper's line.
struct NoticeRow {
  const char* text[3];  // nullptr: the notice keeps the text it held last
  int16_t frames;
  int16_t sound;
};
constexpr NoticeRow kNotices[] = {
    {{"「金が足らないよ！", "「お金が足りないアル！", "「お金が足りないラリ！"}, 20, SoundRefused},
    {{"「もう持てないよ！", "「もう持てないアル！", "「もう持てないラリ！"}, 20, SoundRefused},
    {{nullptr, "「材料が足りないアル！", "「材料が足りないラリ！"}, 20, SoundRefused},
    {{"「まいどありっ！！", "「まいどアルっ！！", "「まいどラリっ！！"}, 10, SoundPaid},
};

struct Shop {
  int32_t row;
  int16_t kind;
  Style style;
  // Returns 0 for n outside 1..8, and WareCount and WaresState treat 0 as the end of the list.
  int16_t Ware(const Game& g, int n) const {  // ware n = 1..8, 0 none
    return n >= 1 && n <= kWares ? g.events.ShopTable.ShopGoods(row, n - 1) : int16_t{0};
  }
  bool Inn() const { return kind == ShopKindInn; }
  // Only the magic shop lacks the sell option; TopMenuState skips PositionSell for it and for the
  // inn.
  bool Sells() const { return kind != ShopKindMagic; }
};

// Ingredient and processing shops share the second speech style; every other kind, the inn
// included, speaks plainly.
Style StyleOf(int16_t kind) {
  if (kind == ShopKindIngredients || kind == ShopKindProcessing) return StyleSecond;
  if (kind == ShopKindSynthesis) return StyleThird;
  return StylePlain;
}

// The timer and the sound are set on every call, but the text only when the style has one. A plain
// shop's NoticeNoMaterials therefore shows whatever notice text was set last.
void ShowNotice(Game& g, Notice n, Style style) {
  const NoticeRow& row = kNotices[n];
  if (const char* text = row.text[style]) g.menus.ShopNotice = text;
  g.menus.ShopNoticeTimer = row.frames;
  PlaySound(g, row.sound);
}

// An out-of-range slot reads as 0, the empty item, so a page running past the inventory draws
// blank entries.
int16_t SellSlotItem(const Game& g, int32_t slot) {
  return slot >= 0 && slot < kItemIds ? g.inventory.Inventory.Slot(slot) : int16_t{0};
}

// The top-menu position stays fixed while a list or the quantity window is open, so it also tells
// which list the quantity window came from.
bool Buying(const Game& g) { return g.menus.CursorState[1] == PositionBuy; }

// The item of the quantity window: the ware under the cursor, or the
// item in the sell slot.
int32_t QuantityItem(const Game& g, const Shop& shop) {
  const int32_t at = g.menus.CursorState[2];
  return Buying(g) ? shop.Ware(g, at) : SellSlotItem(g, at);
}

constexpr KeyWaitMultiplier kLock = KeyWaitMultiplier::Configured;

// Key-lock sound and field mode are set together; the shop frame still finishes drawing this
// frame.
void Leave(Game& g, int16_t sound) {
  Locked(g, sound, kLock);
  g.frame.GameMode = ModeField;
}

// The night's price is ware 1 of the row. Without enough gold only the plain notice shows.
// Otherwise gold is taken and the party rested, and ModeRestStart hands over to the rest scene,
// which returns to the field afterwards.
void StayAtInn(Game& g, const Shop& shop) {
  const int32_t price = shop.Ware(g, 1);
  // PlayRecord[0] is the gold that DrawCommonTexts shows under 所持金.
  if (g.play.PlayRecord[0] < price) {
    ShowNotice(g, NoticeNoMoney, StylePlain);
    return;
  }
  AddGold(g, -int64_t{price});
  PlaySound(g, SoundInn);
  RestParty(g);
  g.frame.GameMode = ModeRestStart;
}

void TopMenuState(Game& g, const Shop& shop) {
  auto& cs = g.menus.CursorState;
  int32_t& pos = cs[1];
  DrawCursorHand(g, 42 + 35 * pos, 43);
  FlushKeys(g);
  if (KeysLocked(g)) return;
  // An inn or magic shop has no Sell entry, so the cursor must jump over position 1.
  const bool skip_sell = shop.Inn() || !shop.Sells();
  if (Pressed(g, 'X')) {
    LockKeys(g, KeyWaitMultiplier::Configured);
    if (pos == PositionLeave) {
      Leave(g, SoundCancel);
    } else if (shop.Inn()) {
      StayAtInn(g, shop);
    } else {
      PlaySound(g, SoundCursor);
      // Buy opens WaresList on ware 1; Sell opens SellList on slot 0. ListCursor restarts at the
      // first page, and the quantity is cleared.
      cs[0] = pos + 1;
      cs[2] = pos == PositionBuy ? 1 : 0;
      cs[3] = 0;
      g.menus.ListCursor = 0;
    }
  } else if (Pressed(g, VkLeft)) {
    Locked(g, SoundCursor, kLock);
    // Example: Left from Leave (2) in an inn gives 1, which is then skipped to Buy (0); Left from
    // Buy wraps to Leave.
    pos = pos <= 0 ? 2 : pos - 1;
    if (skip_sell && pos == PositionSell) pos = PositionBuy;
  } else if (Pressed(g, VkRight)) {
    Locked(g, SoundCursor, kLock);
    pos = pos >= 2 ? 0 : pos + 1;
    if (skip_sell && pos == PositionSell) pos = PositionLeave;
  } else if (Pressed(g, 'Z')) {
    Leave(g, SoundCancel);
  }
}

// Counts wares up to the first empty one. With wares 1..3 set and ware 4 zero it returns 3, even
// if later wares are set.
int WareCount(const Game& g, const Shop& shop) {
  int n = 0;
  while (n < kWares && shop.Ware(g, n + 1) != 0) ++n;
  return n;
}

// X on a ware: the money, the stock limit and a spell already learned are
// checked before the quantity window opens.
void ChooseWare(Game& g, const Shop& shop) {
  auto& cs = g.menus.CursorState;
  const ItemData& items = g.db.ItemTable;
  const int16_t w = shop.Ware(g, cs[2]);
  const bool linked = items.TypeOr0(w) == kTypeLinkedWare;
  const int32_t owned = g.inventory.Inventory.CountOr0(linked ? items.LinkedItem(w) : w);
  if (g.play.PlayRecord[0] < items.PriceOr0(w)) {
    ShowNotice(g, NoticeNoMoney, shop.style);
  } else if (owned + WornCount(g, w) >= kShopStockLimit) {
    ShowNotice(g, NoticeCannotCarry, shop.style);
  } else if (items.KindOr0(w) == kKindSpell && w - kFirstSpellItem >= 0 && w - kFirstSpellItem < kSpellCount &&
             g.party.LearnedSpells[static_cast<size_t>(w - kFirstSpellItem)] == 1) {
    ShowNotice(g, NoticeCannotCarry, StylePlain);
  } else {
    PlaySound(g, SoundCursor);
    cs[0] = QuantityWindow;
    cs[3] = 1;
    // When the window closes back to the wares list, BackFromQuantity calls MoveStockBack for the
    // same row.
    if (linked) MoveStockOntoWares(g, shop.row);
  }
}

void WaresState(Game& g, const Shop& shop) {
  auto& cs = g.menus.CursorState;
  DrawWindowFrame(g, 40, 62, 227, 179);
  DrawWindowFrame(g, 228, 62, 280, 179);
  DrawWindowFrame(g, 40, 180, 280, 225);
  const int wares = WareCount(g, shop);
  for (int n = 1; n <= wares; ++n) {
    const int16_t w = shop.Ware(g, n);
    const int32_t y = 70 + 13 * (n - 1);
    DrawCategoryIcon(g, 49, y + 1, g.db.ItemTable.TypeOr0(w));
    DrawTextShadowed(g, 58, y, g.db.ItemTexts.NameOr0(w), kTextWhite);
    DrawTextShadowed(g, 180, y, Str(g.db.ItemTable.PriceOr0(w)), kTextWhite);
  }
  DrawCursorHand(g, 37, 57 + 13 * cs[2]);
  FlushKeys(g);
  if (!KeysLocked(g)) {
    int32_t& row = cs[2];
    if (Pressed(g, VkUp)) {
      Moved(g);
      // Up from ware 1 wraps to the last filled ware; with no wares, row becomes 0.
      row = row <= 1 ? wares : row - 1;
    } else if (Pressed(g, VkDown)) {
      Moved(g);
      // Down from ware 8, or from the last filled ware, wraps to ware 1.
      row = row + 1 > kWares || shop.Ware(g, row + 1) == 0 ? 1 : row + 1;
    } else if (Pressed(g, 'X')) {
      LockKeys(g, KeyWaitMultiplier::Configured);
      ChooseWare(g, shop);
    } else if (Pressed(g, 'Z')) {
      Locked(g, SoundCancel, kLock);
      cs[0] = TopMenu;
    }
  }
}

void DrawSellPage(Game& g) {
  const int16_t first_line = g.menus.ListCursor;
  for (int k = 0; k < 16; ++k) {
    // Entry k covers slot 2*first_line+k; an even k goes in the left column and an odd k 117
    // pixels to the right.
    const int16_t item = SellSlotItem(g, 2 * first_line + k);
    const int32_t x = 117 * (k % 2), y = 71 + 13 * (k / 2);
    DrawCategoryIcon(g, 49 + x, y, g.db.ItemTable.TypeOr0(item));
    DrawTextShadowed(g, 58 + x, y, g.db.ItemTexts.NameOr0(item), kTextWhite);
    const int16_t count = g.inventory.Inventory.CountOr0(item);
    // The count ends where the column does; the right one inside the frame.
    if (count > 0) DrawTextEndingAt(g, 158 + x, y, ":" + std::to_string(count), kTextWhite);
  }
  const int32_t slot = g.menus.CursorState[2];
  // The cursor's row is the slot's line within the page, e.g. slot 21 with first_line 8 is row
  // (21-16)/2 = 2, right column.
  DrawCursorHand(g, 37 + 117 * (slot % 2), 70 + 13 * ((slot - 2 * first_line) / 2));
  // The arrows stand just right of the list's frame, level with its first
  // and last lines: inside, the counts fill the right edge of each line.
  if (first_line > 0) DrawScrollArrow(g, 283, 71, true);
  if (first_line < kLastSellLine) DrawScrollArrow(g, 283, 162, false);
}

void SellInput(Game& g) {
  auto& cs = g.menus.CursorState;
  int16_t& first_line = g.menus.ListCursor;
  int32_t& slot = cs[2];
  // S with Up pages back eight lines and moves the slot 16 with them. Near the top both clamp:
  // first_line 3 with slot 9 gives first_line 0 and slot 1, keeping the column.
  if (AllPressed(g, {VkUp, 'S'})) {
    Locked(g, SoundCursor, kLock);
    first_line = static_cast<int16_t>(first_line - 8);
    if (first_line < 0) {
      first_line = 0;
      slot = slot % 2;
    } else {
      slot -= 16;
    }
  } else if (AllPressed(g, {VkDown, 'S'})) {
    Locked(g, SoundCursor, kLock);
    // Paging down stops at kLastSellLine. From first_line 1488 it moves 4 lines to 1492 and the
    // slot by 8.
    const int lines = first_line + 8 > kLastSellLine ? kLastSellLine - first_line : 8;
    first_line = static_cast<int16_t>(first_line + lines);
    slot += 2 * lines;
  } else if (Pressed(g, VkUp)) {
    Moved(g);
    // The slot cannot go above the first line. The page scrolls one line when the slot leaves it,
    // except at the top.
    if (slot > 1) slot -= 2;
    if (slot < 2 * first_line && first_line > 0) first_line -= 1;
  } else if (Pressed(g, VkDown)) {
    Moved(g);
    // The slot stops on the last line of the inventory; the page scrolls once the slot passes the
    // page's sixteenth entry.
    if (slot < kItemIds - 2) slot += 2;
    if (slot > 2 * first_line + 15 && first_line < kLastSellLine) first_line += 1;
  } else if (AnyPressed(g, {VkLeft, VkRight})) {
    Moved(g);
    // Left and Right only swap the column within the same line.
    slot += slot % 2 == 0 ? 1 : -1;
  } else if (Pressed(g, 'X')) {
    // X on an empty slot is ignored without sound or key lock.
    if (SellSlotItem(g, slot) == 0) return;
    Locked(g, SoundCursor, kLock);
    cs[0] = QuantityWindow;
    cs[3] = 1;
  } else if (Pressed(g, 'Z')) {
    PlaySound(g, SoundCancel);
    // Z returns to the top menu with slot 0; ListCursor is reset when the sell list opens again.
    LockCursor(g);
    cs[0] = TopMenu;
    slot = 0;
  }
}

void SellState(Game& g, const Shop&) {
  DrawWindowFrame(g, 40, 62, 280, 179);
  DrawWindowFrame(g, 40, 180, 280, 225);
  DrawSellPage(g);
  FlushKeys(g);
  if (!KeysLocked(g)) SellInput(g);
}

// The materials a processed good needs, in a processing or synthesis shop
// with their header; true when one of them is short.
bool DrawMaterials(Game& g, const Shop& shop, int32_t item, int32_t quantity) {
  const ItemData& items = g.db.ItemTable;
  if (shop.kind == ShopKindProcessing)
    DrawTextShadowed(g, 50, 121, "加工に必要な食材　　必要数/所有数", kTextConfigured);
  if (shop.kind == ShopKindSynthesis)
    DrawTextShadowed(g, 50, 121, "加工に必要な原料　　必要数/所有数", kTextConfigured);
  bool short_of = false;
  for (int pair = 0; pair < 3; ++pair) {
    const int32_t material = items.MaterialsOr0(item, 2 * pair);
    if (material <= 0) continue;
    const int32_t need = items.MaterialsOr0(item, 2 * pair + 1);
    const int32_t owned = g.inventory.Inventory.CountOr0(material);
    const bool lacking = owned < need;
    short_of = short_of || lacking;
    const int32_t colour = lacking ? kTextGrey : pair == 0 ? kTextConfigured : kTextWhite;
    const int32_t y = 134 + 13 * pair;
    DrawTextShadowed(g, 50, y, g.db.ItemTexts.NameOr0(material), colour);
    DrawTextShadowed(g, 164, y, std::to_string(need * (quantity == 0 ? 1 : quantity)), colour);
    DrawTextShadowed(g, 180, y, "/" + Str(owned), colour);
  }
  return short_of;
}

// Reads single decimal digits of the equip flags. For example, flags 10110 have 1 as the hundreds,
// tens and ten-thousands digit, so three lines are drawn.
void DrawWeaponFlags(Game& g, int32_t item) {
  const int32_t flags = g.db.ItemTable.EquipFlagsOr0(item);
  if (flags / 100 % 10 == 2) DrawTextShadowed(g, 50, 134, "りょうてぶき", kTextConfigured);
  if (flags / 100 % 10 == 1) DrawTextShadowed(g, 50, 134, "りょうてもち ＯＫ！", kTextConfigured);
  if (flags / 10 % 10 == 1) DrawTextShadowed(g, 50, 147, "まほうけん　 ＯＫ！", kTextConfigured);
  if (flags / 10000 % 10 == 1) DrawTextShadowed(g, 50, 160, "こうれつ　　　ＯＫ！", kTextConfigured);
}

// Back to the list the window came from; the linked stock goes back when
// that is the wares list.
void BackFromQuantity(Game& g, const Shop& shop) {
  auto& cs = g.menus.CursorState;
  cs[0] = cs[1] + 1;
  if (cs[0] == WaresList) MoveStockBack(g, shop.row);
}

// Z always leaves. A quantity of 0, set by QuantityState when a purchase lacks materials, lets X
// only show NoticeNoMaterials, and the arrows do nothing, so only Z leaves.
void QuantityInput(Game& g, const Shop& shop, int32_t item) {
  int32_t& q = g.menus.CursorState[3];
  const bool buying = Buying(g);
  if (Pressed(g, 'Z')) {
    Locked(g, SoundCancel, kLock);
    BackFromQuantity(g, shop);
    return;
  }
  if (q == 0) {
    if (Pressed(g, 'X')) ShowNotice(g, NoticeNoMaterials, shop.style);
    return;
  }
  const int32_t most = HighestQuantity(g, shop.kind, item, buying);
  bool changed = true;
  if (Pressed(g, VkUp)) {
    // Example: q 5 with most 12 becomes 12 on Up; Down from 5 gives 1, never below 1.
    q = q + 10 > most ? most : q + 10;
  } else if (Pressed(g, VkDown)) {
    q = q - 10 < 1 ? 1 : q - 10;
  } else if (Pressed(g, VkRight)) {
    q = q + 1 > most ? most : q + 1;
  } else if (Pressed(g, VkLeft)) {
    if (q > 1) q -= 1;
  } else {
    changed = false;
  }
  if (changed) {
    Moved(g);
    // A magic shop forces the quantity back to 1 after any arrow.
    if (shop.kind == ShopKindMagic) q = 1;
    return;
  }
  if (!Pressed(g, 'X')) return;
  // The purchase or sale happens before the window closes, and the thanks notice replaces the
  // speech for 10 frames.
  Locked(g, SoundPaid, kLock);
  if (buying) {
    Purchase(g, shop.kind, item, q);
  } else {
    Sale(g, item, q);
  }
  BackFromQuantity(g, shop);
  ShowNotice(g, NoticeThanks, shop.style);
}

void QuantityState(Game& g, const Shop& shop) {
  auto& cs = g.menus.CursorState;
  const ItemData& items = g.db.ItemTable;
  DrawWindowFrame(g, 40, 62, 227, 180);
  DrawWindowFrame(g, 228, 62, 280, 179);
  DrawWindowFrame(g, 40, 180, 280, 225);
  DrawCursorHand(g, 32, 70);
  const int32_t item = QuantityItem(g, shop);
  const bool buying = Buying(g);
  const int32_t kind = items.KindOr0(item);
  const bool goods = kind == kKindGoods && items.MaterialsOr0(item, 0) > 0;
  // Only a purchase uses the materials up, so only a purchase waits for them.
  if (goods && DrawMaterials(g, shop, item, cs[3]) && buying) cs[3] = 0;
  DrawCategoryIcon(g, 49, 71, items.TypeOr0(item));
  DrawTextShadowed(g, 58, 70, g.db.ItemTexts.NameOr0(item), kTextConfigured);
  // The total is the unit price for buying or selling times the current quantity.
  DrawTextShadowed(g, 180, 70, Str(UnitPrice(g, item, buying) * cs[3]), kTextConfigured);
  DrawTextShadowed(g, 100, 83, "×" + Str(cs[3]), kTextConfigured);
  DrawTextShadowed(g, 50, 108, "持っている数　………　" + Str(g.inventory.Inventory.CountOr0(item)), kTextConfigured);
  if (kind >= kKindWeapon && kind <= kKindEquipmentLast)
    DrawTextShadowed(g, 50, 121, "装備している数　……　" + Str(WornCount(g, item)), kTextConfigured);
  if (kind == kKindWeapon) DrawWeaponFlags(g, item);
  FlushKeys(g);
  if (!KeysLocked(g)) QuantityInput(g, shop, item);
}

// The item of the help and the party panel, after the key: the ware under
// the cursor, the item in the sell slot, or the quantity window's item.
int32_t ShownItem(const Game& g, const Shop& shop) {
  const auto& cs = g.menus.CursorState;
  switch (cs[0]) {
    case WaresList: return shop.Ware(g, cs[2]);
    case SellList: return SellSlotItem(g, cs[2]);
    case QuantityWindow: return QuantityItem(g, shop);
    default: return 0;
  }
}

using SubStateFrame = void (*)(Game& g, const Shop& shop);
// Indexed by CursorState[0], in the order of SubState.
constexpr std::array<SubStateFrame, 4> kSubStates = {TopMenuState, WaresState, SellState, QuantityState};

// "Ｅ" when the member wears the item; else what the member gains or loses
// with it against the first worn piece of its kind, on attack for a weapon
// and on defence otherwise.
void DrawComparison(Game& g, int m, int32_t item) {
  const ItemData& items = g.db.ItemTable;
  const PartyRecordTable& r = g.party.PartyRecord;
  const int32_t y = 82 + 27 * m;
  int32_t worn = 0;
  for (int slot = 0; slot <= 4; ++slot) {
    const int32_t on = r(m, PartyRecordTable::RightHandColumn + slot);
    if (on == item) {
      DrawTextShadowed(g, 255, y, "Ｅ", kTextConfigured);
      return;
    }
    if (worn == 0 && on != 0 && items.KindOr0(on) == items.KindOr0(item)) worn = on;
  }
  const int column = items.KindOr0(item) == kKindWeapon ? ItemData::AttackColumn : ItemData::DefenceColumn;
  const int32_t d = items.Get(item, column) - items.Get(worn, column);
  if (d > 0) {
    DrawTextShadowed(g, 255, y, "+" + std::to_string(d), kTextYellow);
  } else if (d < 0) {
    DrawTextShadowed(g, 255, y, "-" + std::to_string(-d), kTextGrey);
  } else {
    DrawTextShadowed(g, 255, y, "―", kTextConfigured);
  }
}

// Each member with the item: standing out (and blinking) when the member
// may equip it, weak when not.
void DrawPartyPanel(Game& g, int32_t item) {
  const int32_t type = g.db.ItemTable.TypeOr0(item);
  for (int m = 0; m < 4; ++m) {
    if (g.party.PartyRecord.Level(m) <= 0) continue;  // an empty row shows nobody
    int32_t mark = 0;
    if (type >= 11 && type <= 100) mark = CanEquip(g, m, item) == 1 ? PoseVictory : PoseWeak;
    if (mark == PoseVictory) DrawComparison(g, m, item);
    const int32_t pose = mark == PoseVictory && (g.frame.FrameCycle / 6) % 2 == 0 ? PoseStanding : mark;
    DrawMemberSprite(g, m, 230, 66 + 27 * m, pose);
    const std::string job = g.db.JobTexts.NameOr0(g.party.PartyRecord.Job(m));
    DrawTextShadowed(g, 255, 70 + 27 * m, std::string(CharMid(job, 1, 2)), kTextConfigured);
  }
}

void DrawHelp(Game& g, int32_t item) {
  const ItemData& items = g.db.ItemTable;
  // A linked ware shows the help of the item it links to, as ChooseWare counts that item's stock.
  const int32_t described = items.TypeOr0(item) == kTypeLinkedWare ? items.LinkedItem(item) : item;
  DrawHelpLines(g, g.db.ItemTexts.HelpOr0(described), 50, 185, 202);
}

const char* SpeechLine(const Game& g, const Shop& shop) {
  const int32_t sub = g.menus.CursorState[0];
  if (sub < TopMenu || sub > QuantityWindow) return nullptr;
  // The quantity window uses row 4 when selling. Rows 3 and 4 have no plain line, so plain shops
  // show nothing there.
  const int line = sub == QuantityWindow && !Buying(g) ? 4 : sub;
  return kSpeech[line][shop.style];
}

// The speech area shows, first, a running notice; else the inn's nightly price on its top menu;
// else the sub-state's line.
void DrawCommonTexts(Game& g, const Shop& shop) {
  const MenusState& ms = g.menus;
  if (shop.kind >= 0 && shop.kind < static_cast<int16_t>(kTitles.size()))
    DrawTextShadowed(g, 50, 20, kTitles[static_cast<size_t>(shop.kind)], kTextWhite);
  if (ms.ShopNoticeTimer > 0) {
    DrawTextShadowed(g, 111, 20, ms.ShopNotice, kTextWhite);
  } else if (shop.Inn() && ms.CursorState[0] == TopMenu) {
    DrawTextShadowed(g, 111, 20, "「ひとばん  " + std::to_string(shop.Ware(g, 1)) + " " + kCurrencyWord + "だよ",
                     kTextWhite);
  } else if (const char* line = SpeechLine(g, shop)) {
    DrawTextShadowed(g, 111, 20, line, kTextWhite);
  }
  if (shop.Inn()) {
    DrawTextShadowed(g, 55, 45, "泊まる", kTextWhite);
  } else {
    DrawTextShadowed(g, 55, 45, "買う", kTextWhite);
    if (shop.Sells()) DrawTextShadowed(g, 90, 45, "売る", kTextWhite);
  }
  DrawTextShadowed(g, 125, 45, "出る", kTextWhite);
  DrawTextShadowed(g, 168, 45, "所持金", kTextWhite);
  const int32_t gold = g.play.PlayRecord[0];
  // Digits of the absolute gold, so the value ends near the currency word. Example: gold 1234
  // gives x = 253 - 6*5 = 223.
  const int32_t digits = static_cast<int32_t>(std::to_string(gold < 0 ? -gold : gold).size());
  DrawTextShadowed(g, 253 - 6 * (digits + 1), 45, Str(gold), kTextWhite);
  DrawTextShadowed(g, 250, 45, kCurrencyWord, kTextWhite);
}

void DrawFrame(Game& g) {
  DisplayState& d = g.display;
  ClearSurface(d.BackBuffer, d.ClearColor);
  MenuPanel(g, 42, 14, 279, 224, platform::Rgb(0, 0, 128));
  DrawWindowFrame(g, 40, 12, 100, 36);
  DrawWindowFrame(g, 101, 12, 280, 36);
  DrawWindowFrame(g, 40, 37, 160, 61);
  DrawWindowFrame(g, 161, 37, 280, 61);
}

}  // namespace

// The row is checked before the table is read. The notice timer is counted down before the
// sub-state runs. The help and panel follow the sub-state from before the key and the item after
// it, and the common texts are drawn last.
void ShopScreen(Game& g, int32_t& shop_row) {
  if (shop_row < 0 || shop_row >= ShopTableT::Rows) {  // no such row: nothing to sell
    g.frame.GameMode = ModeField;
    return;
  }
  const int16_t kind = g.events.ShopTable.ShopKind(shop_row);
  const Shop shop{shop_row, kind, StyleOf(kind)};
  DisplayState& d = g.display;
  if (d.BackBuffer) d.BackBuffer->fill_style = platform::FillSolid;  // filled panels
  DrawFrame(g);
  MenusState& ms = g.menus;
  if (ms.ShopNoticeTimer > 0) {
    // One tick per frame, so a refusal stays for 20 frames and a thanks for 10.
    ms.ShopNoticeTimer -= 1;
    g.frame.KeyWait = -1;
  }
  int32_t& sub = ms.CursorState[0];
  if (sub < TopMenu || sub > QuantityWindow) sub = TopMenu;
  const int32_t before = sub;
  kSubStates[static_cast<size_t>(sub)](g, shop);
  const int32_t shown = ShownItem(g, shop);
  // The party panel only for the wares and quantity windows; the sell list gets the help alone.
  // Leaving to the top menu this frame draws neither, as ShownItem then gives 0.
  if (before != TopMenu && shown >= 1) {
    if (before == WaresList || before == QuantityWindow) DrawPartyPanel(g, shown);
    DrawHelp(g, shown);
  }
  DrawCommonTexts(g, shop);
}

}  // namespace qrzt
