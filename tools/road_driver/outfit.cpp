#include "outfit.h"

#include <string>

#include "frame/game.h"
#include "frame/modes.h"
#include "moves.h"
#include "platform/keyboard.h"

namespace qrzt::road {

using platform::VkDown;
using platform::VkRight;

namespace {

constexpr int kSettleFrames = 200;

// Frames until the screen takes keys again: no key wait and no shop notice.
void AwaitKeys(Autopilot& p, Game& g) {
  for (int f = 0; f < kSettleFrames && (g.frame.KeyWait != 0 || g.menus.ShopNoticeTimer > 0); ++f) p.Frame();
  p.Frame();
}

// One key pressed once the screen takes keys, and the frames it locks.
void Tap(Autopilot& p, Game& g, int vk) {
  AwaitKeys(p, g);
  p.Press(vk);
  AwaitKeys(p, g);
}

void Expect(Autopilot& p, bool holds, const std::string& what) {
  if (!holds) throw Failure(what + " (" + p.Where() + ")");
}

// The shop's menus by the first cursor: the top row, the wares, the
// quantity window.
constexpr int kTopMenu = 0, kWares = 1, kQuantity = 3;
constexpr int kShopWares = 8;

// The command column of the field menu: it opens on the items, and the
// equipment is two below.
constexpr int kItemsCommand = 2, kEquipmentCommand = 4;
// The equipment screen's commands, left to right: equip, optimum, ...
constexpr int kOptimumCommand = 1;

}  // namespace

void Buy(Autopilot& p, Game& g, int x, int y, int item, int count) {
  TalkTo(
      p, g, x, y, [&] { return g.frame.GameMode == ModeShop; }, "the shop's counter");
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
  Expect(p, g.inventory.Inventory.Count(item) == owned + count, "the purchase of item " + std::to_string(item));
  Tap(p, g, 'Z');
  Expect(p, cs[0] == kTopMenu, "the shop's wares do not close");
  Tap(p, g, 'Z');
  p.Play([&] { return p.Idle() && g.frame.KeyWait == 0; }, "out of the shop");
}

void WearTheBest(Autopilot& p, Game& g) {
  auto& ms = g.menus;
  Tap(p, g, 'S');
  Expect(p, g.frame.GameMode == ModeMenu && ms.MenuState == MenuMain && ms.CursorState[0] == kItemsCommand,
         "the field menu does not open on its items");
  while (ms.CursorState[0] != kEquipmentCommand) Tap(p, g, VkDown);
  Tap(p, g, Autopilot::kCheck);
  Expect(p, ms.MenuState == MenuMemberChoice, "the equipment asks for no member");
  Tap(p, g, Autopilot::kCheck);
  Expect(p, ms.MenuState == MenuEquipment, "the equipment screen does not open");
  Tap(p, g, VkRight);
  Expect(p, ms.CursorState[2] == kOptimumCommand, "the cursor is not on the optimum");
  for (int m = 0; m < 4; ++m) {
    Tap(p, g, Autopilot::kCheck);
    Tap(p, g, 'W');
  }
  Tap(p, g, 'Z');
  Expect(p, ms.MenuState == MenuMain, "the equipment screen does not close");
  Tap(p, g, 'Z');
  p.Play([&] { return p.Idle() && g.frame.KeyWait == 0; }, "out of the menu");
}

}  // namespace qrzt::road
