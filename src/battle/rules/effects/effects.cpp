/*
 * Applies the side effects of the current action to one target slot. ApplyActionEffects snapshots
 * the target's statuses and returns early for a drawn action. Otherwise it teaches enemy skills,
 * writes the coded blade, ward and helper statuses, and runs the action's status recipe and then
 * its battle recipe through EffectCall::Run. Run carries out a recipe's steps, computes each
 * amount with Evaluate, and records cancel, mark and message requests in result. Close then acts
 * on those requests and on actor and target abilities, and uses the snapshot to hold long
 * statuses, so it must come after every recipe has run.
 */
#include "battle/rules/effects/effects.h"

#include <array>
#include <cstdint>

#include "battle/rules/effects/effect_call.h"
#include "battle/rules/queue/action_queue.h"
#include "battle/rules/queue/availability.h"
#include "battle/rules/reactions/reactions.h"
#include "battle/rules/resistances/resistances.h"
#include "battle/rules/time_factor.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/random.h"
#include "party/fighter_stats.h"
#include "party/status_rules.h"

namespace qrzt {

namespace effects {

bool EffectCall::Roll(int32_t chance, int32_t attribute) {
  // The roll is made against T's resistance for the given attribute, and only a result of exactly
  // 1 counts as landed.
  return RollAgainstResistance(g, T, attribute, chance, 0) == 1;
}

int32_t EffectCall::Evaluate(const Value& v) {
  // Each form applies k differently. For example, with k = 1.5, base 200 and a draw of 100, Scaled
  // gives 300, ScaledRnd gives 1.5 × 300 = 450, PlusRnd gives 300 + 100 = 400, and LongPoison
  // gives 150 + 200 = 350, because it scales only the draw.
  switch (v.form) {
    case Form::Fixed: return v.base;
    case Form::Scaled: return RoundHalfEven(static_cast<double>(k) * v.base);
    case Form::ScaledRnd: return RoundHalfEven(static_cast<double>(k) * (RandomBelow(g.rnd, v.range) + v.base));
    case Form::PlusRnd: {
      const double scaled = static_cast<double>(k) * v.base;
      return RoundHalfEven(scaled + RandomBelow(g.rnd, v.range));
    }
    case Form::LongPoison: return RoundHalfEven(static_cast<double>(k) * RandomBelow(g.rnd, v.range) + v.base);
  }
  // A form outside the switch yields 0.
  return 0;
}

double EffectCall::Stat(int32_t f, int32_t n) const { return GetFighterStat(g, f, n); }
// Maximum HP is divided by h with IDivRound, so the result is halved when h is 2.
int32_t EffectCall::FullHp() const { return static_cast<int32_t>(IDivRound(Stat(T, StatMaxHp), h)); }
int32_t EffectCall::FullMp() const { return static_cast<int32_t>(IDivRound(Stat(T, StatMaxMp), h)); }
bool EffectCall::Has(int32_t fighter, int32_t ability) const { return HasAbility(g, fighter, ability) == 1; }
bool EffectCall::Active(int32_t fighter) const { return GetFighterState(g, fighter) == FighterActive; }
bool EffectCall::CreatureFamily3() const { return FighterIsKind(g, T, 3) == 1; }

void EffectCall::LowerHpToRandom() {
  const int32_t r = RoundHalfEven(RandomTimes(g.rnd, 9) + 1);
  // HP only ever goes down to r, which is RandomTimes(g.rnd, 9) plus 1, and is never raised to it.
  if (r < Hp()) Hp() = r;
}

void EffectCall::DrainTo(int32_t receiver) {
  HitStateTable& hit = g.battle.HitState;
  // Subtracts T's hit amount from the receiver's, so with T at 120 and the receiver at 0 the
  // receiver ends at -120.
  hit.Amount(receiver) -= hit.Amount(T);
  hit.NumberFrame(receiver) = 1;
}

void EffectCall::Run(const Recipe& r) {
  // Steps run in order until an End step or the end of the list.
  for (size_t i = 0; i < r.steps.size() && r.steps[i].op != Op::End; ++i) {
    const Step& s = r.steps[i];
    switch (s.op) {
      case Op::Status: Status(s.a) = static_cast<int16_t>(Evaluate(s.v)); break;
      case Op::Roll:
        // A failed roll skips the next s.n steps, so only the steps that depend on it are dropped
        // and later steps still run.
        if (!Roll(s.a, s.b)) i += static_cast<size_t>(s.n);
        break;
      // Cancel, Mark and Message only record a request in result, and Close acts on them after
      // every recipe has run.
      case Op::Cancel: result.Cancel = s.a; break;
      case Op::Mark: result.Mark = 1; break;
      case Op::Message: result.Message = s.a; break;
      case Op::Clear: ClearStatuses(g, T, s.a); break;
      case Op::Hp: Hp() = Evaluate(s.v); break;
      case Op::Gauge: Gauge() = Evaluate(s.v); break;
      case Op::Flag: g.battle.FighterFlags(T, s.a) = static_cast<int16_t>(Evaluate(s.v)); break;
      case Op::End: break;
    }
  }
  // The recipe's function runs after all steps, even when a roll among them failed.
  if (r.fn != nullptr) r.fn(*this);
}

}  // namespace effects

namespace {

using effects::EffectCall;

constexpr int kMarkedHitIndex = 45;  // BattleVars: the hit shows its status follow-up
constexpr int16_t kEnemySkillCategory = 5;
constexpr int32_t kFirstEnemySkill = 251;
constexpr int kEnemySkills = 48;
constexpr int kRecipeRows = 100;
// Recipe actions span ids 1600 to 1699, with row = id - 1600.
constexpr int32_t kFirstRecipeAction = 1600;
// The id of the MP half that is queued after a recipe restoring both HP and MP.
constexpr int32_t kRecipeSecondHalf = 1599;
constexpr int kMessageTicks = 30;

// Texts of the special-effect messages 1..16.
constexpr const char* kEffectMessages[] = {
    "",
    "プログラムが全体化する！",
    "レベルが半減した！",
    "防御・魔法防御が消失した！",
    "全属性に弱くなった！！",
    "消えた者達は飲み込まれた！！",
    "回復効果が半減した！！",
    "無属性ダメージを無効化！！",
    "鏡のようにもろくなれ！！",
    "鏡の中の者は砕け散れ！！",
    "ST異常無効化を無効化！",
    "周囲が幻に包まれた！",
    "攻撃が聖属性化した！",
    "ＭＰが徐々に減っていく！",
    "ＨＰ/ＭＰが徐々に減っていく",
    "魔法と物理の障壁を張った！！",
    "魔法ダメージを無効化する！！",
};

bool LearnsEnemySkills(const Game& g, int32_t member) {
  return HasAbility(g, member, 307) == 1 || g.party.PartyRecord.Job(member) == 22;
}

// A party member hit by an enemy skill learns it for the party, with
// ability 307 or job 22; a bystander only while active and with ability 244
// as well. A category-5 action outside the skill range teaches nothing.
void LearnEnemySkill(Game& g, int32_t target, int32_t id) {
  if (g.db.ActionTable.CategoryOr0(id) != kEnemySkillCategory || target >= kPartySize) return;
  // Enemy skills are ids 251 to 298. Id 260 gives slot 9, while id 299 falls outside the 48 slots
  // and returns.
  const int32_t i = id - kFirstEnemySkill;
  if (i < 0 || i >= kEnemySkills) return;
  // A skill the party already knows is never marked again.
  if (g.party.LearnedEnemySkills[static_cast<size_t>(i)] != 0) return;
  int16_t& learned = g.battle.EnemySkillsThisBattle[static_cast<size_t>(i)];
  if (LearnsEnemySkills(g, target)) {
    learned = 1;
    return;
  }
  // Another active member with ability 244 who could learn the skill on its own also learns it for
  // the party.
  for (int m = 0; m < kPartySize; ++m) {
    if (m == target) continue;
    if (GetFighterState(g, m) == FighterActive && HasAbility(g, m, 244) == 1 && LearnsEnemySkills(g, m))
      learned = 1;
  }
}

// Blade and ward codes on the target and the helper code on the actor.
void GiveCodedStatuses(EffectCall& c) {
  // Codes count from 20001, so action 173 gives blade 20001 and action 190 gives 20018. A blade
  // also clears the actor's HolyAttack flag.
  if (c.id >= 173 && c.id <= 190) {
    c.Status(StatusBlade) = static_cast<int16_t>(20000 + c.id - 172);
    c.b().FighterFlags.HolyAttack(c.A) = 0;
  }
  if (c.id >= 200 && c.id <= 217) c.Status(StatusWard) = static_cast<int16_t>(20000 + c.id - 199);
  // Actions 1301 to 1320, except 1305 and 1310, give the actor helper codes 20001 to 20020.
  if (c.id >= 1301 && c.id <= 1320 && c.id != 1305 && c.id != 1310)
    c.ActorStatus(StatusHelper) = static_cast<int16_t>(20000 + c.id - 1300);
}

// The recipe row of a recipe action, -1 outside the recipe table.
int32_t RecipeRow(int32_t action) {
  const int32_t row = action - kFirstRecipeAction;
  // For example, 1642 gives row 42, while 1599 and 1700 give -1.
  return row >= 0 && row < kRecipeRows ? row : -1;
}

void RunRecipe(EffectCall& c) {
  // An id may have both a status recipe and a battle recipe. The status recipe runs first, and
  // both write into the same result.
  if (const effects::Recipe* r = effects::FindStatusRecipe(c.id)) c.Run(*r);
  if (const effects::Recipe* r = effects::FindBattleRecipe(c.id)) c.Run(*r);
}

// The cancelled target loses its pending command; a member keeps its gauge
// but loses its first stored action.
void CancelCommand(EffectCall& c) {
  BattleState& b = c.b();
  // The gauge is saved before the queue removal so a party member can be given it back afterwards.
  // An enemy keeps whatever the removal leaves.
  b.SavedGauge[static_cast<size_t>(c.T)] = b.FighterRecord.Gauge(c.T);
  RemoveFromActionQueue(c.g, c.T);
  if (c.T < kPartySize) {
    // All four stored-action columns of the member are cleared.
    for (int col = 0; col < 4; ++col) b.StoredActions(c.T, col) = 0;
    b.FighterRecord.Gauge(c.T) = b.SavedGauge[static_cast<size_t>(c.T)];
  }
  // Cancel 2 also caps the gauge at 3500 for any fighter, after the restore.
  if (c.result.Cancel == 2 && b.FighterRecord.Gauge(c.T) > 3500) b.FighterRecord.Gauge(c.T) = 3500;
}

// Statuses from poison to magic null that a fighter with ability 508 had
// before the hit or has now are held at a long value.
void HoldLongStatuses(EffectCall& c, const std::array<int16_t, kStatusCount>& before) {
  for (int s = StatusPoison; s <= StatusMagicNull; ++s) {
    int16_t& now = c.Status(s);
    // A status this hit took away comes back. Poison at 300 before and 0 now becomes 10000, while
    // a value of 20000 is left as it is.
    if ((now > 0 || before[static_cast<size_t>(s)] > 0) && now < 10000) now = 10000;
  }
}

void Close(EffectCall& c, const std::array<int16_t, kStatusCount>& before) {
  Game& g = c.g;
  BattleState& b = g.battle;
  HitStateTable& hit = b.HitState;
  if (c.result.Cancel == 1 || c.result.Cancel == 2) CancelCommand(c);
  if (c.result.Mark == 1) {
    b.BattleVars[kMarkedHitIndex] = 1;
    hit.Outcome(c.T) = OutcomeMarked;
  }
  if (c.Hp() < 0) ClearStatuses(g, c.T, 1);
  if (c.Has(c.A, 284) && c.id >= 901 && c.id <= 906 && c.ActorStatus(StatusImage) == 0)
    c.ActorStatus(StatusImage) = 20000;
  if (c.Has(c.A, 522) && hit.Amount(c.T) > 0) {
    // This uses integer division, so 400 dealt adds 100 to the actor's amount and 3 dealt adds
    // nothing.
    hit.Amount(c.A) = hit.Amount(c.T) / 4 + hit.Amount(c.A);
    hit.NumberFrame(c.A) = 1;
  }
  if (c.id == 397) {
    // The target's maximum HP plus 9 is divided by 5 with IDivRound, so 991 gives 1000 / 5 = 200.
    hit.Amount(c.A) += static_cast<int32_t>(IDivRound(c.Stat(c.T, StatMaxHp) + 9, 5));
    hit.NumberFrame(c.A) = 1;
  }
  // This relies on the snapshot taken before the recipes ran.
  if (c.Has(c.T, 508)) HoldLongStatuses(c, before);
  const int32_t row = RecipeRow(c.id);
  if (row >= 0 && g.db.RecipeTable.MpRestore(row) > 0 && g.db.RecipeTable.HpRestore(row) > 0)
    QueueFollowUpAction(g, c.A, kRecipeSecondHalf, b.CurrentAction.TargetGroup(), b.CurrentAction.Target());
  // Petrifying an enemy defeats it outright: its petrify is cleared and its HP is set to 0.
  if (c.T >= kPartySize && c.Status(StatusPetrify) > 0) {
    c.Status(StatusPetrify) = 0;
    c.Hp() = 0;
  }
  if (c.result.Message >= 1) ShowSpecialEffectMessage(g, c.result.Message);
}

}  // namespace

void ApplyActionEffects(Game& g, int32_t target) {
  BattleState& b = g.battle;
  const int32_t actor = b.CurrentAction.Actor();
  // Slots outside the battle tables do nothing.
  if (target < 0 || target >= kFighters || actor < 0 || actor >= kFighters) return;
  // The divisor is 2 when the target's HalfHealing flag is positive, and 1 otherwise.
  const int32_t h = b.FighterFlags.HalfHealing(target) > 0 ? 2 : 1;
  EffectCall c(g, target, actor, b.CurrentAction.ActionId(), StatusTimeFactor(g), h);
  // The snapshot is taken before any change so Close can tell which statuses the hit took away.
  std::array<int16_t, kStatusCount> before{};
  for (int s = 0; s < kStatusCount; ++s) before[static_cast<size_t>(s)] = g.statuses.FighterStatus(target, s);

  // An action drawn onto another fighter has no side effects.
  if (b.BattleVars.DrawnAction() == 1) return;
  // Enemy-skill learning and the coded statuses use the action's own id, before the 1599 swap
  // below.
  LearnEnemySkill(g, target, c.id);
  GiveCodedStatuses(c);
  // The MP half of a recipe runs as action 1599 under the recipe's id.
  if (c.id == kRecipeSecondHalf) {
    // If the action being resolved is a recipe with no HP restore, its id replaces 1599 so that
    // recipe's own rows run. Otherwise the id stays 1599.
    const int32_t row = RecipeRow(b.ResolvingAction);
    if (row >= 0 && g.db.RecipeTable.HpRestore(row) == 0) c.id = b.ResolvingAction;
  }
  RunRecipe(c);
  Close(c, before);
}

void ShowSpecialEffectMessage(Game& g, int32_t n) {
  if (n < 1 || n > 16) return;
  g.battle.EffectMessage = kEffectMessages[n];
  g.battle.EffectMessageTimer = kMessageTicks;
}

}  // namespace qrzt
