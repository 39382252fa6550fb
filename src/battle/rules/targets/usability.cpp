#include "battle/rules/targets/usability.h"

#include <cmath>

#include "battle/rules/queue/availability.h"
#include "battle/rules/targets/candidates.h"
#include "frame/game.h"
#include "party/fighter_stats.h"
#include "party/job_rules.h"

namespace qrzt {

namespace {

constexpr int kMarchAbility = 999;  // acts while fallen
constexpr int kMpDoubleAbility = 520;
constexpr int kMpDoubleEndAbility = 241;
constexpr int kMpHalfAbilities[] = {240, 274};
constexpr int kMpThreeQuarterAbilities[] = {239, 273};
constexpr int kWideEnchantAbility = 770;
constexpr int kChargeNeeded = 120;
constexpr int kClassPassesTests = 3;

int32_t Digit(int32_t value, int32_t place) { return (value / place) % 10; }

bool HasAny(const Game& g, int32_t fighter, const int (&abilities)[2]) {
  for (int a : abilities)
    if (HasAbility(g, fighter, a) == 1) return true;
  return false;
}

// Per-action tests after the common steps: a failed test makes the action
// unusable.
using ActionTest = bool (*)(Game& g, int32_t fighter);

bool EscapeAllowed(Game& g, int32_t) { return g.battle.BattleVars.NoEscape() != 1; }

// The money attack costs 60 gold per active enemy and level of the member;
// the cost is computed once, while no cost is kept yet, and every check
// tests the gold against the kept cost, so that an attack refused for want
// of gold stays refused.
bool MoneyAvailable(Game& g, int32_t fighter) {
  BattleVarsTable& vars = g.battle.BattleVars;
  if (!IsPartySlot(fighter)) return true;
  if (vars.MoneyCost() == 0) {
    int32_t active = 0;
    for (int f = kPartySlots; f < kFighterSlots; ++f)
      if (GetFighterState(g, f) == FighterActive) ++active;
    const auto level = static_cast<int32_t>(GetFighterStat(g, fighter, StatLevel));
    vars.MoneyCost() = active * 60 * level;
  }
  return g.play.PlayRecord[0] >= vars.MoneyCost();
}

bool RecipeReady(Game& g, int32_t) { return HasRecipeIngredients(g, g.battle.ResolvingAction - 1600) != 0; }

bool IsSwordClass(int32_t type) { return type == 12 || type == 13 || type == 27 || type == 28; }

bool HoldsSword(Game& g, int32_t fighter) {
  if (!IsPartySlot(fighter)) return false;
  const PartyRecordTable& pr = g.party.PartyRecord;
  const ItemData& items = g.db.ItemTable;
  return IsSwordClass(items.TypeOr0(pr.RightHand(fighter))) || IsSwordClass(items.TypeOr0(pr.LeftHand(fighter)));
}

struct ActionRule {
  int16_t action;
  ActionTest test;
};

constexpr ActionRule kActionRules[] = {
    {310, EscapeAllowed},   {311, EscapeAllowed}, {312, EscapeAllowed}, {315, EscapeAllowed}, {847, EscapeAllowed},
    {1220, MoneyAvailable}, {1600, RecipeReady},  {1720, HoldsSword},   {1721, HoldsSword},   {1722, HoldsSword},
    {1723, HoldsSword},     {1724, HoldsSword},   {1726, HoldsSword},   {1727, HoldsSword},
};

// The id under which the per-action tests know an action: the escape
// variants count as the escape, the recipe actions as the first recipe.
int32_t RuleId(int32_t action) {
  if (action >= 751 && action <= 768) return 310;
  if (action >= 1599 && action <= 1699) return 1600;
  return action;
}

bool PassesActionRule(Game& g, int32_t fighter, int32_t action) {
  const int32_t id = RuleId(action);
  for (const ActionRule& rule : kActionRules)
    if (rule.action == id) return rule.test(g, fighter);
  return true;
}

bool IsSecondPart(int32_t action) { return action >= 401 && action <= 430; }

// Whether the target of the action that triggered a second part still
// stands. An action on a whole side (group 1) keeps the side's code as its
// target, 0 the party and 1 the enemies, never a slot: the side stands while
// one of its fighters is active.
bool TriggerTargetStands(Game& g) {
  const BattleState& b = g.battle;
  const int16_t group = b.TriggerTarget[0];
  const int16_t target = b.TriggerTarget[1];
  if (group == 1) {
    if (target != 0 && target != 1) return false;
    const int first = target == 0 ? 0 : kPartySlots;
    const int last = target == 0 ? kPartySlots : kFighterSlots;
    for (int f = first; f < last; ++f)
      if (GetFighterState(g, f) == FighterActive) return true;
    return false;
  }
  return IsFighterSlot(target) && GetFighterState(g, target) == FighterActive;
}

// A reserved item whose stock has run out.
bool ReservedItemGone(const Game& g, int32_t fighter) {
  if (!IsPartySlot(fighter)) return false;
  for (int k = 0; k < 2; ++k) {
    const int16_t item = g.battle.PendingItems(fighter, k);
    if (item > 0 && g.inventory.Inventory.CountOr0(item) == 0) return true;
  }
  return false;
}

}  // namespace

int16_t CanUseAction(Game& g, int32_t fighter, int32_t action) {
  BattleState& b = g.battle;
  const ActionData& actions = g.db.ActionTable;
  const int16_t origin = b.CurrentAction.Origin();
  const bool strict = b.BattleVars.StrictUse() == 1;
  int16_t r = 1;
  // A second part needs the target of the action that triggered it active.
  if (IsSecondPart(action) && !TriggerTargetStands(g)) r = 0;
  if (g.statuses.FighterStatus(fighter, StatusSilence) > 0 && actions.BlockedByStatus32Or0(action) > 0) r = 0;
  if (g.statuses.FighterStatus(fighter, StatusChangedForm) > 0 && actions.BlockedByStatus40Or0(action) > 0) r = 0;
  if (b.BattleVars.CounterChoice() == 0 && (origin == 0 || origin == 3 || strict)) {
    if (b.FighterRecord.Mp(fighter) < ActionMpCost(g, fighter, action) &&
        fighter != b.BattleVars.MpExemptSlot() - 10)
      r = 0;
  }
  if ((strict || origin == 3 || origin == 1) && b.FighterRecord.Hp(fighter) == 0 &&
      HasAbility(g, fighter, kMarchAbility) != 1)
    r = 0;
  if (ReservedItemGone(g, fighter)) r = 0;
  if (CanAct(g, fighter) == 0) r = 0;
  // Periodic status actions and class-3 actions pass whatever was found.
  if (!strict && origin == 2) r = 1;
  if (actions.ClassOr0(action) == kClassPassesTests) r = 1;
  if (!PassesActionRule(g, fighter, action)) r = 0;
  return r;
}

int16_t CanUseActionStrict(Game& g, int32_t fighter, int32_t action) {
  g.battle.BattleVars.StrictUse() = 1;
  const int16_t r = CanUseAction(g, fighter, action);
  g.battle.BattleVars.StrictUse() = 0;
  return r;
}

namespace {

bool HandHolds(const Game& g, int32_t member, bool (*fits)(const ItemData&, int32_t)) {
  const PartyRecordTable& pr = g.party.PartyRecord;
  return fits(g.db.ItemTable, pr.RightHand(member)) || fits(g.db.ItemTable, pr.LeftHand(member));
}

bool IsEnchantableWeapon(const ItemData& items, int32_t item) {
  return items.KindOr0(item) == 2 && Digit(items.EquipFlagsOr0(item), 10) != 0;
}

bool IsShield(const ItemData& items, int32_t item) { return items.KindOr0(item) == 3; }

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The commands left on the maps where the party fights without its arts;
// the commands of 10..53 and 85..101 count as the item command there.
bool AllowedOnBareMaps(int32_t command) {
  constexpr int kAllowed[] = {2, 7, 8, 58, 59, 65, 66, 71, 72, 73, 105, 108, 120, 121, 122, 199};
  if (InRange(command, 10, 53) || InRange(command, 85, 101)) command = 2;
  if (command == 103 || InRange(command, 75, 83)) return true;
  for (int c : kAllowed)
    if (c == command) return true;
  return false;
}

}  // namespace

int16_t CanUseCommand(const Game& g, int32_t member, int32_t command) {
  if (!IsPartySlot(member)) return 0;
  const BattleState& b = g.battle;
  const AbilityData& abilities = g.db.AbilityTable;
  int16_t r = 1;
  if (command == 0) r = 0;
  if (InRange(command, 35, 40) && !HandHolds(g, member, IsEnchantableWeapon)) r = 0;
  if (InRange(command, 85, 90) && !HandHolds(g, member, IsShield)) r = 0;
  if (g.statuses.FighterStatus(member, StatusSilence) > 0 && abilities.EquipTypeOr0(command) == 1) r = 0;
  if (g.statuses.FighterStatus(member, StatusChangedForm) > 0 && abilities.BlockedByStatus40Or0(command) == 1)
    r = 0;
  if (command == 80 && !(b.FighterFlags.ChargeMode(member) <= 0 &&
                         g.party.ChargeGauge[static_cast<size_t>(member)] >= kChargeNeeded))
    r = 0;
  const int16_t category = abilities.CategoryOr0(command);
  if (b.BattleVars.CommandsBlocked() > 0 && (category == 2 || category == 3)) r = 0;
  if (g.statuses.FighterStatus(member, StatusCommandLock) > 0 && command != 1 && command != 2) r = 0;
  if (InRange(g.play.CurrentMapId, 1110, 1115) && !AllowedOnBareMaps(command)) r = 0;
  return r;
}

int32_t ActionMpCost(const Game& g, int32_t fighter, int32_t action, int32_t) {
  int32_t cost = g.db.ActionTable.MpCostOr0(action);
  // The cost of this one grows with the hours played.
  if (action == 274) {
    cost = 2 * (g.play.PlayRecord[2] / 3600);
    if (cost == 0) cost = 1;
  }
  if (g.frame.GameMode == ModeMenu) return cost;
  if (HasAbility(g, fighter, kMpDoubleAbility) == 1) cost *= 2;
  if (HasAbility(g, fighter, kMpDoubleEndAbility) == 1) return cost * 2;
  double factor = 1.0;
  if (HasAny(g, fighter, kMpHalfAbilities)) {
    factor = 0.5;
  } else if (HasAny(g, fighter, kMpThreeQuarterAbilities)) {
    factor = 0.75;
  } else {
    return cost;
  }
  return static_cast<int32_t>(std::floor(cost * factor + 0.99));
}

int16_t CanUseWithCommand(const Game& g, int32_t member, int32_t item, int32_t command) {
  const ItemData& items = g.db.ItemTable;
  if (!ItemData::InBounds(item, 0)) return 0;
  const int32_t type = items.TypeOr0(item);
  const int32_t flags = items.EquipFlagsOr0(item);
  switch (command) {
    case 2: return type <= 2 ? 1 : 0;
    case 66: return type == 4 ? 1 : 0;
    case 67: return Digit(flags, 1) == 1 ? 1 : 0;
    case 91: {
      const int32_t tens = Digit(flags, 10);
      const bool enchantable = tens == 1 || (tens == 2 && HasAbility(g, member, kWideEnchantAbility) == 1);
      return enchantable && type <= 9 && g.inventory.Inventory.CountOr0(item) >= 4 ? 1 : 0;
    }
    default: return 0;
  }
}

int16_t HasSetOrWornAbility(const Game& g, int32_t member, int32_t ability) {
  if (!IsPartySlot(member)) return 0;
  for (int slot = 4; slot < 8; ++slot)
    if (g.battle.BattleAbilitySlots(member, slot) == ability) return 1;
  const PartyRecordTable& pr = g.party.PartyRecord;
  for (int32_t item : {pr.Head(member), pr.Body(member), pr.Accessory(member)})
    if (g.db.ItemTable.GrantedAbilityOr0(item) == ability) return 1;
  return 0;
}

int16_t EnemyHasCounter(const Game& g, int32_t enemy_id, int32_t value) {
  if (!EnemyData::InBounds(enemy_id, 0)) return 0;
  for (int k = 0; k < 4; ++k)
    if (g.db.EnemyTable.InnateAbilities(enemy_id, k) == value) return 1;
  return 0;
}

}  // namespace qrzt
