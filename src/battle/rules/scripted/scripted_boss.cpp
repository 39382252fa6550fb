/*
 * Plays guest battles 1 and 8 as fixed scripts. Each call advances the shared ScriptStep counter
 * in BattleVars and queues that step's action for whichever fighter called. It can also queue a
 * boss answer aimed at the party and set a new boss gauge. Because the counter is shared, the
 * order in which fighters' turns arrive decides who plays which step.
 */
#include "battle/rules/scripted/scripted_boss.h"

#include <span>

#include "battle/rules/queue/action_queue.h"
#include "frame/game.h"

namespace qrzt {

namespace {

constexpr int kBoss = 4;

// Where an entry goes: one fighter (group 0, its slot) or a side.
struct Aim {
  // Group 1 targets a side (0 for the party, 1 for the enemies). Group 0 targets the slot in
  // `target`.
  int16_t group, target;
};
constexpr Aim kParty{1, 0};
constexpr Aim kEnemies{1, 1};
constexpr Aim kBossSlot{0, 4};
constexpr Aim kSlotThree{0, 3};

// One step: the caller's entry, an optional answer by the boss (action 0 =
// none) and an optional new boss gauge (0 = unchanged).
struct Step {
  int16_t action;
  Aim aim;
  int16_t kind;
  // The answer and gauge default to 0, so short entries leave them off.
  int16_t answer = 0;
  int16_t gauge = 0;
};

constexpr Step kGuestBattleOne[] = {
    {132, kParty, QueueOrdinary},
    {113, kParty, QueueOrdinary},
    {1, kBossSlot, QueueOrdinary},
    {164, kEnemies, QueueOrdinary},
    {1, kBossSlot, QueueOrdinary},
    {133, kParty, QueueOrdinary},
    {135, kBossSlot, QueueCounter, 1004},
    {855, kEnemies, QueueCounter, 1005},
    {901, kEnemies, QueueOrdinary},
    {856, kBossSlot, QueueCounter, 1006},
    {858, kSlotThree, QueueCounter},
    {116, kSlotThree, QueueCounter, 1007},
    {906, kEnemies, QueueCounter, 1008, 6300},
    {854, kParty, QueueCounter, 1009},
    {857, kBossSlot, QueueCounter, 1010, 5300},
    {859, kParty, QueueOrdinary},
};

constexpr Step kGuestBattleEight[] = {
    {134, kParty, QueueOrdinary},    {197, kParty, QueueOrdinary},
    {1, kBossSlot, QueueOrdinary},   {131, kBossSlot, QueueOrdinary},
    {1, kBossSlot, QueueOrdinary},   {257, kParty, QueueOrdinary},
    {901, kEnemies, QueueOrdinary},  {855, kBossSlot, QueueOrdinary},
    {113, kParty, QueueOrdinary},    {1392, kParty, QueueOrdinary},
    {1725, kEnemies, QueueOrdinary}, {902, kParty, QueueOrdinary},
    {117, kBossSlot, QueueOrdinary}, {1393, kParty, QueueOrdinary},
    {152, kEnemies, QueueOrdinary},  {1723, kBossSlot, QueueOrdinary, 0, 6000},
    {747, kBossSlot, QueueOrdinary},
};

std::span<const Step> TableOf(int16_t guest_battle) {
  if (guest_battle == 1) return kGuestBattleOne;
  if (guest_battle == 8) return kGuestBattleEight;
  // Any other battle gets an empty span, and ScriptedBossAction returns before touching the
  // counter.
  return {};
}

}  // namespace

void ScriptedBossAction(Game& g, int16_t fighter) {
  BattleState& b = g.battle;
  const std::span<const Step> steps = TableOf(b.GuestBattle);
  if (steps.empty()) return;
  // The increment happens before use, so the first call plays step index 0. It keeps counting past
  // the end, so the 17th call on a 16-step table does nothing.
  const int32_t s = ++b.BattleVars.ScriptStep();
  // Past the last step every turn passes without an action.
  if (s < 1 || s > static_cast<int32_t>(steps.size())) return;
  const Step& step = steps[static_cast<size_t>(s - 1)];
  QueueAction(g, fighter, step.action, step.aim.group, step.aim.target, step.kind, 0);
  // The answer always comes from slot 4, aimed at the party as an ordinary entry, and is queued
  // after the caller's entry.
  if (step.answer != 0) QueueAction(g, kBoss, step.answer, kParty.group, kParty.target, QueueOrdinary, 0);
  // The gauge is set after both entries are queued. For example, step 13 of battle 1 leaves it at
  // 6300.
  if (step.gauge != 0) b.FighterRecord.Gauge(kBoss) = step.gauge;
}

}  // namespace qrzt
