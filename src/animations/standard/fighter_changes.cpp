/*
 * Runs two per-frame battle effects that write fighter records through the EffectContext. The
 * self-destruct plays its sounds, zeroes the actor's HP on frame 15 and draws burst cells from a
 * frame table on odd frames. For one id, it also restores slots 6 to 11 on frame 40 and blinks
 * them until frame 60. The trembling effect nudges the target's position on each frame until frame
 * 28. Both read the frame from c.F() and expect one call per frame, in order.
 */
#include "animations/standard/fighter_changes.h"

#include <array>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/fighter_stats.h"
#include "party/member_stats.h"

namespace qrzt {

namespace {

constexpr int32_t kRevivingId = 745;  // brings the enemies of slots 6 to 11 back
constexpr int32_t kFirstRevived = 6;
constexpr int32_t kBlinkShift = 1000;  // off the screen and back

// A burst cell of the self-destruct over frames [first, last], on the
// actor or the target, squeezed into 33 x 32 at (cx + dx, cy - 16).
struct BurstStep {
  int16_t first, last;
  bool on_actor;
  SheetCell cell;
  int16_t dx;
};
// The actor's cells cover frames 1 to 14 and the target's cover 21 to 36. Each dx is half its
// cell's source width (38 gives -19), so the stretched cell stays centred.
constexpr std::array<BurstStep, 8> kSelfDestructBurst = {{
    {1, 4, true, {0, 416, 33, 32}, -16},
    {5, 8, true, {33, 416, 38, 32}, -19},
    {9, 10, true, {0, 448, 33, 32}, -16},
    {11, 14, true, {33, 448, 38, 32}, -19},
    {21, 24, false, {0, 416, 33, 32}, -16},
    {25, 28, false, {33, 416, 38, 32}, -19},
    {29, 32, false, {0, 448, 33, 32}, -16},
    {33, 36, false, {33, 448, 38, 32}, -19},
}};

void Revive(Game& g) {
  BattleState& b = g.battle;
  // Each of slots 6 to 11 loses its absent flag and gets its max-HP stat, rounded half to even, as
  // HP.
  for (int32_t k = kFirstRevived; k < 12; ++k) {
    b.FighterFlags.Absent(k) = 0;
    b.FighterRecord.Hp(k) = RoundHalfEven(GetFighterStat(g, k, StatMaxHp));
  }
}

}  // namespace

void SelfDestructEffect(EffectContext& c, int32_t) {
  Game& g = c.g;
  BattleState& b = g.battle;
  const int32_t f = c.F(), a = c.Actor();
  c.SoundAt(1, 128);
  c.SoundAt(23, 128);
  if (f == 15) {
    b.HitState.WasActive(a) = 0;
    b.FighterRecord.Hp(a) = 0;
  }
  // Only odd frames draw, so a step over frames 5 to 8 shows on frames 5 and 7.
  if (Mod(f, 2) == 1) {
    for (const BurstStep& s : kSelfDestructBurst) {
      if (f < s.first || f > s.last) continue;
      const int32_t who = s.on_actor ? a : c.target;
      // Centre of the chosen fighter's box, taken from its record on each frame, so it follows any
      // move.
      const int32_t cx = b.FighterRecord.X(who) + b.FighterRecord.Width(who) / 2;
      const int32_t cy = b.FighterRecord.Y(who) + b.FighterRecord.Height(who) / 2;
      c.Stretch(s.cell, cx + s.dx, cy - 16, 33, 32);
    }
  }
  if (c.id == kRevivingId) {
    if (f == 40) Revive(g);
    // Odd frames subtract 1000 and even frames add it back. The twenty frames 41 to 60 sum to
    // zero, so the revived enemies end where they started.
    if (f >= 41 && f <= 60)
      for (int32_t k = kFirstRevived; k < 12; ++k)
        b.FighterRecord.X(k) += Mod(f, 2) == 0 ? kBlinkShift : -kBlinkShift;
  }
  c.EndAt(60);
}

void TremblingTargetEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  if (f < 1) return;
  auto& r = c.g.battle.FighterRecord;
  // Frames 1 and 2 move left. After that, four-frame runs alternate right and left. Over frames 1
  // to 28 both X and Y sum to zero, e.g. X is -4 +8 -8 +8 -8 +8 -8 +4.
  const int32_t dx = f <= 2 || Mod((f - 3) / 4, 2) == 1 ? -2 : 2;
  r.X(c.target) += dx;
  r.Y(c.target) += Mod(f, 2) == 1 ? 1 : -1;
  c.EndAt(28);
}

}  // namespace qrzt
