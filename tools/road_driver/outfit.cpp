#include "outfit.h"

#include <string>

#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/modes.h"
#include "menu_keys.h"
#include "moves.h"
#include "party_care.h"
#include "platform/keyboard.h"

namespace qrzt::road {

using platform::VkDown;
using platform::VkRight;

namespace {

// The shop's menus by the first cursor: the top row, the wares, the
// quantity window.
constexpr int kTopMenu = 0, kWares = 1, kQuantity = 3;
constexpr int kShopWares = 8;
constexpr int kSpellBookKind = 7;  // ItemTable.Kind of a spell's book

// The equipment screen's commands, left to right: equip, optimum, remove,
// remove all; its slots, from the right hand.
constexpr int kOptimumCommand = 1, kRemoveCommand = 2;

}  // namespace

namespace {

// In the open shop, from its top row: `count` of the item bought, and back
// on the top row.
void BuyHere(Autopilot& p, Game& g, int item, int count) {
  auto& cs = g.menus.CursorState;
  const int row = g.GameVars[ShopRequest];
  int ware = 0;
  for (int n = 1; n <= kShopWares && ware == 0; ++n)
    if (g.events.ShopTable.ShopGoods(row, n - 1) == item) ware = n;
  Expect(p, ware != 0, "the shop does not sell item " + std::to_string(item));
  const int owned = g.inventory.Inventory.Count(item);
  Tap(p, g, Autopilot::kCheck);
  Expect(p, cs[0] == kWares, "the shop's wares do not open");
  while (cs[2] != ware) Tap(p, g, VkDown);
  Tap(p, g, Autopilot::kCheck);
  Expect(p, cs[0] == kQuantity, "item " + std::to_string(item) + " is refused (the gold or the stock)");
  for (int k = 1; k < count; ++k) Tap(p, g, VkRight);
  Expect(p, cs[3] == count,
         "the shop sells fewer than " + std::to_string(count) + " of item " + std::to_string(item));
  Tap(p, g, Autopilot::kCheck);
  // A spell's book is not kept: the spell is learned at once.
  const bool book = g.db.ItemTable.KindOr0(item) == kSpellBookKind;
  Expect(p,
         book ? g.party.LearnedSpells[static_cast<size_t>(item - kFirstSpellItem)] == 1
              : g.inventory.Inventory.Count(item) == owned + count,
         "the purchase of item " + std::to_string(item));
  Tap(p, g, Autopilot::kCancel);
  Expect(p, cs[0] == kTopMenu, "the shop's wares do not close");
}

void LeaveShop(Autopilot& p, Game& g) {
  Tap(p, g, Autopilot::kCancel);
  p.Play([&] { return p.Idle() && g.frame.KeyWait == 0; }, "out of the shop");
}

}  // namespace

void Buy(Autopilot& p, Game& g, int x, int y, int item, int count) {
  TalkTo(
      p, g, x, y, [&] { return g.frame.GameMode == ModeShop; }, "the shop's counter");
  BuyHere(p, g, item, count);
  LeaveShop(p, g);
}

void BuyOnStep(Autopilot& p, Game& g, int x, int y, std::initializer_list<int> items) {
  p.WalkTo(x, y);
  p.Play([&] { return g.frame.GameMode == ModeShop; }, "the counter's shop");
  for (const int item : items) BuyHere(p, g, item, 1);
  LeaveShop(p, g);
}

void WearTheBest(Autopilot& p, Game& g) {
  auto& ms = g.menus;
  auto& pr = g.party.PartyRecord;
  Expect(p, OpenMenu(p, g), "the field menu does not open");
  OpenForMember(p, g, kEquipmentCommand, 0);
  Expect(p, ms.MenuState == MenuEquipment, "the equipment screen does not open");
  Tap(p, g, VkRight);
  Expect(p, ms.CursorState[2] == kOptimumCommand, "the cursor is not on the optimum");
  for (int m = 0; m < 4; ++m) {
    Tap(p, g, Autopilot::kCheck);
    Tap(p, g, 'W');
  }
  // The fist job strikes harder bare-handed than with any weapon the
  // optimum gave it: its hands are emptied again.
  Tap(p, g, VkRight);
  Expect(p, ms.CursorState[2] == kRemoveCommand, "the cursor is not on the removal");
  for (int m = 0; m < 4; ++m, Tap(p, g, 'W')) {
    if (pr.Job(ms.MenuMember) != kFistJob) continue;
    Tap(p, g, Autopilot::kCheck);
    for (int hand = 0; hand < 2; ++hand) {
      while (ms.CursorState[3] != hand) Tap(p, g, VkDown);
      if (pr.Get(ms.MenuMember, PartyRecordTable::RightHandColumn + hand) != 0) Tap(p, g, Autopilot::kCheck);
    }
    Tap(p, g, Autopilot::kCancel);
    Expect(p, pr.RightHand(ms.MenuMember) == 0 && pr.LeftHand(ms.MenuMember) == 0,
           "member " + std::to_string(ms.MenuMember + 1) + "'s hands are not emptied");
  }
  Tap(p, g, Autopilot::kCancel);
  Expect(p, ms.MenuState == MenuMain, "the equipment screen does not close");
  CloseMenu(p, g);
}

}  // namespace qrzt::road
