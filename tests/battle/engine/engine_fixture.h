// The engine tests' small battle: four members in slots 0..3 and enemies
// in slots 4..11 on rows of their own enemy table ids, every fighter on the
// field with HP, battle speed 4, an empty queue and no action running.
// Everything a case does not set is 0.
#pragma once

#include <memory>

#include "battle/engine/action_execution.h"
#include "battle/engine/action_phases.h"
#include "frame/game.h"

namespace qrzt::testing_support {

class EngineFixture {
 public:
  static constexpr int kFoeId = 50;  // enemy table row of slot s is kFoeId + s

  EngineFixture() {
    g->settings.ConfigValues[CfgBattleSpeed] = 4;
    BattleState& b = g->battle;
    b.ActionQueue.Fill(0);
    for (int i = 0; i < ActionQueueTable::Rows; ++i) b.ActionQueue.Actor(i) = ActionQueueTable::Empty;
    b.InputQueue.fill(4);
    for (int f = 0; f < 12; ++f) {
      fr().X(f) = f < 4 ? 225 + 4 * f : 40 + 10 * f;
      fr().Y(f) = 62;
      fr().Width(f) = 27;
      fr().Height(f) = 27;
      fr().Hp(f) = 500;
      fr().Gauge(f) = 2400;
      if (f >= 4) {
        fr().DataId(f) = kFoeId + f;
        g->db.EnemyTable.MaxHp(kFoeId + f) = 5000;
      }
    }
    for (int m = 0; m < 4; ++m) {
      g->party.PartyRecord.Level(m) = 10;
      g->party.PartyRecord.HpBase(m) = 999;
      g->party.PartyRecord.Hp(m) = 500;
      fr().MaxHpBonus(m) = 999;
    }
  }

  BattleState& b() { return g->battle; }
  FighterRecordTable& fr() { return g->battle.FighterRecord; }
  HitStateTable& hs() { return g->battle.HitState; }
  ActionData& actions() { return g->db.ActionTable; }
  BattleVarsTable& vars() { return g->battle.BattleVars; }

  // Makes (actor, action) the running action in its start phase, as the
  // queue service leaves it, with the targets marked.
  void Begin(int actor, int16_t action, std::initializer_list<int> targets, int delay_step = 0) {
    BattleState& s = b();
    s.CurrentAction.Actor() = static_cast<int16_t>(actor);
    s.CurrentAction.ActionId() = action;
    s.ResolvingAction = action;
    s.ActionPhase = PhaseStart;
    s.PhaseTimer = 0;
    s.ImpactFlag = 0;
    s.CurrentAction.TargetGroup() = 0;
    s.CurrentAction.Target() = static_cast<int16_t>(targets.size() > 0 ? *targets.begin() : 0);
    int delay = 1;
    for (int t : targets) {
      hs().AnimCounter(t) = 1;
      hs().WasActive(t) = 1;
      if (delay_step > 0) {
        hs().AnimDelay(t) = delay;
        delay += delay_step;
      }
    }
  }

  // One frame of the scene's phase work: the timer counts up, the phase of
  // this frame runs, and the idle work follows when the phase is 0.
  void SceneFrame() {
    BattleState& s = b();
    int16_t& actor = s.CurrentAction.Actor();
    int16_t& action = s.CurrentAction.ActionId();
    ++s.PhaseTimer;
    switch (s.ActionPhase) {
      case PhaseStart: ActionStartPhase(*g, actor, action); break;
      case PhaseExecute: ActionExecutionPhase(*g, actor, action); break;
      case PhaseReturn: ActionReturnPhase(*g, actor, action); break;
      default: break;
    }
    if (s.ActionPhase == PhaseIdle) ActionIdlePhase(*g, actor, action);
  }

  std::unique_ptr<Game> g = std::make_unique<Game>();
};

}  // namespace qrzt::testing_support
