// Effects that change the battle as they play: the scripted step counter
// and the enemies it transforms, an enemy's advance into its next form, a
// monster picture sliding across before the target falls, and a leap that
// fells a random choice of enemies.
#include <cstddef>

#include "animations/effect_drawing.h"
#include "animations/techniques/families.h"
#include "battle/display/fighter_sprites.h"
#include "battle/rules/queue/availability.h"
#include "battle/rules/resistances/resistances.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/random.h"

namespace qrzt::techniques {

namespace {

// Slots 4 to 11 hold the enemies, so every enemy loop in this file walks this range.
constexpr int32_t kFirstEnemy = 4, kLastEnemy = 11;
// The actor is drawn in this pose on every frame of the leap.
constexpr int32_t kPose = 11;

// Turns every enemy of data row `from` into row `to`, and `from2` into `to2`.
void Transform(Game& g, int32_t from, int32_t to, int32_t from2, int32_t to2) {
  auto& fr = g.battle.FighterRecord;
  for (int32_t i = kFirstEnemy; i <= kLastEnemy; ++i) {
    // The else-if changes each fighter at most once per call, so when `to` equals `from2` a
    // fighter is not carried on to `to2` in the same pass.
    if (fr.DataId(i) == from) {
      fr.DataId(i) = to;
    } else if (fr.DataId(i) == from2) {
      fr.DataId(i) = to2;
    }
  }
}

}  // namespace

void ScriptStepCount(EffectContext& e, int32_t) {
  Game& g = e.g;
  int32_t& step = g.battle.BattleVars.ScriptStep();
  // The count lives in the battle's variables, so it carries across separate uses of the action
  // until a reset or a revert sets it to 0.
  step += 1;
  // Only the call that brings the count to 4 turns rows 194 and 196 into 195 and 197 and leaves
  // the effect running; every other count ends it at once.
  if (step == 4) {
    Transform(g, 194, 195, 196, 197);
  } else {
    e.End();
  }
}

void ScriptStepReset(EffectContext& e, int32_t) {
  e.g.battle.BattleVars.ScriptStep() = 0;
  e.EndAt(1);
}

void ScriptStepRevert(EffectContext& e, int32_t) {
  e.g.battle.BattleVars.ScriptStep() = 0;
  // Undoes the step-4 change, mapping 195 back to 194 and 197 back to 196.
  Transform(e.g, 195, 194, 197, 196);
  e.EndAt(1);
}

void Advance(EffectContext& e, int32_t) {
  Game& g = e.g;
  auto& fr = g.battle.FighterRecord;
  const int32_t t = e.target;
  // Each use moves the enemy 15 pixels right and to a random height of about 50 to 125. Once X
  // passes 149 the enemy takes the next data row: X 140 becomes 155, and DataId 300 becomes 301.
  fr.X(t) += 15;
  fr.Y(t) = RoundHalfEven(RandomTimes(g.rnd, 75) + 50);
  if (fr.X(t) > 149) fr.DataId(t) += 1;
  fr.Gauge(t) = 4000;
  e.EndAt(1);
}

void SlidingPictureFall(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F();
  // The 100 by 98 picture moves 25 pixels a frame: its left edge is at -75 on frame 0, 0 on frame
  // 3 and 100 on frame 7.
  BlitCell(g, g.display.EnemySheets[5], 0, 0, 100, 98, 25 * (f - 3), 56);
  e.SoundAt(5, 172);
  // From frame 111 the blink value counts up from 20001, one per frame.
  if (f > 110) g.battle.FighterFlags.HitBlink(e.target) = static_cast<int16_t>(20000 + (f - 110));
  // HP and the fall counter are set once, on frame 125, after the last message has begun at frame
  // 110.
  if (e.At(125)) {
    g.battle.FighterRecord.Hp(e.target) = 0;
    g.battle.HitState.FallCounter(e.target) = 1;
  }
  if (f >= 50 && f < 100) {
    g.frame.MessageText = "魔獣「な、なんだ　この光は……！」";
  } else if (f >= 100 && f < 110) {
    g.frame.MessageText = "魔獣「ぐわあっ！」";
  } else if (f >= 110 && f < 130) {
    g.frame.MessageText = "　そんな……ただの一撃で……！";
  }
  e.EndAt(130);
}

void FellingLeap(EffectContext& e, int32_t) {
  Game& g = e.g;
  auto& work = g.battle.AnimWork;
  const auto chosen = [&work](int32_t i) { return work[static_cast<size_t>(i)] > 0; };
  const int32_t f = e.F();
  if (e.At(1)) {
    ClearAnimWork(g);
    e.Sound(244);
    for (int32_t i = kFirstEnemy; i <= kLastEnemy; ++i) {
      // An enemy is picked when 50 minus its resist value 55 falls below a random draw up to 100.
      // With a value of 0 a draw above 50 picks it, so about half the time; with 50 or more nearly
      // every draw picks it.
      if (IsTargetable(g, i) > 0 && 50 - GetResistValue(g, i, 55) < RandomTimes(g.rnd, 100))
        work[static_cast<size_t>(i)] = 1;
    }
    // A boss formation drops every random pick, but the next loop still picks each enemy of data
    // row 244, so those enemies fall even then.
    if (g.db.FormationTable.Boss(g.battle.FormationId) > 0) ClearAnimWork(g);
    for (int32_t i = kFirstEnemy; i <= kLastEnemy; ++i)
      if (g.battle.FighterRecord.DataId(i) == 244) work[static_cast<size_t>(i)] = 1;
  }
  // Chosen slots are redrawn before the actor and the hit cells, so those are drawn over them.
  for (int32_t i = 0; i <= kLastEnemy; ++i)
    if (chosen(i)) RedrawFighter(g, i);
  // The actor leaps up and over to the left: (165, 105), (140, 90),
  // (100, 75), (80, 90), (60, 105), then stands at (40, 110).
  const int32_t a = e.Actor();
  if (f < 3) {
    DrawPartySprite(g, a, 190 - 25 * f, 120 - 15 * f, kPose);
  } else if (f < 6) {
    DrawPartySprite(g, a, 160 - 20 * f, 120 - 15 * (6 - f), kPose);
  } else {
    DrawPartySprite(g, a, 40, 110, kPose);
  }
  if (f > 10) {
    const platform::SurfaceRef& hits = g.display.HitSheet;
    for (int32_t i = kFirstEnemy; i <= kLastEnemy; ++i) {
      if (!chosen(i)) continue;
      const int32_t x = FCX(g, i) - 20, y = FCY(g, i) - 29;
      e.SoundAt(11, 133);
      // The hit cell grows 20 pixels a frame on frames 11 and 12 and shows at its full 58 through
      // frame 24. On frames 25 and 26 it slides down 20 and then 40 pixels while its height drops
      // to 12 and then 0.
      if (f <= 12) {
        BlitCell(g, hits, 336, 48, 40, 20 * (f - 10), x, y);
      } else if (f <= 24) {
        BlitCell(g, hits, 336, 48, 40, 58, x, y);
      } else if (f <= 26) {
        BlitCell(g, hits, 336, 48 + 20 * (f - 25), 40, 12 * (26 - f), x, y + 20 * (f - 24));
      }
    }
  }
  // Frame 30 ends the leap, three frames after the last hit cell.
  if (e.At(30)) {
    e.End();
    e.Sound(262);
  }
}

}  // namespace qrzt::techniques
