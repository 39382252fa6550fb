#include "animations/pictures/monster_call.h"

#include <array>

#include "animations/animation_table.h"
#include "animations/pictures/second.h"
#include "battle/display/fighter_sprites.h"
#include "frame/game.h"
#include "frame/music.h"

namespace qrzt {

namespace {

constexpr int32_t kFirstFlicker = 1887, kLastFlicker = 1901;
constexpr int32_t kFirstEnemySlot = 4;
// The two enemies the first enemy slot flickers between.
constexpr int16_t kFlickerOdd = 795, kFlickerEven = 794;

// The performance of call m (1..13): the animation type whose procedure
// replays the same id, or kSecondPicture for the action-picture family's
// second procedure.
constexpr int32_t kSecondPicture = -1;
constexpr std::array<int32_t, 13> kPerformers = {
    0, 2, 2, 6, kSecondPicture, kSecondPicture, 2, 5, 2, 2, kSecondPicture, 0, kSecondPicture};

// The monster flies in over frames 1 to 10 and starts its performance on
// frame 10, which sees the performance's frame 1.
constexpr int32_t kArrival = 10, kPerformanceShift = 9;
constexpr int32_t kLastLeavingStep = 12;

// One frame of the performance with the frame lowered by the shift; a
// performance nobody draws ends after the short run of an unknown effect.
void Perform(Game& g, int32_t id, int32_t target, int32_t& frame) {
  const int32_t type = kPerformers[static_cast<size_t>(id - kFirstFlicker - 1)];
  if (type == kSecondPicture) {
    EndIfUnknown(AttackAnimationPicture2(g, id, target, frame), frame);
  } else {
    DrawAttackAnimation(g, type, id, target, frame);
  }
}

void Flicker(Game& g, int32_t id, int32_t& frame) {
  BattleState& b = g.battle;
  BattleVarsTable& v = b.BattleVars;
  const int32_t f = frame;
  if (f == 1) PlaySound(g, 170);
  if (f == 15) PlaySound(g, 171);
  if (f >= 15 && f <= 59) {
    const bool odd = f % 2 == 1;
    const bool first = id == kFirstFlicker;
    b.FighterRecord.DataId(kFirstEnemySlot) = odd == first ? kFlickerOdd : kFlickerEven;
  }
  if (f != 70) return;
  frame = 0;
  if (id == kFirstFlicker) {
    v.SavedSecondStep() = v.SecondStep();
    v.SecondStep() = 0;
  } else {
    v.SecondStep() = v.SavedSecondStep();
    v.ScriptStep() = 0;
  }
}

// Whether the target whose calls draw the monster has no animation running
// (its call ended, or was cut short and left the slot behind).
bool DrawingTargetIdle(const BattleState& b) {
  const int32_t s = b.MonsterCallTarget - 1;
  return s < 0 || s > 11 || b.HitState.AnimCounter(s) == 0;
}

void Call(Game& g, int32_t id, int32_t target, int32_t& frame) {
  BattleState& b = g.battle;
  const int32_t f = frame, monster = id - kFirstFlicker;
  if (f == 1) {
    PlaySoundChannel4(g, 334);
    b.MonsterCallPhase = 0;
    if (b.MonsterCallTarget == 0 || DrawingTargetIdle(b)) b.MonsterCallTarget = static_cast<int16_t>(target + 1);
    b.BattleVars.ContactHit() = 0;
  }
  const bool drawing = target + 1 == b.MonsterCallTarget;
  // Every other target ends with the one that draws the monster.
  if (!drawing && (b.MonsterCallTarget == 0 || DrawingTargetIdle(b))) {
    frame = 0;
    return;
  }
  if (b.MonsterCallPhase == 0) {
    if (f <= kArrival && drawing) {
      const int32_t p = 95 - 15 * (kArrival - f);
      DrawCalledMonster(g, monster, p, p);
    }
    if (f >= kArrival) {
      if (drawing) DrawCalledMonster(g, monster, 95, 95);
      frame = f - kPerformanceShift;
      Perform(g, id, target, frame);
      frame += kPerformanceShift;
      if (frame == kPerformanceShift) b.MonsterCallPhase = 1;
    }
  } else if (drawing) {
    // Flying away; only the drawing target's calls move the monster on.
    const int32_t p = 95 + 25 * b.MonsterCallPhase;
    DrawCalledMonster(g, monster, p, p);
    ++b.MonsterCallPhase;
  }
  if (b.MonsterCallPhase > kLastLeavingStep) {
    frame = 0;
    b.MonsterCallPhase = 0;
    b.MonsterCallTarget = 0;
    b.BattleVars.ContactHit() = 0;
  }
}

}  // namespace

bool AttackAnimation11(Game& g, int32_t effect, int32_t target, int32_t& frame) {
  if (effect < kFirstFlicker || effect > kLastFlicker) return false;
  if (effect == kFirstFlicker || effect == kLastFlicker) {
    Flicker(g, effect, frame);
  } else {
    Call(g, effect, target, frame);
  }
  return true;
}

}  // namespace qrzt
