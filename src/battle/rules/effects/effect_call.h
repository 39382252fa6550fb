// The working state of one ApplyActionEffects call and the small recipe
// language of the per-action step: a recipe is a list of steps (statuses
// set, rolls guarding the steps after them, cancel, mark, message, HP,
// gauge and flag writes) and, where a recipe is really code, a named
// function run after its steps.
#pragma once

#include <array>
#include <cstdint>

#include "frame/game.h"

namespace qrzt::effects {

// What the per-action step hands to the closing steps.
struct EffectResult {
  int32_t Cancel = 0;   // 1 cancel the pending command, 2 also cap the gauge
  int32_t Mark = 0;     // 1 show the hit as a status change
  int32_t Message = 0;  // 1..16 a special-effect message
};

// A value a recipe writes: a constant, or a duration scaled by the battle
// speed factor k with its own draw.
enum class Form : uint8_t {
  Fixed,       // base
  Scaled,      // RoundEven(k x base)
  ScaledRnd,   // RoundEven(k x (Int(Rnd x range) + base))
  PlusRnd,     // RoundEven(k x base + Int(Rnd x range))
  LongPoison,  // RoundEven(k x Int(Rnd x 130) + 10000)
};
struct Value {
  Form form = Form::Fixed;
  int32_t base = 0;
  int32_t range = 0;
};
constexpr Value Fixed(int32_t v) { return {Form::Fixed, v, 0}; }
constexpr Value Scaled(int32_t base) { return {Form::Scaled, base, 0}; }
constexpr Value ScaledRnd(int32_t range, int32_t base) { return {Form::ScaledRnd, base, range}; }
constexpr Value PlusRnd(int32_t base, int32_t range) { return {Form::PlusRnd, base, range}; }

// The duration labels of the recipes.
constexpr Value kPermanent = Fixed(20000);
constexpr Value kLong = Fixed(10000);
constexpr Value kOff = Fixed(0);
constexpr Value D2000 = Scaled(2000);
constexpr Value D300 = ScaledRnd(100, 300);
constexpr Value D350 = ScaledRnd(100, 350);
constexpr Value D400 = ScaledRnd(100, 400);
constexpr Value D500 = ScaledRnd(200, 500);
constexpr Value D500w = ScaledRnd(600, 500);
constexpr Value DP = {Form::LongPoison, 10000, 130};

enum class Op : uint8_t {
  End,
  Status,  // target status a := value
  Roll,    // roll(chance a, attribute b); a miss skips the next n steps
  Cancel,  // EffectResult.Cancel := a
  Mark,
  Message,  // EffectResult.Message := a
  Clear,    // ClearStatuses(target, group a)
  Hp,       // target HP := value
  Gauge,    // target gauge := value
  Flag,     // target FighterFlags column a := value
};

struct Step {
  Op op = Op::End;
  int16_t a = 0;
  int16_t b = 0;
  int16_t n = 0;
  Value v{};
};
constexpr Step S(int s, Value v) { return {Op::Status, static_cast<int16_t>(s), 0, 0, v}; }
// roll(chance, attribute) -> the next `guarded` steps.
constexpr Step RollFor(int chance, int attribute, int guarded) {
  return {
      Op::Roll, static_cast<int16_t>(chance), static_cast<int16_t>(attribute), static_cast<int16_t>(guarded), {}};
}
constexpr Step Cancel(int n) { return {Op::Cancel, static_cast<int16_t>(n), 0, 0, {}}; }
constexpr Step MarkHit() { return {Op::Mark, 0, 0, 0, {}}; }
constexpr Step Message(int n) { return {Op::Message, static_cast<int16_t>(n), 0, 0, {}}; }
constexpr Step Clear(int group) { return {Op::Clear, static_cast<int16_t>(group), 0, 0, {}}; }
constexpr Step SetHp(int32_t v) { return {Op::Hp, 0, 0, 0, Fixed(v)}; }
constexpr Step SetGauge(int32_t v) { return {Op::Gauge, 0, 0, 0, Fixed(v)}; }
constexpr Step SetFlag(int column, int32_t v) { return {Op::Flag, static_cast<int16_t>(column), 0, 0, Fixed(v)}; }

class EffectCall;
using RecipeFn = void (*)(EffectCall&);

// One row of the recipe tables: the ids sharing a recipe, its steps, and
// the function that follows them (none for most).
constexpr int kMaxIdsPerRecipe = 40;
constexpr int kMaxStepsPerRecipe = 16;
struct Recipe {
  std::array<int16_t, kMaxIdsPerRecipe> ids{};   // ends at the first 0
  std::array<Step, kMaxStepsPerRecipe> steps{};  // ends at the first End
  RecipeFn fn = nullptr;
};

constexpr int kActionIds = 4000;
// Row + 1 of every id's recipe, 0 for none; an id in two rows does not
// compile.
template <size_t N>
constexpr std::array<int16_t, kActionIds> IndexRecipes(const Recipe (&rows)[N]) {
  std::array<int16_t, kActionIds> index{};
  for (size_t r = 0; r < N; ++r)
    for (int16_t id : rows[r].ids) {
      if (id == 0) break;
      if (id < 0 || id >= kActionIds || index[static_cast<size_t>(id)] != 0) throw "id twice or out of range";
      index[static_cast<size_t>(id)] = static_cast<int16_t>(r + 1);
    }
  return index;
}
template <size_t N>
constexpr int CountRecipeIds(const Recipe (&rows)[N]) {
  int n = 0;
  for (const Recipe& r : rows)
    for (int16_t id : r.ids) {
      if (id == 0) break;
      ++n;
    }
  return n;
}

// The state of one call: target, actor, action, the speed factor k, the
// heal divisor h and the result fields.
class EffectCall {
 public:
  EffectCall(Game& g, int32_t target, int32_t actor, int32_t id, float k, int32_t h)
      : g(g), T(target), A(actor), id(id), k(k), h(h) {}

  Game& g;
  const int32_t T;
  const int32_t A;
  int32_t id;
  const float k;
  const int32_t h;
  EffectResult result;

  BattleState& b() { return g.battle; }
  int16_t& Status(int s) { return g.statuses.FighterStatus(T, s); }
  int16_t& ActorStatus(int s) { return g.statuses.FighterStatus(A, s); }
  int32_t& Hp() { return g.battle.FighterRecord.Hp(T); }
  int32_t& Gauge() { return g.battle.FighterRecord.Gauge(T); }
  bool Member() const { return T >= 0 && T < 4; }

  // roll(chance, attribute) against the target: true when it lands.
  bool Roll(int32_t chance, int32_t attribute);
  // The value, drawing its random part now.
  int32_t Evaluate(const Value& v);
  // FighterStat n of fighter f.
  double Stat(int32_t f, int32_t n) const;
  // FighterStat 1 \ h (2 for MP) of the target.
  int32_t FullHp() const;
  int32_t FullMp() const;
  bool Has(int32_t fighter, int32_t ability) const;
  bool Active(int32_t fighter) const;
  bool CreatureFamily3() const;
  // r = RoundEven(Rnd x 9 + 1); when r is below HP, HP := r.
  void LowerHpToRandom();
  // The actor gains as healing what the target takes as damage.
  void DrainTo(int32_t receiver);
  // Runs the steps of a recipe, then its function.
  void Run(const Recipe& r);
};

// The recipe of an id among the status recipes and among the HP, gauge,
// stat and battle recipes; nullptr for none.
const Recipe* FindStatusRecipe(int32_t id);
const Recipe* FindBattleRecipe(int32_t id);

}  // namespace qrzt::effects
