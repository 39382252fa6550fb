/*
 * Serves the two inventory lists of the battle input, each with two columns and four visible rows
 * over 3000 inventory positions. A position is ListScroll * 2 plus ListPosition. In the item list
 * a first confirm picks a position (ListCursor, plus 1) or a hand (PickedHand, plus 1). A second
 * confirm uses the item, swaps two positions, or moves an item between a hand and the inventory
 * through ReturnToStock and TakeOneOut. ItemCursorArea 1 puts the cursor on the hands row; the
 * item-command list only picks the item a command uses.
 */
#include "battle/input/item_lists.h"

#include <string>
#include <utility>

#include "battle/input/command_window.h"
#include "battle/input/target_selection.h"
#include "battle/rules/targets/usability.h"
#include "frame/game.h"
#include "frame/music.h"
#include "party/job_rules.h"
#include "platform/keyboard.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

constexpr int32_t kGreyItem = static_cast<int32_t>(platform::Rgb(180, 180, 180));
constexpr int32_t kYellowItem = static_cast<int32_t>(platform::Rgb(255, 255, 0));
constexpr int32_t kWeaponKind = 2, kShieldKind = 3;
constexpr int kPositions = 3000;
// The Down bound of the item-command list, used in place of MenuListCount.
constexpr int32_t kLastItemCommandRow = 1499;

bool HoldsInHand(const Game& g, int32_t item) {
  const int32_t kind = g.db.ItemTable.KindOr0(item);
  return kind == kWeaponKind || kind == kShieldKind;
}

// Hand 0 the right, 1 the left.
int32_t& Hand(Game& g, int32_t m, int32_t hand) {
  PartyRecordTable& r = g.party.PartyRecord;
  return hand == 0 ? r.RightHand(m) : r.LeftHand(m);
}

// Rows hold two positions, so scroll 3 with position 5 gives position 11.
int32_t Position(const Game& g) { return g.menus.ListScroll * 2 + g.battle.CursorState[ListPosition]; }
int16_t SlotAt(const Game& g, int32_t q) {
  return q >= 0 && q < kPositions ? g.inventory.Inventory.Slot(q) : int16_t{0};
}
bool InHandsRow(const Game& g) { return g.menus.ItemCursorArea == 1; }

int FirstFreePosition(const Game& g) {
  for (int q = 0; q < kPositions; ++q)
    if (g.inventory.Inventory.Slot(q) == 0) return q;
  return -1;
}

// Where a returned item goes when it has no stock: the given position, or
// the first free one for -1. -1 again when no position is free, and the
// return is refused: the item would be lost.
int ReturnPlace(const Game& g, int32_t item, int place) {
  if (item <= 0 || g.inventory.Inventory.CountOr0(item) >= 1) return 0;
  return place >= 0 ? place : FirstFreePosition(g);
}

// An item with stock only gains a count, and place goes unused; otherwise the item lands in place
// with count 1. Item 0, an empty hand, changes nothing.
void ReturnToStock(Game& g, int32_t item, int place) {
  if (item <= 0 || item >= kPositions) return;
  InventoryTable& inv = g.inventory.Inventory;
  if (inv.Count(item) >= 1) {
    ++inv.Count(item);
    return;
  }
  inv.Slot(place) = static_cast<int16_t>(item);
  inv.Count(item) = 1;
}

// Taking the last unit empties the position.
void TakeOneOut(Game& g, int q) {
  InventoryTable& inv = g.inventory.Inventory;
  const int16_t item = inv.Slot(q);
  if (item <= 0) return;
  if (--inv.Count(item) <= 0) inv.Slot(q) = 0;
}

void ClearHandStatuses(Game& g, int32_t m) {
  g.statuses.FighterStatus(m, StatusBlade) = 0;
  g.statuses.FighterStatus(m, StatusWard) = 0;
}

void ClearPick(Game& g) {
  g.menus.ListCursor = 0;
  g.battle.Input.PickedHand = 0;
}

// A hand picked first, then the other hand or a list position.
void ActOnPickedHand(Game& g, int16_t m, int32_t k, int32_t p) {
  // k is PickedHand: 1 for the right hand, 2 for the left. On the hands row, confirming the other
  // hand swaps the two hands; confirming the same hand keeps the pick.
  const int32_t held = Hand(g, m, k - 1);
  if (InHandsRow(g)) {
    const int32_t other = g.battle.CursorState[ListPosition];
    if (other == k - 1) return;
    std::swap(Hand(g, m, 0), Hand(g, m, 1));
    ClearPick(g);
    ClearHandStatuses(g, m);
    return;
  }
  const int16_t listed = SlotAt(g, p);
  // A holdable item replaces the held one, which returns to stock or to the first free position;
  // with no free position the exchange is refused. An empty position receives the held item. An
  // item the hand cannot hold keeps the pick open.
  if (listed != 0 && CanEquipInSlot(g, m, listed, k - 1) == 1) {
    const int place = ReturnPlace(g, held, -1);
    if (place < 0) return;
    ReturnToStock(g, held, place);
    Hand(g, m, k - 1) = listed;
    TakeOneOut(g, p);
  } else if (listed == 0) {
    ReturnToStock(g, held, p);
    Hand(g, m, k - 1) = 0;
  } else {
    return;
  }
  ClearPick(g);
  ClearHandStatuses(g, m);
}

// A list position picked first, then a hand.
void PutPickIntoHand(Game& g, int16_t m) {
  // On the hands row ListPosition is the hand: 0 right, 1 left.
  const int32_t h = g.battle.CursorState[ListPosition];
  const int picked = g.menus.ListCursor - 1;
  const int16_t listed = SlotAt(g, picked);
  const int32_t held = Hand(g, m, h);
  if (listed != 0 && CanEquipInSlot(g, m, listed, h) == 1) {
    const int place = ReturnPlace(g, held, -1);
    if (place < 0) return;
    ReturnToStock(g, held, place);
    Hand(g, m, h) = listed;
    TakeOneOut(g, picked);
    g.menus.ListCursor = 0;
  } else if (listed == 0 && held != 0) {
    Hand(g, m, h) = 0;
    ClearHandStatuses(g, m);
    ReturnToStock(g, held, picked);
    g.menus.ListCursor = 0;
  }
}

void UseItem(Game& g, int16_t m) {
  const int16_t item = SlotAt(g, g.menus.ListCursor - 1);
  const ItemData& items = g.db.ItemTable;
  const int32_t action = items.ActionOr0(item);
  // The action must pass CanUseActionStrict and stock must remain. The item's type must be at most
  // 2, or it must be a weapon or shield the right hand may hold.
  const bool holdable = CanEquipInSlot(g, m, item, 0) == 1 && HoldsInHand(g, item);
  const bool usable = CanUseActionStrict(g, m, action) == 1 && g.inventory.Inventory.CountOr0(item) > 0 &&
                      action > 0 && (items.TypeOr0(item) <= 2 || holdable);
  if (!usable) {
    g.menus.ListCursor = 0;
    g.battle.Input.SelectedAction = 0;
    return;
  }
  Cursor(g, WindowCode) = WindowTargets;
  g.battle.Input.SelectedAction = static_cast<int16_t>(action);
  g.battle.PendingItems(m, 0) = item;
  // When StartTargetSelection returns false, the pick, the hands row and the picked hand are
  // cleared.
  if (StartTargetSelection(g, m)) return;
  g.menus.ListCursor = 0;
  g.menus.ItemCursorArea = 0;
  g.battle.Input.PickedHand = 0;
}

void ConfirmItem(Game& g, int16_t m) {
  TakeKey(g, SoundInputCursor);
  const int32_t p = Position(g);
  const int16_t k = g.battle.Input.PickedHand;
  // ListCursor stores the position plus 1, so 0 keeps meaning no pick; on the hands row the hand
  // is recorded too. Confirming the same position twice uses the item, and another position swaps
  // the two slots.
  if (g.menus.ListCursor == 0) {
    g.menus.ListCursor = static_cast<int16_t>(p + 1);
    g.battle.Input.PickedHand = InHandsRow(g) ? static_cast<int16_t>(g.battle.CursorState[ListPosition] + 1) : 0;
  } else if (k > 0) {
    ActOnPickedHand(g, m, k, p);
  } else if (!InHandsRow(g) && g.menus.ListCursor == p + 1) {
    UseItem(g, m);
  } else if (!InHandsRow(g)) {
    InventoryTable& inv = g.inventory.Inventory;
    std::swap(inv.Slot(g.menus.ListCursor - 1), inv.Slot(p));
    g.menus.ListCursor = 0;
  } else {
    PutPickIntoHand(g, m);
  }
}

// Up, Down, Left and Right of both lists; Up at the top of the item list
// enters the hands row. The bound of Down is the list's own.
void MoveInList(Game& g, int vk, int32_t down_bound, bool hands_row) {
  int16_t& pos = Cursor(g, ListPosition);
  int16_t& scroll = g.menus.ListScroll;
  if (vk == platform::VkUp) {
    if (pos >= 2)
      pos = static_cast<int16_t>(pos - 2);
    else if (scroll > 0)
      --scroll;
    else if (hands_row)
      g.menus.ItemCursorArea = 1;
  } else if (vk == platform::VkDown) {
    if (hands_row && InHandsRow(g))
      g.menus.ItemCursorArea = 0;
    else if (pos <= 5)
      pos = static_cast<int16_t>(pos + 2);
    else if (down_bound - scroll > 3)
      ++scroll;
  } else if (vk == platform::VkLeft) {
    if (pos % 2 == 1) --pos;
  } else if (pos % 2 == 0) {
    ++pos;
  }
}

// After Up in the item list: the hands row is closed while a weapon swap
// made by an action waits to be put back.
void RefuseHandsAfterSwap(Game& g, int16_t m) {
  FighterFlagsTable& f = g.battle.FighterFlags;
  // Without a pending swap, leftover saved hands are cleared first, so only a live swap closes the
  // hands row.
  if (f.SwappedRight(m) == 0 && f.SwappedLeft(m) == 0) {
    f.SavedRightHand(m) = 0;
    f.SavedLeftHand(m) = 0;
  }
  if (f.SavedRightHand(m) > 0 || f.SavedLeftHand(m) > 0) g.menus.ItemCursorArea = 0;
}

// Arrows are tried as Up, Down, Left, Right, and only the first one pressed is taken in a frame.
bool ListArrows(Game& g, int16_t m, int32_t down_bound, bool hands_row) {
  for (int vk : {platform::VkUp, platform::VkDown, platform::VkLeft, platform::VkRight}) {
    if (!ArrowKey(g, vk)) continue;
    MoveInList(g, vk, down_bound, hands_row);
    TakeArrow(g);
    RememberListPosition(g, m);
    if (hands_row && vk == platform::VkUp) RefuseHandsAfterSwap(g, m);
    return true;
  }
  return false;
}

void ConfirmCommandItem(Game& g, int16_t m) {
  TakeKey(g, SoundInputCursor);
  const int32_t c = RowCommand(g, m);
  const int16_t item = SlotAt(g, Position(g));
  // The item is kept as pending once the command can use it, even when the command itself is then
  // refused.
  if (CanUseWithCommand(g, m, item, c) != 1) return;
  g.battle.PendingItems(m, 0) = item;
  if (CanUseCommand(g, m, c) != 1) {
    g.battle.Input.SelectedAction = 0;
    return;
  }
  Cursor(g, WindowCode) = WindowTargets;
  // Commands 67 and 91 use fixed actions 333 and 800; every other command uses the item's own
  // action.
  const int32_t action = c == 67 ? 333 : c == 91 ? 800 : g.db.ItemTable.ActionOr0(item);
  g.battle.Input.SelectedAction = static_cast<int16_t>(action);
  StartTargetSelection(g, m);
}

int32_t EntryColour(Game& g, int16_t m, int16_t item, int32_t c) {
  const int16_t k = g.battle.Input.PickedHand;
  // With a hand picked, an item is yellow when that hand may hold it, it is a weapon or shield and
  // the command is 2. With no hand picked, an item the command can use takes the text colour;
  // anything else is grey.
  const bool fits = (CanEquipInSlot(g, m, item, k - 1) == 1 && HoldsInHand(g, item) && c == 2) ||
                    (CanUseWithCommand(g, m, item, c) == 1 && k == 0);
  if (!fits) return kGreyItem;
  return k > 0 ? kYellowItem : kInputTextConfigured;
}

void DrawEntries(Game& g, int16_t m) {
  const int32_t c = RowCommand(g, m);
  // On the hands row only the bottom row j = 3 is drawn. Entry (i, j) is position scroll * 2 + i +
  // 2 * j.
  for (int j = 3 * g.menus.ItemCursorArea; j <= 3; ++j) {
    for (int i = 0; i < 2; ++i) {
      const int16_t item = SlotAt(g, g.menus.ListScroll * 2 + i + 2 * j);
      const int32_t colour = EntryColour(g, m, item, c);
      DrawTextShadowed(g, 57 + 120 * i, 181 + 12 * j, g.db.ItemTexts.NameOr0(item) + " ", colour);
      DrawCategoryIcon(g, 48 + 120 * i, 182 + 12 * j, g.db.ItemTable.TypeOr0(item));
      if (item > 0)
        DrawTextShadowed(g, 139 + 120 * i, 182 + 12 * j, ": " + std::to_string(g.inventory.Inventory.Count(item)),
                         colour);
      ForeWhite(g);
    }
  }
}

void DrawHands(Game& g, int16_t m) {
  if (g.display.BackBuffer) {
    platform::DrawText(*g.display.BackBuffer, 60, 186, "みぎて");
    platform::DrawText(*g.display.BackBuffer, 180, 186, "ひだりて");
  }
  for (int h = 0; h < 2; ++h) {
    const int32_t item = Hand(g, m, h);
    if (item <= 0) continue;
    DrawCategoryIcon(g, 51 + 120 * h, 199, g.db.ItemTable.TypeOr0(item));
    DrawTextShadowed(g, 60 + 120 * h, 198, g.db.ItemTexts.NameOr0(item) + " ", kInputTextConfigured);
  }
  ForeWhite(g);
}

void DrawPickAndCursor(Game& g) {
  const int16_t pos = g.battle.CursorState[ListPosition];
  const int16_t k = g.battle.Input.PickedHand;
  // On even frames a hand marks the picked entry. v is the pick's 1-based place among the visible
  // rows: ListCursor 12 at scroll 4 gives v 4, the right column of the second row. On the hands
  // row only v 7 and 8 show, and a picked hand is marked beside its hand instead.
  if (g.frame.FrameCycle % 2 == 0 && g.menus.ListCursor > 0) {
    const int32_t v = g.menus.ListCursor - g.menus.ListScroll * 2;
    if (6 * g.menus.ItemCursorArea < v && v < 9 && k == 0)
      DrawCursorHand(g, (v - 1) % 2 * 120 + 40, (v - 1) / 2 * 12 + 183);
    else if (InHandsRow(g) && k > 0)
      DrawCursorHand(g, (k - 1) * 120 + 40, 195);
  }
  DrawCursorHand(g, pos % 2 * 120 + 35, InHandsRow(g) ? 194 : pos / 2 * 12 + 182);
}

}  // namespace

void ItemListKeys(Game& g, int16_t m) {
  if (ConfirmKey(g)) return ConfirmItem(g, m);
  if (ListArrows(g, m, g.lists.MenuListCount, true)) return;
  if (!CancelKey(g)) return;
  TakeKey(g, SoundInputCancel);
  g.menus.ItemCursorArea = 0;
  g.battle.Input.PickedHand = 0;
  // The first cancel only drops a pick; a cancel with nothing picked leaves the list.
  if (g.menus.ListCursor > 0)
    g.menus.ListCursor = 0;
  else
    LeaveListForCommands(g, m);
}

void CommandItemListKeys(Game& g, int16_t m) {
  if (ConfirmKey(g)) return ConfirmCommandItem(g, m);
  if (ListArrows(g, m, kLastItemCommandRow, false)) return;
  if (!CancelKey(g)) return;
  TakeKey(g, SoundInputCancel);
  LeaveListForCommands(g, m);
}

void DrawItemLists(Game& g, int16_t m) {
  DrawWindow(g, 40, 175, 280, 232);
  // On the hands row a second window covers the upper rows for the hands.
  if (g.menus.ItemCursorArea > 0) DrawWindow(g, 40, 178, 280, 212);
  if (g.menus.ItemCursorArea > 0) ForeWhite(g);
  DrawEntries(g, m);
  if (g.menus.ItemCursorArea == 1) DrawHands(g, m);
  if (g.menus.ListScroll > 0) DrawScrollArrow(g, 273, 175, true);
  // The down arrow shows while scroll * 2 + 8 stays below 2999, that is up to scroll 1495.
  if (g.menus.ListScroll * 2 + 8 < 2999) DrawScrollArrow(g, 273, 223, false);
  DrawPickAndCursor(g);
}

}  // namespace qrzt
