// The recipe list of the battle command input (window code 5): the known
// recipes with the highlighted one's ingredients and their stock; a recipe
// in stock goes to target selection with the hand on the first targetable
// party member.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// A recipe's action is this plus the recipe id.
constexpr int32_t kRecipeActionBase = 1600;

void RecipeListKeys(Game& g, int16_t m);
void DrawRecipeList(Game& g, int16_t m);

}  // namespace qrzt
