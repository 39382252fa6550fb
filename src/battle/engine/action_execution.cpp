/*
 * Runs one frame of an action's execution. ActionExecutionPhase loads a picture for category 14
 * and draws the actor's motion. Once ImpactFlag is 1, it passes each of the twelve targets through
 * TargetFrame, totals their counters, then runs fall checks and hit results. Each target's
 * AnimCounter drives it: a delay counts down to 1 and starts the counter. Counter 1 resolves the
 * hit, each frame redraws the struck fighters and plays the animation, and a reset to 0 applies
 * effects and starts the damage number. When counters, numbers, delays and the effect message
 * timer are all zero, EndOfAction runs.
 */
#include "battle/engine/action_execution.h"

#include "battle/display/attack_animation.h"
#include "battle/display/command_motion.h"
#include "battle/display/fighter_drawing.h"
#include "battle/display/fighter_sprites.h"
#include "battle/engine/action_end.h"
#include "battle/engine/hit_results.h"
#include "battle/rules/damage/damage.h"
#include "battle/rules/effects/effects.h"
#include "battle/rules/status_rolls/status_rolls.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"
#include "party/fighter_stats.h"

namespace qrzt {
namespace {

// Poses of the party sheets the struck fighters take.
constexpr int32_t kPoseGuard = 4;
constexpr int32_t kPoseStruck = 9;
constexpr int32_t kPoseImage = 11;
constexpr int16_t kGuardSound = 103;

// Enemies are redrawn in mode 0.
void DrawPlain(Game& g, int t) {
  if (t < 4) {
    DrawPartyFighter(g, t);
  } else {
    DrawEnemyFighter(g, t, 0);
  }
}

// The shield in hand (the left one when both hands hold one) beside the
// member; nothing when neither hand holds a shield.
void DrawHeldShield(Game& g, int k) {
  const PartyRecordTable& pr = g.party.PartyRecord;
  const ItemData& items = g.db.ItemTable;
  int32_t shield = 0;
  if (items.KindOr0(pr.RightHand(k)) == 3) shield = pr.RightHand(k);
  // The right hand is checked first, so a left-hand shield wins.
  if (items.KindOr0(pr.LeftHand(k)) == 3) shield = pr.LeftHand(k);
  if (shield == 0) return;
  const WeaponGraphicData& wg = g.db.WeaponGraphicTable;
  const int32_t row = items.WeaponGraphicOr0(shield);
  if (!WeaponGraphicData::InBounds(row, 0)) return;
  const int32_t x = wg.Frame(row, 0, 0), y = wg.Frame(row, 0, 1);
  const int32_t w = wg.Frame(row, 0, 2), h = wg.Frame(row, 0, 3);
  const FighterRecordTable& fr = g.battle.FighterRecord;
  // Drawn at the fighter's left edge, 5 px below its vertical centre.
  BltStretch(g.display.BackBuffer, fr.X(k), fr.Y(k) + IDiv(fr.Height(k), 2) - IDiv(h, 2) + 5, w, h,
             g.display.WeaponSheet, x, y, w, h, 1);
}

void DrawGuardShield(Game& g, int k) {
  const FighterRecordTable& fr = g.battle.FighterRecord;
  BltStretch(g.display.BackBuffer, fr.X(k), fr.Y(k) + IDiv(fr.Height(k), 2) - 10, 10, 20, g.display.WeaponSheet,
             230, 40, 10, 20, 1);
}

void DrawPose(Game& g, int k, int32_t pose) {
  const FighterRecordTable& fr = g.battle.FighterRecord;
  DrawPartySprite(g, k, fr.X(k), fr.Y(k), pose);
}

// A struck party member: the struck pose, or the pose of its defence.
void DrawStruckMember(Game& g, int k) {
  BattleState& b = g.battle;
  const HitStateTable& hs = b.HitState;
  // The struck pose needs no projectile in flight and an amount of at least 1; otherwise the
  // outcome picks the pose.
  const bool struck = hs.AnimCounter(k) >= 2 || b.BattleVars.HitPose(k) == 1;
  if (b.BattleVars.ProjectileInFlight() == 0 && hs.Amount(k) >= 1 && struck) {
    DrawPose(g, k, kPoseStruck);
    return;
  }
  switch (hs.Outcome(k)) {
    case OutcomeUndrawn: break;
    case OutcomeBlocked:
      DrawPose(g, k, kPoseGuard);
      DrawHeldShield(g, k);
      break;
    case OutcomeImage: DrawPose(g, k, kPoseImage); break;
    case OutcomeGuarded:
      DrawPose(g, k, kPoseGuard);
      DrawGuardShield(g, k);
      if (hs.AnimCounter(k) == 2) PlaySound(g, kGuardSound);
      break;
    default: DrawPartyFighter(g, k); break;
  }
}

// The fighters under the action's blow, drawn by the action's class; a
// shared animation redraws every later target with the locked one.
void RedrawStruck(Game& g, int t, int actor, int16_t action) {
  BattleState& b = g.battle;
  // With an animation lock, each target's frame redraws every slot from t to 11.
  const int last = b.BattleVars.AnimLock() < 1 ? t : 11;
  const int16_t cls = g.db.ActionTable.ClassOr0(action);
  for (int k = t; k <= last; ++k) {
    if (cls >= 0 && cls <= 2) {
      if (b.HitState.AnimCounter(k) > 0 || b.BattleVars.HitPose(k) == 1) {
        if (k >= 4) {
          DrawEnemyFighter(g, k, 0);
        } else if (k != actor) {
          DrawStruckMember(g, k);
        }
      } else if (b.HitState.Outcome(k) == OutcomeGuarded && k < 4) {
        DrawPose(g, k, kPoseGuard);
        DrawGuardShield(g, k);
        // Guard sounds are staggered: slot t + 1 sounds when t's counter reaches 6.
        if (b.HitState.AnimCounter(t) == 2 * (k - t) + 4) PlaySound(g, kGuardSound);
      }
    } else if (cls == 3) {
      if (k < 4) {
        DrawPartyFighter(g, k);
      } else if (b.FighterRecord.Hp(k) > 0) {
        DrawEnemyFighter(g, k, 0);
      }
    }
  }
}

// The hit on t, on the first frame of its animation.
void ResolveHit(Game& g, int t, int actor, int16_t action) {
  BattleState& b = g.battle;
  HitStateTable& hs = b.HitState;
  // The amount is still calculated, then zeroed below for any outcome past a hit.
  if (RollActionStatus(g, t) == 0) hs.Outcome(t) = OutcomeEvaded;
  if (HasAbility(g, t, 911) == 1 && t != actor) hs.Outcome(t) = OutcomeEvaded;
  hs.Amount(t) = RoundHalfEvenClamped(CalculateDamage(g, t));
  if (hs.Outcome(t) <= OutcomeHit) {
    // Party targets always take the hit pose; enemies take it only when the action has no
    // multi-target animation.
    if (t < 4 || g.db.ActionTable.MultiTargetAnimationOr0(action) == 0) b.BattleVars.HitPose(t) = 1;
  } else {
    hs.Amount(t) = 0;
  }
}

// The frame of t's animation: none for an absent target (it lasts 8
// frames), and none past the longest an animation may run.
void AnimationFrame(Game& g, int t, int16_t& actionId) {
  BattleState& b = g.battle;
  int32_t& counter = b.HitState.AnimCounter(t);
  if (GetFighterState(g, t) == FighterAbsent) {
    // An absent target's counter reaches 8 and resets without an animation, so it still ends
    // through AnimationEnded.
    if (counter > 7) counter = 0;
  } else if (counter > kLongestAnimation) {
    counter = 0;
  } else {
    PlayAttackAnimation(g, actionId);
  }
}

void AnimationEnded(Game& g, int t, int16_t action) {
  BattleState& b = g.battle;
  BattleVarsTable& v = b.BattleVars;
  // Without a lock each target clears its own pose; with one, the target at AnimLock - 1 clears
  // all twelve.
  if (v.AnimLock() == 0) {
    v.HitPose(t) = 0;
  } else if (t == v.AnimLock() - 1) {
    for (int k = 0; k < 12; ++k) v.HitPose(k) = 0;
  }
  if (b.HitState.Outcome(t) == OutcomeHit) ApplyActionEffects(g, t);
  const ActionData& at = g.db.ActionTable;
  // Misses, restoratives and classes above 0 start a number frame; effects apply only on a plain
  // hit.
  if (b.HitState.Outcome(t) > OutcomeHit || at.RestorativeOr0(action) == 1 || at.ClassOr0(action) > 0)
    b.HitState.NumberFrame(t) = 1;
}

void TargetFrame(Game& g, int t, int16_t& actor, int16_t& actionId) {
  BattleState& b = g.battle;
  HitStateTable& hs = b.HitState;
  b.SceneTarget = static_cast<float>(t);
  // A delay of 3 shows two plain frames, then starts the counter on the third.
  if (hs.AnimDelay(t) == 1) {
    hs.AnimCounter(t) = 1;
  } else if (hs.AnimDelay(t) >= 2) {
    DrawPlain(g, t);
    hs.AnimCounter(t) = 0;
  }
  if (hs.AnimCounter(t) != 0) {
    if (hs.AnimCounter(t) == 1) ResolveHit(g, t, actor, actionId);
    RedrawStruck(g, t, actor, actionId);
    AnimationFrame(g, t, actionId);
    if (hs.AnimCounter(t) == 0) AnimationEnded(g, t, actionId);
  }
  // Advancing after the checks means ResolveHit sees counter 1 on one frame only.
  if (hs.AnimCounter(t) > 0) ++hs.AnimCounter(t);
  if (hs.AnimDelay(t) > 0) --hs.AnimDelay(t);
}

// Nothing left to show: no animation, delay, number or effect message.
bool NothingLeft(Game& g) {
  BattleState& b = g.battle;
  int32_t s = 0;
  for (int t = 0; t < 12; ++t)
    s += b.HitState.AnimCounter(t) + b.HitState.NumberFrame(t) + b.HitState.AnimDelay(t);
  // The message timer counts only once all else is idle, and clears the text on its last tick; the
  // phase ends on the frame after the timer reaches 0.
  if (s == 0 && b.EffectMessageTimer > 0) {
    s = b.EffectMessageTimer;
    if (b.EffectMessageTimer == 1) b.EffectMessage.clear();
    --b.EffectMessageTimer;
  }
  return s == 0;
}

}  // namespace

void ActionExecutionPhase(Game& g, int16_t& actor, int16_t& actionId) {
  BattleState& b = g.battle;
  int16_t category = g.db.ActionTable.CategoryOr0(actionId);
  // Loaded once: the picture id is set to 175 at the same time.
  if (category == 14 && g.frame.EffectPictureId != 175 && b.ImpactFlag == 0) {
    g.frame.EffectPictureId = 175;
    g.display.EffectSheets[3] = LoadOptionalPictureSurface(g, "\\battle\\175.gif");
  }
  DrawCommandMotion(g, actor, actionId, category, b.PhaseTimer);
  if (b.ImpactFlag == 1) {
    for (int t = 0; t < 12; ++t) TargetFrame(g, t, actor, actionId);
    int32_t running = 0;
    for (int t = 0; t < 12; ++t) running += b.HitState.AnimCounter(t);
    b.BattleVars.AnimsRunning() = running;
    // Falls are checked for all targets before any hit result runs.
    for (int t = 0; t < 12; ++t) HitFallCheck(g, static_cast<int16_t>(t));
    for (int t = 0; t < 12; ++t) HitResultStep(g, static_cast<int16_t>(t));
  }
  if (NothingLeft(g)) EndOfAction(g);
}

}  // namespace qrzt
