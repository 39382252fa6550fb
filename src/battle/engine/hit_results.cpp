/*
 * Runs the result display of each hit frame by frame. HitResultStep steps a target's NumberFrame
 * through the result frames: it queues counters on frame 5, runs enemy HP scripts and marks a
 * lethal amount on the fall counter. It takes the amount on frame 1 for a periodic action or frame
 * 18 otherwise, and draws the number or mark through ShowResult. CatchFall sets a fighter with
 * certain traits from 0 back to 1 HP with a full gauge. HitFallCheck runs that catch and advances
 * a felled fighter's fall while no number is showing.
 */
#include "battle/engine/hit_results.h"

#include "battle/display/damage_numbers.h"
#include "battle/display/fighter_sprites.h"
#include "battle/engine/counters.h"
#include "battle/engine/gauges.h"
#include "battle/engine/hp_scripts.h"
#include "battle/rules/reactions/reactions.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"
#include "party/fighter_stats.h"

namespace qrzt {
namespace {

// Played on frame 3 of a miss-type mark.
constexpr int16_t kMissSound = 168;

bool Has(const Game& g, int f, int ability) { return HasAbility(g, f, ability) == 1; }

// Traits that leave a fighter at 1 HP with a full gauge instead of
// falling; true when one of them caught the fighter.
bool CatchFall(Game& g, int t, bool reset_fall) {
  BattleState& b = g.battle;
  bool caught = false;
  const auto catch_it = [&] {
    b.FighterRecord.Hp(t) = 1;
    b.FighterRecord.Gauge(t) = kGaugeFull;
    if (reset_fall) b.HitState.FallCounter(t) = 0;
    caught = true;
  };
  // Traits 988 and 950 catch only while ScriptStep is below 1, while 930 always catches. The first
  // catch sets HP to 1, so the second test fails and a fighter is caught at most once per call.
  if (b.FighterRecord.Hp(t) < 1 && (Has(g, t, 988) || Has(g, t, 950)) && b.BattleVars.ScriptStep() < 1) catch_it();
  if (b.FighterRecord.Hp(t) < 1 && Has(g, t, 930)) catch_it();
  return caught;
}

// Takes the amount off HP or MP, within 0 and the fighter's maximum.
void ApplyAmount(Game& g, int t) {
  BattleState& b = g.battle;
  const int32_t mp = b.BattleVars.AmountIsMp() == 1 ? 1 : 0;
  // MP lies two columns past HP, and the maximum read below is the stat after StatMaxHp. A
  // negative amount heals.
  int32_t& value = b.FighterRecord(t, FighterRecordTable::HpColumn + 2 * mp);
  value = AddSaturated(value, -int64_t{b.HitState.Amount(t)});
  // The catch runs before the floor at 0, so a caught fighter keeps 1 HP. For an MP amount it acts
  // only when HP is already below 1.
  CatchFall(g, t, false);
  if (value < 1) {
    value = 0;
    if (b.FighterRecord.Hp(t) == 0) b.HitState.FallCounter(t) = 0;
  }
  // Healing past the maximum is cut back, so 300 HP healed by 500 with a maximum of 600 ends at
  // 600.
  const auto most = static_cast<int32_t>(GetFighterStat(g, t, StatMaxHp + mp));
  if (value > most) value = most;
}

// A failed hit's mark, or the amount's number.
void ShowResult(Game& g, int16_t t, int32_t n) {
  BattleState& b = g.battle;
  HitStateTable& hs = b.HitState;
  BattleVarsTable& v = b.BattleVars;
  const int16_t action = b.CurrentAction.ActionId();
  // Anything but a successful restorative or drawn action without SingleTargetCure takes this
  // branch. Here an outcome of Hit draws nothing; only outcomes beyond Hit, other than Marked and
  // NoMark, draw the mark and set NoEscape.
  const bool marked = (g.db.ActionTable.RestorativeOr0(action) != 1 && v.DrawnAction() != 1) ||
                      hs.Outcome(t) != OutcomeHit || v.SingleTargetCure() != 0;
  if (marked) {
    const int32_t outcome = hs.Outcome(t);
    if (outcome > OutcomeHit && outcome != OutcomeMarked && outcome != OutcomeNoMark) {
      v.NoEscape() = 1;
      if (n == 3) PlaySound(g, kMissSound);
      const FighterRecordTable& fr = b.FighterRecord;
      BltStretch(g.display.BackBuffer, IDiv(fr.Width(t), 2) + fr.X(t) - 8, MissMarkY(fr.Height(t) + fr.Y(t), n),
                 16, 7, g.display.SystemSheet, 72, 262, 16, 7, 1);
    }
    // Setting NumberFrame to 0 on the last frame stops HitResultStep from advancing this display.
    if (n == kResultFrames) {
      hs.NumberFrame(t) = 0;
      hs.Outcome(t) = OutcomeHit;
      v.HitPose(t) = 0;
    }
    return;
  }
  v.NoEscape() = 0;
  if (n == 1 && (action == b.ResolvingAction || action == 1 || action == 2))
    QueueReaction(g, b.CurrentAction.Actor(), action);
  if (v.OwnDamageNumbers() == 0) DrawDamageNumber(g, t, hs.NumberFrame(t), hs.Amount(t));
  if (n == kResultFrames) {
    hs.NumberFrame(t) = 0;
    v.HitPose(t) = 0;
  }
}

}  // namespace

int32_t MissMarkY(int32_t bottom, int32_t n) {
  // The mark rises 6 pixels a frame to bottom − 28 on frame 7 and falls back to bottom − 10 on
  // frame 10. It then bounces to bottom − 14 on frames 12 and 13 and rests at bottom − 8.
  if (n >= 4 && n <= 6) return bottom - 6 * n + 14;
  if (n >= 7 && n <= 10) return bottom - 6 * (11 - n) - 4;
  if (n == 11 || n == 12) return bottom - 5 * n + 46;
  if (n == 13 || n == 14) return bottom - 5 * (15 - n) - 4;
  return bottom - 8;
}

void HitFallCheck(Game& g, int16_t t) {
  BattleState& b = g.battle;
  CatchFall(g, t, true);
  HitStateTable& hs = b.HitState;
  const bool shared_running = g.db.ActionTable.MultiTargetAnimationOr0(b.CurrentAction.ActionId()) != 0 &&
                              b.BattleVars.AnimsRunning() != 0;
  if (hs.NumberFrame(t) != 0 || b.BattleVars.ReactionPhase() != 0 || shared_running) return;
  if (hs.WasActive(t) != 1 || b.FighterRecord.Hp(t) >= 1) return;
  // A felled fighter's counter climbs to 10; the next call clears it and WasActive, which ends the
  // fall.
  if (hs.FallCounter(t) > 9) {
    hs.FallCounter(t) = 0;
    hs.WasActive(t) = 0;
  } else {
    ++hs.FallCounter(t);
  }
}

void HitResultStep(Game& g, int16_t t) {
  BattleState& b = g.battle;
  HitStateTable& hs = b.HitState;
  BattleVarsTable& v = b.BattleVars;
  const int32_t n = hs.NumberFrame(t);
  if (n < 1 || n > 20 || v.AnimsRunning() != 0) return;
  // Frame 9 ends one pending reaction, and the reaction phase closes when the last one ends.
  if (n == 9 && v.ReactionDue() == 1) {
    --v.PendingReactions();
    v.ReactionDue() = 0;
    if (v.PendingReactions() == 0) v.ReactionPhase() = 0;
  }
  // Counters on frame 5 see HP from before an ordinary amount is taken on frame 18, but after a
  // periodic amount, which is taken on frame 1.
  if (n == 5) QueueCountersAfterHit(g, t);
  // The HP scripts run before ApplyAmount in the same call, so any HP they change on frame 18 is
  // already in place when the amount comes off.
  if (t >= 4 && v.AmountIsMp() == 0) RunEnemyHpScripts(g, t);
  // A lethal amount with no counter queued sets the fall counter to n − 6, from 1 on frame 7 up to
  // 12 on frame 18.
  if (v.AmountIsMp() == 0 && n >= 7 && n <= 18 && v.ReactionPhase() == 0 &&
      hs.Amount(t) >= b.FighterRecord.Hp(t) && hs.CounterQueued(t) == 0)
    hs.FallCounter(t) = n - 6;
  if (t >= 4 && n <= 6) DrawEnemySprite(g, t, b.FighterRecord.X(t), b.FighterRecord.Y(t), 0);
  const bool periodic = b.CurrentAction.Origin() == 2;
  if ((n == 1 && periodic) || (n == kResultFrames - 1 && !periodic)) ApplyAmount(g, t);
  ShowResult(g, t, n);
  // With KeepTime set, the display is cut off at frame 15, before the last-frame resets in
  // ShowResult.
  if (hs.NumberFrame(t) == 15 && b.CurrentAction.KeepTime() == 1) {
    hs.NumberFrame(t) = 0;
    hs.FallCounter(t) = 0;
    b.CurrentAction.KeepTime() = 0;
  }
  // The frame advances only while NumberFrame is still above 0, so a display closed during this
  // call stays closed.
  if (v.AnimsRunning() == 0 && hs.NumberFrame(t) > 0) ++hs.NumberFrame(t);
}

}  // namespace qrzt
