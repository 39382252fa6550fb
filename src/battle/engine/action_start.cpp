/*
 * Takes the head of the action queue and turns it into the current action once it may start.
 * ServiceActionQueue counts waits down, may swap a stopped head with a ready entry, and returns
 * unless the head may start. It then rewrites the head for item and replay commands and copies
 * actor and action into CurrentAction. Weapon procs and a chain of substitutions then replace the
 * action through Start, whose Aim edits the head's target. Targets are reset, marked and
 * staggered, and BeginStartPhase copies the head's kind, gauge flag and target into CurrentAction
 * before removing the head, so every change to the head must happen before that call.
 */
#include "battle/engine/action_start.h"

#include <initializer_list>

#include "battle/rules/growth/song_learning.h"
#include "battle/rules/party_commands/drawn_commands.h"
#include "battle/rules/queue/action_queue.h"
#include "battle/rules/queue/availability.h"
#include "battle/rules/targets/candidates.h"
#include "battle/rules/targets/special_resolution.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/random.h"
#include "party/fighter_stats.h"

namespace qrzt {
namespace {

constexpr int kEntries = ActionQueueTable::Rows;

bool Has(const Game& g, int f, int ability) { return HasAbility(g, f, ability) == 1; }

// The head entry and the action being started, for the substitutions.
struct Start {
  Game& g;
  int16_t actor;
  // Because this is bound to CurrentAction's action id, every substitution writes the current
  // action directly.
  int16_t& action;  // CurrentAction.ActionId

  ActionQueueTable& q() { return g.battle.ActionQueue; }
  // Aim writes queue row 0, not CurrentAction; BeginStartPhase copies the target across later.
  void Aim(int group, int target) {
    q().TargetGroup(0) = static_cast<int16_t>(group);
    q().Target(0) = static_cast<int16_t>(target);
  }
  double Roll() { return RandomTimes(g.rnd, 100); }
  bool Member() const { return actor < 4; }
  int32_t HandAbility(int hand) const {
    const PartyRecordTable& pr = g.party.PartyRecord;
    const int32_t item = hand == 0 ? pr.RightHand(actor) : pr.LeftHand(actor);
    return g.db.ItemTable.GrantedAbilityOr0(item);
  }
  bool HandGrants(int ability) const {
    // An enemy actor never matches, whatever its hand columns hold.
    return Member() && (HandAbility(0) == ability || HandAbility(1) == ability);
  }
};

// The first band whose bound r is below gives its action; the last bound
// is never reached.
struct Band {
  double below;
  int16_t action;
};
// Example: r = 65 against bounds 15, 30, 45, 60 and 70 skips four bands and returns the action at
// 70. An r at or above every bound returns the last action.
int16_t PickBand(double r, std::initializer_list<Band> bands) {
  int16_t last = 0;
  for (const Band& b : bands) {
    if (r < b.below) return b.action;
    last = b.action;
  }
  return last;
}

// The item a member's queued command reserved.
int32_t ReservedItem(const Game& g, int actor) { return actor < 4 ? g.battle.PendingItems(actor, 0) : 0; }

// Substitutions that change the head entry itself.
void SubstituteHead(Game& g, int actor) {
  BattleState& b = g.battle;
  ActionQueueTable& q = b.ActionQueue;
  const ItemData& items = g.db.ItemTable;
  const int32_t item = ReservedItem(g, actor);
  // Action 333 with a reserved item of type 5 becomes that item's own action against all enemies,
  // group 1 target 1.
  if (q.ActionId(0) == 333 && items.TypeOr0(item) == 5) {
    q.ActionId(0) = Wrap16(items.ActionOr0(item));
    q.TargetGroup(0) = 1;
    q.Target(0) = 1;
  }
  // Action 800 becomes the reserved item's action on group 1 target 0 and sets ItemsSpent to 4.
  if (q.ActionId(0) == 800) {
    b.BattleVars.ItemsSpent() = 4;
    q.ActionId(0) = Wrap16(items.ActionOr0(item));
    q.TargetGroup(0) = 1;
    q.Target(0) = 0;
  }
  if (q.ActionId(0) == 327 && actor < 4) {
    // Replays the first stored command.
    q.ActionId(0) = b.StoredActions(actor, 1);
    q.TargetGroup(0) = b.StoredActions(actor, 2);
    q.Target(0) = b.StoredActions(actor, 3);
    // The replay runs as kind 3 without keeping the gauge, and its stored row is cleared so it
    // replays once.
    q.Kind(0) = 3;
    q.KeepGauge(0) = 0;
    for (int c = 0; c < 4; ++c) b.StoredActions(actor, c) = 0;
  } else if (q.Kind(0) == 0 && actor < 4) {
    // An ordinary command clears row actor+4, which MemberReady would otherwise queue as a
    // follow-up.
    for (int c = 0; c < 4; ++c) b.StoredActions(actor + 4, c) = 0;
  }
}

void CycleWeaponAction(Start& s) {
  // The counter lives in GameVars rather than in battle state, and value 3 is skipped. With c = 2
  // the action is 100 + 1 + 18 = 119; with c = 5 it is 100 + 3 + 0 = 103.
  int32_t& c = s.g.GameVars[WeaponProcCycle];
  c += 1;
  if (c == 3) c = 4;
  s.action = Wrap16(100 + IDiv(c + 1, 2) + 18 * Mod(c + 1, 2));
  if (c == kWeaponProcCycles) c = 0;
  s.g.battle.BattleVars.MpExemptSlot() = s.actor + 10;
}

// A weapon's chance to turn a plain attack into another action; a later
// success overrides an earlier one.
void WeaponProcs(Start& s) {
  Game& g = s.g;
  const int32_t queued_target = s.q().Target(0);
  // Procs apply only to a member's plain attack on an enemy slot (a target above 3) while
  // ChainCount is 0.
  if (s.action != 1 || !s.Member() || queued_target <= 3 || g.battle.BattleVars.ChainCount() != 0) return;
  const auto proc = [&s](bool holds, double chance, int16_t action) {
    // A chance of 100 skips the roll, and a proc whose condition fails draws nothing, so the
    // random sequence depends on the equipment.
    if (holds && (chance >= 100 || s.Roll() < chance)) s.action = action;
  };
  proc(Has(g, s.actor, 250) || g.party.PartyRecord.Job(s.actor) == 29, 25, 892);
  proc(s.HandGrants(710), 25, 341);
  proc(s.HandGrants(711), 25, 326);
  proc(s.HandGrants(712), 100, 328);
  proc(s.HandGrants(715), 12, 344);
  proc(s.HandGrants(729), 33, 831);
  proc(s.HandGrants(730), 33, 888);
  proc(s.HandGrants(766), 50, 1396);
  // Ability 775 also retargets the action at all enemies.
  if (s.HandGrants(775) && s.Roll() < 50) {
    s.action = 347;
    s.Aim(1, 1);
  }
  proc(s.HandGrants(779), 25, 799);
  // Ability 773 always sets the action, and it runs after every other proc, so it overrides them
  // all.
  if (s.HandGrants(773)) CycleWeaponAction(s);
  // Ability 751 adds 200 Exp on every qualifying attack without changing the action.
  if (s.HandGrants(751)) g.party.PartyRecord.Exp(s.actor) += 200;
}

void Roulette1752(Start& s) {
  // Example: a draw of 3 gives 158, aimed at all enemies. 161 and 167 aim at the party, while 155
  // to 157 and 166 keep the queued target.
  s.action = Wrap16(155 + RandomBelow(s.g.rnd, 15));
  if (s.action == 165) s.action = 171;
  if (s.action == 161 || s.action == 167) {
    s.Aim(1, 0);
  } else if (s.action >= 158 && s.action != 166 && s.action != 170) {
    s.Aim(1, 1);
  }
  s.g.battle.BattleVars.MpExemptSlot() = s.actor + 10;
}

void Roulette940(Start& s) {
  const int32_t r = RandomBelow(s.g.rnd, 100);
  s.action = PickBand(r, {{15, 941}, {30, 942}, {45, 943}, {60, 944}, {70, 945}, {85, 946}, {100, 947}});
  // 946 and 947 strike all enemies; the others hit one random enemy slot counted from 4.
  if (s.action >= 946) {
    s.Aim(1, 1);
  } else {
    s.Aim(0, 4 + RandomBelow(s.g.rnd, 8));
  }
}

void Roulette167(Start& s) {
  s.action = PickBand(s.Roll(), {{33, 1331}, {66, 1332}, {100, 167}});
  // Abilities 855, 856 and 857 fix the result, and later checks win, so 857 beats the other two.
  if (Has(s.g, s.actor, 855)) s.action = 167;
  if (Has(s.g, s.actor, 856)) s.action = 1332;
  if (Has(s.g, s.actor, 857)) s.action = 1331;
}

void Roulette831(Start& s) {
  double r = s.Roll();
  // Ability 853 lifts r to 30 or more, ruling out 720 and 721. Ability 854 lifts it to 50 or more,
  // leaving 724, 725 and 723, and the 1e9 bound catches values past 100.
  if (Has(s.g, s.actor, 853)) {
    r = 30 + RandomTimes(s.g.rnd, 70);
    if (Has(s.g, s.actor, 854)) r = 50 + RandomTimes(s.g.rnd, 70);
  }
  s.action = PickBand(r, {{15, 720}, {30, 721}, {45, 722}, {60, 724}, {75, 725}, {1e9, 723}});
}

// Releases the captured monster: its seventh action with its target code.
void ReleaseMonster(Start& s) {
  Game& g = s.g;
  const int32_t m = g.party.PartyRecord.CapturedMonster(s.actor);
  // Column 67 holds the action and column 68 the target code: 0 is the actor, 1 a random enemy
  // slot, 2 a random member, 3 all enemies, 4 the party and 5 everyone. Other codes keep the
  // queued target.
  s.action = Wrap16(g.db.EnemyTable.Get(m, 67));
  switch (g.db.EnemyTable.Get(m, 68)) {
    case 0: s.Aim(0, s.actor); break;
    case 1: s.Aim(0, 4 + RandomBelow(g.rnd, 8)); break;
    case 2: s.Aim(0, RandomBelow(g.rnd, 4)); break;
    case 3: s.Aim(1, 1); break;
    case 4: s.Aim(1, 0); break;
    case 5: s.Aim(2, 0); break;
    default: break;
  }
  g.battle.BattleVars.ReleaseFrames() = 1;
  // Kind 4 becomes origin 4 in BeginStartPhase, one of the two origins CoverWeakMember accepts.
  s.q().Kind(0) = 4;
}

bool AnyActive(const Game& g, std::initializer_list<int> slots) {
  for (int f : slots)
    if (GetFighterState(g, f) == FighterActive) return true;
  return false;
}

// The substitutions on the current action after the weapon procs, each
// seeing the result of those before it.
void SubstituteAction(Start& s) {
  Game& g = s.g;
  BattleState& b = g.battle;
  const ActionData& at = g.db.ActionTable;
  // Outside reactions, Burning replaces whatever the procs chose with 1034 aimed at the actor.
  if (b.BattleVars.ReactionPhase() == 0 && g.statuses.FighterStatus(s.actor, StatusBurning) > 0) {
    s.action = 1034;
    s.Aim(0, s.actor);
  }
  // Each check sees the action left by the checks above it, so a 799, 1396 or 831 chosen by a proc
  // is resolved further down.
  if (s.action == 888 && s.Member()) PickMonsterAction(g, s.actor);
  if (s.action == 799) s.action = PickTerrainAction(g, s.actor);
  if (s.action == 1752) Roulette1752(s);
  if (s.action == 940) Roulette940(s);
  if (s.action == 167) Roulette167(s);
  if (s.action == 1753 && s.Member())
    g.db.ActionTexts.DisplayName(1753) =
        g.db.ItemTexts.MessageNameOr0(b.CommandItem[static_cast<size_t>(s.actor)]);
  // Action 1453 needs at least 99 MP; otherwise it becomes 1026.
  if (s.action == 1453 && b.FighterRecord.Mp(s.actor) < 99) s.action = 1026;
  if (s.action == 589) s.Aim(1, 0);
  // A positive SongLearnCheck result is kept in SongToLearn, which CloseAction clears, and the
  // action becomes 1281; while SongToLearn is set, the check is not repeated.
  if (at.CategoryOr0(s.action) == 7 && b.BattleVars.SongToLearn() == 0) {
    b.BattleVars.SongToLearn() = SongLearnCheck(g, s.actor);
    if (b.BattleVars.SongToLearn() > 0) s.action = 1281;
  }
  if (s.action == 170) {
    // The queued target is saved before 170 is aimed at all enemies.
    b.BattleVars.SavedTarget() = s.q().Target(0);
    s.Aim(1, 1);
  }
  // When none of slots 4, 5, 8 and 9 is active, 1927 becomes 1437 aimed at slot 6.
  if (s.action == 1927 && !AnyActive(g, {4, 5, 8, 9})) {
    s.Aim(0, 6);
    s.action = 1437;
  }
  if (s.action == 1396) {
    s.action = PickBand(s.Roll(), {{25, 1394}, {50, 1388}, {75, 1389}, {1e9, 848}});
    s.Aim(1, 1);
  }
  if (s.action == 831) Roulette831(s);
  if (s.action == 1973) s.action = PickBand(s.Roll(), {{33, 1839}, {66, 1840}, {1e9, 1841}});
  if (s.action == 1243)
    s.action = PickBand(s.Roll(), {{10, 501}, {25, 502}, {50, 503}, {60, 504}, {75, 505}, {95, 506}, {1e9, 518}});
  if (s.action == 395 && s.Member()) ReleaseMonster(s);
}

void ResetTargets(Game& g) {
  BattleState& b = g.battle;
  // A reaction keeps the outcomes and fall counters of the action it answers.
  if (b.BattleVars.ReactionPhase() != 0) return;
  for (int t = 0; t < 12; ++t) {
    b.HitState.Outcome(t) = OutcomeHit;
    b.HitState.FallCounter(t) = 0;
    b.BattleVars.AnimLock() = 0;
    b.HitState.WasActive(t) = GetFighterState(g, t) == FighterActive ? 1 : 0;
    // The scan stops at the first kind-0 entry; a kind-1 entry before it counts its actor as
    // active.
    for (int i = 0; i < kEntries && b.ActionQueue.Kind(i) != 0; ++i)
      if (b.ActionQueue.Kind(i) == 1 && b.ActionQueue.Actor(i) == t) b.HitState.WasActive(t) = 1;
  }
  if (b.BattleVars.ChainCount() >= 3) b.BattleVars.ChainCount() = 0;
  b.BattleVars.PendingReactions() = 1;
  b.BattleVars.ReactionDue() = 0;
  // ResolvingAction records the action after all substitutions and the weapon procs.
  b.ResolvingAction = b.CurrentAction.ActionId();
}

// A slave enemy that soaks up spells for the others.
void SpellCover(Game& g) {
  BattleState& b = g.battle;
  // Cover needs fighter 4 to be active with ability 894 and the action to cost MP. The head is
  // then pointed at slot 4 and its Deflect cleared, so HandOver does not mark it as warding.
  if (!Has(g, 4, 894) || GetFighterState(g, 4) != FighterActive) return;
  if (g.db.ActionTable.MpCostOr0(b.CurrentAction.ActionId()) <= 0) return;
  b.ActionQueue.TargetGroup(0) = 0;
  b.ActionQueue.Target(0) = 4;
  b.BattleVars.DrawnAction() = 1;
  g.statuses.FighterStatus(4, StatusDeflect) = 0;
}

void Mark(Game& g, int t) { g.battle.HitState.AnimCounter(t) = 1; }

void MarkGroup(Game& g, int first, int last) {
  BattleState& b = g.battle;
  const bool fallen_too = g.db.ActionTable.TargetsFallenOr0(b.CurrentAction.ActionId()) == 1;
  for (int t = first; t <= last; ++t) {
    const bool down_open = GetFighterState(g, t) == FighterDown && g.statuses.FighterStatus(t, StatusImage) == 0;
    // An action that reaches fallen fighters marks present ones and downed ones without an Image
    // status; any other action marks only targetable fighters.
    if (fallen_too ? (IsPresent(g, t) == 1 || down_open) : IsTargetable(g, t) == 1) Mark(g, t);
  }
}

// A single target that cannot be hit is replaced by a random targetable
// fighter of its side; with no enemy left the action fizzles (14).
void MarkSingleTarget(Game& g) {
  BattleState& b = g.battle;
  const int32_t t = b.ActionQueue.Target(0);
  if (!IsFighterSlot(t)) return;
  const bool reaction = b.BattleVars.ReactionPhase() != 0;
  const int16_t state = GetFighterState(g, t);
  const bool reaches_fallen = g.db.ActionTable.TargetsFallenOr0(b.ActionQueue.ActionId(0)) != 0;
  const bool image = g.statuses.FighterStatus(t, StatusImage) != 0;
  // Outside reactions, an absent target, or a downed one the action cannot reach and without
  // Image, is replaced. An active target that cannot be hit is replaced even in a reaction.
  const bool replace = (state == FighterAbsent && !reaction) ||
                       (state == FighterActive && IsTargetable(g, t) == 0) ||
                       (state == FighterDown && !reaction && !reaches_fallen && !image);
  if (!replace) {
    Mark(g, t);
    return;
  }
  const bool enemies = t > 3;
  // The replacement comes from the same side: slots from 4 for enemies, and 0 to 3 for members.
  const int32_t k =
      DrawCandidate(g, enemies ? 4 : 0, enemies ? 12 : 4, [&g](int f) { return IsTargetable(g, f) == 1; });
  // With no targetable enemy the action becomes 14. A member target with no replacement stays
  // unmarked and keeps its slot.
  if (k >= 0) {
    Mark(g, k);
    b.ActionQueue.Target(0) = static_cast<int16_t>(k);
  } else if (enemies) {
    b.CurrentAction.ActionId() = 14;
  }
}

void MarkTargets(Game& g) {
  const ActionQueueTable& q = g.battle.ActionQueue;
  switch (q.TargetGroup(0)) {
    case 0: MarkSingleTarget(g); break;
    case 1:
      if (q.Target(0) == 0) MarkGroup(g, 0, 3);
      if (q.Target(0) == 1) MarkGroup(g, 4, 11);
      break;
    case 2: MarkGroup(g, 0, 11); break;
    default: break;
  }
}

// Targets animated one after another start two frames apart.
void StaggerAnimations(Game& g) {
  BattleState& b = g.battle;
  // Marked targets get delays 1, 3, 5 and so on, so with three targets AnimsRunning ends at 7. A
  // shared animation sets no delays and leaves it at 1.
  b.BattleVars.AnimsRunning() = 1;
  if (g.db.ActionTable.MultiTargetAnimationOr0(b.CurrentAction.ActionId()) != 0) return;
  for (int t = 0; t < 12; ++t) {
    if (b.HitState.AnimCounter(t) != 1) continue;
    b.HitState.AnimDelay(t) = b.BattleVars.AnimsRunning();
    b.BattleVars.AnimsRunning() += 2;
  }
}

void BeginStartPhase(Game& g) {
  BattleState& b = g.battle;
  ActionQueueTable& q = b.ActionQueue;
  const int16_t action = b.CurrentAction.ActionId();
  b.PhaseTimer = 0;
  b.ActionPhase = PhaseStart;
  b.ImpactFlag = 0;
  // Kind and KeepGauge are clamped at 0 when copied into the current action.
  b.CurrentAction.Origin() = q.Kind(0) < 1 ? 0 : q.Kind(0);
  b.CurrentAction.KeepGauge() = q.KeepGauge(0) < 1 ? 0 : q.KeepGauge(0);
  const int16_t actor = b.CurrentAction.Actor();
  // Kinds 1 and 3 end the actor's Defending and Guarded flags.
  if ((b.CurrentAction.Origin() == 1 || b.CurrentAction.Origin() == 3) && IsFighterSlot(actor)) {
    b.FighterFlags.Defending(actor) = 0;
    b.FighterFlags.Guarded(actor) = 0;
  }
  b.CurrentAction.Target() = q.Target(0);
  b.CurrentAction.TargetGroup() =
      g.db.ActionTable.MultiTargetAnimationOr0(action) != 0 ? int16_t{0} : q.TargetGroup(0);
  // The head is removed here, so every read of row 0 has to come before this line.
  q.Actor(0) = ActionQueueTable::Empty;
  CompactActionQueue(g);
  // The poison and regeneration ticks let battle time flow while they play.
  b.CurrentAction.KeepTime() = (action == 6 || action == 7) ? 1 : 0;
}

bool IsFighter(int32_t actor) { return IsFighterSlot(actor); }

void CountDownWaits(Game& g) {
  BattleState& b = g.battle;
  ActionQueueTable& q = b.ActionQueue;
  for (int i = 0; i < kEntries; ++i) {
    if (!IsFighter(q.Actor(i))) continue;
    // A stopped fighter's entry is held at a wait of at least 1, while other entries count down to
    // 0.
    if (g.statuses.FighterStatus(q.Actor(i), StatusStop) > 0) {
      if (q.Wait(i) == 0) q.Wait(i) = 1;
    } else if (q.Wait(i) > 0) {
      --q.Wait(i);
    }
  }
}

// A stopped head gives its place to the first ready entry while a turn is
// forced.
void ExchangeStoppedHead(Game& g) {
  BattleState& b = g.battle;
  ActionQueueTable& q = b.ActionQueue;
  if (!IsFighter(q.Actor(0)) || g.statuses.FighterStatus(q.Actor(0), StatusStop) <= 0) return;
  // The swap happens only during a positive forced turn and only when the head's wait is at most
  // 1.
  if (q.Wait(0) > 1 || b.ForcedTurn <= 0) return;
  for (int i = 1; i < kEntries; ++i) {
    if (q.Wait(i) != 0 || !IsFighter(q.Actor(i))) continue;
    // All six columns of the two rows trade places, and only the first ready fighter entry is
    // used.
    for (int c = 0; c <= 5; ++c) std::swap(q(0, c), q(i, c));
    return;
  }
}

bool HeadMayStart(const Game& g) {
  const BattleState& b = g.battle;
  const ActionQueueTable& q = b.ActionQueue;
  if (q.Wait(0) != 0 || !IsFighter(q.Actor(0)) || b.CurrentAction.ActionId() != 0) return false;
  if (b.ForcedTurn == 0) return true;
  // During a forced turn, only the forced fighter's entry or a kind-1 entry may start; a negative
  // ForcedTurn admits only kind 1.
  return (b.ForcedTurn > 0 && q.Actor(0) == Mod(b.ForcedTurn, 10000)) || q.Kind(0) == 1;
}

}  // namespace

void ServiceActionQueue(Game& g) {
  CountDownWaits(g);
  ExchangeStoppedHead(g);
  if (!HeadMayStart(g)) return;
  BattleState& b = g.battle;
  const int16_t actor = b.ActionQueue.Actor(0);
  // SubstituteHead runs before the action id is copied, so the rewritten action is the one that
  // starts.
  SubstituteHead(g, actor);
  b.CurrentAction.Actor() = actor;
  b.CurrentAction.ActionId() = b.ActionQueue.ActionId(0);
  // s.action is bound to CurrentAction, so the procs and substitutions rewrite the current action
  // in place.
  Start s{g, actor, b.CurrentAction.ActionId()};
  WeaponProcs(s);
  SubstituteAction(s);
  ResetTargets(g);
  ResolveSpecialAction(g);
  SpellCover(g);
  MarkTargets(g);
  StaggerAnimations(g);
  BeginStartPhase(g);
}

}  // namespace qrzt
