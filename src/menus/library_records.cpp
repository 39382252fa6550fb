// The library's record pages: every item ever obtained (equipment opens
// its detail window), the items found by the discovery abilities with their
// discovery level, and the record of what was carried over into this game.
#include <algorithm>
#include <string>

#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "menus/field_menu.h"
#include "menus/library.h"
#include "menus/menu_common.h"
#include "party/job_rules.h"
#include "party/menu_list.h"
#include "platform/keyboard.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

using platform::VkDown;
using platform::VkUp;

// Every key these pages take locks the keys with the Startup wait multiplier, both through Locked
// and through BackToLibraryMenu.
constexpr KeyWaitMultiplier kMenuLock = KeyWaitMultiplier::Startup;
// The item page shows 11 lines of two items each. ListScroll counts whole lines, so entry index =
// 2 * ListScroll + 2 * line + column.
constexpr int kItemLines = 11;
// The found-items page draws at most 11 rows, and its hand is held to rows 0..10.
constexpr int kFoundRows = 11;

// CursorState[3] is the hand's place in the visible grid. On the item page pos % 2 is the column
// and pos / 2 the line; on the found page it is the row.
int32_t& Position(Game& g) { return g.menus.CursorState[3]; }

// Reads outside 0..kMenuListSize-1 give entry 0 instead of indexing past the array. The grids can
// therefore ask for places beyond the list's end.
int16_t Entry(const Game& g, int32_t at) {
  return at >= 0 && at < kMenuListSize ? g.lists.MenuList[static_cast<size_t>(at)] : int16_t{0};
}

// Draws the panel, then frames for the whole page, the title bar (y 12..30), a middle band
// (31..76) and the list area (77..225).
void DrawRecordFrame(Game& g) {
  MenuPanel(g, 42, 14, 279, 224);
  static constexpr int32_t kFrames[][4] = {
      {40, 12, 280, 225}, {40, 12, 280, 30}, {40, 31, 280, 76}, {40, 77, 280, 225}};
  for (const auto& f : kFrames) DrawWindowFrame(g, f[0], f[1], f[2], f[3]);
}

// The category icon sits one pixel below the name's top, at its own x left of the name.
void DrawItemLine(Game& g, int32_t x_icon, int32_t x_name, int32_t y, int32_t item) {
  DrawCategoryIcon(g, x_icon, y + 1, g.db.ItemTable.TypeOr0(item));
  DrawTextShadowed(g, x_name, y, g.db.ItemTexts.NameOr0(item), kTextConfigured);
}

// Only kinds from kItemKindWeapon through 6 count as equipment. X opens the detail window only for
// these.
bool IsEquipment(const Game& g, int32_t item) {
  const int32_t kind = g.db.ItemTable.KindOr0(item);
  return kind >= kItemKindWeapon && kind <= 6;
}

// The item list's keys; true when one was taken. Z leaves the page.
bool ItemPageKeys(Game& g, bool& left) {
  MenusState& ms = g.menus;
  int32_t& pos = Position(g);
  const int32_t count = g.lists.MenuListCount;
  // S held with Up pages back 11 lines, clamped at 0. For example, scroll 5 becomes 0 and scroll
  // 20 becomes 9.
  if (AllPressed(g, {VkUp, 'S'})) {
    Locked(g, SoundCursor, kMenuLock);
    ms.ListScroll = static_cast<int16_t>(std::max(ms.ListScroll - kItemLines, 0));
  } else if (AllPressed(g, {VkDown, 'S'})) {
    Locked(g, SoundCursor, kMenuLock);
    // n = clamp(min(11, count - scroll - 10), 0). With count 30 and scroll 15 this is min(11, 5) =
    // 5, so scroll becomes 20. Once count - scroll <= 10 the page stays put.
    const int32_t n = std::max(std::min(kItemLines, count - ms.ListScroll - 10), 0);
    ms.ListScroll = static_cast<int16_t>(ms.ListScroll + n);
  } else if (TwoColumnArrows(g, pos, ms.ListScroll + kItemLines <= count)) {
    // an arrow moved the hand or the list
  } else if (Pressed(g, 'Z')) {
    // Z returns to the library menu with its row in CursorState[2]. left tells LibraryItemsPage to
    // stop at once and return no help.
    BackToLibraryMenu(g, g.menus.CursorState[2], kMenuLock);
    left = true;
  } else {
    // No list key was taken, so the caller may still check X.
    return false;
  }
  return true;
}

}  // namespace

// The list is rebuilt and the page redrawn on every call. The result is the help of the entry
// under the hand, or an empty string on the call that leaves.
std::string LibraryItemsPage(Game& g, int16_t member) {
  MenusState& ms = g.menus;
  // BuildMenuList fills MenuList and MenuListCount for this member before anything reads them.
  BuildMenuList(g, member, ListItemsObtained);
  DrawRecordFrame(g);
  ForeWhite(g);
  DrawTextShadowed(g, 80, 18, "入手したことのあるアイテム", kTextConfigured);
  DrawTextShadowed(g, 210, 18, Str(g.lists.ItemsSeenCount), kTextConfigured);
  for (int m = 0; m < kItemLines; ++m)
    for (int i = 0; i < 2; ++i)
      DrawItemLine(g, 49 + 117 * i, 58 + 117 * i, 82 + 13 * m, Entry(g, 2 * ms.ListScroll + 2 * m + i));
  // The up arrow shows once scrolled. The down arrow shows while ListScroll + 10 is below
  // MenuListCount.
  if (ms.ListScroll > 0) DrawScrollArrow(g, 266, 75, true);
  if (ms.ListScroll + 10 < g.lists.MenuListCount) DrawScrollArrow(g, 266, 221, false);
  const int32_t pos = Position(g);
  BltFastClipped(g.display.BackBuffer, 37 + 117 * (pos % 2), 81 + 13 * (pos / 2), 16, 16, g.display.SystemSheet,
                 56, 246, 1);
  if (!KeysLocked(g)) {
    bool left = false;
    if (ItemPageKeys(g, left)) {
      // Leaving returns at once, so no help is read from a list the library menu now owns.
      if (left) return {};
    } else if (Pressed(g, 'X')) {
      const int16_t item = Entry(g, 2 * ms.ListScroll + Position(g));
      if (IsEquipment(g, item)) {
        // The item goes into GameVars[DetailItem] for the detail window. X on a non-equipment item
        // does nothing.
        g.GameVars[DetailItem] = item;
        ms.MenuState = MenuLibraryItemDetail;
      }
    }
  }
  // The help is read after the keys, so it follows a hand that just moved.
  return g.db.ItemTexts.HelpOr0(Entry(g, 2 * ms.ListScroll + Position(g)));
}

// This list never scrolls: row i always shows entry i.
std::string LibraryFoundItemsPage(Game& g, int16_t member) {
  BuildMenuList(g, member, ListFoundItems);
  DrawRecordFrame(g);
  ForeWhite(g);
  DrawTextShadowed(g, 100, 18, "発見したアイテム", kTextConfigured);
  // Indexed by the logged discovery level: level 0 shows the first label and level 2 the last.
  static constexpr const char* kLevels[] = {"アイテム発見Ｌ３", "アイテム発見Ｌ２", "アイテム発見Ｌ１"};
  // One row past the count is drawn, capped at 11. With count 4, rows 0..4 are drawn; with count
  // 15, rows 0..10.
  const int32_t rows = std::min<int32_t>(g.lists.MenuListCount + 1, kFoundRows);
  for (int i = 0; i < rows; ++i) {
    const int32_t y = 82 + 13 * i;
    const int16_t item = Entry(g, i);
    // A zero entry gets no number and no level, but DrawItemLine below still runs for it.
    if (item != 0) {
      DrawTextShadowed(g, 60, y, Str(i + 1), kTextConfigured);
      DrawTextShadowed(g, 75, y, "：", kTextConfigured);
      // Column 1 of FoundItemLog's row i holds that item's level. Values outside 0..2 draw no
      // level text.
      const int32_t level = g.play.FoundItemLog(i, 1);
      if (level >= 0 && level <= 2) DrawTextShadowed(g, 180, y, kLevels[level], kTextConfigured);
    }
    DrawItemLine(g, 84, 92, y, item);
  }
  int32_t& pos = Position(g);
  DrawCursorHand(g, 40, 83 + 13 * pos);
  if (!KeysLocked(g)) {
    if (Pressed(g, VkUp)) {
      Moved(g);
      // Up and Down stop at rows 0 and 10 without wrapping. The limit is kFoundRows, not the
      // count, so the hand can rest on an empty row.
      if (pos > 0) pos -= 1;
    } else if (Pressed(g, VkDown)) {
      Moved(g);
      if (pos < kFoundRows - 1) pos += 1;
    } else if (AnyPressed(g, {'Z', 'X'})) {
      BackToLibraryMenu(g, g.menus.CursorState[2], kMenuLock);
      // Leaving returns a single space, not the help text.
      return " ";
    }
  }
  return g.db.ItemTexts.HelpOr0(Entry(g, pos));
}

namespace {

// label is drawn at (x, y). option is the column of CarryOverRecord row 1 whose nonzero value
// marks that data as carried over.
struct CarryOverLabel {
  const char* label;
  int32_t x, y;
  int option;
};
// Three columns at x 50, 140 and 205, with rows 13 pixels apart. The options run 0..10, 12..23 and
// 24..28; option 11 has no label.
constexpr CarryOverLabel kCarryOverLabels[] = {
    {"レベル", 50, 49, 0},           {"ジョブ", 50, 62, 1},          {"アビリティ", 50, 75, 2},
    {"装備中のアイテム", 50, 88, 3}, {"ぶき", 50, 101, 4},           {"ぼうぐ", 50, 114, 5},
    {"アクセサリ", 50, 127, 6},      {"しょくざい", 50, 140, 7},     {"ざいりょう", 50, 153, 8},
    {"その他アイテム", 50, 166, 9},  {kCurrencyWord, 50, 179, 10},   {"しろまほう", 140, 49, 12},
    {"くろまほう", 140, 62, 13},     {"ときまほう", 140, 75, 14},    {"せいまほう", 140, 88, 15},
    {"しょうかん", 140, 101, 16},    {"あおまほう", 140, 114, 17},   {"うた", 140, 127, 18},
    {"フィールド", 140, 140, 19},    {"けんぎ", 140, 153, 20},       {"げんじゅう", 140, 166, 21},
    {"ハンティング", 140, 179, 22},  {"レシピ", 140, 192, 23},       {"モンスタ-デ-タ", 205, 49, 24},
    {"サウンドデ-タ", 205, 62, 25},  {"アイテムデ-タ", 205, 75, 26}, {"回収した宝箱", 205, 88, 27},
    {"コロシアム", 205, 101, 28},
};

}  // namespace

// The page only displays the record and waits for Z or X. It builds no list and has no cursor.
std::string LibraryCarryOverPage(Game& g) {
  MenuPanel(g, 42, 14, 279, 224);
  // The title bar is split at x 160 into two halves: the title and the clear count.
  static constexpr int32_t kFrames[][4] = {
      {40, 12, 280, 225}, {40, 12, 160, 30}, {160, 12, 280, 30}, {40, 30, 280, 225}};
  for (const auto& f : kFrames) DrawWindowFrame(g, f[0], f[1], f[2], f[3]);
  ForeWhite(g);
  const auto& record = g.play.CarryOverRecord;
  DrawTextShadowed(g, 70, 18, "引継ぎデータ", kTextConfigured);
  // The shown count is row 0, column 30 of the record plus GameVars[GameCleared]. For example, 2 +
  // 1 gives 3.
  const int32_t cleared = record(0, 30) + g.GameVars[GameCleared];
  DrawTextShadowed(g, 180, 18, "クリア回数 " + Str(cleared) + " 回", kTextConfigured);
  DrawTextShadowed(g, 120, 36, "継続したデータ", kTextConfigured);
  // The labels are drawn straight onto the back buffer with their own colours. The loop is skipped
  // when there is no buffer.
  if (g.display.BackBuffer) {
    platform::Surface& s = *g.display.BackBuffer;
    for (const CarryOverLabel& l : kCarryOverLabels) {
      // Yellow marks data that was carried over; grey marks data that was not.
      s.fore_color = record(1, l.option) != 0 ? platform::Rgb(255, 255, 0) : platform::Rgb(150, 150, 150);
      platform::DrawText(s, l.x, l.y, l.label);
    }
    // White is restored so text drawn later is not left yellow or grey.
    s.fore_color = platform::Rgb(255, 255, 255);
  }
  if (!KeysLocked(g) && AnyPressed(g, {'Z', 'X'})) {
    BackToLibraryMenu(g, g.menus.CursorState[2], kMenuLock);
    return " ";
  }
  // An empty string means the page stays open.
  return {};
}

}  // namespace qrzt
