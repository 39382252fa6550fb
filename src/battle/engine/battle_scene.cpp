/*
 * Builds one battle frame on the back buffer and advances whatever action is running. BattleScene
 * clears the buffer, then draws the battlefield through DrawBattlefield, then the fighters, then
 * hands the frame to the phase procedure that matches ActionPhase. After that it adds the message
 * line, the status window, the run-away check and the command input. actor and actionId are passed
 * by reference, so a phase can replace the current action partway through the frame. DrawFighters
 * runs before the phase and sees the old pair, while ClearCounterMarks and the idle phase see the
 * new pair.
 */
#include "battle/engine/battle_scene.h"

#include <string>

#include "battle/battle_state.h"
#include "battle/display/battle_backgrounds.h"
#include "battle/display/battle_messages.h"
#include "battle/display/fighter_drawing.h"
#include "battle/display/status_window.h"
#include "battle/engine/action_execution.h"
#include "battle/engine/action_phases.h"
#include "battle/input/command_window.h"
#include "battle/input/running_away.h"
#include "battle/rules/queue/action_queue.h"
#include "frame/display.h"
#include "frame/game.h"
#include "ui/keys.h"

namespace qrzt {

namespace {

constexpr int32_t kFieldX = 40, kFieldY = 12;
constexpr int32_t kFlashRight = 280, kFlashBottom = 172;
constexpr int32_t kCyclePicture = 134;  // the picture of the four-frame cycle
constexpr int16_t kKeepsEveryone = 3;   // an action class whose fighters the scene always draws

SurfaceRef LoadBattlefield(Game& g, int32_t number) {
  return LoadBattlePicture(g, "\\battlefield\\" + std::to_string(number) + ".gif", kBattlefieldWidth,
                           kBattlefieldHeight);
}

// A stopped fighter at the head of the queue leaves it, one a frame.
void DropStoppedHead(Game& g, int16_t actionId) {
  ActionQueueTable& q = g.battle.ActionQueue;
  // This runs only while no action is running and the head row holds a real actor rather than
  // Empty. Compacting moves the next entry up, so the following frame tests the new head.
  if (actionId != 0 || q.Actor(0) >= ActionQueueTable::Empty) return;
  if (g.statuses.FighterStatus.Get(q.Actor(0), StatusStop) <= 0) return;
  q.Actor(0) = ActionQueueTable::Empty;
  CompactActionQueue(g);
}

// A background change under way: the new picture rises from the bottom of
// the field by the rows the request names, and replaces the field at 160.
void DrawRisingBackground(Game& g, int32_t x, int32_t y) {
  BattleVarsTable& v = g.battle.BattleVars;
  DisplayState& d = g.display;
  // The request packs picture and height as id x 1000 + rows. For example, 12080 gives picture 12
  // (file 112) and 80 visible rows.
  const int32_t id = v.BackgroundRequest() / 1000;
  int32_t h = v.BackgroundRequest() % 1000;
  if (h > kBattlefieldHeight) h = kBattlefieldHeight;
  // This test comes before the load below, so the frame that completes the rise still draws the
  // incoming sheet at full height. On the next frame the request is 0 and DrawBattlefield takes
  // the still branch.
  if (v.BackgroundShift() == 1 && h == kBattlefieldHeight) {
    d.BattlefieldSheet = LoadBattlefield(g, id + 100);
    g.battle.BattleBackgroundId = static_cast<int16_t>(id);
    v.BackgroundShift() = 2;
    v.BackgroundRequest() = 0;
  }
  if (v.BackgroundShift() == 0) {
    v.BackgroundShift() = 1;
    d.IncomingBattlefieldSheet = LoadBattlefield(g, id + 100);
  }
  BltFastClipped(d.BackBuffer, x, y, kBattlefieldWidth, kBattlefieldHeight, d.BattlefieldSheet, 0, 0, 0);
  BltFastClipped(d.BackBuffer, x, y + kBattlefieldHeight - h, kBattlefieldWidth, h, d.IncomingBattlefieldSheet, 0,
                 kBattlefieldHeight - h, 0);
}

void DrawBattlefield(Game& g) {
  BattleState& b = g.battle;
  BattleVarsTable& v = b.BattleVars;
  DisplayState& d = g.display;
  const int32_t x = kFieldX + v.BattleShakeX(), y = kFieldY + v.BattleShakeY();
  // A flash takes precedence over every background kind. Only the fore colour is set back to white
  // afterwards.
  if (b.BattleFlashColor != 0) {
    platform::Surface& s = *d.BackBuffer;
    s.fore_color = static_cast<platform::RgbColor>(b.BattleFlashColor);
    s.fill_color = static_cast<platform::RgbColor>(b.BattleFlashColor);
    platform::DrawBox(s, x, y, kFlashRight, kFlashBottom);
    s.fore_color = platform::Rgb(255, 255, 255);
  } else if (b.BattleKind == 5) {
    DrawScrollingBackground(g);
  } else if (b.BattleKind == 4) {
    DrawBackgroundCycle6(g);
  } else if (v.CycleBackground() == 1) {
    // On a cycling background, a pending request loads picture 134 and clears the request. No
    // background is drawn on that frame.
    if (v.BackgroundRequest() < 1) {
      DrawBackgroundCycle4(g);
    } else {
      d.BattlefieldSheet = LoadBattlefield(g, kCyclePicture);
      v.BackgroundRequest() = 0;
    }
  } else if (v.BackgroundRequest() == 0) {
    BltFastClipped(d.BackBuffer, x, y, kBattlefieldWidth, kBattlefieldHeight, d.BattlefieldSheet, 0, 0, 0);
  } else {
    DrawRisingBackground(g, x, y);
  }
}

// Whether the enemy has a counterattack waiting ahead of the first ordinary
// queue entry.
bool CounterWaiting(const Game& g, int32_t f) {
  const ActionQueueTable& q = g.battle.ActionQueue;
  for (int k = 0; k <= 20; ++k) {
    // The scan stops at the first row of kind 0, so only counterattacks queued ahead of the first
    // ordinary entry count.
    if (q.Kind(k) == 0) return false;
    if (q.Kind(k) == 1 && q.Actor(k) == f) return true;
  }
  return false;
}

void DrawEnemy(Game& g, int32_t f) {
  BattleState& b = g.battle;
  // EnemyActing is set and then cleared within each call, so it serves only to keep a defeated
  // enemy visible while its counterattack is still waiting.
  if (CounterWaiting(g, f)) b.BattleVars.EnemyActing() = 1;
  if (b.HitState.WasActive(f) == 1 || b.FighterRecord.Hp(f) > 0 || b.BattleVars.EnemyActing() == 1)
    DrawEnemyFighter(g, f, 0);
  b.BattleVars.EnemyActing() = 0;
}

// The party, then the even enemy slots, then the odd ones.
void DrawFighters(Game& g, int16_t actor, int16_t actionId) {
  BattleState& b = g.battle;
  for (int32_t n = 0; n <= 11; ++n) {
    // Slots come out in the order 0-3, then 4,6,8,10 (2n-4 for n 4..7), then 5,7,9,11 (2n-11 for n
    // 8..11).
    const int32_t f = n <= 3 ? n : (n <= 7 ? 2 * n - 4 : 2 * n - 11);
    int16_t& blink = b.FighterFlags.HitBlink(f);
    // The hit blink counts up before the X and draw tests, so it keeps advancing even for fighters
    // that are not drawn this frame.
    if (blink >= 20001 && blink <= 20100) ++blink;
    if (b.FighterRecord.X(f) <= 0) continue;
    if (!SceneDrawsFighter(g, f, actor, actionId)) continue;
    if (f < 4) {
      DrawPartyFighter(g, f);
    } else {
      DrawEnemy(g, f);
    }
  }
}

void RunPhase(Game& g, int16_t& actor, int16_t& actionId) {
  // Phase 0 is not handled here. It goes through ActionIdlePhase after the message line has been
  // drawn.
  switch (g.battle.ActionPhase) {
    case 2: ActionExecutionPhase(g, actor, actionId); break;
    case 4: ActionReturnPhase(g, actor, actionId); break;
    case 1: ActionStartPhase(g, actor, actionId); break;
    default: break;
  }
}

void ClearCounterMarks(Game& g, int16_t actor) {
  BattleState& b = g.battle;
  // Counter marks are cleared only when the head entry does not keep its gauge, the acting fighter
  // is not the head's actor, and that fighter was not active at the hit.
  if (b.ActionQueue.KeepGauge(0) != 0 || actor == b.ActionQueue.Actor(0)) return;
  if (b.HitState.Get(actor, HitStateTable::WasActiveColumn) != 0) return;
  for (int f = 0; f <= 11; ++f) b.HitState.CounterQueued(f) = 0;
}

void DrawNumberAt(platform::Surface& s, int x, int y, int64_t n) {
  platform::DrawText(s, x, y, std::to_string(n));
}

void DrawDebugOverlay(Game& g) {
  const BattleState& b = g.battle;
  platform::Surface& s = *g.display.BackBuffer;
  if (g.settings.DebugMode == 1) {
    int64_t queued = 0;
    for (int f = 0; f <= 11; ++f) queued += b.HitState.CounterQueued(f);
    DrawNumberAt(s, 0, 0, b.ActionQueue.Actor(0));
    DrawNumberAt(s, 0, 8, b.ActionQueue.Actor(1));
    DrawNumberAt(s, 0, 16, queued);
    DrawNumberAt(s, 0, 24, g.frame.FrameCycle);
  }
  if (g.settings.DebugTools == 1) DrawNumberAt(s, 0, 200, b.FighterFlags(5, 40));
}

// With the development tools on, 1 and 2 held bring every enemy to 1 HP and
// make the party sturdy.
void DebugKeys(Game& g) {
  if (g.settings.DebugTools != 1) return;
  // Both keys must be held. The effect is reapplied on every frame they stay down.
  if (!Pressed(g, '1') || !Pressed(g, '2')) return;
  BattleState& b = g.battle;
  for (int f = 4; f <= 11; ++f)
    if (b.FighterRecord.Hp(f) > 1) b.FighterRecord.Hp(f) = 1;
  for (int f = 0; f <= 3; ++f) {
    b.FighterRecord.Hp(f) = 9999;
    g.statuses.FighterStatus(f, StatusImage) = 9999;
  }
}

}  // namespace

bool SceneDrawsFighter(const Game& g, int32_t f, int16_t actor, int16_t actionId) {
  const BattleState& b = g.battle;
  if (g.db.ActionTable.Get(actionId, ActionData::ClassColumn) == kKeepsEveryone) return true;
  // Before the impact (ImpactFlag 0) every fighter counts as not animated, whatever its counters
  // say.
  const bool not_animated = (b.HitState.AnimCounter(f) == 0 && b.BattleVars.HitPose(f) == 0) || b.ImpactFlag == 0;
  // An enemy passes this test even when it is the actor. Only an acting party member is left to
  // the phases.
  return not_animated && (b.ActionPhase == 0 || f >= 4 || f != actor);
}

void BattleScene(Game& g, int16_t& actor, int16_t& actionId) {
  BattleState& b = g.battle;
  b.MessageShown = 0;
  ClearSurface(g.display.BackBuffer, g.display.ClearColor);
  DropStoppedHead(g, actionId);
  DrawBattlefield(g);
  // The increment wraps at the int16_t conversion rather than saturating.
  b.PhaseTimer = static_cast<int16_t>(b.PhaseTimer + 1);
  DrawFighters(g, actor, actionId);
  RunPhase(g, actor, actionId);
  ClearCounterMarks(g, actor);
  DrawDebugOverlay(g);
  DrawBattleMessage(g);
  if (b.ActionPhase == 0) ActionIdlePhase(g, actor, actionId);
  // This runs after the phases every frame, so the cycling background keeps every fighter's image
  // status at 20002.
  if (b.BattleVars.CycleBackground() == 1)
    for (int f = 0; f <= 11; ++f) g.statuses.FighterStatus(f, StatusImage) = 20002;
  DrawBattleStatus(g);
  BattleEscape(g);
  BattleCommand(g);
  DebugKeys(g);
}

}  // namespace qrzt
