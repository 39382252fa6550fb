/*
 * Draws one frame of the running action's animation on the execution phase's target, reading the
 * frame from that target's counter and zeroing the counter once the drawer reports the last frame.
 * A landed hit draws the action's own animation; a failed one draws its outcome's follow-up
 * animation, or ends after a short run.
 */
#include "battle/display/attack_animation.h"

#include <string>

#include "animations/animation_table.h"
#include "battle/battle_state.h"
#include "battle/display/fighter_sprites.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"
#include "platform/keyboard.h"
#include "ui/keys.h"

namespace qrzt {

namespace {

constexpr int32_t kCallerOfMonsters = 798;      // the enemy that keeps a called monster on screen
constexpr int16_t kBattlePictureAction = 1861;  // draws the target enemy's own picture
constexpr int32_t kFollowUpType = 2;
constexpr int16_t kSkipSound = 904;

// The follow-up animation of a hit outcome from parried to guarded (0:
// none); code 4 between them is written by nothing.
int32_t FollowUpOf(int32_t outcome) {
  // Indexed by outcome minus 2: OutcomeEvaded 5 reads index 3, animation 14; OutcomeGuarded 8
  // reads index 6, animation 23.
  constexpr int32_t kFollowUps[] = {10, 11, 12, 14, 13, 16, 23};
  return outcome >= OutcomeParried && outcome <= OutcomeGuarded ? kFollowUps[outcome - OutcomeParried] : 0;
}

void LoadActionPicture(Game& g, int32_t number) {
  g.frame.EffectPictureId = static_cast<int16_t>(number);
  g.display.EffectSheets[3] = LoadBattlePicture(g, "\\battle\\" + std::to_string(number) + ".gif",
                                                kActionPictureWidth, kActionPictureHeight);
}

// Makes sure the picture sheet holds what the action draws from.
void LoadPicturesFor(Game& g, int16_t action, int32_t target) {
  BattleVarsTable& v = g.battle.BattleVars;
  if (action == kBattlePictureAction) {
    const int32_t n = g.db.EnemyTable.Get(g.battle.FighterRecord.DataId(target), EnemyData::BattlePictureColumn);
    if (g.frame.EffectPictureId != n) LoadActionPicture(g, n);
  } else {
    const int32_t n = g.db.ActionTable.Get(action, ActionData::AnimationColumn);
    // Numbers below 100 leave the sheet as it is, and a set GifOverride stands in for the action's
    // own picture.
    if (!(g.frame.EffectPictureId == n || n < 100 || v.GifOverride() != 0)) LoadActionPicture(g, n);
  }
  // The override is cleared once loaded, so it loads only one time; an override already on the
  // sheet stays set.
  if (v.GifOverride() > 0 && v.GifOverride() != g.frame.EffectPictureId) {
    const int32_t n = v.GifOverride();
    v.GifOverride() = 0;
    LoadActionPicture(g, n);
  }
}

bool ActorCallsMonsters(const Game& g) {
  return g.battle.FighterRecord.Get(g.battle.CurrentAction.Actor(), FighterRecordTable::DataIdColumn) ==
         kCallerOfMonsters;
}

}  // namespace

void PlayAttackAnimation(Game& g, int16_t& actionId) {
  BattleState& b = g.battle;
  HitStateTable& hit = b.HitState;
  BattleVarsTable& v = b.BattleVars;
  if (ActorCallsMonsters(g) && v.CalledMonsterTimer() > 0) DrawCalledMonsterIdle(g);
  const int32_t t = RoundHalfEven(b.SceneTarget);
  if (t < 0 || t > 11) return;
  b.AnimFrame = hit.AnimCounter(t);
  // While a shared animation is locked to one slot, every other target's counter is zeroed, so
  // that target stops without drawing.
  if (v.AnimLock() > 0 && t != v.AnimLock() - 1) {
    hit.AnimCounter(t) = 0;
    return;
  }
  // A shared animation plays once, on the lowest running target, always as
  // a main animation.
  int32_t kept = -1, kept_outcome = 0;
  // Takes the lowest target with a running counter, locks AnimLock to it and makes its outcome a
  // hit for this call, so it draws the main animation; its real outcome is put back at the end.
  if (g.db.ActionTable.Get(actionId, ActionData::MultiTargetAnimationColumn) == 1) {
    for (int32_t i = 0; i <= 11 && kept < 0; ++i) {
      if (hit.AnimCounter(i) <= 0) continue;
      kept = i;
      kept_outcome = hit.Outcome(i);
      hit.Outcome(i) = OutcomeHit;
      v.AnimLock() = i + 1;
    }
  }
  if (hit.Outcome(t) == OutcomeHit) {
    LoadPicturesFor(g, actionId, t);
    const int32_t type = g.db.ActionTable.Get(actionId, ActionData::AnimationColumn);
    DrawAttackAnimation(g, type, actionId, t, b.AnimFrame);
    if (b.AnimFrame == 0) hit.AnimCounter(t) = 0;
  }
  const int32_t outcome = hit.Outcome(t);
  if (outcome != OutcomeHit) {
    if (const int32_t follow_up = FollowUpOf(outcome); follow_up > 0) {
      DrawAttackAnimation(g, kFollowUpType, follow_up, t, b.AnimFrame);
    } else if (b.AnimFrame >= kUnknownAnimationLastFrame) {
      b.AnimFrame = 0;  // an outcome that shows nothing ends after the short run
    }
    if (b.AnimFrame == 0) {
      hit.AnimCounter(t) = 0;
      // A failed hit by the monster-calling enemy stops the called monster's timer, so its idle
      // drawing at the top stops too.
      if (outcome > OutcomeHit && ActorCallsMonsters(g)) v.CalledMonsterTimer() = 0;
    }
  }
  // Holding E with Shift skips the animation: this target's counter is zeroed, whatever its frame.
  if (HeldTogether(g, 'E', platform::VkShift)) {
    PlaySound(g, kSkipSound);
    g.frame.KeyWait = static_cast<int16_t>(-g.settings.KeyRepeatFrames);
    hit.AnimCounter(t) = 0;
  }
  if (kept >= 0) hit.Outcome(kept) = kept_outcome;
}

}  // namespace qrzt
