#include "battle/engine/hp_scripts.h"

#include <cstddef>

#include "battle/rules/queue/action_queue.h"
#include "battle/rules/targets/target_choice.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/random.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

// The threshold rules that would otherwise queue on every result frame.
constexpr int16_t kFiredHaste = 1;   // trait 960 above 10000 HP
constexpr int16_t kFiredFinale = 2;  // trait 950 below 10000 HP

// The result frame on which the amount is taken off.
constexpr int32_t kAmountFrame = 18;

// The HP the hit would leave.
int32_t Remaining(const Game& g, int32_t t) { return g.battle.FighterRecord.Hp(t) - g.battle.HitState.Amount(t); }

bool Has(const Game& g, int32_t t, int32_t ability) { return HasAbility(g, t, ability) == 1; }

// Clears the target's marks when a new result display has begun.
void FollowResultFrame(Game& g, int32_t t) {
  HpScriptState& s = g.battle.HpScripts;
  const auto i = static_cast<size_t>(t);
  const int32_t n = g.battle.HitState.NumberFrame(t);
  if (n < s.LastFrame[i] || (n == 1 && s.LastFrame[i] != 1)) s.Fired[i] = 0;
  s.LastFrame[i] = n;
}

// True the first time in this result display that the rule fires.
bool FirstFiring(Game& g, int32_t t, int16_t rule) {
  int16_t& fired = g.battle.HpScripts.Fired[static_cast<size_t>(t)];
  if ((fired & rule) != 0) return false;
  fired = static_cast<int16_t>(fired | rule);
  return true;
}

// An enemy that holds at 500 HP once it has been brought there.
void FloorAt500(Game& g, int32_t t) {
  auto& hp = g.battle.FighterRecord.Hp(t);
  int32_t& step = g.battle.BattleVars.ScriptStep();
  const int32_t amount = g.battle.HitState.Amount(t);
  if (!Has(g, t, 988)) return;
  if (step == 1) hp = AddSaturated(amount, 500);
  if (step == 0 && Remaining(g, t) < 501) {
    QueueActionWithTarget(g, t, 833, TargetActor, QueueReactionKind, 0);
    step = 1;
    hp = AddSaturated(hp, int64_t{amount} + 500);
  }
}

// An enemy that hastens itself while strong, changes form below 10000 HP
// and cannot be felled by a hit.
void TwoFormEnemy(Game& g, int32_t t) {
  auto& hp = g.battle.FighterRecord.Hp(t);
  int32_t& step = g.battle.BattleVars.ScriptStep();
  const int32_t amount = g.battle.HitState.Amount(t);
  if (!Has(g, t, 960)) return;
  if (Remaining(g, t) > 10000 && step == 1 && RandomBelow(g.rnd, 100) < 50 &&
      g.statuses.FighterStatus(t, StatusHaste) == 0 && FirstFiring(g, t, kFiredHaste)) {
    QueueActionWithTarget(g, t, 141, TargetActor, QueueReactionKind, 0);
  }
  if (Remaining(g, t) < 10000 && step == 1) {
    step = 2;
    QueueActionWithTarget(g, t, 1015, TargetActor, QueueTimedStatus, 1);
  }
  if (Remaining(g, t) < 1) hp = AddSaturated(hp, amount);
}

void FinaleBelow10000(Game& g, int32_t t) {
  if (Has(g, t, 950) && g.battle.BattleVars.ScriptStep() == 0 && Remaining(g, t) < 10000 &&
      FirstFiring(g, t, kFiredFinale)) {
    QueueActionWithTarget(g, t, 1020, TargetActor, QueueTimedStatus, 1);
  }
}

// The death scene action of the enemy's picture column, or 0 for a plain fall.
int32_t DeathSceneAction(const Game& g, int32_t t) {
  const int32_t picture = g.db.EnemyTable.BattlePictureOr0(g.battle.FighterRecord.DataId(t));
  const int32_t amount = g.battle.HitState.Amount(t);
  if (picture <= 0 || Remaining(g, t) >= 1) return 0;
  if (picture == 1) return 1909;
  if (picture == 2) return g.battle.CurrentAction.Origin() != 7 ? 1915 : 0;
  return amount != 0 ? 1861 : 0;
}

void DeathScene(Game& g, int32_t t) {
  const int32_t scene = DeathSceneAction(g, t);
  if (scene == 0) return;
  auto& hp = g.battle.FighterRecord.Hp(t);
  hp = AddSaturated(hp, int64_t{g.battle.HitState.Amount(t)} + 1);
  QueueActionWithTarget(g, t, scene, TargetActor, QueueTimedStatus, 1);
  g.battle.KillCredit(t, 0) = static_cast<int16_t>(g.battle.CurrentAction.Actor() + 1);
  g.battle.KillCredit(t, 1) = g.battle.CurrentAction.ActionId();
}

}  // namespace

void RunEnemyHpScripts(Game& g, int32_t t) {
  if (t < 4 || t > 11 || g.battle.BattleVars.AmountIsMp() != 0) return;
  // The last frame only closes the display: the amount is off by then, and
  // a floor set again now would undo it.
  if (g.battle.HitState.NumberFrame(t) > kAmountFrame) return;
  FollowResultFrame(g, t);
  FloorAt500(g, t);
  TwoFormEnemy(g, t);
  FinaleBelow10000(g, t);
  DeathScene(g, t);
}

}  // namespace qrzt
