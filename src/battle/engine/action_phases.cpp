/*
 * Runs the start, return and idle phases of the current action, with the actor and action id
 * passed by reference so a phase can replace the action or clear both. In the start phase a party
 * member either steps forward 3 pixels a frame until PhaseTimer reaches 9 or skips the step, while
 * an enemy is drawn until its timer reaches 4. On that frame outcomes are reset, warding targets
 * are marked, and cover, hand strikes, weapon effects, chained actions and stored follow-ups are
 * queued. Every start frame drops targets that can no longer be hit, and an action the actor can
 * no longer use becomes 15 or 20. The return phase walks a stepped member back and counts a forced
 * turn down. The idle phase credits falls, releases hidden enemies, clears per-action state and
 * removes commands of fighters that cannot act.
 */
#include "battle/engine/action_phases.h"

#include "battle/display/fighter_drawing.h"
#include "battle/display/fighter_sprites.h"
#include "battle/rules/queue/action_queue.h"
#include "battle/rules/queue/availability.h"
#include "battle/rules/reactions/reactions.h"
#include "battle/rules/targets/candidates.h"
#include "battle/rules/targets/usability.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/random.h"
#include "party/fighter_stats.h"

namespace qrzt {
namespace {

constexpr int kStepFrames = 9;  // a member steps 3 pixels a frame for 9 frames

// HasAbility reports a match as 1; any other value counts as absent.
bool Has(const Game& g, int f, int ability) { return HasAbility(g, f, ability) == 1; }

// The pose of a step forward or back: 1 on frames 1-3 and 7-9, else 0.
int32_t StepPose(int frame) { return (frame >= 4 && frame <= 6) ? 0 : 1; }

// Moves the member 3 pixels a frame for nine frames and draws it stepping.
void StepMember(Game& g, int actor, int dx) {
  BattleState& b = g.battle;
  // PhaseTimer is only read here, never advanced, so once the timer passes 9 the member stays
  // where it is.
  if (b.PhaseTimer > kStepFrames) return;
  // X is changed in the fighter record by reference, so the position carries over to later frames
  // and to the walk back.
  int32_t& x = b.FighterRecord.X(actor);
  x += dx;
  DrawPartySprite(g, actor, x, b.FighterRecord.Y(actor), StepPose(b.PhaseTimer));
}

// How a weapon's granted ability fires on a plain attack.
enum class Fires : int8_t {
  Chance,  // r < chance
  Bonus,   // r < bonus + chance
  Always,
  DebugOr,      // r < chance, or always with the development mode
  MpForLevel,   // MP at least the level: spent for a critical next hit
  SecondRoll,   // bonus + chance; else Int(Rnd x 75) < bonus + chance gives second
  TypedWeapon,  // bonus + chance, only for a weapon of type 22
};
// Whom the queued action strikes.
enum class Aim : int8_t { Action, ActionGroupActor, Actor, Enemies };

// Each row maps a granted ability to how it fires, its chance against a draw below 100, the action
// it queues and whom that action strikes; second is read only by SecondRoll.
struct WeaponEffect {
  int16_t ability;
  Fires fires;
  int16_t chance;
  int16_t action;  // 0 for the hand's own action: 1370 + the action id
  Aim aim;
  int16_t second = 0;
};

// FiredAction turns this marker into 1370 plus the action: 1371 for a right-hand strike and 1372
// for a left-hand one.
constexpr int16_t kHandAction = 0;
constexpr WeaponEffect kWeaponEffects[] = {
    {701, Fires::DebugOr, 25, 1950, Aim::Action},
    {702, Fires::Bonus, 25, 315, Aim::Action},
    {703, Fires::Chance, 25, 1951, Aim::Action},
    {704, Fires::Chance, 25, 1952, Aim::Action},
    {705, Fires::Bonus, 25, 751, Aim::Action},
    {706, Fires::Bonus, 25, 752, Aim::Action},
    {707, Fires::Bonus, 25, 753, Aim::Action},
    {708, Fires::Bonus, 25, 754, Aim::Action},
    {709, Fires::Bonus, 25, 755, Aim::Action},
    {714, Fires::MpForLevel, 0, 0, Aim::Action},
    {716, Fires::Bonus, 33, 757, Aim::Action},
    {717, Fires::Bonus, 33, 758, Aim::Action},
    {718, Fires::Bonus, 33, 759, Aim::Action},
    {719, Fires::Bonus, 33, 760, Aim::Action},
    {720, Fires::Chance, 25, 756, Aim::ActionGroupActor},
    {723, Fires::Always, 0, 762, Aim::ActionGroupActor},
    {724, Fires::Bonus, 33, 763, Aim::Action},
    {725, Fires::Bonus, 25, 764, Aim::Action},
    {726, Fires::Bonus, 25, 765, Aim::Action},
    {727, Fires::Bonus, 25, 766, Aim::Action},
    {728, Fires::SecondRoll, 25, 766, Aim::Action, 759},
    {754, Fires::Bonus, 25, 767, Aim::Action},
    {756, Fires::Bonus, 25, 768, Aim::Action},
    {758, Fires::Bonus, 25, 1953, Aim::Action},
    {759, Fires::Chance, 50, 769, Aim::Action},
    {760, Fires::Bonus, 25, 1284, Aim::Action},
    {761, Fires::Chance, 10, kHandAction, Aim::Actor},
    {762, Fires::Always, 0, kHandAction, Aim::Actor},
    {763, Fires::Always, 0, 770, Aim::Action},
    {767, Fires::Bonus, 60, 771, Aim::Action},
    {768, Fires::Bonus, 60, 758, Aim::Action},
    {769, Fires::Bonus, 60, 760, Aim::Action},
    {772, Fires::Bonus, 25, 1369, Aim::Action},
    {774, Fires::Bonus, 33, 772, Aim::Action},
    {776, Fires::Bonus, 33, 773, Aim::Enemies},
    {778, Fires::Bonus, 25, 774, Aim::Action},
};
// This is the fallback for any ability without a row, including 0 from an empty hand; it queues
// 766 only when the striking hand holds an item of type 22.
constexpr WeaponEffect kAnyOtherWeapon = {0, Fires::TypedWeapon, 25, 766, Aim::Action};

// The search is linear and the first matching row wins.
const WeaponEffect& WeaponEffectOf(int32_t ability) {
  for (const WeaponEffect& e : kWeaponEffects)
    if (e.ability == ability) return e;
  return kAnyOtherWeapon;
}

// Action 2 strikes with the left hand; every other action, including 1, reads the right hand.
int32_t HandItem(const Game& g, int member, int16_t action) {
  const PartyRecordTable& pr = g.party.PartyRecord;
  return action == 2 ? pr.LeftHand(member) : pr.RightHand(member);
}

// Decides whether the effect fires; the action it queues (0 none).
int16_t FiredAction(Game& g, int actor, int16_t action, const WeaponEffect& e, int32_t bonus) {
  // Each call takes a fresh draw, so SecondRoll can spend two draws and Always and MpForLevel
  // spend none; which weapon is held therefore changes the random sequence.
  const auto r = [&g] { return RandomBelow(g.rnd, 100); };
  const int16_t queued = e.action == kHandAction ? static_cast<int16_t>(1370 + action) : e.action;
  switch (e.fires) {
    case Fires::Chance: return r() < e.chance ? queued : 0;
    case Fires::Bonus: return r() < bonus + e.chance ? queued : 0;
    case Fires::Always: return queued;
    case Fires::DebugOr: return (r() < e.chance || g.settings.DebugMode == 1) ? queued : 0;
    // When MP covers the level, that much MP is spent and CriticalHit is set to 2; for example,
    // level 30 with 45 MP leaves 15. This case never queues an action.
    case Fires::MpForLevel: {
      const auto level = static_cast<int32_t>(GetFighterStat(g, actor, StatLevel));
      int32_t& mp = g.battle.FighterRecord.Mp(actor);
      if (mp >= level) {
        mp -= level;
        g.battle.BattleVars.CriticalHit() = 2;
      }
      return 0;
    }
    // Example with bonus 0: a first draw of 10 queues 766. A first draw of 60 followed by a second
    // draw of 20, which is under 25, queues 759 instead.
    case Fires::SecondRoll:
      if (r() < bonus + e.chance) return queued;
      return RandomBelow(g.rnd, 75) < bonus + e.chance ? e.second : 0;
    case Fires::TypedWeapon: {
      // The draw is taken before the type test, so it is spent even when the hand's item is not of
      // type 22.
      const bool fires = r() < bonus + e.chance;
      return fires && g.db.ItemTable.TypeOr0(HandItem(g, actor, action)) == 22 ? queued : 0;
    }
  }
  return 0;
}

// The striking hand's weapon effect, with a blade status's code and bonus.
void ApplyWeaponEffect(Game& g, int actor, int16_t action) {
  BattleState& b = g.battle;
  int32_t ability = g.db.ItemTable.GrantedAbilityOr0(HandItem(g, actor, action));
  // Ability 285 overrides the item's ability with 723, which always queues 762 at the actor within
  // the current target group.
  if (Has(g, actor, 285)) ability = 723;
  int32_t bonus = 0;
  const int16_t blade = g.statuses.FighterStatus(actor, StatusBlade);
  // A blade status above 20000 carries a code in its excess, so 20005 gives code 5. Any lower
  // value, including 0, gives -1 and no blade bonus.
  const int32_t code = blade > 20000 ? blade - 20000 : -1;
  if (code >= 0) bonus = 100;
  if (Has(g, actor, 275)) bonus += 25;
  // Codes 4, 5, 6, 11 and 12 replace the hand's ability and keep the 100 bonus, so a Bonus effect
  // with chance 25 fires on any draw below 125.
  switch (code) {
    case 4: ability = 706; break;
    case 5: ability = 708; break;
    case 6: ability = 707; break;
    case 11: ability = 725; break;
    case 12: ability = 726; break;
    default:
      // An unlisted code drops a bonus of exactly 100; a bonus of 125, which includes ability
      // 275's 25, stays.
      if (bonus == 100) bonus = 0;
      break;
  }
  const WeaponEffect& e = WeaponEffectOf(ability);
  const int16_t queued = FiredAction(g, actor, action, e, bonus);
  if (queued == 0) return;
  const CurrentActionRecord& ca = b.CurrentAction;
  switch (e.aim) {
    case Aim::Action: QueueCounterAction(g, actor, queued, ca.TargetGroup(), ca.Target()); break;
    case Aim::ActionGroupActor: QueueCounterAction(g, actor, queued, ca.TargetGroup(), actor); break;
    case Aim::Actor: QueueCounterAction(g, actor, queued, 0, actor); break;
    case Aim::Enemies: QueueCounterAction(g, actor, queued, 1, 1); break;
  }
  // The actor is stored plus one so that member 0 still gives a positive value; MemberReady tests
  // for a positive value and CloseAction clears it.
  b.BattleVars.ReactionTarget() = actor + 1;
}

// A plain attack: two weapons or two empty hands strike twice; a weapon in
// the left hand alone strikes with it.
void StrikeWithHands(Game& g, int actor, int16_t& action) {
  const PartyRecordTable& pr = g.party.PartyRecord;
  const ItemData& items = g.db.ItemTable;
  const int32_t right = pr.RightHand(actor), left = pr.LeftHand(actor);
  const int32_t rk = items.KindOr0(right), lk = items.KindOr0(left);
  const CurrentActionRecord& ca = g.battle.CurrentAction;
  // Two kind-2 weapons, or two empty hands, queue action 2 on the same target as a follow-up, so
  // the left hand strikes after the right. Empty hands meet this first test before the second test
  // could turn them into a left-hand strike alone.
  if ((rk == 2 && lk == 2) || (right == 0 && left == 0)) {
    QueueFollowUpAction(g, actor, 2, ca.TargetGroup(), ca.Target());
  } else if ((lk == 0 || lk == 2) && (rk == 0 || rk == 3)) {
    action = 2;
  }
}

// The member's work on the frame it stands forward.
void MemberReady(Game& g, int actor, int16_t& action) {
  BattleState& b = g.battle;
  // While a reaction target is set, any positive outcome sum turns the action into 15, which skips
  // every hand branch below.
  if (b.BattleVars.ReactionTarget() > 0) {
    int32_t sum = 0;
    for (int t = 0; t < 12; ++t) sum += b.HitState.Outcome(t);
    if (sum > 0) action = 15;
  }
  if (action == 1) StrikeWithHands(g, actor, action);
  // A resolving action of category 20 takes the chained-action branch instead of a weapon effect.
  if ((action == 1 || action == 2) && g.db.ActionTable.CategoryOr0(b.ResolvingAction) != 20) {
    ApplyWeaponEffect(g, actor, action);
  } else if ((action == 1 || action == 2) && b.ResolvingAction > 0 && b.BattleVars.PendingReactions() == 1) {
    QueueChainedActions(g, actor, b.ResolvingAction);
  } else if (b.StoredActions(actor + 4, 1) > 0 && b.StoredActions(actor, 1) == 0) {
    const int r = actor + 4;
    QueueFollowUpAction(g, b.StoredActions(r, 0), b.StoredActions(r, 1), b.StoredActions(r, 2),
                        b.StoredActions(r, 3));
    for (int c = 0; c < 4; ++c) b.StoredActions(r, c) = 0;
  }
}

void MemberStart(Game& g, int actor, int16_t& action) {
  BattleState& b = g.battle;
  const int16_t cls = g.db.ActionTable.ClassOr0(action);
  // Classes 3 and 4, reactions and origin 2 skip the step; the timer jumps straight to 9, so
  // MemberReady and then HandOver run on this same frame.
  if (cls == 4 || cls == 3 || b.BattleVars.ReactionPhase() > 0 || b.CurrentAction.Origin() == 2) {
    b.ActionPhase = PhaseExecute;
    DrawPartyFighter(g, actor);
    b.PhaseTimer = kStepFrames;
  } else {
    // dx of -3 walks the member left; ActionReturnPhase walks it back with +3.
    StepMember(g, actor, -3);
    if (b.PhaseTimer == kStepFrames) {
      b.ActionPhase = PhaseExecute;
      // SteppedOut makes ActionReturnPhase walk the member back even when the action is class 3 or
      // 4.
      b.BattleVars.SteppedOut() = 1;
    }
  }
  if (b.PhaseTimer == kStepFrames) MemberReady(g, actor, action);
}

// A guarding member steps in front of a weak one under a physical blow.
void CoverWeakMember(Game& g, int16_t action) {
  BattleState& b = g.battle;
  const int16_t origin = b.CurrentAction.Origin();
  const int32_t t = b.CurrentAction.Target();
  // Cover applies only to origin 0 or 4 on a single target, with a class-2 action against a party
  // slot at one eighth of max HP or less. For example, with 800 max HP a member at 100 HP is
  // covered and one at 101 is not.
  if ((origin != 0 && origin != 4) || b.CurrentAction.TargetGroup() != 0) return;
  if (g.db.ActionTable.ClassOr0(action) != 2 || !IsPartySlot(t)) return;
  if (b.FighterRecord.Hp(t) > IDiv(static_cast<int32_t>(GetFighterStat(g, t, StatMaxHp)), 8)) return;
  // Candidates are members 0 to 3 other than the target that have ability 304 or job 6 and can
  // act; a negative index means none qualified.
  const int32_t i = DrawCandidate(g, 0, 4, [&g, t](int m) {
    return (Has(g, m, 304) || g.party.PartyRecord.Job(m) == 6) && CanAct(g, m) == 1 && m != t;
  });
  if (i < 0) return;
  FighterRecordTable& fr = b.FighterRecord;
  // The cover member's home position is saved before it is placed 27 pixels to the left of the
  // target.
  b.BattleVars.CoverMember() = i;
  b.BattleVars.CoverHomeX() = fr.X(i);
  b.BattleVars.CoverHomeY() = fr.Y(i);
  fr.X(i) = fr.X(t) - 27;
  fr.Y(i) = fr.Y(t);
  // The target's animation is cleared and the cover member marked instead, and the retarget below
  // sends the blow to the cover member.
  b.HitState.AnimCounter(t) = 0;
  b.HitState.AnimDelay(t) = 0;
  b.HitState.AnimCounter(i) = 1;
  b.CurrentAction.Target() = static_cast<int16_t>(i);
}

void EnemyStart(Game& g, int actor, int16_t action) {
  BattleState& b = g.battle;
  b.BattleVars.EnemyActing() = 1;
  // The acting form is drawn only on timer frames up to 1 and never during reactions.
  const bool acting_form = b.BattleVars.ReactionPhase() == 0 && b.PhaseTimer <= 1;
  DrawEnemyFighter(g, actor, acting_form ? 1 : 0);
  // Frame 4 is the enemy's hand-over, the same frame on which ActionStartPhase calls HandOver for
  // enemies.
  if (b.PhaseTimer != 4) return;
  b.ActionPhase = PhaseExecute;
  b.ImpactFlag = 1;
  b.BattleVars.EnemyActing() = 0;
  CoverWeakMember(g, action);
  if (action == 1 || action == 2 || action == b.ResolvingAction) QueueChainedActions(g, actor, action);
}

// On the hand-over frame the outcomes start clean, and fighters that ward
// the action off are marked.
void HandOver(Game& g, int actor, int16_t action) {
  BattleState& b = g.battle;
  for (int t = 0; t < 12; ++t) b.HitState.Outcome(t) = OutcomeHit;
  // Outcomes are reset even for an unwardable action. Ability 266 on the actor stops every target
  // from warding.
  if (g.db.ActionTable.WardableOr0(action) != 1 || Has(g, actor, 266)) return;
  for (int k = 0; k < 12; ++k)
    if (b.HitState.AnimCounter(k) > 0 && (g.statuses.FighterStatus(k, StatusDeflect) > 0 || Has(g, k, 204)))
      b.HitState.Outcome(k) = OutcomeMarked;
}

// Targets that can no longer be hit are dropped; a fallen target stays for
// an action that reaches fallen fighters, whether its animation is shared
// or staggered.
void DropLostTargets(Game& g, int16_t action) {
  BattleState& b = g.battle;
  const bool fallen_too = g.db.ActionTable.TargetsFallenOr0(action) != 0;
  for (int k = 0; k < 12; ++k) {
    if (b.HitState.AnimCounter(k) != 1) continue;
    const bool down = GetFighterState(g, k) == FighterDown;
    if (down && fallen_too) continue;
    // This runs on every start-phase frame, so a target that becomes unhittable before the action
    // lands is unmarked.
    if (IsTargetable(g, k) == 0) b.HitState.AnimCounter(k) = 0;
  }
}

// A forced turn counts one action of its fighter off.
void StepForcedTurn(Game& g, int actor) {
  int16_t& forced = g.battle.ForcedTurn;
  // ForcedTurn holds the fighter in its value mod 10000 and the remaining count in the
  // ten-thousands. After fighter 5 acts, 30005 becomes 20005, and 10005 becomes 5, which is below
  // 100 and ends the forced turn.
  if (forced <= 0 || Mod(forced, 10000) != actor) return;
  forced = static_cast<int16_t>(forced - 10000);
  if (forced < 100) forced = 0;
}

void CreditFalls(Game& g, int16_t actor, int16_t action) {
  BattleState& b = g.battle;
  int32_t c = actor;
  int32_t a = action;
  // A kill credit passes the falls to the fighter stored plus one in column 0, using the action in
  // column 1; the credit is cleared so it applies once.
  if (IsFighterSlot(actor) && b.KillCredit(actor, 0) > 0) {
    c = b.KillCredit(actor, 0) - 1;
    a = b.KillCredit(actor, 1);
    b.KillCredit(actor, 0) = 0;
  }
  // A fighter counts as fallen with 0 HP, a positive data id and no earlier credit, so each fall
  // is counted once.
  const auto fallen = [&b](int s) {
    return b.FighterRecord.Hp(s) == 0 && b.FighterRecord.DataId(s) > 0 && b.FighterFlags.FallCredited(s) == 0;
  };
  if (IsPartySlot(c)) {
    const ItemData& items = g.db.ItemTable;
    const PartyRecordTable& pr = g.party.PartyRecord;
    // A weapon granting 755 records falls only for a plain attack, action 1 or 2.
    const bool hunter_weapon = (a == 1 || a == 2) && (items.GrantedAbilityOr0(pr.RightHand(c)) == 755 ||
                                                      items.GrantedAbilityOr0(pr.LeftHand(c)) == 755);
    const bool records = Has(g, c, 215) || hunter_weapon;
    const bool hunts = Has(g, c, 246) || pr.Job(c) == 26;
    const bool unhunts = Has(g, c, 527);
    for (int s = 4; s < 12; ++s) {
      if (!fallen(s)) continue;
      const int32_t id = b.FighterRecord.DataId(s);
      // The counts stop at the ends of their columns instead of wrapping.
      if (records && id < 2000) {
        int16_t& recorded = g.play.MonsterRecords(id, 0);
        recorded = static_cast<int16_t>(AddSaturated(recorded, 1, INT16_MIN, INT16_MAX));
      }
      const int32_t family = g.db.EnemyTable.FamilyOr0(id, 0);
      // Family ids outside the hunt-count table are skipped.
      if (family >= 0 && family < static_cast<int32_t>(g.play.FamilyHuntCounts.size())) {
        int32_t& hunted = g.play.FamilyHuntCounts[static_cast<size_t>(family)];
        if (hunts) hunted = AddSaturated(hunted, 1);
        if (unhunts) hunted = AddSaturated(hunted, -1);
      }
    }
  }
  // Every fallen enemy is flagged even when the creditor is not a party member, so later actions
  // never count it.
  for (int s = 4; s < 12; ++s)
    if (fallen(s)) b.FighterFlags.FallCredited(s) = 1;
}

// Enemies hidden in fallen members come out and act at once.
void ReleaseHiddenEnemies(Game& g) {
  BattleState& b = g.battle;
  for (int m = 0; m < 4; ++m) {
    int16_t& hidden = b.FighterFlags.HiddenEnemy(m);
    // Only members at 0 HP release an enemy. The enemy slot is the value mod 1000, and the value
    // is cleared even when that slot is not a fighter.
    if (b.FighterRecord.Hp(m) != 0 || hidden <= 0) continue;
    const int s = Mod(hidden, 1000);
    if (IsFighterSlot(s)) {
      b.FighterFlags.Absent(s) = 0;
      // Absent is cleared before 1503 is queued from that slot.
      QueueAction(g, s, 1503, 0, s, 1, 1);
    }
    hidden = 0;
  }
}

void CloseAction(Game& g, int16_t& actor, int16_t& actionId) {
  BattleState& b = g.battle;
  // A gauge at exactly 6400 is emptied unless the action was queued to keep the gauge.
  if (b.CurrentAction.KeepGauge() == 0 && IsFighterSlot(actor) && b.FighterRecord.Gauge(actor) == 6400)
    b.FighterRecord.Gauge(actor) = 0;
  // Falls are credited before actor and actionId are zeroed, because CreditFalls reads both.
  CreditFalls(g, actor, actionId);
  ReleaseHiddenEnemies(g);
  b.BattleVars.LastReactionActor() = b.BattleVars.ReactionPhase() == 1 ? actor : 0;
  b.CurrentAction.Origin() = 0;
  actor = 0;
  actionId = 0;
  // ReactionTarget survives while a reaction is due or pending, so MemberReady can still see it.
  if (b.BattleVars.ReactionDue() == 0 && b.BattleVars.PendingReactions() == 0 && b.BattleVars.ReactionTarget() > 0)
    b.BattleVars.ReactionTarget() = 0;
  for (int t = 0; t < 12; ++t) b.HitState.CounterQueued(t) = 0;
  b.BattleVars.SongToLearn() = 0;
}

// Ordinary commands of fighters that can no longer act leave the queue.
void DropCommandsOfUnable(Game& g) {
  BattleState& b = g.battle;
  ActionQueueTable& q = b.ActionQueue;
  for (int f = 0; f < 12; ++f) {
    // Fighters that can act, or that are stopped, keep their commands; during a forced turn only
    // the forced fighter is checked.
    if (CanAct(g, f) != 0 || g.statuses.FighterStatus(f, StatusStop) != 0) continue;
    if (b.ForcedTurn != 0 && Mod(b.ForcedTurn, 10000) != f) continue;
    for (int k = 0; k < ActionQueueTable::Rows; ++k) {
      // Only kind-0 entries are emptied; entries of any other kind stay queued.
      if (q.Kind(k) != 0 || q.Actor(k) != f) continue;
      q.Actor(k) = ActionQueueTable::Empty;
      CompactActionQueue(g);
    }
  }
}

}  // namespace

void ActionStartPhase(Game& g, int16_t& actor, int16_t& actionId) {
  BattleState& b = g.battle;
  const ActionData& at = g.db.ActionTable;
  // A category-20 action runs as a plain attack, and a plain attack under ChangedForm becomes 18.
  if (at.CategoryOr0(actionId) == 20) actionId = 1;
  if (actionId == 1 && g.statuses.FighterStatus(actor, StatusChangedForm) > 0) actionId = 18;
  // ReactionDue is set on every start frame; ResetTargets clears it when the next action starts.
  b.BattleVars.ReactionDue() = 1;
  const bool member = actor < 4;
  if (member) {
    MemberStart(g, actor, actionId);
  } else {
    EnemyStart(g, actor, actionId);
  }
  // HandOver runs on the frame each side finishes its lead-in: timer 9 for members and 4 for
  // enemies.
  if ((member && b.PhaseTimer == kStepFrames) || (!member && b.PhaseTimer == 4)) HandOver(g, actor, actionId);
  DropLostTargets(g, actionId);
  // An action the actor can no longer use is kept in ResolvingAction and replaced by 20 for class
  // 4, or by 15 otherwise.
  if (CanUseAction(g, actor, actionId) == 0) {
    b.ResolvingAction = actionId;
    actionId = at.ClassOr0(actionId) == 4 ? 20 : 15;
  }
}

void ActionReturnPhase(Game& g, int16_t& actor, int16_t& actionId) {
  BattleState& b = g.battle;
  b.MessageShown = 1;
  if (actor < 4 && b.CurrentAction.Origin() != 2) {
    const int16_t cls = g.db.ActionTable.ClassOr0(actionId);
    // A class 3 or 4 action never stepped out unless SteppedOut was set; outside reactions a
    // stepped member walks back 3 pixels a frame.
    if ((cls != 4 && cls != 3) || b.BattleVars.SteppedOut() != 0) {
      if (b.BattleVars.ReactionPhase() <= 0) {
        StepMember(g, actor, 3);
        if (b.PhaseTimer == kStepFrames) {
          b.ActionPhase = PhaseIdle;
          b.BattleVars.StepBack() = 0;
          b.BattleVars.SteppedOut() = 0;
          StepForcedTurn(g, actor);
        }
        return;
      }
    }
    // Members that never stepped out, or that are in a reaction, are redrawn in place and go idle
    // at once, without counting a forced turn or clearing ResolvingAction.
    DrawPartyFighter(g, actor);
    b.ActionPhase = PhaseIdle;
    return;
  }
  // Enemies and origin-2 actions go idle at once, clear ResolvingAction and count a forced turn.
  b.ActionPhase = PhaseIdle;
  b.ResolvingAction = 0;
  StepForcedTurn(g, actor);
}

void ActionIdlePhase(Game& g, int16_t& actor, int16_t& actionId) {
  // CloseAction runs only while an action is set, but commands of unable fighters are dropped on
  // every idle call.
  if (actionId > 0) CloseAction(g, actor, actionId);
  DropCommandsOfUnable(g);
}

}  // namespace qrzt
