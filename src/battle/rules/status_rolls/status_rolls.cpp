/*
 * Decides whether the running action's status effect lands on one target. It builds a RollContext
 * with the chance divisor, applies the action's recipe, and then applies overrides in a fixed
 * order. The flying exclusions come first, then the drawn-action flag, then a marked first hit, so
 * each later override beats the earlier ones.
 */
#include "battle/rules/status_rolls/status_rolls.h"

#include "battle/rules/queue/availability.h"
#include "battle/rules/status_rolls/status_recipes.h"
#include "frame/game.h"

namespace qrzt {

namespace {

constexpr int kFlyingFamily = 1;
// Actions that never land on a flying creature.
constexpr int16_t kNeverOnFlying[] = {164, 253, 550, 608, 804, 805, 869, 1244, 1245, 1358, 1895, 1932};

// 2 when an action aimed at one fighter was spread over a side or
// everybody and the target has taken fewer than two repeat hits.
int32_t ChanceDivisor(const Game& g, int32_t target) {
  const BattleState& b = g.battle;
  const int16_t type = g.db.ActionTable.TargetOr0(b.CurrentAction.ActionId());
  const int16_t group = b.CurrentAction.TargetGroup();
  const bool single_type = type == 1 || type == 5 || type == 7;
  const bool spread = group == 1 || group == 2;
  // For example, a type 1 action spread over group 2 halves the chance on a target with 0 or 1
  // repeat hits. From two repeat hits on, the full chance returns.
  return single_type && spread && b.RepeatHits[static_cast<size_t>(target)] < 2 ? 2 : 1;
}

int16_t ApplyRecipe(Game& g, const RollContext& c, const StatusRecipe& recipe) {
  switch (recipe.kind) {
    case RecipeKind::None: return 1;
    case RecipeKind::Roll: return Resists(g, c, recipe.attribute, recipe.chance, c.divisor) ? 0 : 1;
    case RecipeKind::PlainRoll: return Resists(g, c, recipe.attribute, recipe.chance, 1) ? 0 : 1;
    case RecipeKind::TwoRolls: {
      // Both draws are always made, even when the first is resisted.
      const bool first = Resists(g, c, recipe.attribute, recipe.chance, c.divisor);
      const bool second = Resists(g, c, recipe.second_attribute, recipe.second_chance, c.divisor);
      return first || second ? 0 : 1;
    }
    case RecipeKind::Either:
      // When the first roll is not resisted, the second draw is skipped.
      if (!Resists(g, c, recipe.attribute, recipe.chance, c.divisor)) return 1;
      return Resists(g, c, recipe.second_attribute, recipe.second_chance, c.divisor) ? 0 : 1;
    case RecipeKind::Function: return recipe.function(g, c, 1);
  }
  // Reached only for a kind value outside the listed enumerators, which then lands.
  return 1;
}

}  // namespace

int16_t RollActionStatus(Game& g, int32_t target) {
  BattleState& b = g.battle;
  // Targets outside 0..11 land without any draw.
  if (target < 0 || target >= 12) return 1;
  const int32_t action = b.CurrentAction.ActionId();
  const RollContext context{target, b.CurrentAction.Actor(), action, ChanceDivisor(g, target)};
  int16_t r = ApplyRecipe(g, context, StatusRecipeOf(action));
  // This runs after the recipe, so the recipe's draws are consumed even on flying targets that end
  // at 0.
  for (int16_t id : kNeverOnFlying)
    if (id == action && FighterIsKind(g, target, kFlyingFamily) == 1) r = 0;
  // A drawn action always lands, even on a flying target.
  if (b.BattleVars.DrawnAction() == 1) r = 1;
  // A marked target on its first hit lands whatever came before.
  if (b.HitState.Outcome(target) == OutcomeMarked && b.RepeatHits[static_cast<size_t>(target)] == 0) r = 1;
  return r;
}

}  // namespace qrzt
