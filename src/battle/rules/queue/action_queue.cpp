/*
 * Keeps the battle's 21-entry action queue ordered. QueueAction computes a priority from the
 * actor's weight, the action's cast delay and several overrides. It finds the first entry that the
 * new one places before, shifts the rest down one row and writes the new entry with its scaled
 * wait. Removal empties an entry, and CompactActionQueue pulls later entries up over the first
 * gap.
 */
#include "battle/rules/queue/action_queue.h"

#include <cstdint>

#include "battle/rules/queue/availability.h"
#include "battle/rules/time_factor.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

constexpr int kEntries = 21;
constexpr int kColumns = 21;
constexpr int kSlowWaitAbility = 529;
constexpr int32_t kBerserkPriority = 20;
constexpr int32_t kForcedTurnPriority = -1;
constexpr int32_t kTopReactionPriority = -19;

// The priority an already queued entry keeps whatever its wait, for the
// kinds that have one.
bool FixedPriority(int16_t kind, int32_t& priority) {
  switch (kind) {
    case QueueReactionKind: priority = -8; return true;
    case QueueCounter: priority = -20; return true;
    case QueueFollowUp: priority = -10; return true;
    case QueueTimedStatus: priority = -6; return true;
    default: return false;
  }
}

bool PlacesBefore(const ActionQueueTable& q, int i, int32_t priority) {
  if (q.Actor(i) == ActionQueueTable::Empty) return true;
  int32_t fixed = 0;
  // Against a fixed-priority kind, a tie places the new entry first; against other kinds it must
  // be strictly below the remaining wait. Example: a counter at -19 goes behind queued counters
  // (-20), keeping them first in first out, but ahead of follow-ups (-10) and reactions (-8).
  if (FixedPriority(q.Kind(i), fixed)) return priority <= fixed;
  return priority < q.Wait(i);
}

void CopyEntry(ActionQueueTable& q, int from, int to) {
  for (int c = 0; c < kColumns; ++c) q(to, c) = q(from, c);
}

void EmptyEntry(ActionQueueTable& q, int i) {
  q.Actor(i) = ActionQueueTable::Empty;
  for (int c = 1; c < kColumns; ++c) q(i, c) = 0;
}

// A wait beyond the 16-bit column (damaged delays) is held at its bounds.
int16_t ToWait(float wait) {
  return static_cast<int16_t>(Clamp(RoundHalfEvenClamped(wait), INT16_MIN, INT16_MAX));
}

}  // namespace

void QueueAction(Game& g, int32_t actor, int32_t action, int32_t target_group, int32_t target, int32_t kind,
                 int32_t keep_gauge) {
  BattleState& b = g.battle;
  const float factor = StatusTimeFactor(g);
  const int16_t delay = g.db.ActionTable.CastDelayOr0(action);
  // Priority orders the queue; the time factor and the slow-wait ability change only the stored
  // wait. Example: weight 20, delay 30 and berserk give a priority of 70.
  int32_t priority =
      RoundHalfEven(GetFighterStat(g, actor, StatWeight)) + delay + (IsBerserk(g, actor) ? kBerserkPriority : 0);
  int32_t wait_multiplier = HasAbility(g, actor, kSlowWaitAbility) == 1 ? 2 : 1;
  if (kind == QueueTimedStatus) priority = -6;
  if (kind == QueueReactionKind) {
    priority = -8;
    b.HitState.CounterQueued(actor) = 1;
  }
  if (b.ForcedTurn > 0 && actor == b.ForcedTurn % 10000) priority = kForcedTurnPriority;
  // These overrides come last, so they beat the kind and forced-turn priorities.
  if (kind == QueueCounter || kind == QueueAsInput || b.BattleVars.QueueingReaction() == 1) {
    priority = kTopReactionPriority;
    wait_multiplier = 0;
    if (kind == QueueAsInput) kind = QueueReactionKind;
  }

  ActionQueueTable& q = b.ActionQueue;
  int place = 0;
  while (place < kEntries && !PlacesBefore(q, place, priority)) ++place;
  // With no empty entry and no entry to place before, the new entry is dropped.
  if (place == kEntries) return;

  // Copying from the back moves each row before it is overwritten. The row at index 20 is lost, so
  // a full queue drops its last entry.
  for (int i = kEntries - 2; i >= place; --i) CopyEntry(q, i, i + 1);
  EmptyEntry(q, place);
  q.Actor(place) = static_cast<int16_t>(actor);
  q.ActionId(place) = static_cast<int16_t>(action);
  // Example: delay 30, factor 1.5 and the slow-wait ability store a wait of 30 × 1.5 × 2 = 90.
  q.Wait(place) = ToWait(static_cast<float>(delay * factor) * static_cast<float>(wait_multiplier));
  q.TargetGroup(place) = static_cast<int16_t>(target_group);
  q.Target(place) = static_cast<int16_t>(target);
  q.Kind(place) = static_cast<int16_t>(kind);
  q.KeepGauge(place) = static_cast<int16_t>(keep_gauge);
}

void RemoveFromActionQueue(Game& g, int32_t fighter) {
  ActionQueueTable& q = g.battle.ActionQueue;
  for (int i = 0; i < kEntries; ++i) {
    if (q.Kind(i) == QueueOrdinary && q.Actor(i) == fighter) {
      EmptyEntry(q, i);
      CompactActionQueue(g);
      break;
    }
  }
  // The gauge is only ever lowered, and this happens even when no entry was found.
  const float drawn = RandomSingle(g.rnd, 2000) + 1400.0f;
  const int32_t gauge = RoundHalfEven(drawn);
  int32_t& current = g.battle.FighterRecord.Gauge(fighter);
  if (current > gauge) current = gauge;
}

void CompactActionQueue(Game& g) {
  ActionQueueTable& q = g.battle.ActionQueue;
  int gap = 0;
  while (gap < kEntries - 1 && q.Actor(gap) != ActionQueueTable::Empty) ++gap;
  // Index 20 is never tested, so a queue with its first 20 entries filled is left unchanged.
  if (gap == kEntries - 1) return;
  // Example: A, empty, B becomes A, B, empty.
  for (int i = gap; i < kEntries - 1; ++i) CopyEntry(q, i + 1, i);
  EmptyEntry(q, kEntries - 1);
}

}  // namespace qrzt
