// The status-hit recipes keyed by action id: one roll, one roll at the full
// chance, two rolls, or a small recipe function for the rest.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// What a recipe reads beside the tables: the target and the chance divisor
// of the running action on it.
struct RollContext {
  int32_t target;
  int32_t actor;
  int32_t action;
  int32_t divisor;
};

enum class RecipeKind : uint8_t {
  None,       // lands
  Roll,       // one roll with the divisor
  PlainRoll,  // one roll at the full chance
  TwoRolls,   // both rolls made; lands only when neither is resisted
  Either,     // the second roll only when the first is resisted; lands when one is not
  Function,   // a recipe function
};

// Returns the result after the recipe, given the result before it.
using RecipeFunction = int16_t (*)(Game& g, const RollContext& c, int16_t r);

struct StatusRecipe {
  RecipeKind kind = RecipeKind::None;
  int8_t attribute = 0;
  int8_t chance = 0;
  int8_t second_attribute = 0;
  int8_t second_chance = 0;
  RecipeFunction function = nullptr;
};

// The recipe of an action id; a kind-None recipe for ids without one or
// outside 0..3999.
const StatusRecipe& StatusRecipeOf(int32_t action);

// 1 when the target resists one roll of the chance against the attribute,
// with the divisor.
bool Resists(Game& g, const RollContext& c, int32_t attribute, int32_t chance, int32_t divisor);

}  // namespace qrzt
