/*
 * Turns a target mode into the group and target that QueueAction takes: group 0 with a slot, group
 * 1 with side code 0 (party) or 1 (enemies), or group 2 for everybody. Fixed modes queue at once.
 * Random modes draw through DrawCandidate, and modes 6 and 7 fall back to a plain attack when
 * nothing can be drawn.
 */
#include "battle/rules/targets/target_choice.h"

#include "battle/rules/queue/action_queue.h"
#include "battle/rules/queue/availability.h"
#include "battle/rules/targets/candidates.h"
#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

// These are the group codes handed to QueueAction. With kOneSide the target is a side code, not a
// slot.
constexpr int32_t kPlainAttack = 1;
constexpr int kOneFighter = 0;
constexpr int kOneSide = 1;
constexpr int kEverybody = 2;

bool IsConfused(const Game& g, int32_t actor) { return g.statuses.FighterStatus.Get(actor, StatusConfusion) > 0; }

// A confused fighter's single and side-wide modes turn to the other side.
int32_t ConfusedMode(int32_t mode) {
  switch (mode) {
    case TargetRandomMember: return TargetRandomEnemy;
    case TargetRandomEnemy: return TargetRandomMember;
    case TargetPartySide: return TargetEnemySide;
    case TargetEnemySide: return TargetPartySide;
    default: return mode;
  }
}

// A targetable fighter, or a fallen one without an image for an action that
// reaches the fallen.
bool IsRandomCandidate(const Game& g, int32_t action, int32_t slot) {
  // The second test lets an action that reaches the fallen pick a downed fighter, as long as that
  // fighter has no image status.
  if (IsTargetable(g, slot) == 1) return true;
  return g.db.ActionTable.TargetsFallenOr0(action) == 1 && GetFighterState(g, slot) == FighterDown &&
         g.statuses.FighterStatus(slot, StatusImage) == 0;
}

// A fallen enemy slot that holds an enemy and can be brought back.
bool IsFallenEnemy(const Game& g, int32_t slot) {
  return GetFighterState(g, slot) == FighterDown && g.statuses.FighterStatus(slot, StatusImage) == 0 &&
         g.battle.FighterRecord.DataId(slot) > 0;
}

// The random target of modes 1, 2, 6 and 7, or -1.
int32_t DrawTarget(Game& g, int32_t actor, int32_t action, int32_t mode) {
  switch (mode) {
    case TargetRandomMember:
      return DrawCandidate(g, 0, kPartySlots, [&](int f) { return IsRandomCandidate(g, action, f); });
    case TargetRandomEnemy:
      return DrawCandidate(g, kPartySlots, kFighterSlots, [&](int f) { return IsRandomCandidate(g, action, f); });
    case TargetOtherEnemy:
      return DrawCandidate(g, kPartySlots, kFighterSlots,
                           [&](int f) { return f != actor && IsRandomCandidate(g, action, f); });
    // Reached for mode 7 only, since the caller sends just modes 1, 2, 6 and 7 here.
    default: return DrawCandidate(g, kPartySlots, kFighterSlots, [&](int f) { return IsFallenEnemy(g, f); });
  }
}

}  // namespace

void QueueActionWithTarget(Game& g, int32_t actor, int32_t action, int32_t mode, int32_t kind,
                           int32_t keep_gauge) {
  // Modes 6 and 7 are never swapped. The swap applies once per call, so the fallback call below is
  // swapped again.
  if (IsConfused(g, actor) && kind != QueueReactionKind) mode = ConfusedMode(mode);
  switch (mode) {
    case TargetActor: QueueAction(g, actor, action, kOneFighter, actor, kind, keep_gauge); return;
    case TargetPartySide: QueueAction(g, actor, action, kOneSide, 0, kind, keep_gauge); return;
    case TargetEnemySide: QueueAction(g, actor, action, kOneSide, 1, kind, keep_gauge); return;
    case TargetEverybody: QueueAction(g, actor, action, kEverybody, 0, kind, keep_gauge); return;
    case TargetRandomMember:
    case TargetRandomEnemy:
    case TargetOtherEnemy:
    case TargetFallenEnemy: break;
    default: return;
  }
  const int32_t target = DrawTarget(g, actor, action, mode);
  if (target >= 0) {
    QueueAction(g, actor, action, kOneFighter, target, kind, keep_gauge);
  } else if (mode == TargetOtherEnemy || mode == TargetFallenEnemy) {
    // The fallback re-enters with mode 1, which never falls back further. Example: a confused
    // actor whose mode 6 finds no other enemy queues a plain attack, which confusion turns into
    // mode 2, a random enemy; if that finds none, nothing is queued.
    QueueActionWithTarget(g, actor, kPlainAttack, TargetRandomMember, kind, keep_gauge);
  }
}

int32_t PickRandomTarget(Game& g, int32_t side) {
  // Unlike DrawTarget, only targetable fighters count here. Any side other than 1 or 2 returns -1
  // without a draw.
  if (side == 1) return DrawCandidate(g, 0, kPartySlots, [&](int f) { return IsTargetable(g, f) == 1; });
  if (side == 2)
    return DrawCandidate(g, kPartySlots, kFighterSlots, [&](int f) { return IsTargetable(g, f) == 1; });
  return -1;
}

}  // namespace qrzt
