/*
 * Settles actions that decide their target, or what they do, only as they start.
 * ResolveSpecialAction looks up the action id in kSpecialRules and runs the matching resolver. The
 * resolver may draw a slot through DrawCandidate, widen the head to a side, swap in a fallback or
 * "nothing happens" action, or hand over to the boss scripts. BendSingleTarget then lets two of
 * the actor's abilities move a single-fighter target.
 */
#include "battle/rules/targets/special_resolution.h"

#include <cstdint>

#include "battle/rules/queue/availability.h"
#include "battle/rules/targets/candidates.h"
#include "battle/rules/targets/rotations.h"
#include "frame/game.h"
#include "frame/random.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

constexpr int16_t kFallbackAction = 14;
constexpr int16_t kNothingHappens = 869;
constexpr int kFirstEnemy = 4;
constexpr int kUndeadAbility = 550;
constexpr int kDeflectAbility = 204;
constexpr int kDrawToFirstEnemyAbility = 935;
constexpr int kShieldWeakestAbility = 938;

// One fighter of the party drawn uniformly, as the unaimed revivals do
// before they look for the fallen.
void DrawPartyTargetWhenZero(Game& g) {
  int16_t& target = g.battle.ActionQueue.Target(0);
  // A target of 0 is replaced by one of slots 0..3. The draw is made even when a candidate found
  // afterwards overwrites it, and it stays the target when none is found. Example: queued target
  // 0, draw 2, nobody fallen, so the action stays on slot 2.
  if (target == 0) target = static_cast<int16_t>(RandomBelow(g.rnd, kPartySlots));
}

void AimAt(Game& g, int32_t target) {
  g.battle.ActionQueue.TargetGroup(0) = 0;
  g.battle.ActionQueue.Target(0) = static_cast<int16_t>(target);
}

void SetAction(Game& g, int32_t action) { g.battle.CurrentAction.ActionId() = static_cast<int16_t>(action); }

void RandomEnemy(Game& g) {
  g.battle.ActionQueue.TargetGroup(0) = 0;
  const int32_t slot =
      DrawCandidate(g, kFirstEnemy, kFighterSlots, [&](int f) { return IsTargetable(g, f) == 1; });
  // Without any targetable enemy the action becomes kFallbackAction, and the target keeps whatever
  // slot it held.
  if (slot < 0) {
    SetAction(g, kFallbackAction);
  } else {
    g.battle.ActionQueue.Target(0) = static_cast<int16_t>(slot);
  }
}

// The action spreads over the side of the fighter it was aimed at.
void SideOfTarget(Game& g) {
  ActionQueueTable& q = g.battle.ActionQueue;
  // The single slot is saved in SpreadOrigin before the head becomes a side: slot 6 turns into
  // side code 1 (the enemies) and slot 2 into 0 (the party).
  g.battle.BattleVars.SpreadOrigin() = q.Target(0);
  q.TargetGroup(0) = 1;
  q.Target(0) = q.Target(0) >= kFirstEnemy ? 1 : 0;
}

void FallenMember(Game& g) {
  BattleState& b = g.battle;
  b.ActionQueue.TargetGroup(0) = 0;
  DrawPartyTargetWhenZero(g);
  // Candidates are party slots not marked absent whose HP is exactly 0. With none, 1777 falls back
  // to 1776, and any other action keeps the target left by DrawPartyTargetWhenZero.
  const int32_t slot = DrawCandidate(
      g, 0, kPartySlots, [&](int f) { return b.FighterFlags.Absent(f) == 0 && b.FighterRecord.Hp(f) == 0; });
  if (slot >= 0) {
    b.ActionQueue.Target(0) = static_cast<int16_t>(slot);
  } else if (b.CurrentAction.ActionId() == 1777) {
    SetAction(g, 1776);
  }
}

bool IsUndeadLike(const Game& g, int f) {
  return g.statuses.FighterStatus(f, StatusUndead) > 0 || HasAbility(g, f, kUndeadAbility) == 1;
}

// Comes to nothing when no active member is free of undeath.
void NeedsLivingMember(Game& g) {
  // The first active member that is undead neither by status nor by ability 550 leaves the action
  // as it is. The target is never touched here.
  for (int f = 0; f < kPartySlots; ++f)
    if (GetFighterState(g, f) == FighterActive && g.statuses.FighterStatus(f, StatusUndead) == 0 &&
        HasAbility(g, f, kUndeadAbility) != 1)
      return;
  SetAction(g, kNothingHappens);
}

void UndeadMember(Game& g) {
  // Unlike the test for living members, this draw does not check the fighter's state. Without a
  // candidate, the actor aims at itself.
  const int32_t slot = DrawCandidate(g, 0, kPartySlots, [&](int f) { return IsUndeadLike(g, f); });
  AimAt(g, slot >= 0 ? slot : g.battle.CurrentAction.Actor());
}

void DeflectingMember(Game& g) {
  g.battle.ActionQueue.TargetGroup(0) = 0;
  DrawPartyTargetWhenZero(g);
  const int32_t slot = DrawCandidate(g, 0, kPartySlots, [&](int f) {
    return g.statuses.FighterStatus(f, StatusDeflect) > 0 || HasAbility(g, f, kDeflectAbility) == 1;
  });
  if (slot >= 0) g.battle.ActionQueue.Target(0) = static_cast<int16_t>(slot);
}

void NeedsVanishedMember(Game& g) {
  // One vanished member is enough to keep both the action and its target.
  for (int f = 0; f < kPartySlots; ++f)
    if (g.battle.FighterFlags.Vanished(f) > 0) return;
  SetAction(g, kNothingHappens);
  AimAtPartySide(g);
}

void RouletteOf16(Game& g) {
  constexpr int16_t kActions[16] = {131, 132, 133, 104, 143, 147, 257, 318,
                                    117, 130, 131, 132, 133, 134, 135, 257};
  const int32_t r = RandomBelow(g.rnd, 16);
  SetAction(g, kActions[r]);
  // Outcomes 0..7 also aim at the party side, while 8..15 keep the queued target. So 131 at r = 0
  // and at r = 10 differ only in aim.
  if (r <= 7) AimAtPartySide(g);
}

void RouletteOf21(Game& g) {
  constexpr int16_t kActions[21] = {265, 271, 251, 261, 274, 284, 284, 285, 273, 261, 281,
                                    257, 257, 263, 277, 276, 269, 275, 286, 286, 286};
  const int32_t r = RandomBelow(g.rnd, 21);
  SetAction(g, kActions[r]);
  // Outcome 0 starts 265 on the actor alone, 1..10 keep the queued target, and 11..20 aim at the
  // party side. This makes 286 three of the 21 outcomes, always side-wide.
  if (r == 0) AimAt(g, g.battle.CurrentAction.Actor());
  if (r >= 11) AimAtPartySide(g);
}

struct SpecialRule {
  int16_t action;
  void (*resolve)(Game& g);
};

// Each id appears once, so the lookup's first match is its only match.
constexpr SpecialRule kSpecialRules[] = {
    {163, RandomEnemy},       {326, RandomEnemy},          {889, RandomEnemy},   {1434, RandomEnemy},
    {1724, RandomEnemy},      {285, SideOfTarget},         {1225, FallenMember}, {1381, FallenMember},
    {1777, FallenMember},     {1379, NeedsLivingMember},   {1385, UndeadMember}, {1484, DeflectingMember},
    {1529, DeflectingMember}, {1486, NeedsVanishedMember}, {1448, RouletteOf16}, {1571, RouletteOf21},
    {1712, RunRotation},      {1713, RunRotation},         {1885, RunRotation},  {1886, RunRotation},
    {1962, RunRotation},      {1963, RunRotation},         {1880, RunBossPhase},
};

// Abilities of the actor that bend a single target: one toward the first
// enemy slot, one toward the weakest active member.
void BendSingleTarget(Game& g) {
  BattleState& b = g.battle;
  const int32_t actor = b.CurrentAction.Actor();
  ActionQueueTable& q = b.ActionQueue;
  // Only a single-fighter target (group 0) is bent. Ability 935 can only move an enemy target to
  // slot 4, so a party target left for ability 938 cannot have come from it.
  if (q.TargetGroup(0) != 0) return;
  if (HasAbility(g, actor, kDrawToFirstEnemyAbility) == 1 && q.Target(0) >= kFirstEnemy) q.Target(0) = kFirstEnemy;
  if (HasAbility(g, actor, kShieldWeakestAbility) == 1 && q.Target(0) < kFirstEnemy) {
    // Ties go to the lower slot, and with no active member slot 0 is chosen. Example: active
    // members at 120, 45, 45 and 300 HP give slot 1.
    int32_t weakest = 0;
    int32_t lowest_hp = 0;
    bool found = false;
    for (int f = 0; f < kPartySlots; ++f) {
      if (GetFighterState(g, f) != FighterActive) continue;
      if (!found || b.FighterRecord.Hp(f) < lowest_hp) {
        weakest = f;
        lowest_hp = b.FighterRecord.Hp(f);
        found = true;
      }
    }
    q.Target(0) = static_cast<int16_t>(weakest);
  }
}

}  // namespace

void AimAtPartySide(Game& g) {
  g.battle.ActionQueue.TargetGroup(0) = 1;
  g.battle.ActionQueue.Target(0) = 0;
}

void ResolveSpecialAction(Game& g) {
  const int16_t action = g.battle.CurrentAction.ActionId();
  // Only the rule matching the id read on entry runs, even when its resolver changes the action
  // id. BendSingleTarget runs after every lookup, so it can still move a target that a resolver
  // has just set.
  for (const SpecialRule& rule : kSpecialRules) {
    if (rule.action == action) {
      rule.resolve(g);
      break;
    }
  }
  BendSingleTarget(g);
}

}  // namespace qrzt
