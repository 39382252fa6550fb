// What the enemy rules share: the rule table's shape and the small reads
// and queue calls every rule is written in. f is the acting enemy's slot;
// S is the battle-wide step counter, S2 the second one.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "battle/rules/queue/action_queue.h"
#include "battle/rules/queue/availability.h"
#include "battle/rules/targets/target_choice.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt::enemy_ai {

// A rule's outcome: End finishes the choice (the form-switch tail still
// runs), Next goes on with the following rule.
enum class Outcome { Next, End };

using RuleFn = Outcome (*)(Game& g, int16_t f);

// A rule runs when the enemy holds any of its traits (0 = no trait).
struct TraitRule {
  std::array<int16_t, 3> traits;
  RuleFn run;
};

// The rules in their order, in two halves.
std::span<const TraitRule> FirstRules();
std::span<const TraitRule> LaterRules();

constexpr int kFirstEnemy = 4;
constexpr int kPlainAttack = 1;

inline int32_t& S(Game& g) { return g.battle.BattleVars.ScriptStep(); }
inline int32_t& S2(Game& g) { return g.battle.BattleVars.SecondStep(); }
inline bool T(const Game& g, int16_t f, int32_t trait) { return HasAbility(g, f, trait) == 1; }
inline int32_t& Id(Game& g, int16_t f) { return g.battle.FighterRecord.DataId(f); }
inline int32_t Hp(const Game& g, int32_t slot) { return g.battle.FighterRecord.Hp(slot); }
inline int32_t MaxHp(const Game& g, int16_t f) { return static_cast<int32_t>(GetFighterStat(g, f, 1)); }
inline int16_t Status(const Game& g, int32_t slot, int status) { return g.statuses.FighterStatus(slot, status); }
inline std::string EnemyName(const Game& g, int32_t id) { return g.db.EnemyTexts.NameOr0(id); }
inline bool CountdownOver(const Game& g) { return g.GameVars[Countdown] == 1; }

// An action entry k = 1..8 of an enemy id; 0 outside the entries or the table.
inline int32_t EntryAction(const Game& g, int32_t id, int32_t k) { return g.db.EnemyTable.ActionIdOr0(id, k); }
inline int32_t EntryMode(const Game& g, int32_t id, int32_t k) {
  return k >= 1 && k <= 8 ? g.db.EnemyTable.Get(id, 47 + 3 * k) : 0;
}
inline int32_t EntryWeight(const Game& g, int32_t id, int32_t k) {
  return k >= 1 && k <= 8 ? g.db.EnemyTable.Get(id, 48 + 3 * k) : 0;
}

// Target action a with target mode m.
inline void Aim(Game& g, int32_t actor, int32_t action, int32_t mode, int32_t kind = 0, int32_t keep = 0) {
  QueueActionWithTarget(g, actor, action, mode, kind, keep);
}
// Queue action a at target group and target.
inline void At(Game& g, int32_t actor, int32_t action, int32_t group, int32_t target) {
  QueueAction(g, actor, action, group, target, 0, 0);
}

// Fighters of slots [first, last) for which the test holds.
template <typename Test>
int CountSlots(const Game& g, int first, int last, Test test) {
  int n = 0;
  for (int s = first; s < last; ++s)
    if (test(g, s)) ++n;
  return n;
}
inline int TargetableEnemies(const Game& g) {
  return CountSlots(g, kFirstEnemy, kFighters, [](const Game& gg, int s) { return IsTargetable(gg, s) == 1; });
}
inline int TargetableMembers(const Game& g) {
  return CountSlots(g, 0, kPartySize, [](const Game& gg, int s) { return IsTargetable(gg, s) == 1; });
}
inline bool PartyHasStatus(const Game& g, int status) {
  return CountSlots(g, 0, kPartySize, [status](const Game& gg, int s) { return Status(gg, s, status) > 0; }) > 0;
}

// Two rules of both halves: the form follows the enemy's deflect status.
inline Outcome NextFormWithoutDeflect(Game& g, int16_t f) {
  if (Status(g, f, StatusDeflect) == 0) ++Id(g, f);
  return Outcome::Next;
}
inline Outcome FormerFormWithDeflect(Game& g, int16_t f) {
  if (Status(g, f, StatusDeflect) > 0) --Id(g, f);
  return Outcome::Next;
}

}  // namespace qrzt::enemy_ai
