/*
 * Effects that change battle state on set frames. The flash writes the battlefield flash colour on
 * every call, and two ids also request a new background or show a line. The chant sets the actor
 * berserk. The next-form effect queues actions and raises the actor's data id. The script step
 * raises a counter once.
 */
#include "animations/standard/flash_and_state.h"

#include "animations/hit_marks.h"
#include "animations/standard/battle_talk.h"
#include "battle/rules/queue/action_queue.h"
#include "battle/rules/targets/target_choice.h"
#include "frame/game.h"

namespace qrzt {

namespace {

constexpr int32_t kThunderFlashId = 880;  // the flash with its own sound
constexpr int32_t kSealingFlashId = 1494;
constexpr int32_t kNewFieldFlashId = 1904;
constexpr int32_t kNewField = 34000;       // drawing style 34, battlefield picture 0
constexpr int32_t kSelfAction = 9;         // what a vanished member does on itself
constexpr int32_t kEntranceAction = 1016;  // the next form's entrance

// From frame 19 on there is no flash. Below that, odd frames are white and frames where f % 4 == 2
// take the tint. For example, f=6 gives the tint and f=4 gives 0.
int32_t FlashColour(int32_t f, int32_t tint) {
  if (f >= 19) return 0;
  if (f % 2 == 1) return kFlashWhite;
  return f % 4 == 2 ? tint : 0;
}

}  // namespace

void FlashEffect(EffectContext& c, int32_t param) {
  const int32_t f = c.F();
  c.SoundAt(1, c.id == kThunderFlashId ? 214 : 134);
  c.g.battle.BattleFlashColor = FlashColour(f, param);
  if (c.id == kNewFieldFlashId && c.At(10)) c.g.battle.BattleVars.BackgroundRequest() = kNewField;
  // Every id except the sealing flash ends at 25. The sealing flash runs to 40 and shows its line
  // on frames 21 to 40.
  if (c.id != kSealingFlashId) {
    c.EndAt(25);
    return;
  }
  if (c.Between(21, 40)) c.g.frame.MessageText = EffectLine(c.g, kSealingFlashId, 0);
  c.EndAt(40);
}

void BerserkChantEffect(EffectContext& c, int32_t) {
  c.SoundAt(1, 254);
  if (c.At(1)) c.g.statuses.FighterStatus(c.Actor(), StatusBerserk) = kLasting;
  c.EndAt(25);
}

void NextFormEffect(EffectContext& c, int32_t) {
  c.SoundAt(1, 213);
  if (!c.At(40)) return;
  Game& g = c.g;
  BattleState& b = g.battle;
  for (int32_t i = 0; i < 4; ++i)
    if (b.FighterFlags.Vanished(i) > 0) QueueAction(g, i, kSelfAction, 0, i, QueueReactionKind, 1);
  c.End();
  const int32_t actor = c.Actor();
  QueueActionWithTarget(g, actor, kEntranceAction, TargetActor, QueueReactionKind, 1);
  // The data id is raised only after both queue calls, while the actor still holds its old form.
  b.FighterRecord.DataId(actor) += 1;
}

void ScriptStepEffect(EffectContext& c, int32_t) {
  c.g.battle.BattleVars.ScriptStep() += 1;
  c.End();
}

}  // namespace qrzt
