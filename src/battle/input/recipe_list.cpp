/*
 * Shows the recipe list in one column of four visible rows, rebuilt by BuildMenuList on every
 * draw, with the highlighted recipe's ingredients beside it. RowListKeys moves the cursor and
 * calls Confirm. Confirm sets the recipe's action and puts the target cursor on the first
 * targetable party member.
 */
#include "battle/input/recipe_list.h"

#include <string>

#include "battle/input/command_window.h"
#include "battle/rules/queue/availability.h"
#include "frame/game.h"
#include "party/job_rules.h"
#include "party/menu_list.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

constexpr int32_t kGreyRecipe = static_cast<int32_t>(platform::Rgb(200, 200, 200));
constexpr int32_t kIngredientBase = 1500;  // an ingredient is an item id minus this

int16_t EntryAt(const Game& g, int32_t at) {
  return at >= 0 && at < kMenuListSize ? g.lists.MenuList[static_cast<size_t>(at)] : int16_t{0};
}

// With one column the entry is scroll plus position: scroll 2 and position 1 give entry 3.
int16_t Highlighted(const Game& g) { return EntryAt(g, g.menus.ListScroll + g.battle.CursorState[ListPosition]); }

void Confirm(Game& g, int16_t) {
  TakeKey(g, SoundInputCursor);
  const int16_t e = Highlighted(g);
  // An empty row holds no recipe to prepare.
  if (e <= 0 || HasRecipeIngredients(g, e) != 1) return;
  Cursor(g, WindowCode) = WindowTargets;
  g.battle.Input.SelectedAction = static_cast<int16_t>(e + kRecipeActionBase);
  // The cursor starts on the first party slot 1..4 that IsTargetable accepts; with none it stays
  // as it was.
  for (int16_t j = 1; j <= 4; ++j)
    if (IsTargetable(g, j - 1) == 1) {
      Cursor(g, TargetCursor) = j;
      break;
    }
}

void DrawIngredients(Game& g, int16_t recipe) {
  for (int j = 0; j < 3; ++j) {
    // Recipe columns 0, 2 and 4 hold up to three ingredients, where 0 means none.
    const int32_t ingredient = g.db.RecipeTable.Get(recipe, 2 * j);
    if (ingredient <= 0) continue;
    const int32_t item = ingredient + kIngredientBase;
    DrawTextShadowed(g, 160, 182 + 12 * j, g.db.ItemTexts.NameOr0(item) + " ", kInputTextConfigured);
    DrawTextShadowed(g, 250, 182 + 12 * j, "1/ " + std::to_string(g.inventory.Inventory.CountOr0(item)),
                     kInputTextConfigured);
    ForeWhite(g);
  }
}

}  // namespace

void RecipeListKeys(Game& g, int16_t m) { RowListKeys(g, m, 1, Confirm); }

void DrawRecipeList(Game& g, int16_t m) {
  DrawWindow(g, 40, 175, 280, 232);
  DrawWindow(g, 150, 175, 280, 230);
  BuildMenuList(g, m, ListRecipes);
  DrawIngredients(g, Highlighted(g));
  const int32_t scroll = g.menus.ListScroll;
  for (int j = 0; j < 4; ++j) {
    const int16_t e = EntryAt(g, scroll + j);
    const int32_t colour = HasRecipeIngredients(g, e) == 0 ? kGreyRecipe : kInputTextConfigured;
    if (e != 0) DrawTextShadowed(g, 55, 180 + 12 * j, g.db.RecipeTexts.NameOr0(e) + " ", colour);
    ForeWhite(g);
  }
  if (scroll > 0) DrawScrollArrow(g, 135, 175, true);
  // The down arrow shows while MenuListCount is at least scroll + 4.
  if (g.lists.MenuListCount >= scroll + 4) DrawScrollArrow(g, 135, 223, false);
  DrawCursorHand(g, 35, 182 + 12 * g.battle.CursorState[ListPosition]);
}

}  // namespace qrzt
