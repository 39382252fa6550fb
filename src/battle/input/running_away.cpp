/*
 * Runs one frame of the escape attempt by updating g.battle.EscapeProgress, which starts at 0 and
 * later frames read back. With no able member the count is reset. Releasing Q and W also resets
 * it, unless the party already got away. While time is frozen the count is held. After more than
 * ten frames, a refusing battle pins it at kRefused. Otherwise it climbs to at most kMostFrames,
 * and past fifty frames each frame may jump it to kEscaped.
 */
#include "battle/input/running_away.h"

#include <cstdint>

#include "battle/rules/queue/availability.h"
#include "frame/game.h"
#include "frame/random.h"
#include "party/fighter_stats.h"
#include "ui/keys.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

constexpr int32_t kNoEscapeAbility = 503;
constexpr int32_t kRefused = 11;
constexpr int32_t kMostFrames = 1000;
constexpr int32_t kFramesBeforeRolls = 50;

bool Acts(Game& g, int32_t f) { return CanAct(g, f) == 1; }

int16_t Speed(const Game& g, int32_t f) { return static_cast<int16_t>(GetFighterStat(g, f, StatSpeed)); }

// The enemies' side: each able enemy, in slot order, adds its speed when it
// is faster than the total so far.
int32_t EnemySpeed(Game& g) {
  int32_t e = 0;
  for (int s = 4; s <= 11; ++s)
    if (Acts(g, s) && Speed(g, s) > e) e += Speed(g, s);
  return e;
}

// The able members' average speed, whole-number division.
int32_t PartyAverageSpeed(Game& g) {
  int32_t sum = 0, n = 0;
  for (int s = 0; s <= 3; ++s)
    if (Acts(g, s)) sum += Speed(g, s), ++n;
  return n > 0 ? sum / n : 0;
}

bool Frozen(const Game& g) {
  const BattleState& b = g.battle;
  // Time counts as frozen while an action is running whose KeepTime is not 1, during a reaction
  // phase, or during a forced turn.
  const bool running = b.CurrentAction.ActionId() != 0 && b.CurrentAction.KeepTime() != 1;
  return running || b.BattleVars.ReactionPhase() != 0 || b.ForcedTurn != 0;
}

bool Refused(const Game& g) {
  return PartyHasAbility(g, kNoEscapeAbility) == 1 || g.db.FormationTable.BossOr0(g.battle.FormationId) == 1;
}

void ShowRefusal(Game& g) {
  // The window and text are drawn only on frames with no battle message up.
  if (g.battle.MessageShown != 0) return;
  DrawWindow(g, 55, 20, 269, 44);
  platform::Surface* s = g.display.BackBuffer.get();
  if (s) s->font = g.display.PictureFont.get();
  DrawTextShadowed(g, 60, 24, "逃げられない！", 0);
  if (s) s->font = g.display.FormFont.get();
}

}  // namespace

void BattleEscape(Game& g) {
  int32_t& progress = g.battle.EscapeProgress;
  bool any_able = false;
  for (int s = 0; s <= 3; ++s) any_able = Acts(g, s) || any_able;
  if (!any_able) {
    progress = 0;
    return;
  }
  if (!AnyPressed(g, {'Q', 'W'})) {
    // A count at kEscaped survives the keys being let go.
    if (progress < kEscaped) progress = 0;
  } else if (Frozen(g)) {
    // An action that stops time holds the count where it is.
  } else if (progress > 10 && Refused(g)) {
    ShowRefusal(g);
    // Pinning at 11 keeps the count above 10, so every later frame with the keys held takes the
    // refusal branch again.
    progress = kRefused;
  } else {
    // The cap works by stepping back from 1001 to 1000, so a long hold keeps the count at 1000.
    if (++progress == kMostFrames + 1) progress = kMostFrames;
    // For example, progress 60 and a party average of 20 give 60 + 100 - 50 = 110. The enemies'
    // total must then be below 110 before the roll is even made.
    if (progress > kFramesBeforeRolls && EnemySpeed(g) < progress + PartyAverageSpeed(g) * 5 - 50 &&
        RandomTimes(g.rnd, 100) > 75)
      progress = kEscaped;
  }
  // Keys are flushed on every path except the early return when no member can act.
  FlushKeys(g);
}

}  // namespace qrzt
