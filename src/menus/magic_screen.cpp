// The magic screen: the member's categories (magic kinds, songs, blue
// magic, field techniques, hunting counts, materials, recipes, sword arts
// and more) and the entries of the chosen one. White, black and time magic
// can be cast in the field through the field target choice; every other
// category is shown for reading. ListCursor 0: the category column holds
// the input; 1: the entries. CursorState[2] is the category row,
// CursorState[3] the entry cursor t in the visible grid.
#include <iterator>
#include <string>

#include "battle/rules/targets/usability.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/music.h"
#include "menus/field_menu.h"
#include "menus/menu_common.h"
#include "menus/menu_screens.h"
#include "party/field_use.h"
#include "party/job_rules.h"
#include "party/menu_list.h"
#include "platform/keyboard.h"
#include "ui/party_sprite.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

// Only categories 1..3 can be cast. DrawSpells greys unusable entries only in these, and CastEntry
// refuses every other category.
constexpr int32_t kFirstCastable = 1, kLastCastable = 3;  // white, black and time magic
// The category column draws at most 16 rows.
constexpr int kMaxCategoryRows = 16;

// Out-of-range places read as entry 0, so grids larger than the list stay inside the array.
int16_t EntryAt(const Game& g, int32_t at) {
  return at >= 0 && at < kMenuListSize ? g.lists.MenuList[static_cast<size_t>(at)] : int16_t{0};
}

// The two-column grids: 14 and 16 (owned items), 15 (recipes), 21 and 22 (arts). EntryUp and
// EntryAcross step by 2 for these.
bool TwoColumns(int32_t c) { return c == 14 || c == 15 || c == 16 || c == 21 || c == 22; }

// The entry grids, drawn with the menu list holding the category's entries.
void DrawBlueMagic(Game& g, int16_t, int32_t) {
  const int32_t scroll = g.menus.ListScroll;
  for (int j = 0; j < 9; ++j)
    for (int i = 0; i < 3; ++i)
      DrawTextShadowed(g, 46 + 78 * i, 75 + 11 * j, g.db.ActionTexts.NameOr0(EntryAt(g, i + 3 * (scroll + j))),
                       kTextConfigured);
}

// A fixed 6 x 2 grid. An entry is drawn only when LearnedTechniques slot 40 + 2j + i is positive;
// row 2, column 1 checks slot 45 for entry 5.
void DrawFieldTechniques(Game& g, int16_t, int32_t) {
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 2; ++i)
      if (g.party.LearnedTechniques[static_cast<size_t>(40 + 2 * j + i)] > 0)
        DrawTextShadowed(g, 56 + 110 * i, 80 + 15 * j, g.db.ActionTexts.NameOr0(EntryAt(g, i + 2 * j)),
                         kTextConfigured);
}

// Families with an empty name leave their place blank. The count is read only for families 0..20;
// any other id shows 0.
void DrawHuntCounts(Game& g, int16_t, int32_t) {
  for (int j = 0; j < 9; ++j) {
    for (int i = 0; i < 2; ++i) {
      const int16_t f = EntryAt(g, i + 2 * j);
      const std::string name = g.db.MonsterFamilyNames.Get(f);
      if (name.empty()) continue;
      DrawTextShadowed(g, 56 + 110 * i, 80 + 15 * j, name, kTextConfigured);
      const int32_t hunted = f >= 0 && f < 21 ? g.play.FamilyHuntCounts[static_cast<size_t>(f)] : 0;
      DrawTextShadowed(g, 129 + 110 * i, 80 + 15 * j, "：" + Str(hunted), kTextConfigured);
    }
  }
}

// A 9 x 2 grid scrolled by rows. Each name is followed by the inventory count of that item.
void DrawOwnedItems(Game& g, int16_t, int32_t) {
  const int32_t scroll = g.menus.ListScroll;
  for (int j = 0; j < 9; ++j) {
    for (int i = 0; i < 2; ++i) {
      const int16_t item = EntryAt(g, i + 2 * (scroll + j));
      const std::string name = g.db.ItemTexts.NameOr0(item);
      if (name.empty()) continue;
      DrawTextShadowed(g, 46 + 117 * i, 75 + 11 * j, name, kTextConfigured);
      DrawTextShadowed(g, 133 + 117 * i, 75 + 11 * j, ":" + Str(g.inventory.Inventory.CountOr0(item)),
                       kTextConfigured);
    }
  }
}

// Recipes are greyed when HasRecipeIngredients returns 0. The frame at y 153..182 holds the
// ingredient lines that DrawRecipeHelp writes at y 158 and 169.
void DrawRecipes(Game& g, int16_t, int32_t) {
  const int32_t scroll = g.menus.ListScroll;
  for (int j = 0; j < 7; ++j) {
    for (int i = 0; i < 2; ++i) {
      const int16_t r = EntryAt(g, i + 2 * (scroll + j));
      const std::string name = g.db.RecipeTexts.NameOr0(r);
      if (name.empty()) continue;
      DrawTextShadowed(g, 46 + 118 * i, 75 + 11 * j, name,
                       HasRecipeIngredients(g, r) == 0 ? kTextGrey : kTextConfigured);
    }
  }
  DrawWindowFrame(g, 40, 153, 280, 182);
  ForeWhite(g);
}

// A 4 x 2 grid scrolled by rows, shared by categories 21 and 22.
void DrawArts(Game& g, int16_t, int32_t) {  // sword arts (2 x 4) and phantoms (2 x 3)
  const int32_t scroll = g.menus.ListScroll;
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 2; ++i)
      DrawTextShadowed(g, 56 + 117 * i, 80 + 15 * j, g.db.ActionTexts.NameOr0(EntryAt(g, i + 2 * (scroll + j))),
                       kTextConfigured);
}

// A fixed 6 x 3 grid with icon 100 + c. Only castable categories grey an entry, and only when
// CanCastInField returns 0.
void DrawSpells(Game& g, int16_t member, int32_t c) {
  for (int j = 0; j < 6; ++j) {
    for (int i = 0; i < 3; ++i) {
      const int16_t e = EntryAt(g, i + 3 * j);
      const std::string name = g.db.ActionTexts.NameOr0(e);
      if (name.empty()) continue;
      DrawCategoryIcon(g, 51 + 70 * i, 81 + 15 * j, 100 + c);
      const bool grey = c <= kLastCastable && CanCastInField(g, member, e) == 0;
      DrawTextShadowed(g, 60 + 70 * i, 80 + 15 * j, name, grey ? kTextDarkGrey : kTextConfigured);
    }
  }
}

// The hand over entry t; the reading-only layouts have none.
struct Hand {
  // The hand stands at x0 + dx * (t % columns), y0 + dy * (t / columns). columns 0 means no hand
  // is drawn.
  int32_t x0, dx, y0, dy, columns;
};
struct Layout {
  int32_t category;  // 0: every category not listed
  // Draws the grid while the menu list holds this category's entries.
  void (*draw)(Game& g, int16_t member, int32_t category);
  Hand hand;
};
// Searched in order. Category 9 draws spells with its hand 8 pixels further right than the
// fallback. The last row (category 0) also serves every unlisted category.
constexpr Layout kLayouts[] = {
    {8, DrawBlueMagic, {30, 78, 75, 11, 3}},    {12, DrawFieldTechniques, {0, 0, 0, 0, 0}},
    {13, DrawHuntCounts, {0, 0, 0, 0, 0}},      {14, DrawOwnedItems, {30, 117, 75, 11, 2}},
    {16, DrawOwnedItems, {30, 117, 75, 11, 2}}, {15, DrawRecipes, {30, 117, 75, 11, 2}},
    {21, DrawArts, {35, 117, 80, 15, 2}},       {22, DrawArts, {35, 117, 80, 15, 2}},
    {9, DrawSpells, {43, 70, 80, 15, 3}},       {0, DrawSpells, {35, 70, 80, 15, 3}},
};

// Returns the first row whose category matches, otherwise the last row. For example, c = 2 gets
// DrawSpells with the hand starting at x 35.
const Layout& LayoutOf(int32_t c) {
  for (const Layout& l : kLayouts)
    if (l.category == c) return l;
  return kLayouts[std::size(kLayouts) - 1];
}

// The category under the row, from the category list.
int32_t CategoryAt(const Game& g, int32_t row) { return EntryAt(g, row); }

// Expects the menu list to hold the member's categories, as MagicScreen builds them just before.
void DrawCategoryColumn(Game& g) {
  MenusState& ms = g.menus;
  const int32_t n = g.lists.MenuListCount;
  MenuPanel(g, 120, 14, 279, 69);
  // The panel's height follows the category count: 13 * n + 44.
  MenuPanel(g, 42, 14, 119, 13 * n + 44);
  DrawWindowFrame(g, 121, 12, 280, 31);
  DrawWindowFrame(g, 118, 32, 280, 70);
  DrawWindowFrame(g, 40, 12, 120, 60);
  // The row is clamped to n, so it can sit one place past the last category, matching
  // CategoryInput's 0..n wrap.
  if (ms.CursorState[2] > n) ms.CursorState[2] = n;
  // The lower frame is drawn only when there are more than two categories.
  if (n > 2) DrawWindowFrame(g, 40, 61, 120, 13 * n + 44);
  ForeWhite(g);
  // The first three rows are 13 pixels apart from y 19; later rows drop 10 more. Row 2 is at 45,
  // row 3 at 68.
  const auto row_y = [](int32_t r) { return r < 3 ? 13 * r + 19 : 13 * r + 29; };
  DrawCursorHand(g, 32, row_y(ms.CursorState[2]));
  // The loop draws the first zero entry's name, then stops, and never goes past 16 rows.
  for (int r = 0; r < kMaxCategoryRows; ++r) {
    const int16_t c = CategoryAt(g, r);
    DrawTextShadowed(g, 50, row_y(r), g.db.CategoryNames.Get(c), kTextConfigured);
    if (c == 0) break;
  }
}

// BuildMenuList replaces the categories with the entries of c (list kind c + 12; category 8 gives
// kind 20). Anything that still needs the categories must read them before this call.
void DrawEntryView(Game& g, int16_t member, int32_t c) {
  const MenusState& ms = g.menus;
  MenuPanel(g, 42, 14, 279, 224);
  static constexpr int32_t kFrames[][4] = {
      {40, 12, 280, 225}, {40, 12, 120, 31}, {121, 12, 280, 31}, {40, 32, 280, 70}, {40, 180, 280, 225}};
  for (const auto& f : kFrames) DrawWindowFrame(g, f[0], f[1], f[2], f[3]);
  ForeWhite(g);
  DrawPartyMemberPose(g, member, 60, 38);
  DrawTextShadowed(g, 47, 17, g.db.CategoryNames.Get(c), kTextConfigured);
  BuildMenuList(g, member, c + 12);
  const Layout& layout = LayoutOf(c);
  layout.draw(g, member, c);
  const Hand& h = layout.hand;
  const int32_t t = ms.CursorState[3];
  if (h.columns > 0) DrawCursorHand(g, h.x0 + h.dx * (t % h.columns), h.y0 + h.dy * (t / h.columns));
}

void DrawMemberLines(Game& g, int16_t member) {
  DrawMemberLine(g, member, 137, 37);
  DrawHpMpLine(g, member, false, 145, 47, 192, 225);
  DrawHpMpLine(g, member, true, 145, 57, 192, 225);
}

constexpr KeyWaitMultiplier kLock = KeyWaitMultiplier::Configured;

// Up and Down wrap over n + 1 rows (0..n); with n = 5, Up from 0 gives 5. A new row or member
// resets the entry cursor t. X opens the entries at scroll 0 and keeps t.
void CategoryInput(Game& g, int16_t& member) {
  MenusState& ms = g.menus;
  int32_t& row = ms.CursorState[2];
  const int32_t n = g.lists.MenuListCount;
  int32_t& t = ms.CursorState[3];
  if (Pressed(g, VkUp)) {
    Moved(g);
    row = row <= 0 ? n : row - 1;
    t = 0;
  } else if (Pressed(g, VkDown)) {
    Moved(g);
    row = row >= n ? 0 : row + 1;
    t = 0;
  } else if (Pressed(g, 'Q')) {
    Locked(g, SoundCursor, kLock);
    member = NeighbourMember(g, member, -1);
    t = 0;
    ms.ListScroll = 0;
  } else if (Pressed(g, 'W')) {
    Locked(g, SoundCursor, kLock);
    member = NeighbourMember(g, member, 1);
    t = 0;
    ms.ListScroll = 0;
  } else if (Pressed(g, 'X')) {
    Locked(g, SoundCursor, kLock);
    ms.ListCursor = 1;
    ms.ListScroll = 0;
  } else if (Pressed(g, 'Z')) {
    Locked(g, SoundCancel, kLock);
    ms.MenuState = MenuMain;
    t = 0;
  }
}

// The scrolling layouts scroll at their edges; the fixed ones wrap.
void EntryUp(Game& g, int32_t c) {
  MenusState& ms = g.menus;
  int32_t& t = ms.CursorState[3];
  const int32_t m = g.lists.MenuListCount;
  const int32_t step = c == 8 ? 3 : TwoColumns(c) ? 2 : 0;
  if (step == 0) {
    t = t > 2 ? t - 3 : t + 3 * m;
  } else if (t >= step) {
    t -= step;
  } else if (ms.ListScroll > 0) {
    ms.ListScroll -= 1;
  }
}

// Down in a scrolling layout: the page scrolls on the bottom row while
// entries follow; there the hand stays on the grid.
void ScrollDown(Game& g, int32_t step, int32_t bottom_first, int32_t rows) {
  MenusState& ms = g.menus;
  int32_t& t = ms.CursorState[3];
  const int32_t m = g.lists.MenuListCount;
  if (t < bottom_first) {
    t += step;
  } else if (ms.ListScroll + rows < m) {
    ms.ListScroll += 1;
  }
}

// Blue magic scrolls only when the count exceeds 8; otherwise it uses the wrapping three-column
// rule at the end. In that rule, m = 4 and t = 13 wrap to 1, since 13 is not below 12.
void EntryDown(Game& g, int32_t c) {
  int32_t& t = g.menus.CursorState[3];
  const int32_t m = g.lists.MenuListCount;
  if (c == 8 && m > 8) {
    ScrollDown(g, 3, 24, 8);
  } else if (c == 14 || c == 16 || c == 21 || c == 22) {
    if (m < 9) {
      // Without scrolling, the hand moves down while t is below 2m.
      if (t < 2 * m) t += 2;
    } else {
      ScrollDown(g, 2, 16, 8);
    }
  } else if (c == 15) {
    if (m > 6) {
      // Recipes scroll once the count exceeds 6; their bottom row starts at t 12.
      ScrollDown(g, 2, 12, 6);
    } else if (t < 2 * m) {
      t += 2;
    }
  } else {
    t = t < 3 * m ? t + 3 : t - 3 * m;
  }
}

// Two columns toggle between even and odd t, so 4 and 5 swap. Three columns wrap within the row:
// Left from 3 goes to 5, and Right from 5 goes to 3.
void EntryAcross(Game& g, int32_t c, bool left) {
  int32_t& t = g.menus.CursorState[3];
  if (TwoColumns(c)) {
    t += t % 2 == 0 ? 1 : -1;
  } else if (left) {
    t = t % 3 != 0 ? t - 1 : t + 2;
  } else {
    t = t % 3 == 2 ? t - 2 : t + 1;
  }
}

// W keeps the category: on to the next member that has it.
void NextMemberKeepingCategory(Game& g, int16_t& member, int32_t c) {
  MenusState& ms = g.menus;
  for (int tries = 0; tries < 4; ++tries) {
    member = static_cast<int16_t>(member >= 3 ? 0 : member + 1);
    BuildMenuList(g, member, ListMagicCategories);
    int found = -1;
    for (int r = 0; r < 100 && found < 0; ++r)
      if (EntryAt(g, r) == c) found = r;
    if (found >= 0) ms.CursorState[2] = found;
    if (g.party.PartyRecord.Level(member) > 0 && found >= 0) break;
  }
  ms.CursorState[3] = 0;
  ms.ListScroll = 0;
  BuildMenuList(g, member, c + 12);
}

// X on an entry: a spell the member can cast now goes to the target choice.
void CastEntry(Game& g, int16_t member, int32_t c) {
  MenusState& ms = g.menus;
  // The keys lock whether the cast is accepted or refused.
  LockKeys(g, KeyWaitMultiplier::Configured);
  const int16_t spell = EntryAt(g, ms.CursorState[3]);
  if (c < kFirstCastable || c > kLastCastable || CanCastInField(g, member, spell) != 1) {
    PlaySound(g, SoundRefused);
    return;
  }
  PlaySound(g, SoundCursor);
  // Request slots: 0 member, 1 spell, 2 target mode, 3 the screen to return to, 4 the item, with 0
  // meaning none.
  auto& request = ms.FieldUseRequest;
  request[0] = member;
  request[1] = spell;
  request[3] = MenuMagic;
  request[4] = 0;
  // Target type 7 gives mode 1, 4 gives 4, and 5 gives 3; these start the hand on member 0. Type 2
  // gives mode 2 with the hand at 4, which FieldTarget shows as every member. Other types leave
  // both values unchanged.
  switch (g.db.ActionTable.TargetOr0(spell)) {
    case 7:
      request[2] = 1;
      ms.CursorState[4] = 0;
      break;
    case 4:
      request[2] = 4;
      ms.CursorState[4] = 0;
      break;
    case 5:
      request[2] = 3;
      ms.CursorState[4] = 0;
      break;
    case 2:
      request[2] = 2;
      ms.CursorState[4] = 4;
      break;
    default: break;
  }
  ms.MenuState = MenuFieldTarget;
}

// Q changes member and resets the cursor and scroll but keeps the entry column. W keeps the
// category through NextMemberKeepingCategory. Z returns to the category column.
void EntryInput(Game& g, int16_t& member, int32_t c) {
  MenusState& ms = g.menus;
  if (Pressed(g, VkUp)) {
    Moved(g);
    EntryUp(g, c);
  } else if (Pressed(g, VkDown)) {
    Moved(g);
    EntryDown(g, c);
  } else if (Pressed(g, VkLeft)) {
    Moved(g);
    EntryAcross(g, c, true);
  } else if (Pressed(g, VkRight)) {
    Moved(g);
    EntryAcross(g, c, false);
  } else if (Pressed(g, 'Q')) {
    Locked(g, SoundCursor, kLock);
    member = NeighbourMember(g, member, -1);
    ms.CursorState[3] = 0;
    ms.ListScroll = 0;
  } else if (Pressed(g, 'W')) {
    Locked(g, SoundCursor, kLock);
    NextMemberKeepingCategory(g, member, c);
  } else if (Pressed(g, 'X')) {
    CastEntry(g, member, c);
  } else if (Pressed(g, 'Z')) {
    Locked(g, SoundCancel, kLock);
    ms.ListCursor = 0;
  }
}

// Switches to the help font for the two lines, then back to the list font for later text.
void DrawTwoHelpLines(Game& g, const char* first, const char* second) {
  UseHelpFont(g);
  DrawTextShadowed(g, 50, 187, first, kTextConfigured);
  DrawTextShadowed(g, 50, 204, second, kTextConfigured);
  UseListFont(g);
}

// The recipe under the hand is 2 * ListScroll + t. Its help shows only when RecipeBook column 1 is
// at least 1; otherwise a placeholder text is shown.
void DrawRecipeHelp(Game& g) {
  const MenusState& ms = g.menus;
  const int16_t r = EntryAt(g, 2 * ms.ListScroll + ms.CursorState[3]);
  const bool known = g.party.RecipeBook.Get(r, 1) >= 1;
  DrawHelpLines(g, known ? g.db.RecipeTexts.HelpOr0(r) : std::string("？？？？(効果不明)"));
  static constexpr int32_t kAt[3][3] = {{46, 130, 158}, {163, 247, 158}, {46, 130, 169}};
  for (int k = 0; k < 3; ++k) {
    // Columns 0, 2 and 4 of the recipe hold its ingredients; values of 0 or less are skipped.
    // Ingredient 7 is item 1507, shown with "1/" and the owned count.
    const int32_t ingredient = g.db.RecipeTable.Get(r, 2 * k);
    if (ingredient <= 0) continue;
    const int32_t item = ingredient + 1500;
    DrawTextShadowed(g, kAt[k][0], kAt[k][2], g.db.ItemTexts.NameOr0(item), kTextConfigured);
    DrawTextShadowed(g, kAt[k][1], kAt[k][2], "1/" + Str(g.inventory.Inventory.CountOr0(item)), kTextConfigured);
  }
}

// The help and the scroll marks of the entries, after the key.
void DrawEntryHelp(Game& g, int32_t c) {
  const MenusState& ms = g.menus;
  const int32_t t = ms.CursorState[3];
  const int32_t m = g.lists.MenuListCount;
  if (c == 12) {
    DrawTwoHelpLines(g, "地形を使ったことのあるフィールドで", "す　Ｚボタンでキャンセルできます");
  } else if (c == 13) {
    DrawTwoHelpLines(g, "ハンティングで倒した敵の数です", "Ｚボタンでキャンセルできます");
  } else if (c == 14 || c == 16) {
    DrawHelpLines(g, g.db.ItemTexts.HelpOr0(EntryAt(g, t + 2 * ms.ListScroll)));
  } else if (c == 15) {
    DrawRecipeHelp(g);
  } else {
    const int16_t e = EntryAt(g, 3 * ms.ListScroll + t);
    if (!g.db.ActionTexts.NameOr0(e).empty()) {
      DrawTextShadowed(g, 126, 17, "しょうひＭＰ", kTextConfigured);
      DrawTextShadowed(g, 240, 17, Str(ActionMpCost(g, g.menus.MenuMember, e)), kTextConfigured);
      DrawHelpLines(g, g.db.ActionTexts.HelpOr0(e));
    }
  }
  // Scroll arrows appear only for the scrolling grids. Recipes count 6 visible rows and place the
  // down arrow higher, at 150 instead of 175.
  if (c == 8 || c == 14 || c == 16 || c == 15) {
    if (ms.ListScroll > 0) DrawScrollArrow(g, 266, 67, true);
    const int32_t rows = c == 15 ? 6 : 8;
    if (ms.ListScroll + rows < m) DrawScrollArrow(g, 266, c == 15 ? 150 : 175, false);
  }
}

}  // namespace

// Builds the categories, draws the column or the entry view, then reads one key. When the entries
// stay open, it rebuilds the lists for the member and row as they are after the key and draws the
// help.
void MagicScreen(Game& g, int16_t& member) {
  MenusState& ms = g.menus;
  BuildMenuList(g, member, ListMagicCategories);
  if (ms.ListCursor == 0) DrawCategoryColumn(g);
  // c must be read here, while the list still holds categories, because DrawEntryView replaces
  // them.
  const int32_t c = CategoryAt(g, ms.CursorState[2]);
  if (ms.ListCursor != 0) DrawEntryView(g, member, c);
  DrawMemberLines(g, member);
  if (!KeysLocked(g)) {
    if (ms.ListCursor == 0) {
      CategoryInput(g, member);
    } else {
      EntryInput(g, member, c);
    }
  }
  // The entries' help, for the member and category after the key.
  if (ms.ListCursor != 1 || ms.MenuState != MenuMagic) return;
  // Rebuilt because DrawEntryView and NextMemberKeepingCategory replaced the list, and Q, W or Up
  // and Down may have changed the member or row.
  BuildMenuList(g, member, ListMagicCategories);
  const int32_t now = CategoryAt(g, ms.CursorState[2]);
  BuildMenuList(g, member, now + 12);
  DrawEntryHelp(g, now);
}

}  // namespace qrzt
