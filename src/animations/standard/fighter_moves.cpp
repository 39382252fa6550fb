/*
 * Moves fighters by adding to the X in their battle records on chosen frames and taking the amount
 * back later. A sprite ends where it began unless its row changes, which adds a 15-pixel shift.
 * The row effects also draw two markers from the system sheet that swap cells every two frames.
 * Each effect ends at frame 20, except the row change, which ends at frame 30.
 */
#include "animations/standard/fighter_moves.h"

#include "animations/effect_drawing.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt {

namespace {

// Away from the other side: right for a member, left for an enemy.
int32_t AwayFromFoes(const EffectContext& c) { return c.TargetIsMember() ? 1 : -1; }

void Move(EffectContext& c, int32_t fighter, int32_t dx) { c.g.battle.FighterRecord.X(fighter) += dx; }

// The two row markers at (left_x, y) and (right_x, y): opposite cells of
// the system sheet, swapping every two frames.
void DrawMarkers(EffectContext& c, int32_t right_x, int32_t left_x, int32_t y) {
  // The phase flips every two frames. Phase 1 shifts the right marker's source to x 439, and phase
  // 0 shifts the left one, so the two always show opposite cells.
  const int32_t phase = (c.F() / 2) % 2;
  const int32_t right_shift = phase == 1 ? 5 : 0, left_shift = phase == 0 ? 5 : 0;
  Game& g = c.g;
  StretchCell(g, g.display.SystemSheet, 434 + right_shift, 246, 5, 20, right_x, y, 5, 20);
  StretchCell(g, g.display.SystemSheet, 434 + left_shift, 246, 5, 20, left_x, y, 5, 20);
}

}  // namespace

void StepAsideEffect(EffectContext& c, int32_t marks_hit) {
  c.SoundAt(1, 131);
  const int32_t d = AwayFromFoes(c);
  if (marks_hit != 0) c.g.battle.HitState.Amount(c.target) = 1;
  // Frames 1 and 2 each move the target 3 pixels away from its foes, and frame 20 takes the 6
  // pixels back.
  if (c.At(1) || c.At(2)) Move(c, c.target, 3 * d);
  if (c.At(20)) {
    Move(c, c.target, -6 * d);
    c.End();
  }
}

void PartyStepEffect(EffectContext& c, int32_t marks_hit) {
  c.SoundAt(1, 131);
  for (int32_t i = 0; i < 4; ++i) {
    if (c.At(1) || c.At(2)) Move(c, i, 3);
    if (c.At(20)) Move(c, i, -6);
    if (marks_hit != 0) c.g.battle.HitState.Amount(i) = 1;
  }
  c.EndAt(20);
}

void KnockBackEffect(EffectContext& c, int32_t) {
  c.SoundAt(1, 131);
  const int32_t d = AwayFromFoes(c);
  auto& fr = c.g.battle.FighterRecord;
  // The target moves only if it took a positive hit amount. Otherwise the effect just runs to
  // frame 20.
  if (c.g.battle.HitState.Amount(c.target) > 0) {
    if (c.At(1) || c.At(2)) Move(c, c.target, 6 * d);
    if (c.At(20)) {
      Move(c, c.target, -12 * d);
      // After the 12 pixels are returned, a member still in row 0 goes to row 1 and is set 15
      // pixels to the right.
      if (c.TargetIsMember() && fr.Row(c.target) == 0) {
        fr.Row(c.target) = 1;
        Move(c, c.target, 15);
      }
    }
  }
  c.EndAt(20);
}

void RowChangeEffect(EffectContext& c, int32_t) {
  c.SoundAt(1, 167);
  auto& fr = c.g.battle.FighterRecord;
  // A fighter in row 0 steps right and one in row 1 steps left. For enemies, d is still chosen
  // from the row value.
  const int32_t d = fr.Row(c.target) == 0 ? 1 : -1;
  if (c.Between(1, 20)) DrawMarkers(c, c.X() + 27, c.X() - 8, c.Y() + 5);
  if (c.Between(1, 5)) Move(c, c.target, 3 * d);
  // Frames 1 to 5 moved 15 pixels, which are taken back here. A member's row then flips and it
  // moves 15 pixels in the same direction, so from row 0 it ends 15 pixels right, in row 1.
  if (c.At(30)) {
    Move(c, c.target, -15 * d);
    c.End();
    if (c.TargetIsMember()) {
      fr.Row(c.target) = 1 - fr.Row(c.target);
      Move(c, c.target, 15 * d);
    }
  }
}

void RowMarkersEffect(EffectContext& c, int32_t) {
  // The markers sit 3 pixels past the right edge and 8 before the left, centred on half the
  // height.
  if (c.Between(1, 20)) DrawMarkers(c, c.X() + c.W() + 3, c.X() - 8, c.Y() + c.H() / 2 - 10);
  c.EndAt(20);
}

}  // namespace qrzt
