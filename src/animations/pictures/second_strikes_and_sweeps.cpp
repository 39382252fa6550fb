// Strikes on one target from the action's picture: a burst rising from the
// feet, two columns of bursts, a sweeping blade, a growing burst, a shaking
// strike and a slow burst with a flicker.
#include "animations/pictures/families.h"
#include "animations/pictures/picture_drawing.h"

namespace qrzt::pictures {

void BurstFromFeet(EffectContext& e, int32_t) {
  const int32_t f = e.F(), c = f + 4;
  if (c >= 5 && c <= 24) BlitPictureCell(e, c, e.Cx() - 48, e.Foot() - 96);
  if (f % 10 == 1 && f < 50) e.Sound(252);
  EndAndClearFlash(e, 25);
}

// Ten bursts drifting down in two columns on the target's side; against an
// enemy the field fades from blue to white.
void CrossingBurstColumns(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  const bool member = e.TargetIsMember();
  for (int32_t k = 0; k < 10; ++k) {
    const int32_t c = f - 5 * k - 1;
    if (c < 0 || c > 18) continue;
    int32_t x;
    if (k < 5) {
      x = member ? 132 + 30 * k : 132 - 30 * k;
    } else {
      x = member ? 252 - 30 * (k - 5) : 12 + 30 * (k - 5);
    }
    BlitPictureCell(e, c, x, 2 * c + 12 * k - 40);
    if (c == 4) e.Sound(k < 5 ? 142 : 143);
  }
  if (member) {
    e.EndAt(90);
    return;
  }
  if (f >= 1 && f <= 40) {
    const int32_t v = 255 - 6 * (40 - f);
    Tint(e, v, v, 255);
  }
  EndAndClearFlash(e, 75);
}

// A blade cell sweeps down across the target, from the upper right for
// param 0 and from the upper left for param 1, with a hit cell over it.
void SweepingBlade(EffectContext& e, int32_t from_left) {
  const int32_t f = e.F();
  const int32_t dir = from_left ? 1 : -1;
  const int32_t x0 = e.Cx() - (from_left ? 43 : 48), y0 = e.Y() + e.H() / 4 - 35;
  const int32_t blade = from_left ? 96 : 0, hit = from_left ? 288 : 192;
  if (f < 10) {
    Blit(e, blade, 0, 96, 96, x0 - 60 * dir, y0 - 60);
  } else if (f <= 14) {
    const int32_t s = 15 * (f - 10);
    Blit(e, blade, 0, 96, 96, x0 - 60 * dir + s * dir, y0 - 60 + s);
  } else if (f <= 19) {
    Blit(e, blade, 0, 96, 96, x0 + 15 * dir, y0 + 15);
  }
  if (f == 11 || f == 12 || f == 14 || f == 15) Blit(e, hit, 0, 96, 96, x0, y0);
  if (f == 11 || f == 14) e.Sound(165);
  e.EndAt(23);
}

// A square that grows 16 pixels a frame around the target's upper part,
// alternating the first two cells; 96 square on frame 8.
void GrowingBurst(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  const int32_t x0 = e.Cx() - 48, y0 = e.Y() + e.H() / 4 - 48;
  if (f <= 20) {
    const int32_t s = f - 8, u = f % 2 == 1 ? 0 : 96;
    StretchCell(e.g, Picture(e), u, 0, 96, 96, x0 - 8 * s, y0 - 8 * s, 16 * s + 96, 16 * s + 96);
  }
  if (f % 3 == 1 && f <= 15) e.Sound(237);
  e.EndAt(24);
}

void ShakingStrike(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  if (f >= 3 && f <= 29) Blit(e, 96 * (f % 3), 0, 96, 96, e.Cx() - 48 + 3 * (f % 5), e.Cy() - 70);
  e.SoundAt(3, 259);
  e.EndAt(40);
}

// Cells 0 to 4 ten frames each, then cells 4 and 0 alternating, then the
// seventh cell of the row from frame 66.
void SlowBurst(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  int32_t v = f;
  if (f > 48) v = 49 - 40 * (f % 2);
  if (f > 65) v = 65;
  Blit(e, 96 * (v / 10), 0, 96, 96, e.Cx() - 48, e.Cy() - 48);
  e.EndAt(75);
}

}  // namespace qrzt::pictures
