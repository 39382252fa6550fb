/*
 * Closes an action on the frame nothing is left to show. EndOfAction puts a covering member back,
 * switches to the return phase and clears the per-action flags. It then charges the action's costs
 * and settles all twelve fighters. Costs are charged only if the actor can still use the action:
 * MP, reserved items, gold and recipe ingredients. Settling clears per-hit state, restores home
 * positions and, at zero HP, runs SettleFall. The boss checks run last, so they read HP after
 * settling.
 */
#include "battle/engine/action_end.h"

#include <algorithm>

#include "battle/rules/targets/usability.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/random.h"
#include "party/fighter_stats.h"
#include "party/status_rules.h"

namespace qrzt {
namespace {

constexpr int32_t kMostHp = 999999;  // the HP of ability 896, kept in the 32-bit record

bool Has(const Game& g, int f, int ability) { return HasAbility(g, f, ability) == 1; }

void TakeItem(Game& g, int32_t item, int32_t count) {
  InventoryTable& inv = g.inventory.Inventory;
  // Items outside the inventory table are ignored.
  if (!InventoryTable::InBounds(item, 1)) return;
  inv.Count(item) = Wrap16(inv.Count(item) - count);
}

void ChargeMp(Game& g, int actor, int16_t action) {
  BattleState& b = g.battle;
  BattleVarsTable& v = b.BattleVars;
  int32_t& mp = b.FighterRecord.Mp(actor);
  // No MP is taken when the action keeps its gauge, or when the exempt slot holds actor + 10; the
  // slot is cleared either way.
  if (b.CurrentAction.KeepGauge() == 0 && v.MpExemptSlot() != actor + 10) {
    mp = std::max(mp - ActionMpCost(g, actor, action, 0), 0);
    // Action 1724 charges its own cost a second time when no reactions are pending.
    if (v.PendingReactions() == 0 && b.ResolvingAction == 1724)
      mp = std::max(mp - ActionMpCost(g, actor, 1724, 0), 0);
  }
  v.MpExemptSlot() = 0;
}

// The item a member's item command reserved, kept a third of the time by
// ability 269.
void ChargeItems(Game& g, int actor) {
  BattleState& b = g.battle;
  BattleVarsTable& v = b.BattleVars;
  const int16_t resolving = b.ResolvingAction;
  if (actor >= 4 || (g.db.ActionTable.CategoryOr0(resolving) != 10 && resolving != 333)) return;
  int16_t& item = b.PendingItems(actor, 0);
  if (item <= 0) return;
  // On a roll of 66 or more, the reservation and spent count stay untouched.
  if (Has(g, actor, 269) && RandomTimes(g.rnd, 100) >= 66) return;
  // ChargeCosts makes ItemsSpent at least 1 before this runs.
  TakeItem(g, item, v.ItemsSpent());
  v.ItemsSpent() = 0;
  item = 0;
  NormalizeInventory(g);
}

void ChargeRecipe(Game& g) {
  BattleState& b = g.battle;
  // Recipes are actions 1600..1699; action 1623 is recipe 23.
  const int32_t r = b.ResolvingAction - 1600;
  if (r < 0 || r > 99) return;
  const RecipeData& rt = g.db.RecipeTable;
  if (b.CurrentAction.ActionId() == 1599 && rt.HpRestore(r) > 0) return;
  for (int k = 0; k < 3; ++k)
    if (rt.Ingredient(r, k) > 0) TakeItem(g, rt.Ingredient(r, k) + 1500, 1);
  NormalizeInventory(g);
  g.party.RecipeBook(r, 1) = 1;
}

void ChargeCosts(Game& g) {
  BattleState& b = g.battle;
  BattleVarsTable& v = b.BattleVars;
  const int16_t actor = b.CurrentAction.Actor();
  const int16_t action = b.CurrentAction.ActionId();
  if (CanUseAction(g, actor, action) != 1) return;
  ChargeMp(g, actor, action);
  int16_t& doubled = b.FighterFlags.DoubleMagic(actor);
  // DoubleMagic values above 10000 carry over; smaller ones reset.
  if (doubled <= 10000) doubled = 0;
  if (v.ItemsSpent() == 0) v.ItemsSpent() = 1;
  ChargeItems(g, actor);
  AddGold(g, -int64_t{v.MoneyCost()});
  v.MoneyCost() = 0;
  ChargeRecipe(g);
}

// A fallen fighter leaves its statuses, takes its allies with it where its
// traits say, and a member gets its own hands back.
void SettleFall(Game& g, int t) {
  BattleState& b = g.battle;
  FighterRecordTable& fr = b.FighterRecord;
  FighterFlagsTable& ff = b.FighterFlags;
  fr.Hp(t) = 0;
  if (Has(g, t, 969))
    for (int s = 4; s < 12; ++s) fr.Hp(s) = 0;
  if (Has(g, t, 949))
    for (int s = 4; s < 12; ++s) g.statuses.FighterStatus(s, StatusMagicNull) = 0;
  // The second argument is 1 for party slots and 0 for enemies.
  ClearStatuses(g, t, t < 4 ? 1 : 0);
  if (Has(g, t, 528)) ff.Absent(t) = 1;
  // A fighter that could not act gets its position back from the held coordinates, and the script
  // step resets.
  if (ff.CannotAct(t) > 0) {
    b.BattleVars.ScriptStep() = 0;
    b.BattleVars.MarkedMember() = 0;
    fr.X(t) = b.BattleVars.HeldX();
    fr.Y(t) = b.BattleVars.HeldY();
    ff.CannotAct(t) = 0;
  }
  if (t < 4 && (ff.SwappedLeft(t) >= 1 || ff.SwappedRight(t) >= 1)) {
    g.party.PartyRecord.RightHand(t) = ff.SavedRightHand(t);
    g.party.PartyRecord.LeftHand(t) = ff.SavedLeftHand(t);
    ff.SavedRightHand(t) = 0;
    ff.SavedLeftHand(t) = 0;
    ff.SwappedRight(t) = 0;
    ff.SwappedLeft(t) = 0;
  }
}

void SettleFighter(Game& g, int t) {
  BattleState& b = g.battle;
  FighterRecordTable& fr = b.FighterRecord;
  // Ability 896 refills HP to kMostHp at every settle.
  if (Has(g, t, 896)) fr.Hp(t) = kMostHp;
  if (Has(g, t, 992)) {
    const auto most = static_cast<int64_t>(GetFighterStat(g, t, StatMaxHp));
    // q is the tenths of max HP left: 450 of 1000 gives q 4, growth 20006, and DrawEnemySprite
    // draws it 6 steps bigger. Full HP gives q 10 and no change.
    const int64_t q = most == 0 ? 0 : int64_t{fr.Hp(t)} * 10 / most;
    if (q <= 9) b.FighterFlags.Growth(t) = static_cast<int16_t>(20010 - q);
  }
  b.RepeatHits[static_cast<size_t>(t)] = 0;
  b.HitState.Amount(t) = 0;
  // A home coordinate of 0 means none is saved.
  if (b.HomeX[static_cast<size_t>(t)] != 0) {
    fr.X(t) = b.HomeX[static_cast<size_t>(t)];
    b.HomeX[static_cast<size_t>(t)] = 0;
  }
  if (b.HomeY[static_cast<size_t>(t)] != 0) {
    fr.Y(t) = b.HomeY[static_cast<size_t>(t)];
    b.HomeY[static_cast<size_t>(t)] = 0;
  }
  if (g.statuses.FighterStatus(t, StatusPetrify) > 0) ClearStatuses(g, t, 1);
  // Empty enemy slots (DataId 0) at 0 HP are not settled as falls.
  if (fr.Hp(t) == 0 && (t < 4 || fr.DataId(t) >= 1)) SettleFall(g, t);
}

}  // namespace

void EndOfAction(Game& g) {
  BattleState& b = g.battle;
  BattleVarsTable& v = b.BattleVars;
  if (v.CoverHomeX() > 0) {
    const int32_t m = v.CoverMember();
    if (m >= 0 && m < 12) {
      b.FighterRecord.X(m) = v.CoverHomeX();
      b.FighterRecord.Y(m) = v.CoverHomeY();
    }
    v.CoverMember() = 0;
    v.CoverHomeX() = 0;
    v.CoverHomeY() = 0;
  }
  b.PhaseTimer = 0;
  b.ActionPhase = PhaseReturn;
  b.ImpactFlag = 0;
  v.AmountIsMp() = 0;
  v.HidePartySprites() = 0;
  b.HitElements.fill(0);
  const int16_t actor = b.CurrentAction.Actor();
  // Every action adds one to its actor's attack penalty.
  if (actor >= 0 && actor < 12) ++b.FighterFlags.AttackPenalty(actor);
  v.OwnDamageNumbers() = 0;
  v.DrawnAction() = 0;
  ChargeCosts(g);
  for (int t = 0; t < 12; ++t) SettleFighter(g, t);
  FighterRecordTable& fr = b.FighterRecord;
  const int32_t boss = fr.DataId(11);
  // Slot 11 holding one of these enemies falls once slots 4..10 total zero HP.
  if (boss == 900 || boss == 798 || boss == 771) {
    int64_t helpers = 0;
    for (int s = 4; s <= 10; ++s) helpers += fr.Hp(s);
    if (helpers == 0) fr.Hp(11) = 0;
  }
  if (b.EventBattle[0] == 1) {
    bool helper_left = false;
    for (int s = 4; s <= 10; ++s) helper_left = helper_left || (b.FighterFlags.Absent(s) == 0 && fr.Hp(s) > 0);
    // With no helper left standing, slot 11's gauge is set full.
    if (!helper_left) fr.Gauge(11) = 6400;
  }
}

}  // namespace qrzt
