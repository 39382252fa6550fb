/*
 * Draws the party and enemy fighters for one frame. A party member is skipped while hidden, absent
 * or vanished, and drawn plainly while reacting. Otherwise a hovering member is shifted by small
 * offsets over a shadow, its status icons take 20-frame turns, and its pose is chosen by the first
 * rule that holds. The shift is then undone, and the burning and countdown marks go at the resting
 * place. Enemies are drawn or skipped by whether an enemy is acting, their fall and counter
 * states, and the mode asked for.
 */
#include "battle/display/fighter_drawing.h"

#include <array>

#include "battle/battle_state.h"
#include "battle/display/fighter_sprites.h"
#include "battle/rules/resistances/companions.h"
#include "frame/display.h"
#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

// Passed to GetFighterStat for the low-HP pose test.
constexpr int kStatMaxHp = 1;

struct LeftIcon {
  // An icon row holds when its status is set or the fighter has either ability; sx is its column
  // on row 246 of the system sheet.
  int s1, a1, a2;  // a status, then up to two abilities (0 none)
  int32_t sx;
};
// The left icons in the order they take turns; every row may show.
constexpr std::array<LeftIcon, 9> kLeftIcons{{
    {StatusBerserk, 209, 505, 292},
    {StatusUndead, 550, 0, 312},
    {StatusPoison, 0, 0, 232},
    {StatusSilence, 0, 0, 272},
    {StatusSleep, 0, 0, 252},
    {StatusFrozen, 0, 0, 332},
    {StatusLevelDrain, 0, 0, 412},
    {StatusCommandLock, 0, 0, 372},
    {StatusVulnerable, 0, 0, 392},
}};

struct RightIcon {
  // The helper is tested through PartyHasHelper; any of the three is enough.
  int status, ability, helper;  // 0 none
  int32_t sx, sy;
};
constexpr std::array<RightIcon, 5> kRightIcons{{
    {StatusMagicBarrier, 206, 13, 352, 262},
    {StatusPhysicalBarrier, 207, 12, 372, 262},
    {StatusDeflect, 204, 0, 392, 262},
    {StatusImmunity, 0, 0, 352, 278},
    {StatusEffectShield, 0, 0, 372, 278},
}};

bool Set(const Game& g, int32_t f, int status) { return g.statuses.FighterStatus(f, status) > 0; }
// Ability 0 never matches, so a row may leave a slot empty.
bool Has(const Game& g, int32_t f, int ability) { return ability > 0 && HasAbility(g, f, ability) == 1; }

bool Hovers(const Game& g, int32_t f) { return Set(g, f, StatusFloat) || Has(g, f, 208); }

// The hover offsets of this frame: 0, +1, 0, -1, four frames (x) and six
// frames (y) each.
int32_t HoverX(int32_t cycle) {
  const int32_t p = cycle / 4;
  return p % 4 <= 1 ? p % 2 : -(p % 2);
}
int32_t HoverY(int32_t cycle) {
  const int32_t q = (cycle + 2) / 6;
  return q % 4 <= 1 ? q % 2 : -(q % 2);
}

// Of the rows that hold, the one whose 20-frame turn it is; -1 when none.
template <typename Row, size_t N, typename Holds>
int Turn(const std::array<Row, N>& rows, int32_t cycle, Holds holds) {
  std::array<int, N> shown{};
  int n = 0;
  for (size_t i = 0; i < N; ++i)
    if (holds(rows[i])) shown[static_cast<size_t>(n++)] = static_cast<int>(i);
  return n == 0 ? -1 : shown[static_cast<size_t>((cycle / 20) % n)];
}

void DrawIcons(Game& g, int32_t f, int32_t x, int32_t y) {
  DisplayState& d = g.display;
  const int32_t cycle = g.frame.FrameCycle;
  const int left = Turn(kLeftIcons, cycle,
                        [&](const LeftIcon& i) { return Set(g, f, i.s1) || Has(g, f, i.a1) || Has(g, f, i.a2); });
  if (left >= 0)
    BltStretch(d.BackBuffer, x - 15, y - 10, 20, 16, d.SystemSheet, kLeftIcons[static_cast<size_t>(left)].sx, 246,
               20, 16, 1);
  // The paralysis bar switches sides every 4 frames and between two columns every 2.
  if (Set(g, f, StatusParalysis)) {
    const int32_t sx = (cycle / 2) % 2 == 0 ? 434 : 439;
    BltStretch(d.BackBuffer, (cycle / 4) % 2 == 0 ? x - 8 : x + 27, y + 5, 5, 20, d.SystemSheet, sx, 246, 5, 20,
               1);
  }
  const int right = Turn(kRightIcons, cycle, [&](const RightIcon& i) {
    return Set(g, f, i.status) || Has(g, f, i.ability) || (i.helper > 0 && PartyHasHelper(g, f, i.helper) == 1);
  });
  if (right >= 0) {
    const RightIcon& i = kRightIcons[static_cast<size_t>(right)];
    BltFastClipped(d.BackBuffer, x + 24, y - 10, 20, 14, d.SystemSheet, i.sx, i.sy, 1);
  }
}

// The pose of the queued action of the member, or -1 when none is queued.
int32_t QueuedPose(const Game& g, int32_t f) {
  const ActionQueueTable& q = g.battle.ActionQueue;
  for (int k = 0; k <= 20; ++k) {
    if (q.Actor(k) != f) continue;
    const int16_t category = g.db.ActionTable.Get(q.ActionId(k), 4);
    return category >= 1 && category <= 19 ? 7 : 6;
  }
  return -1;
}

// Draws the member's pose at (x, y) by the first rule that holds.
void DrawPose(Game& g, int32_t f, int32_t x, int32_t y) {
  const BattleState& b = g.battle;
  const int32_t cycle = g.frame.FrameCycle;
  int32_t pose = 0;
  if (Set(g, f, StatusPetrify)) {
    pose = 14;
  } else if (GetFighterState(g, f) == FighterDown) {
    pose = 12;
  } else if (g.frame.GameMode == ModeBattleWon && b.BattleBackgroundId != 31) {
    pose = (cycle / 4) % 2 == 1 ? 11 : 0;
  } else if (Set(g, f, StatusSleep) || Set(g, f, StatusParalysis)) {
    pose = 10;
  } else if (Set(g, f, StatusConfusion)) {
    // Every 5 frames k flips, moving 2 px right and switching pose 11 to 13; the sprite rises 1 px
    // on cycle % 5 of 3 or 4.
    const int32_t k = (cycle % 10) / 5;
    DrawPartySprite(g, f, x + 2 * k, y - (cycle % 5) / 3, 11 + 2 * k);
    return;
  } else if (b.EscapeProgress > 0) {
    pose = (cycle / 2) % 2 == 1 ? 1 : 0;
  } else if (Set(g, f, StatusHelper)) {
    const int16_t t = g.statuses.FighterStatus(f, StatusHelperTimer);
    // The last 10 frames of the helper timer use pose 8.
    pose = t >= 1 && t <= 10 ? 8 : 7;
  } else if (Set(g, f, StatusPoison) || Set(g, f, StatusUndead) || Has(g, f, 550) ||
             b.FighterRecord.Hp(f) < static_cast<int32_t>(GetFighterStat(g, f, kStatMaxHp) / 8)) {
    pose = 10;
  } else if (const int32_t queued = QueuedPose(g, f); queued >= 0) {
    pose = queued;
  } else if (b.FighterFlags.Defending(f) > 0 || b.FighterFlags.Guarded(f) > 0) {
    pose = 6;
  }
  DrawPartySprite(g, f, x, y, pose);
}

void DrawMarks(Game& g, int32_t f) {
  DisplayState& d = g.display;
  const FighterRecordTable& r = g.battle.FighterRecord;
  const int32_t x = r.X(f), y = r.Y(f);
  if (Set(g, f, StatusBurning))
    BltFastClipped(d.BackBuffer, x + 6, y + 17, 20, 14, d.SystemSheet, g.frame.FrameCycle % 2 == 0 ? 332 : 312,
                   277, 1);
  const int32_t counter = g.statuses.FighterStatus(f, StatusActionCountdown);
  if (counter <= 0) return;
  // The count is shown in 20-frame steps: 45 shows 3; 1 shows 1, since -1 / 20 truncates to 0.
  const int32_t n = (counter - 2) / 20 + 1;
  if (n / 10 > 0) BltStretch(d.BackBuffer, x + 5, y + 2, 8, 8, d.SystemSheet, 72 + 8 * (n / 10), 246, 8, 8, 1);
  BltStretch(d.BackBuffer, x + 13, y + 2, 8, 8, d.SystemSheet, 72 + 8 * (n % 10), 246, 8, 8, 1);
}

}  // namespace

void DrawEnemyFighter(Game& g, int32_t fighter, int32_t mode) {
  if (fighter < 4 || fighter > 11) return;
  const BattleState& b = g.battle;
  if (b.FighterFlags.Vanished(fighter) > 0) return;
  const bool active = GetFighterState(g, fighter) == FighterActive;
  const int32_t x = b.FighterRecord.X(fighter), y = b.FighterRecord.Y(fighter);
  // While an enemy acts, inactive enemies show only with a counter queued; otherwise inactive ones
  // show only while falling, and any falling enemy is drawn in the falling mode.
  if (b.BattleVars.EnemyActing() != 0) {
    if (!active && b.HitState.CounterQueued(fighter) == 0) return;
  } else {
    if (!active && b.HitState.FallCounter(fighter) == 0) return;
    if (b.HitState.FallCounter(fighter) > 0) {
      DrawEnemySprite(g, fighter, x, y, EnemyFalling);
      return;
    }
  }
  // Modes other than EnemyNormal and EnemyActing draw nothing.
  if (mode == EnemyNormal || mode == EnemyActing) DrawEnemySprite(g, fighter, x, y, mode);
}

void DrawPartyFighter(Game& g, int32_t fighter) {
  if (fighter < 0 || fighter > 3) return;
  BattleState& b = g.battle;
  FighterRecordTable& r = b.FighterRecord;
  if (b.BattleVars.HidePartySprites() > 0 || b.FighterFlags.Absent(fighter) > 0 ||
      b.FighterFlags.Vanished(fighter) > 0)
    return;
  // ReactionTarget counts members from 1, so member f is the target at f + 1; it gets pose 0 with
  // no hover, icons or marks.
  if (b.BattleVars.ReactionTarget() - 1 == fighter) {
    DrawPartySprite(g, fighter, r.X(fighter), r.Y(fighter), 0);
    return;
  }
  const int32_t cycle = g.frame.FrameCycle;
  const bool hovers = Hovers(g, fighter);
  // The extra -5 lifts a hovering member; the shadow is drawn after the x shift but before the y
  // shift, so it stays on the ground.
  const int32_t dx = hovers ? HoverX(cycle) : 0, dy = hovers ? HoverY(cycle) - 5 : 0;
  if (hovers) {
    r.X(fighter) += dx;
    DisplayState& d = g.display;
    BltStretch(d.BackBuffer, r.X(fighter) + 7, r.Y(fighter) + r.Height(fighter) - 2, 16, 6, d.SystemSheet, 96, 262,
               16, 6, 1);
    r.Y(fighter) += dy;
  }
  DrawIcons(g, fighter, r.X(fighter), r.Y(fighter));
  DrawPose(g, fighter, r.X(fighter), r.Y(fighter));
  // Removes the same offsets, so the record keeps its resting place for other code.
  r.X(fighter) -= dx;
  r.Y(fighter) -= dy;
  // Drawn after the offsets are removed, so the marks do not hover.
  DrawMarks(g, fighter);
}

}  // namespace qrzt
