/*
 * Answers per-slot questions for battle routines from the fighter state, flags, statuses and
 * abilities. IsTargetable and IsPresent share one exclusion test, and SideHasTargets sums
 * IsTargetable over a side. CanAct clears CounterChoice, and CanTakeCommand calls CanAct, so each
 * of these calls uses up that override.
 */
#include "battle/rules/queue/availability.h"

#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

constexpr int kUntargetableAbility = 913;
constexpr int kFlyingAbility = 208;
constexpr int kBerserkAbilities[] = {209, 505};
constexpr int kFlyingFamily = 1;
constexpr int kPartyFamily = 2;
constexpr Status kCannotActStatuses[] = {StatusSleep, StatusParalysis, StatusHeld,
                                         StatusStop,  StatusFrozen,    StatusStunned};

// Off the field, out of the battle, or never a target.
bool Excluded(const Game& g, int32_t fighter) {
  const FighterFlagsTable& flags = g.battle.FighterFlags;
  // A Vanished value of 1 alone does not exclude the fighter; it must be above 1.
  return flags.Vanished(fighter) > 1 || flags.Absent(fighter) > 0 ||
         HasAbility(g, fighter, kUntargetableAbility) == 1;
}

}  // namespace

int16_t IsTargetable(const Game& g, int32_t fighter) {
  if (Excluded(g, fighter)) return 0;
  // An odd fighter state is targetable and an even one is not.
  return static_cast<int16_t>(GetFighterState(g, fighter) % 2);
}

int16_t IsPresent(const Game& g, int32_t fighter) { return Excluded(g, fighter) ? 0 : 1; }

int16_t SideHasTargets(const Game& g, int32_t slot) {
  const bool party = slot < kPartySize;
  const int first = party ? 0 : kPartySize;
  const int last = party ? kPartySize : kFighters;
  int sum = 0;
  for (int f = first; f < last; ++f) sum += IsTargetable(g, f);
  return sum > 0 ? 1 : 0;
}

int16_t CanAct(Game& g, int32_t fighter) {
  BattleState& b = g.battle;
  const int16_t state = GetFighterState(g, fighter);
  int16_t r = static_cast<int16_t>(state % 2);
  // A fighter that has just gone down may still perform its own reaction.
  const bool override_raised = b.CurrentAction.Origin() == 1 || b.BattleVars.CounterChoice() == 1;
  // The override lifts the result only for the current actor in the down or active state. The
  // status and flag tests below can still set it back to 0.
  if (override_raised && fighter == b.CurrentAction.Actor() && (state == FighterDown || state == FighterActive))
    r = 1;
  for (Status s : kCannotActStatuses)
    if (g.statuses.FighterStatus(fighter, s) > 0) r = 0;
  if (b.FighterFlags.CannotAct(fighter) > 0) r = 0;
  if (r == 0) EmptyHook();
  // Cleared on every call, whatever the result, so a second test no longer sees the override.
  b.BattleVars.CounterChoice() = 0;
  return r;
}

int16_t CanTakeCommand(Game& g, int32_t fighter) {
  int16_t r = CanAct(g, fighter);
  const BattleState& b = g.battle;
  if (IsBerserk(g, fighter) || g.statuses.FighterStatus(fighter, StatusConfusion) > 0 ||
      g.statuses.FighterStatus(fighter, StatusHelper) > 0)
    r = 0;
  // The forced-turn slot is ForcedTurn % 10000, so 10003 names slot 3. Every other fighter gets 2,
  // even when the tests above gave 0.
  if (b.ForcedTurn > 0 && fighter != b.ForcedTurn % 10000) r = 2;
  return r;
}

int16_t FighterIsKind(const Game& g, int32_t fighter, int32_t family) {
  int16_t r = 0;
  // Party slots belong only to family 2; an enemy belongs to any family listed in its three family
  // columns.
  if (fighter < kPartySize) {
    if (family == kPartyFamily) r = 1;
  } else {
    const int32_t id = g.battle.FighterRecord.DataId(fighter);
    for (int k = 0; k < 3; ++k)
      if (g.db.EnemyTable.FamilyOr0(id, k) == family) r = 1;
  }
  // Flying can also come from float or ability 208, and this applies to party members too.
  if (family == kFlyingFamily &&
      (g.statuses.FighterStatus(fighter, StatusFloat) > 0 || HasAbility(g, fighter, kFlyingAbility) == 1))
    r = 1;
  return r;
}

void EmptyHook() {}

bool IsBerserk(const Game& g, int32_t fighter) {
  if (g.statuses.FighterStatus(fighter, StatusBerserk) > 0) return true;
  for (int ability : kBerserkAbilities)
    if (HasAbility(g, fighter, ability) == 1) return true;
  return false;
}

}  // namespace qrzt
