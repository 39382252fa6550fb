// placeholders for procedures built elsewhere; removed when they land
#include "animations/animation_table.h"
#include "battle/display/attack_animation.h"
#include "battle/display/command_motion.h"
#include "battle/display/damage_numbers.h"
#include "battle/display/fighter_drawing.h"
#include "battle/display/fighter_sprites.h"
#include "battle/engine/action_execution.h"
#include "battle/engine/action_phases.h"
#include "battle/engine/battle_scene.h"
#include "battle/engine/counters.h"
#include "battle/engine/ending_screens.h"
#include "battle/engine/hp_scripts.h"
#include "battle/engine/opening_screen.h"
#include "battle/engine/status_countdown.h"
#include "battle/engine/victory_screen.h"
#include "battle/rules/turn_choices.h"
#include "frame/game.h"

namespace qrzt {

// PhaseTimer advances on every call, before the phase's procedure runs.
void BattleScene(Game& g, int16_t& actor, int16_t& actionId) {
  BattleState& b = g.battle;
  ++b.PhaseTimer;
  switch (b.ActionPhase) {
    case PhaseStart: ActionStartPhase(g, actor, actionId); break;
    case PhaseExecute: ActionExecutionPhase(g, actor, actionId); break;
    case PhaseReturn: ActionReturnPhase(g, actor, actionId); break;
    default: break;
  }
  // Checked after the switch, so a phase that sets PhaseIdle hands over to the idle phase in the
  // same call.
  if (b.ActionPhase == PhaseIdle) ActionIdlePhase(g, actor, actionId);
}

void CountDownStatuses(Game&, int16_t) {}
void CountDownBattleTimers(Game&) {}

// The opening screen switches straight to the fill mode.
void BattleOpeningScreen(Game& g, int16_t&) { g.frame.GameMode = ModeBattleFill; }
// Every ending screen switches straight to the battle-over mode.
void VictoryScreen(Game& g, int16_t&) { g.frame.GameMode = ModeBattleOver; }
void WipeoutScreen(Game& g, int16_t&) { g.frame.GameMode = ModeBattleOver; }
void EscapeScreen(Game& g, int16_t&) { g.frame.GameMode = ModeBattleOver; }
void ForcedEndScreen(Game& g, int16_t&) { g.frame.GameMode = ModeBattleOver; }

void QueueCountersAfterHit(Game&, int32_t) {}
void RunEnemyHpScripts(Game&, int32_t) {}

// Draws the action's animation for the scene target at that target's current animation counter.
// When the frame read is 0, the counter is also set to 0.
void PlayAttackAnimation(Game& g, int16_t& actionId) {
  BattleState& b = g.battle;
  const int t = static_cast<int>(b.SceneTarget);
  int32_t frame = b.HitState.AnimCounter(t);
  DrawAttackAnimation(g, g.db.ActionTable.AnimationOr0(actionId), actionId, t, frame);
  if (frame == 0) b.HitState.AnimCounter(t) = 0;
}

// The impact flag is set at once, with no motion drawn.
void DrawCommandMotion(Game& g, int32_t, int32_t, int32_t, int16_t&) { g.battle.ImpactFlag = 1; }
void DrawPartyFighter(Game&, int32_t) {}
void DrawEnemyFighter(Game&, int32_t, int32_t) {}
void DrawEnemySprite(Game&, int32_t, int32_t, int32_t, int32_t) {}
void DrawDamageNumber(Game&, int32_t, int32_t, int32_t) {}

void ChooseEnemyAction(Game&, int16_t) {}
void ScriptedBossAction(Game&, int16_t) {}
void AutoChooseCommand(Game&, int16_t) {}
void PickMonsterAction(Game&, int16_t) {}
// Returns the current action's id unchanged.
int16_t PickTerrainAction(Game& g, int16_t) { return g.battle.CurrentAction.ActionId(); }
// Always reports 0.
int16_t SongLearnCheck(Game&, int16_t) { return 0; }

}  // namespace qrzt
