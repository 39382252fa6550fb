#include "battle/engine/counters.h"

#include <array>
#include <cstddef>

#include "battle/rules/enemy_ai/enemy_choice.h"
#include "battle/rules/queue/action_queue.h"
#include "battle/rules/queue/availability.h"
#include "battle/rules/targets/target_choice.h"
#include "battle/rules/targets/usability.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/random.h"
#include "party/fighter_stats.h"
#include "party/member_stats.h"

namespace qrzt {

namespace {

// Counter kinds of a hit and of a counter entry's thousands digit.
constexpr int32_t kCounterPhysical = 1;
constexpr int32_t kCounterMagic = 2;
constexpr int32_t kCounterAny = 3;
constexpr int32_t kCounterFatal = 4;
constexpr int32_t kMayCounterWhenFelled = 999;

// The hit being answered.
struct Hit {
  int32_t t;         // the target that answers
  int32_t attacker;  // CurrentAction.Actor
  int32_t a;         // CurrentAction.ActionId
  int32_t amount;    // HitState.Amount of t
  int32_t hp;        // FighterRecord.Hp of t before the amount is taken off
};

bool Roll(Game& g, double percent) { return RandomTimes(g.rnd, 100) < percent; }
bool WholeRoll(Game& g, int32_t percent) { return RandomBelow(g.rnd, 100) < percent; }

bool Has(const Game& g, int32_t fighter, int32_t ability) { return HasAbility(g, fighter, ability) == 1; }
bool IsEnemySlot(int32_t slot) { return slot >= 4 && slot <= 11; }
bool IsPartySlot(int32_t slot) { return slot >= 0 && slot <= 3; }

// A counterattack entry: kind 1 with the keep-gauge flag 1.
void Answer(Game& g, int32_t fighter, int32_t action, int32_t mode) {
  QueueActionWithTarget(g, fighter, action, mode, QueueReactionKind, 1);
}
void AnswerOn(Game& g, int32_t fighter, int32_t action, int32_t target) {
  QueueAction(g, fighter, action, 0, target, QueueReactionKind, 1);
}

// ---- Enemy traits that answer a hit. Each returns true when it took the
// answer over, so that the counter entry queues nothing.

bool MimicTrait(Game& g, const Hit& h) {  // 976: a return for one spell
  if (h.a != 159) return false;
  Answer(g, h.t, 895, TargetActor);
  return true;
}
bool RetaliateTrait(Game& g, const Hit& h) {  // 976: a heavy hit is paid back on the party
  if (h.amount <= 1500) return false;
  Answer(g, h.t, 347, TargetPartySide);
  return true;
}
bool Answer518With1023(Game& g, const Hit& h) {
  if (h.a != 518) return false;
  Answer(g, h.t, 1023, TargetActor);
  return true;
}
bool Answer518With1024(Game& g, const Hit& h) {
  if (h.a != 518) return false;
  Answer(g, h.t, 1024, TargetActor);
  return true;
}
bool EighthHitTrait(Game& g, const Hit& h) {  // 922
  if (++g.battle.BattleVars.ScriptStep() <= 7) return false;
  Answer(g, h.t, 1507, TargetActor);
  return true;
}
bool HeavyHitResetTrait(Game& g, const Hit& h) {  // 921
  if (h.amount <= 5000) return false;
  g.battle.BattleVars.ScriptStep() = 0;
  Answer(g, h.t, 1508, TargetPartySide);
  return true;
}
bool HealingAnswerTrait(Game& g, const Hit& h) {  // 887, 889: healing is answered, nothing else is
  static constexpr std::array<int16_t, 16> kHealing = {101, 107, 108, 113,  116,  330,  503,  516,
                                                       517, 563, 614, 1352, 1437, 1524, 1552, 1682};
  bool healing = g.battle.HitElements[0] == 1;
  for (int16_t id : kHealing) healing = healing || h.a == id;
  if (healing) Answer(g, h.t, 277, TargetActor);
  return true;
}
bool ElementThreeTrait(Game& g, const Hit& h) {  // 920
  if (g.battle.HitElements[3] != 1) return false;
  Answer(g, h.t, 1518, TargetRandomMember);
  return true;
}
bool FifthAndSeventhHitTrait(Game& g, const Hit& h) {  // 911
  const int32_t step = ++g.battle.BattleVars.ScriptStep();
  if (step == 5) Answer(g, h.t, 1035, TargetActor);
  if (step == 7) Answer(g, h.t, 1036, TargetActor);
  return step == 5 || step == 7;
}
bool SometimesAnswerTrait(Game& g, const Hit& h) {  // 914
  if (!WholeRoll(g, 30)) return false;
  const auto& st = g.statuses.FighterStatus;
  if (st(h.t, StatusPhysicalBarrier) != 0 || st(h.t, StatusDeflect) != 0) return false;
  Answer(g, h.t, 295, TargetActor);
  return true;
}
bool HugeHitTrait(Game& g, const Hit& h) {  // 903
  if (h.amount <= 9999) return false;
  Answer(g, h.t, 1812, TargetRandomMember);
  return true;
}
bool CountdownResetTrait(Game& g, const Hit& h) {  // 899
  if (h.amount > 0) g.battle.BattleVars.SecondStep() = 0;
  return false;
}
bool Above2000Trait(Game& g, const Hit& h) {  // 898
  if (h.amount <= 2000) return false;
  Answer(g, h.t, 260, TargetActor);
  return true;
}
bool Above5000Trait(Game& g, const Hit& h) {  // 885
  if (h.amount <= 5000) return false;
  Answer(g, h.t, 1597, TargetPartySide);
  return true;
}
bool Above5000OddFrameTrait(Game& g, const Hit& h) {  // 880
  if (h.amount <= 5000 || g.frame.FrameCycle % 2 == 0) return false;
  Answer(g, h.t, 1597, TargetPartySide);
  return true;
}
bool RememberActionTrait(Game& g, const Hit& h) {  // 918: learns what hit it and answers with it
  int32_t& remembered = g.battle.BattleVars.RememberedAction();
  if (remembered != 0) return false;
  switch (g.battle.ResolvingAction) {
    case 51:
    case 331:
    case 392:
    case 1488: remembered = h.a; break;
    case 326:
    case 943:
    case 944:
    case 945:
    case 1724: remembered = 1401; break;
    case 567:
    case 610:
    case 1376: remembered = 295; break;
    default: break;
  }
  if (remembered <= 0) return false;
  Answer(g, h.t, 1033, TargetActor);
  return true;
}

struct TraitRule {
  int16_t trait;
  int16_t other_trait;  // 0, or a second trait that has the same rule
  bool (*answer)(Game& g, const Hit& h);
};

// Tried in this order; each that holds its trait runs.
constexpr std::array<TraitRule, 16> kTraitRules = {{
    {976, 0, MimicTrait},
    {976, 0, RetaliateTrait},
    {937, 0, Answer518With1023},
    {936, 0, Answer518With1024},
    {922, 0, EighthHitTrait},
    {921, 0, HeavyHitResetTrait},
    {887, 889, HealingAnswerTrait},
    {920, 0, ElementThreeTrait},
    {911, 0, FifthAndSeventhHitTrait},
    {914, 0, SometimesAnswerTrait},
    {903, 0, HugeHitTrait},
    {899, 0, CountdownResetTrait},
    {898, 0, Above2000Trait},
    {885, 0, Above5000Trait},
    {880, 0, Above5000OddFrameTrait},
    {918, 0, RememberActionTrait},
}};

// The counter kind of the hit: 0 none, 1 physical, 2 magic.
int32_t HitCounterKind(const Game& g, int32_t a) {
  const auto& at = g.db.ActionTable;
  const int32_t flags_tens = (at.HitFlagsOr0(a) % 100) / 10;
  const int32_t cls = at.ClassOr0(a);
  int32_t kind = 0;
  if ((flags_tens == 2 || cls == 2) && at.TargetOr0(a) == TargetChoiceSingle) kind = kCounterPhysical;
  if (cls == 1 || flags_tens == 1) kind = kCounterMagic;
  return kind;
}

bool InKind(int32_t e, int32_t kind) { return e >= kind * 1000 && e <= kind * 1000 + 999; }

// Chooses one of the enemy's four counter entries; 0 when none answers.
// May change the kind (a fatal-hit or any-hit entry).
int32_t ChooseCounterEntry(Game& g, const Hit& h, int32_t enemy, int32_t& kind) {
  const bool felled = h.hp - h.amount < 1;
  for (int j = 0; j < 4; ++j) {
    const int32_t e = g.db.EnemyTable.InnateAbilitiesOr0(enemy, j);
    const int32_t p = (e % 10 + 1) * 10;
    if (felled && InKind(e, kCounterFatal) && Roll(g, p)) {
      kind = kCounterFatal;
      return e;
    }
    if (kind > 0 && InKind(e, kind) && Roll(g, p)) return e;
    if (InKind(e, kCounterAny) && Roll(g, p)) {
      kind = kCounterAny;
      return e;
    }
  }
  return 0;
}

// Queues action entry k (1..8) of the enemy when it may use it now.
void CounterWithEntry(Game& g, int32_t t, int32_t enemy, int32_t k) {
  g.battle.BattleVars.CounterChoice() = 1;
  const int32_t action = g.db.EnemyTable.ActionIdOr0(enemy, k);
  if (CanUseAction(g, t, action) == 1) Answer(g, t, action, g.db.EnemyTable.ActionTarget(enemy, k));
}

void CounterWithWeightedEntry(Game& g, int32_t t, int32_t enemy) {
  const auto& et = g.db.EnemyTable;
  int32_t total = 0;
  for (int k = 1; k <= 8; ++k) total += et.ActionWeight(enemy, k);
  const int32_t r = RandomBelow(g.rnd, total);
  int32_t sum = 0;
  for (int k = 1; k <= 8; ++k) {
    sum += et.ActionWeight(enemy, k);
    if (sum > r) {
      CounterWithEntry(g, t, enemy, k);
      return;
    }
  }
}

void EnemyAnswers(Game& g, const Hit& h) {
  auto& bv = g.battle.BattleVars;
  const int32_t enemy = g.battle.FighterRecord.DataId(h.t);
  if (enemy < 0 || enemy >= EnemyData::Rows) return;
  const bool survives = h.hp - h.amount > 0;
  if (!IsPartySlot(h.attacker) || !(survives || EnemyHasCounter(g, enemy, kMayCounterWhenFelled) == 1)) return;

  if (Has(g, h.t, 930) && bv.ScriptStep() == 0 && h.hp < 10000) g.battle.FighterRecord.Gauge(h.t) = 6400;
  if (Has(g, h.t, 962) || Has(g, h.t, 963) || Has(g, h.t, 964)) ++bv.ScriptStep();

  int32_t kind = HitCounterKind(g, h.a);
  int32_t v = ChooseCounterEntry(g, h, enemy, kind);
  for (const TraitRule& rule : kTraitRules) {
    const bool held = Has(g, h.t, rule.trait) || (rule.other_trait != 0 && Has(g, h.t, rule.other_trait));
    if (held && rule.answer(g, h)) kind = 0;
  }

  // An attacker with ability 504 draws the enemy's second action entry.
  if (Roll(g, 33) && Has(g, h.attacker, 504) && (kind == kCounterPhysical || kind == kCounterMagic)) {
    v = kind * 1000 + 29;
  }
  if (Has(g, h.t, 891) && kind == kCounterPhysical) ++bv.ScriptStep();
  if (kind < 1 || !InKind(v, kind)) return;
  const int32_t d = (v / 10) % 10;
  if (d == 9) {
    CounterWithWeightedEntry(g, h.t, enemy);
  } else if (d >= 1) {
    CounterWithEntry(g, h.t, enemy, d);
  } else {
    bv.CounterChoice() = 1;
    ChooseEnemyAction(g, static_cast<int16_t>(h.t));
  }
}

// Item 1, else item 2, taken from stock and drunk by the member; nothing
// when neither is owned.
void DrinkPotion(Game& g, int32_t t) {
  const auto& inv = g.inventory.Inventory;
  const int32_t item = inv.Count(1) > 0 ? 1 : (inv.Count(2) > 0 ? 2 : 0);
  if (item == 0) return;
  LoseItem(g, item);
  AnswerOn(g, t, 841 + item, t);
}

void MemberAnswers(Game& g, const Hit& h) {
  auto& bv = g.battle.BattleVars;
  const auto& at = g.db.ActionTable;
  const bool by_enemy = IsEnemySlot(h.attacker);
  const bool plain_strike = at.TargetOr0(h.a) == TargetChoiceSingle && at.ClassOr0(h.a) == 2;
  const int32_t job = g.party.PartyRecord.Job(h.t);
  const int32_t max_hp = RoundHalfEven(GetFighterStat(g, h.t, StatMaxHp));

  // Counterattack on the enemy that struck.
  if (h.hp - h.amount > 0 && g.battle.HitState.Outcome(h.t) == OutcomeHit && by_enemy && CanAct(g, h.t) == 1 &&
      plain_strike && Roll(g, 33) && (Has(g, h.t, 301) || job == 7)) {
    bv.CounterChoice() = 1;
    if (CanUseAction(g, h.t, 1) == 1) AnswerOn(g, h.t, 1, h.attacker);
  }
  // Last stand when a strike takes the member below an eighth of its HP.
  const int32_t eighth = max_hp / 8;
  if (plain_strike && h.amount > 0 && h.hp >= eighth && h.hp - h.amount < eighth &&
      Roll(g, g.settings.DebugMode * 100 + 40) && g.battle.BattleAbilitySlots(h.t, 5) == 313) {
    bv.CounterChoice() = 1;
    if (CanUseAction(g, h.t, 1) == 1) AnswerOn(g, h.t, 1219, h.attacker);
  }
  // A spell returned to its caster.
  if (at.ClassOr0(h.a) == 1 && h.a < 200 && Roll(g, 33) && Has(g, h.t, 303)) {
    bv.CounterChoice() = 1;
    if (CanUseAction(g, h.t, h.a) == 1) AnswerOn(g, h.t, h.a, h.attacker);
  }
  // Money for the pain, paid with the victory money.
  g.battle.GoldGained[static_cast<size_t>(h.t)] = 0;
  if (h.amount > 0 && by_enemy && Has(g, h.t, 316) && Roll(g, 33)) {
    g.battle.GoldGained[static_cast<size_t>(h.t)] = h.amount;
    g.battle.GoldGained[4] = AddSaturated(g.battle.GoldGained[4], h.amount);
  }
  if (Roll(g, 33) && Has(g, h.t, 305) && h.amount > 0) {
    bv.CounterChoice() = 1;
    DrinkPotion(g, h.t);
  }
  // Falling below an eighth of the HP (rounded down from the exact quotient).
  const auto low = static_cast<int32_t>(Int(GetFighterStat(g, h.t, StatMaxHp) / 8));
  if (!(h.hp >= low && h.hp - h.amount < low)) return;
  if (Has(g, h.t, 306)) DrinkPotion(g, h.t);
  if ((Has(g, h.t, 309) || job == 18) && CanUseAction(g, h.t, h.a) == 1) AnswerOn(g, h.t, 734, h.t);
  if ((Has(g, h.t, 308) || job == 18) && CanUseAction(g, h.t, h.a) == 1) AnswerOn(g, h.t, 735, h.t);
  if (Has(g, h.t, 311) && CanUseAction(g, h.t, h.a) == 1) AnswerOn(g, h.t, 736, h.t);
  if (Roll(g, 33) && Has(g, h.t, 310)) g.battle.FighterRecord.Gauge(h.t) = 6400;
}

}  // namespace

void QueueCountersAfterHit(Game& g, int32_t t) {
  if (t < 0 || t > 11) return;
  auto& b = g.battle;
  const int32_t a = b.CurrentAction.ActionId();
  const bool answerable = (g.db.ActionTable.HitFlagsOr0(a) / 10000) % 10 == 0;
  if (b.CurrentAction.KeepGauge() != 0 || b.ActionQueue.Actor(15) != ActionQueueTable::Empty || !answerable)
    return;

  const Hit h{t, b.CurrentAction.Actor(), a, b.HitState.Amount(t), b.FighterRecord.Hp(t)};
  if (IsEnemySlot(t)) {
    EnemyAnswers(g, h);
  } else {
    MemberAnswers(g, h);
  }
  // A shield block is answered with a blow.
  if (b.HitState.Outcome(t) == OutcomeBlocked && IsEnemySlot(h.attacker) && CanAct(g, t) == 1 && Has(g, t, 323)) {
    b.BattleVars.CounterChoice() = 1;
    if (CanUseAction(g, t, 1) == 1) AnswerOn(g, t, 1, h.attacker);
  }
}

}  // namespace qrzt
