// Fighters on the move: the sweeping line and slash, the dash off one side
// and back from the other, the charge through the party and the leap. Every
// move is undone by the recipe's own later frames.
#include <cstdint>

#include "animations/effect_drawing.h"
#include "animations/feats/families.h"
#include "battle/battle_state.h"
#include "frame/display.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt::feats {

namespace {

// A cell of the hit sheet stretched to (x, y, w, h).
struct HitStretch {
  int16_t sx, sy, sw, sh;
  int16_t dx, dy, dw, dh;  // offsets from the target's centre and the size
};

void DrawHitStretch(EffectContext& e, const HitStretch& s) {
  StretchCell(e.g, e.g.display.HitSheet, s.sx, s.sy, s.sw, s.sh, e.Cx() + s.dx, e.Cy() + s.dy, s.dw, s.dh);
}

// A slash from the upper right to the lower left of the target, frames 1-3.
constexpr HitStretch kSlash[] = {
    {18, 30, 18, 18, 2, -22, 18, 18},
    {30, 0, 30, 30, -15, -15, 30, 30},
    {18, 30, 18, 18, -26, 6, 18, 18},
};
// A streak across the target's middle, left to right, frames 1-3.
constexpr HitStretch kStreak[] = {
    {0, 53, 30, 5, -26, -3, 30, 5},
    {0, 48, 45, 5, -15, -3, 48, 5},
    {0, 53, 30, 5, 2, -3, 30, 5},
};

// Frames 26 to 28 of the slash or the streak, with its sound on the first.
void StrikeOnTarget(EffectContext& e, const HitStretch (&cells)[3], int32_t sound) {
  SubSequence later(e, 25);
  e.SoundAt(1, sound);
  if (e.Between(1, 3)) DrawHitStretch(e, cells[e.F() - 1]);
}

}  // namespace

void LineAndSlash(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  platform::DrawLine(*e.g.display.BackBuffer, 80 * (f - 1), 111, 80 * (f - 3), 111);
  e.SoundAt(1, 172);
  StrikeOnTarget(e, kSlash, 129);
  e.EndAt(30);
}

void Dash(EffectContext& e, int32_t kind) {
  auto& fr = e.g.battle.FighterRecord;
  const int32_t a = e.Actor();
  e.SoundAt(1, 172);
  if (e.Between(1, 10)) fr.X(a) += 40;
  if (kind == kDashStreak) StrikeOnTarget(e, kStreak, 149);
  if (e.At(30)) fr.X(a) -= 520;
  if (e.Between(30, 35)) fr.X(a) += 20;
  if (e.At(50)) {
    e.End();
    if (kind == kDashNextForm) fr.DataId(a) -= 1;
  }
}

void ChargeThrough(EffectContext& e, int32_t) {
  auto& fr = e.g.battle.FighterRecord;
  const int32_t a = e.Actor();
  if (e.Between(1, 30)) fr.X(a) += 20;
  if (e.At(15)) fr.X(a) -= 600;
  e.SoundAt(3, 232);
  // Per range of frames the sideways step and the sign of the vertical one.
  struct Swing {
    int16_t first, last, dx, dy;
  };
  constexpr Swing kLoop[] = {{4, 6, 9, -1}, {7, 12, -9, -1}, {13, 18, -9, 1}, {19, 24, 9, 1}, {25, 27, 9, -1}};
  for (const Swing& s : kLoop) {
    if (!e.Between(s.first, s.last)) continue;
    for (int32_t i = 0; i <= 3; ++i) {
      const int32_t d = i % 2 == 0 ? 9 : -9;
      fr.X(i) += s.dx;
      fr.Y(i) += s.dy * d;
    }
  }
  e.EndAt(35);
}

void Leap(EffectContext& e, int32_t kind) {
  BattleState& b = e.g.battle;
  auto& fr = b.FighterRecord;
  const int32_t a = e.Actor();
  if (e.At(1)) {
    e.Sound(235);
    for (int32_t i = 0; i <= 11; ++i) {
      if (b.FighterFlags.Vanished(i) <= 0) continue;
      if (kind == kLeapPullDown) {
        b.FighterFlags.Vanished(i) = 3;
        b.FighterFlags.VanishReturn(i) = kLasting;
      } else {
        e.g.statuses.FighterStatus(i, StatusShrunk) = kLasting;
      }
    }
  }
  if (e.Between(1, 20)) fr.Y(a) -= 12;
  if (e.Between(41, 60)) fr.Y(a) += 12;
  e.SoundAt(30, 193);
  e.SoundAt(41, 236);
  if (e.At(60)) {
    e.End();
    b.FighterFlags.GaugePreset(a) = 6000;
  }
}

}  // namespace qrzt::feats
