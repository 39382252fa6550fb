// The item screen: the commands use, sort and key items over the item list
// in two columns. An item chosen twice is used (through the field target
// choice) or shown; two different slots chosen in turn change places.
#include <utility>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/music.h"
#include "menus/field_menu.h"
#include "menus/menu_common.h"
#include "menus/menu_screens.h"
#include "party/guest_party.h"
#include "party/inventory_order.h"
#include "party/menu_list.h"
#include "platform/keyboard.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

// The command row's values, held in CursorState[2]. Sort acts at once in CommandInput. Use and key
// items move the input to the list (ItemCursorArea 1), and key items also switch the page that
// ItemScreen draws.
enum ItemCommand : int32_t { CommandUse = 0, CommandSort = 1, CommandKeyItems = 2 };
// Rows shown on one page of the two-column list, so 22 slots are visible at a time. ListScroll
// counts rows, and each row is two slots.
constexpr int kLines = 11;
// InventoryInput never lets ListScroll pass this value, and DrawInventoryPage draws the down arrow
// only while ListScroll is below it.
constexpr int16_t kLastScroll = 1489;  // line 1499 the last shown
constexpr int kItemTargetColumn = 5;   // ItemTable: the target choice of a usable item

// Items whose ItemTable action is 520, 521 or 522. Greyed and UseOrShow allow these only where
// CanSaveHere returns 1.
bool SavePointItem(const Game& g, int32_t item) {
  const int32_t action = g.db.ItemTable.ActionOr0(item);
  return action == 520 || action == 521 || action == 522;
}

// The ItemTable types this screen treats as usable. Only these go through the field target choice
// in UseOrShow.
bool Usable(const Game& g, int32_t item) {
  const int32_t type = g.db.ItemTable.TypeOr0(item);
  return type == 1 || type == 3 || type == 7 || type == 8 || (type >= 101 && type <= 105) ||
         (type >= 201 && type <= 205);
}

// Only sets the colour of a name. UseOrShow makes its own test, which does not read
// GameVars[Vehicle].
bool Greyed(const Game& g, int32_t item) {
  if (!Usable(g, item)) return true;
  return SavePointItem(g, item) && (CanSaveHere(g) != 1 || g.GameVars[Vehicle] == 1);
}

// A slot outside 0..kItemIds-1 reads as item 0, so the page arithmetic can never index past the
// inventory.
int16_t SlotItem(const Game& g, int32_t slot) {
  return slot >= 0 && slot < kItemIds ? g.inventory.Inventory.Slot(slot) : int16_t{0};
}

// The label x positions 60, 130 and 200 step by 70, as does the command-row hand at 42 + 70 *
// command in ItemScreen.
void DrawFrames(Game& g) {
  MenuPanel(g, 42, 14, 279, 224);
  DrawWindowFrame(g, 40, 12, 280, 225);
  DrawWindowFrame(g, 40, 12, 280, 30);
  DrawWindowFrame(g, 40, 31, 280, 76);
  DrawWindowFrame(g, 40, 77, 280, 225);
  ForeWhite(g);
  DrawTextShadowed(g, 60, 18, "つかう", kTextConfigured);
  DrawTextShadowed(g, 130, 18, "せいとん", kTextConfigured);
  DrawTextShadowed(g, 200, 18, "だいじなもの", kTextConfigured);
}

void DrawInventoryPage(Game& g) {
  const MenusState& ms = g.menus;
  for (int j = 0; j < kLines; ++j) {
    for (int k = 0; k < 2; ++k) {
      // Slot = 2 * ListScroll + 2 * row + column. For example, ListScroll 3, row 4, right column
      // gives 6 + 8 + 1 = slot 15.
      const int16_t item = SlotItem(g, 2 * ms.ListScroll + 2 * j + k);
      const int32_t x = 117 * k, y = 82 + 13 * j;
      DrawCategoryIcon(g, 49 + x, y + 1, g.db.ItemTable.TypeOr0(item));
      DrawTextShadowed(g, 58 + x, y, g.db.ItemTexts.NameOr0(item), Greyed(g, item) ? kTextGrey : kTextConfigured);
      // The count is read by item id, not by slot. Slot 0 items draw no ":0".
      if (item > 0) DrawTextShadowed(g, 143 + x, y, ":" + Str(g.inventory.Inventory.Count(item)), kTextConfigured);
    }
  }
  if (ms.ListScroll > 0) DrawScrollArrow(g, 266, 75, true);
  if (ms.ListScroll < kLastScroll) DrawScrollArrow(g, 266, 221, false);
}

// Rebuilds MenuList every frame and never scrolls. KeyItemInput bounds the hand with the
// MenuListCount left by this call, so this drawing must run before that input.
void DrawKeyItemPage(Game& g) {
  BuildMenuList(g, 0, ListKeyItems);
  for (int j = 0; j < kLines; ++j) {
    for (int k = 0; k < 2; ++k) {
      const int16_t key = g.lists.MenuList[static_cast<size_t>(2 * j + k)];
      // Ends only the current row's column loop; later rows are still read.
      if (key == 0) break;
      const int32_t x = 117 * k, y = 82 + 13 * j;
      DrawTextShadowed(g, 58 + x, y, g.db.KeyItemTexts.NameOr0(key), kTextConfigured);
      // Only a count above 1 is shown.
      const int16_t count = g.party.KeyItems[static_cast<size_t>(key)];
      if (count > 1) DrawTextShadowed(g, 143 + x, y, ":" + Str(count), kTextConfigured);
    }
  }
}

// The blinking mark is drawn on even frames and only while the marked slot is on the shown page.
// For example, ListCursor 15 with ListScroll 3 has first 6, row (15 - 6) / 2 = 4, and odd column x
// 157, at y 83 + 52 = 135. A mark of -1 is always below first, so it is never drawn.
void DrawListHands(Game& g) {
  const MenusState& ms = g.menus;
  const int32_t mark = ms.ListCursor;
  const int32_t first = 2 * ms.ListScroll;
  if (g.frame.FrameCycle % 2 == 0 && mark >= first && mark < first + 2 * kLines)
    DrawCursorHand(g, mark % 2 == 0 ? 40 : 157, 83 + 13 * ((mark - first) / 2));
  // CursorState[3] is the hand's place on the page, 0..21, with the even values in the left
  // column.
  const int32_t pos = ms.CursorState[3];
  DrawCursorHand(g, 37 + 117 * (pos % 2), 81 + 13 * (pos / 2));
}

constexpr KeyWaitMultiplier kLock = KeyWaitMultiplier::Startup;

// Left and Right wrap among the three commands, Z returns to the main menu, and X drops any mark
// before acting.
void CommandInput(Game& g) {
  MenusState& ms = g.menus;
  int32_t& command = ms.CursorState[2];
  if (Pressed(g, VkRight)) {
    Moved(g);
    command = command >= 2 ? 0 : command + 1;
  } else if (Pressed(g, VkLeft)) {
    Moved(g);
    command = command <= 0 ? 2 : command - 1;
  } else if (Pressed(g, 'Z')) {
    Locked(g, SoundCancel, kLock);
    ms.MenuState = MenuMain;
  } else if (Pressed(g, 'X')) {
    Locked(g, SoundCursor, kLock);
    ms.ListCursor = -1;
    if (command == CommandSort) {
      SortInventory(g);
      // Sorting puts the hand and the list back at the top, since the slots under them have moved.
      ms.CursorState[3] = 0;
      ms.ListScroll = 0;
    } else {
      ms.ItemCursorArea = 1;
    }
  }
}

// Z in a list: the mark is dropped, or with none the command row has the
// input again.
void ListCancel(Game& g) {
  MenusState& ms = g.menus;
  Locked(g, SoundCancel, kLock);
  if (ms.ListCursor < 0) {
    ms.ItemCursorArea = 0;
    // ListScroll is kept, but the hand goes back to the first place for the next entry.
    ms.CursorState[3] = 0;
  } else {
    ms.ListCursor = -1;
  }
}

// X on the slot already marked: a usable item goes to the field target
// choice, a piece of equipment to the detail window.
void UseOrShow(Game& g, int32_t slot) {
  MenusState& ms = g.menus;
  const int16_t item = SlotItem(g, slot);
  // A save-point item passes here only where CanSaveHere returns 1.
  if (Usable(g, item) && (!SavePointItem(g, item) || CanSaveHere(g) == 1)) {
    const ItemData& items = g.db.ItemTable;
    // The request carries the item's action, its target choice and MenuItems and the item, with
    // both table values narrowed through Wrap16.
    ms.FieldUseRequest = {4, Wrap16(items.Action(item)), Wrap16(items.Get(item, kItemTargetColumn)), MenuItems,
                          item};
    ms.MenuState = MenuFieldTarget;
    // The mark is cleared before the target choice takes over, so the list shows none on return.
    ms.ListCursor = -1;
    return;
  }
  const int32_t kind = g.db.ItemTable.KindOr0(item);
  // Only kinds 2..6 open the detail window. For any other item nothing happens and the mark stays
  // set.
  if (kind >= 2 && kind <= 6) ms.MenuState = MenuItemDetail;
}

void InventoryInput(Game& g) {
  MenusState& ms = g.menus;
  int32_t& pos = ms.CursorState[3];
  // S with Up or Down pages by kLines rows, clamped to 0..kLastScroll. For example, 5 goes to 0
  // and 1485 goes to 1489. This is tested before TwoColumnArrows so that paging wins over a single
  // move.
  if (AllPressed(g, {VkUp, 'S'})) {
    Locked(g, SoundCursor, kLock);
    ms.ListScroll = static_cast<int16_t>(ms.ListScroll - kLines < 0 ? 0 : ms.ListScroll - kLines);
  } else if (AllPressed(g, {VkDown, 'S'})) {
    Locked(g, SoundCursor, kLock);
    ms.ListScroll =
        static_cast<int16_t>(ms.ListScroll + kLines > kLastScroll ? kLastScroll : ms.ListScroll + kLines);
  } else if (TwoColumnArrows(g, pos, ms.ListScroll < kLastScroll)) {
    // an arrow moved the hand or the list
  } else if (Pressed(g, 'Z')) {
    ListCancel(g);
  } else if (Pressed(g, 'X')) {
    Locked(g, SoundCursor, kLock);
    // The slot under the hand. The first X marks it, a second X on the same slot uses or shows the
    // item, and X on another slot swaps the two slots.
    const int32_t s = 2 * ms.ListScroll + pos;
    if (ms.ListCursor < 0) {
      ms.ListCursor = static_cast<int16_t>(s);
    } else if (ms.ListCursor == s) {
      UseOrShow(g, s);
    } else {
      InventoryTable& inv = g.inventory.Inventory;
      // Only the order changes, because counts are kept by item id.
      std::swap(inv.Slot(s), inv.Slot(ms.ListCursor));
      ms.ListCursor = -1;
    }
  }
}

// Moves the hand only; the key item page has no X action and no scrolling.
void KeyItemInput(Game& g) {
  MenusState& ms = g.menus;
  int32_t& pos = ms.CursorState[3];
  if (Pressed(g, VkUp)) {
    Moved(g);
    if (pos > 1) pos -= 2;
  } else if (AnyPressed(g, {VkLeft, VkRight})) {
    Moved(g);
    // Left and Right both toggle between the two columns of the same row.
    pos += pos % 2 == 0 ? 1 : -1;
  } else if (Pressed(g, VkDown)) {
    Moved(g);
    // Bounded by twice the MenuListCount that DrawKeyItemPage left this frame.
    if (pos < 2 * g.lists.MenuListCount) pos += 2;
  } else if (Pressed(g, 'Z')) {
    ListCancel(g);
  }
}

}  // namespace

// Draws every frame, then reads input unless keys are locked. The page follows CursorState[2] even
// while the command row has the input, so moving to key items already shows that page.
void ItemScreen(Game& g) {
  const MenusState& ms = g.menus;
  DrawFrames(g);
  const bool keys = ms.CursorState[2] == CommandKeyItems;
  if (keys) {
    DrawKeyItemPage(g);
  } else {
    DrawInventoryPage(g);
  }
  if (ms.ItemCursorArea == 1) {
    DrawListHands(g);
  } else {
    DrawCursorHand(g, 42 + 70 * ms.CursorState[2], 18);
  }
  if (KeysLocked(g)) return;
  if (ms.ItemCursorArea != 1) {
    CommandInput(g);
  } else if (keys) {
    KeyItemInput(g);
  } else {
    InventoryInput(g);
  }
}

}  // namespace qrzt
