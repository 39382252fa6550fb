/*
 * Queues the immediate actions that follow a resolving hit. QueueReaction looks ResolvingAction up
 * in the two-part table and queues its second part as a counter. QueueChainedActions looks it up
 * in the chain table and then retargets, follows up or hits a random slot. Both go through
 * QueueImmediate, which raises the reaction flags so QueueAction places the entry at the front
 * with wait 0, and both end with SettlePendingCount. ReactionTarget is the shared mark: it holds
 * the actor plus one, and while it is set QueueReaction queues nothing.
 */
#include "battle/rules/reactions/reactions.h"

#include <array>
#include <cstdint>

#include "battle/rules/queue/action_queue.h"
#include "battle/rules/queue/availability.h"
#include "frame/game.h"
#include "frame/random.h"

namespace qrzt {

namespace {

constexpr int32_t kKeepsPendingCategory = 20;  // the pending-reaction count stays raised
constexpr int kChainedOnceIndex = 43;          // BattleVars: action 892 has chained
constexpr int32_t kChainLimit = 3;

// The second part of each two-part action; action 1721 is answered by
// action 3 on its actor.
struct SecondPart {
  int16_t action;
  int16_t second;
};
constexpr int16_t kSelfSecondPartAction = 1721;
constexpr int16_t kSelfSecondPart = 3;
constexpr SecondPart kSecondParts[] = {
    {0, 418},     {316, 315},   {341, 342},   {364, 401},   {378, 401},
    {1266, 401},  {1327, 401},  {1343, 401},  {1458, 401},  {379, 402},
    {702, 402},   {1267, 402},  {1435, 402},  {715, 403},   {1265, 403},
    {377, 404},   {1263, 404},  {376, 405},   {388, 405},   {1264, 405},
    {1374, 405},  {1702, 405},  {1769, 405},  {1810, 405},  {1921, 405},
    {366, 406},   {380, 406},   {1222, 406},  {1246, 406},  {1268, 406},
    {1328, 406},  {1345, 406},  {1536, 406},  {1559, 406},  {1815, 406},
    {367, 407},   {1269, 407},  {1582, 407},  {1598, 407},  {810, 408},
    {1275, 408},  {893, 409},   {1204, 409},  {1270, 409},  {1457, 409},
    {1541, 409},  {1873, 409},  {1205, 410},  {1221, 410},  {1274, 410},
    {1329, 410},  {1761, 410},  {1207, 411},  {1271, 411},  {1760, 411},
    {1206, 412},  {1272, 412},  {1273, 413},  {1276, 414},  {1538, 414},
    {1574, 415},  {1584, 416},  {1758, 417},  {1798, 417},  {829, 830},
    {1495, 1499}, {1496, 1499}, {1497, 1499}, {1498, 1499}, {kSelfSecondPartAction, kSelfSecondPart},
};
static_assert(std::size(kSecondParts) == 70);

// What the chain table does for an action.
enum class Chain : uint8_t {
  Retarget,    // re-target on the target's side, then a chained plain attack
  FollowUp,    // a fixed follow-up, when its condition holds, and mark
  RandomSlot,  // the next action id on a random slot of the target's side, and mark
};
enum class When : uint8_t { Always, ScriptStepOne, FirstTimeInBattle, PartyHasTargets };
constexpr int8_t kCurrent = -1;  // the current target group or target

struct ChainRow {
  int16_t action;
  Chain kind;
  int16_t follow_up = 0;  // FollowUp: the action queued
  int8_t group = kCurrent;
  int8_t target = kCurrent;
  When when = When::Always;
  // Retarget: chains while the count is at most this, and a count that
  // reaches jump_at afterwards becomes the limit at once (0 = never).
  int8_t chain_while_at_most = 0;
  int8_t jump_at = 0;
};

constexpr ChainRow Retarget(int16_t action, int8_t at_most, int8_t jump_at) {
  // Every Retarget row queues action 1 as its chained attack and keeps the current group and
  // target.
  return {action, Chain::Retarget, 1, kCurrent, kCurrent, When::Always, at_most, jump_at};
}
constexpr ChainRow FollowUp(int16_t action, int16_t follow_up, int8_t group, int8_t target,
                            When when = When::Always) {
  return {action, Chain::FollowUp, follow_up, group, target, when, 0, 0};
}
constexpr ChainRow RandomSlot(int16_t action) { return {action, Chain::RandomSlot}; }

constexpr ChainRow kChains[] = {
    Retarget(943, 0, 1),
    Retarget(944, 1, 2),
    Retarget(326, 2, 0),
    Retarget(945, 2, 0),
    Retarget(1724, 2, 0),
    FollowUp(831, 832, kCurrent, kCurrent, When::ScriptStepOne),
    FollowUp(861, 862, 1, 0),
    FollowUp(863, 864, 1, 0),
    FollowUp(865, 866, 1, 0),
    FollowUp(867, 868, 1, 0),
    FollowUp(878, 879, kCurrent, kCurrent),
    FollowUp(892, 1, kCurrent, kCurrent, When::FirstTimeInBattle),
    FollowUp(1230, 1231, 0, kCurrent, When::PartyHasTargets),
    FollowUp(1967, 392, 0, 0),
    FollowUp(1968, 804, 1, 0),
    RandomSlot(1214),
    RandomSlot(1215),
    RandomSlot(1238),
    RandomSlot(1401),
    RandomSlot(1402),
    RandomSlot(1403),
    RandomSlot(1446),
    RandomSlot(1489),
    RandomSlot(1591),
    RandomSlot(1592),
    RandomSlot(1594),
    RandomSlot(1595),
    RandomSlot(1704),
    RandomSlot(1836),
    RandomSlot(1837),
    RandomSlot(1863),
    RandomSlot(1864),
    RandomSlot(1866),
    RandomSlot(1868),
    RandomSlot(1870),
    RandomSlot(1882),
};

void QueueImmediate(Game& g, int32_t actor, int32_t action, int32_t target_group, int32_t target, int32_t kind) {
  BattleVarsTable& v = g.battle.BattleVars;
  // QueueingReaction is raised only around the QueueAction call, so only this entry gets priority
  // -19 and wait 0, whatever its kind. If it stayed raised, later ordinary entries would also go
  // to the front.
  v.ReactionPhase() = 1;
  v.QueueingReaction() = 1;
  // Each immediate entry raises the count by one; SettlePendingCount lowers it again once a
  // reaction is marked.
  v.PendingReactions() += 1;
  const int32_t keep_gauge = g.battle.CurrentAction.Origin() == 1 ? 1 : 0;
  QueueAction(g, actor, action, target_group, target, kind, keep_gauge);
  v.QueueingReaction() = 0;
}

void CopyTrigger(BattleState& b) {
  b.TriggerTarget[0] = b.CurrentAction.TargetGroup();
  b.TriggerTarget[1] = b.CurrentAction.Target();
}

// A pending second part or chain lowers the count again, unless the
// resolving action's category keeps it raised.
void SettlePendingCount(Game& g) {
  BattleState& b = g.battle;
  // This tests the mark, not whether this call queued anything. A Retarget chain never marks, so
  // its raised count stays unless an earlier mark is set.
  if (b.BattleVars.ReactionTarget() > 0 &&
      g.db.ActionTable.CategoryOr0(b.ResolvingAction) != kKeepsPendingCategory)
    b.BattleVars.PendingReactions() -= 1;
}

// Stored plus one so that slot 0 gives 1 and 0 still means no mark.
void Mark(Game& g, int32_t actor) { g.battle.BattleVars.ReactionTarget() = actor + 1; }

// Picks a random targetable fighter of the current target's side as the new
// target; with none the target stays.
void RetargetOnSide(Game& g) {
  int16_t& target = g.battle.CurrentAction.Target();
  // A target above 3 selects enemy slots 4..11; otherwise party slots 0..3 are used.
  const int side = target > 3 ? 1 : 0;
  const int first = 4 * side;
  const int last = 8 * side + 3;
  int count = 0;
  for (int f = first; f <= last; ++f) count += IsTargetable(g, f) == 1 ? 1 : 0;
  if (count == 0) return;
  // Example: with slots 5, 7 and 9 targetable and k 1, the second of them, 7, becomes the target.
  int k = RandomBelow(g.rnd, count);
  for (int f = first; f <= last; ++f) {
    if (IsTargetable(g, f) != 1) continue;
    if (k-- == 0) {
      target = static_cast<int16_t>(f);
      return;
    }
  }
}

void ChainAttack(Game& g, int32_t actor, const ChainRow& row) {
  BattleState& b = g.battle;
  RetargetOnSide(g);
  int32_t& count = b.BattleVars.ChainCount();
  // Example: row 943 chains at count 0, the count becomes 1 and jumps to 3, so it never chains
  // again. Row 944 chains at counts 0 and 1, then jumps from 2 to 3. Rows with jump 0 chain at 0,
  // 1 and 2.
  if (count <= row.chain_while_at_most) {
    QueueFollowUpAction(g, actor, row.follow_up, b.CurrentAction.TargetGroup(), b.CurrentAction.Target());
    count += 1;
  }
  if (row.jump_at > 0 && count == row.jump_at) count = kChainLimit;
}

bool ConditionHolds(Game& g, When when) {
  BattleVarsTable& v = g.battle.BattleVars;
  switch (when) {
    case When::Always: return true;
    case When::ScriptStepOne: return v.ScriptStep() == 1;
    case When::FirstTimeInBattle: return v[kChainedOnceIndex] == 0;
    case When::PartyHasTargets: return SideHasTargets(g, 0) == 1;
  }
  return false;
}

void FixedFollowUp(Game& g, int32_t actor, const ChainRow& row) {
  BattleState& b = g.battle;
  if (!ConditionHolds(g, row.when)) return;
  const int32_t group = row.group == kCurrent ? b.CurrentAction.TargetGroup() : row.group;
  const int32_t target = row.target == kCurrent ? b.CurrentAction.Target() : row.target;
  QueueFollowUpAction(g, actor, row.follow_up, group, target);
  Mark(g, actor);
  // Index 43 stays 1 afterwards, so action 892 follows up only while it is 0.
  if (row.when == When::FirstTimeInBattle) b.BattleVars[kChainedOnceIndex] = 1;
}

// The next action id on a slot drawn from the target's side, which only has
// to hold some targetable fighter.
void RandomSlotFollowUp(Game& g, int32_t actor) {
  BattleState& b = g.battle;
  // Example: resolving 1214 queues 1215 as the follow-up.
  const int32_t next = b.ResolvingAction + 1;
  // Both sides use target group 0. A side holding no target queues nothing and leaves the mark
  // unset.
  if (b.CurrentAction.Target() > 3) {
    if (SideHasTargets(g, kPartySize) != 1) return;
    QueueFollowUpAction(g, actor, next, 0, RandomBelow(g.rnd, 8) + kPartySize);
  } else {
    if (SideHasTargets(g, 0) != 1) return;
    QueueFollowUpAction(g, actor, next, 0, RandomBelow(g.rnd, kPartySize));
  }
  Mark(g, actor);
}

}  // namespace

void QueueCounterAction(Game& g, int32_t actor, int32_t action, int32_t target_group, int32_t target) {
  QueueImmediate(g, actor, action, target_group, target, QueueCounter);
}

void QueueFollowUpAction(Game& g, int32_t actor, int32_t action, int32_t target_group, int32_t target) {
  // Stored as kind 6, a follow-up counts as -10 in later comparisons but enters at -19. It
  // therefore lands behind queued counters and ahead of earlier follow-ups.
  QueueImmediate(g, actor, action, target_group, target, QueueFollowUp);
}

void QueueReaction(Game& g, int32_t actor, int32_t /*action*/) {
  BattleState& b = g.battle;
  // Once a reaction is marked, nothing more is queued and the pending count is left as it is.
  if (b.BattleVars.ReactionTarget() > 0) return;
  CopyTrigger(b);
  for (const SecondPart& row : kSecondParts) {
    if (row.action != b.ResolvingAction) continue;
    // Action 1721 aims its second part, action 3, at the actor itself in group 0; every other
    // second part takes the current target.
    if (row.action == kSelfSecondPartAction)
      QueueCounterAction(g, actor, row.second, 0, actor);
    else
      QueueCounterAction(g, actor, row.second, b.CurrentAction.TargetGroup(), b.CurrentAction.Target());
    Mark(g, actor);
    break;
  }
  // Runs whether or not a second part was found.
  SettlePendingCount(g);
}

void QueueChainedActions(Game& g, int32_t actor, int32_t /*action*/) {
  BattleState& b = g.battle;
  CopyTrigger(b);
  for (const ChainRow& row : kChains) {
    if (row.action != b.ResolvingAction) continue;
    switch (row.kind) {
      case Chain::Retarget: ChainAttack(g, actor, row); break;
      case Chain::FollowUp: FixedFollowUp(g, actor, row); break;
      case Chain::RandomSlot: RandomSlotFollowUp(g, actor); break;
    }
    // Only the first row with a matching action is used.
    break;
  }
  SettlePendingCount(g);
}

}  // namespace qrzt
