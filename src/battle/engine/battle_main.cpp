#include "battle/engine/battle_main.h"

#include <algorithm>

#include "battle/engine/action_start.h"
#include "battle/engine/battle_scene.h"
#include "battle/engine/ending_screens.h"
#include "battle/engine/gauges.h"
#include "battle/engine/opening_screen.h"
#include "battle/engine/status_countdown.h"
#include "battle/engine/victory_screen.h"
#include "battle/rules/queue/availability.h"
#include "field/encounter.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt {
namespace {

// CursorState elements of the command input that the driver reads.
constexpr size_t kCommandRow = 0;  // 0 no command window
constexpr size_t kWindow = 4;      // the open window's code

using ScreenProcedure = void (*)(Game& g, int16_t& screen_frame);

ScreenProcedure ScreenOfMode(int16_t mode) {
  switch (mode) {
    case ModeBattleOpening: return BattleOpeningScreen;
    case ModeBattleWon: return VictoryScreen;
    case ModeBattleLost: return WipeoutScreen;
    case ModeBattleEscaped: return EscapeScreen;
    case ModeBattleForcedEnd: return ForcedEndScreen;
    default: return nullptr;
  }
}

bool ListWindowOpen(const Game& g) {
  switch (g.battle.CursorState[kWindow]) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 6: return true;
    default: return false;
  }
}

bool ActionRunning(const Game& g) { return g.battle.CurrentAction.ActionId() != 0; }
bool KeepTimeAction(const Game& g) { return g.battle.CurrentAction.KeepTime() == 1; }

// Battle time stands still while an action runs, or a list window is open
// in wait mode, unless the action keeps time.
bool TimeFrozen(const Game& g) {
  const bool waiting = ListWindowOpen(g) && g.settings.ConfigValues[CfgBattleWait] != 0;
  return (waiting || ActionRunning(g)) && !KeepTimeAction(g);
}

bool PendingKind(const Game& g) {
  const ActionQueueTable& q = g.battle.ActionQueue;
  for (int i = 0; i < ActionQueueTable::Rows; ++i)
    if (q.Kind(i) > 0) return true;
  return false;
}

bool SideAlive(const Game& g, int first, int last) {
  for (int f = first; f <= last; ++f)
    if (GetFighterState(g, f) == FighterActive) return true;
  return false;
}

// The end checks; the first set also takes a forced end. A queued
// counterattack, reaction or periodic action postpones victory and wipe-out.
void EndChecks(Game& g, bool with_forced_end) {
  int16_t& mode = g.frame.GameMode;
  if (g.battle.EscapeProgress == 10000) mode = ModeBattleEscaped;
  if (with_forced_end && g.battle.BattleVars.ForcedEnd() >= 1000) mode = ModeBattleForcedEnd;
  if (PendingKind(g)) return;
  if (!SideAlive(g, 4, 11)) mode = ModeBattleWon;
  if (!SideAlive(g, 0, 3)) mode = ModeBattleLost;
}

bool BattleDecided(Game& g) {
  const int16_t mode = g.frame.GameMode;
  if (mode != ModeBattleEscaped && mode != ModeBattleLost && mode != ModeBattleWon) return false;
  g.battle.PhaseTimer = 0;
  return true;
}

// The gauge passes: one a frame, or in the fill mode as many as it takes
// for a gauge to pass 5500, at most kFillPasses (nobody may be able to act).
void RunGauges(Game& g, float gauge_factor) {
  constexpr int kFillPasses = 1000;
  int16_t& mode = g.frame.GameMode;
  if (mode != ModeBattleFill) {
    GaugePass(g, gauge_factor);
    return;
  }
  for (int pass = 0; pass < kFillPasses; ++pass) {
    GaugePass(g, gauge_factor);
    for (int f = 0; f < 12; ++f)
      if (g.battle.FighterRecord.Gauge(f) > 5500) mode = ModeBattle;
    if (mode >= ModeBattle) return;
  }
  mode = ModeBattle;
}

void RunningFrame(Game& g, float gauge_factor) {
  BattleState& b = g.battle;
  int16_t& row = b.CursorState[kCommandRow];
  if (row == 0 && (b.InputQueue[0] < 4 || KeepTimeAction(g))) row = 1;
  const bool flows = !TimeFrozen(g) && b.BattleVars.ReactionPhase() == 0;
  if (flows) {
    EndChecks(g, true);
    for (int16_t f = 0; f < 12; ++f) CountDownStatuses(g, f);
  }
  if (BattleDecided(g)) return;
  CountDownBattleTimers(g);
  if (!ActionRunning(g) && b.ActionQueue.Actor(0) == ActionQueueTable::Empty) {
    b.BattleVars.ReactionPhase() = 0;
    b.BattleVars.QueueingReaction() = 0;
  }
  BattleScene(g, b.CurrentAction.Actor(), b.CurrentAction.ActionId());
  if ((!ActionRunning(g) || KeepTimeAction(g)) && b.BattleVars.ReactionPhase() == 0) EndChecks(g, false);
  if (BattleDecided(g)) return;
  if (b.ForcedTurn > 0 && CanAct(g, Mod(b.ForcedTurn, 10000)) == 0) b.ForcedTurn = 0;
  if (TimeFrozen(g)) return;
  RunGauges(g, gauge_factor);
  ServiceActionQueue(g);
}

// Back to the field once the battle end has run.
void ReturnToField(Game& g) {
  g.battle.EscapeProgress = 0;
  g.frame.MessageText.clear();
  g.frame.GameMode = ModeField;
  ResetEncounterCount(g);
}

}  // namespace

void BattleMain(Game& g) {
  BattleState& b = g.battle;
  const int16_t speed = g.settings.ConfigValues[CfgBattleSpeed];
  // The status durations' factor (12 - speed) / 8 is the countdown's own.
  const float gauge_factor = static_cast<float>(speed + 4) / 8.0f;
  if (ScreenProcedure screen = ScreenOfMode(g.frame.GameMode)) {
    // Held at 10000 however long a screen waits for a key.
    b.ScreenFrame = static_cast<int16_t>(std::min(b.ScreenFrame + 1, 10000));
    screen(g, b.ScreenFrame);
  } else {
    b.ScreenFrame = 0;
    if (g.frame.GameMode != ModeBattleOver) RunningFrame(g, gauge_factor);
  }
  if (g.frame.GameMode == ModeBattleOver) ReturnToField(g);
}

}  // namespace qrzt
