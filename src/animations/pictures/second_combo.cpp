// The eight-hit combo: over 160 frames the acting member leaps at the target
// three times and strikes it eight times, with speed streaks over the field,
// coloured flashes, expanding rings and a shaking target. The hit's damage
// is split into eight portions shown as eight numbers of the effect's own.
#include <array>
#include <cmath>

#include "animations/pictures/families.h"
#include "animations/pictures/picture_drawing.h"
#include "animations/weapon_swing.h"
#include "battle/display/damage_numbers.h"
#include "frame/music.h"
#include "frame/random.h"

namespace qrzt::pictures {

namespace {

constexpr std::array<int32_t, 7> kPartDivisor = {15, 15, 15, 8, 15, 15, 10};
constexpr std::array<int32_t, 8> kNumberStart = {11, 21, 31, 45, 51, 61, 71, 125};

// Portions 0..6 are a random share of the damage, the last takes the rest:
// together they always make the whole damage.
void SplitDamage(Game& g, int32_t damage) {
  auto& parts = g.battle.HitParts;
  int32_t sum = 0;
  for (size_t i = 0; i < kPartDivisor.size(); ++i) {
    const double share = (RandomTimes(g.rnd, 1) + 0.2) * static_cast<double>(damage / kPartDivisor[i]);
    parts[i] = static_cast<int32_t>(std::floor(share));
    sum += parts[i];
  }
  parts[7] = damage - sum;
}

// A dot, a 7-pixel dash and, 12 pixels lower, a 10-pixel dash every 32
// pixels, scrolling left 10 pixels a frame within x 40..280, in whatever
// colour the back buffer holds.
void SpeedStreaks(Game& g, int32_t f) {
  const int32_t c = -10 * f;
  for (int32_t j = -10; j <= 50; ++j) {
    const int32_t x = 32 * j + c;
    for (int32_t i = 3; i <= 41; i += 6) {
      if (x > 40 && x + 1 < 280) EffectLine(g, x, 4 * i, x + 1, 4 * i);
      if (x + 15 > 38 && x + 22 < 283) EffectLine(g, x + 15, 4 * i, x + 22, 4 * i);
      if (x - 4 > 38 && x + 6 < 284) EffectLine(g, x - 4, 4 * (i + 3), x + 6, 4 * (i + 3));
    }
  }
}

// The actor's leaps and drifts, r frames into the strikes.
void MoveActor(Game& g, int32_t a, int32_t t, int32_t r) {
  auto& fr = g.battle.FighterRecord;
  int32_t& x = fr.X(a);
  int32_t& y = fr.Y(a);
  const auto drift = [&](int32_t dx, int32_t dy) {
    x += dx;
    y += dy;
  };
  if (r == 1) {
    x = fr.X(t) + fr.Width(t);
    y = fr.Y(t) + fr.Height(t) / 2 - 15;
  } else if ((r >= 2 && r <= 11) || (r >= 42 && r <= 51)) {
    drift(-2, 2);
  } else if (r == 12 || r == 52) {
    drift(-10, -10);
  } else if ((r >= 24 && r <= 32) || (r >= 64 && r <= 72)) {
    drift(-1, 1);
  } else if (r == 35) {
    x = fr.X(t) + fr.Width(t) - 5;
    y = fr.Y(t) + fr.Height(t) / 2 - 15;
  } else if (r == 90) {
    x = fr.X(t) + fr.Width(t);
    y = fr.Y(t) + fr.Height(t) / 2 - 30;
  } else if (r == 110) {
    x = fr.X(t) - 15;
    y = fr.Y(t) + fr.Height(t) - 5;
  }
}

// Two yellow rings with white insides growing around the actor.
void Rings(Game& g, int32_t a, int32_t r) {
  SetOutline(g);
  if (r > 90 && r < 100) {
    const double cx = FX(g, a) + 13, cy = FY(g, a) + 13;
    for (int32_t k = 0; k < 2; ++k) {
      const int32_t rho = r - 90 - 2 * k;
      SetFore(g, platform::Rgb(255, 255, 0));
      EffectCircle(g, cx, cy, 15 * rho);
      SetFore(g, platform::Rgb(255, 255, 255));
      EffectCircle(g, cx, cy, 15 * rho - 1);
    }
  }
  SetSolidFill(g);
}

// A strike of two cells running down-left across the target from its
// offset, the second one cell behind the first.
void Strike(EffectContext& e, int32_t r, int32_t base, int32_t ox, int32_t oy) {
  const int32_t q = r - base;
  if (q < 1 || q >= 20) return;
  const int32_t h = (5 * q) / 2;
  Blit(e, ((q / 2 - 1) / 2) * 96, 0, 96, 96, e.Cx() - h + ox, e.Cy() + h + oy);
  const int32_t h2 = (q / 2) * 5 - 10;
  Blit(e, ((q / 2 - 3) / 2) * 96, 0, 96, 96, e.Cx() - h2 + ox, e.Cy() + h2 + oy);
}

bool StrikeSoundFrame(int32_t r) {
  switch (r) {
    case 4:
    case 8:
    case 12:
    case 14:
    case 18:
    case 22:
    case 24:
    case 28:
    case 32: return true;
    default: return false;
  }
}

int32_t Flash(int32_t r) {
  switch (r) {
    case 6:
    case 16:
    case 26:
    case 46:
    case 56:
    case 66: return static_cast<int32_t>(platform::Rgb(140, 140, 255));
    case 4:
    case 14:
    case 24:
    case 44:
    case 54:
    case 64:
    case 35:
    case 110: return static_cast<int32_t>(platform::Rgb(250, 255, 140));
    case 37: return static_cast<int32_t>(platform::Rgb(140, 255, 140));
    case 112: return static_cast<int32_t>(platform::Rgb(255, 255, 100));
    default: return 0;
  }
}

bool Raised(int32_t r) {
  return r <= 4 || (r > 11 && r < 31 && (r / 2) % 5 == 1) || (r >= 35 && r <= 42) ||
         (r > 51 && r < 71 && (r / 2) % 5 == 0) || (r >= 91 && r <= 110);
}

// 2 right on frames 0 and 1 of every four, 2 left on frames 2 and 3, while
// the target is struck (26..109); 0 otherwise.
int32_t Shake(int32_t f) {
  if (f < 26 || f >= 110) return 0;
  return f % 4 <= 1 ? 2 : -2;
}

}  // namespace

void EightHitCombo(EffectContext& e, int32_t) {
  Game& g = e.g;
  BattleState& b = g.battle;
  const int32_t f = e.F(), r = f - 10, a = e.Actor(), t = e.target;
  b.BattleVars.OwnDamageNumbers() = 1;
  if (f == 1) SplitDamage(g, b.HitState.Amount(t));
  SpeedStreaks(g, f);
  if (f == 1 || f == 41 || f == 91) PlaySoundChannel4(g, 298);
  b.BattleVars.NoCastPose() = 1;
  const int32_t weapon = HeldWeaponGraphic(g, a);
  if (f == 1) {
    ClearAnimWork(g);
    b.AnimWork[0] = FX(g, a);
    b.AnimWork[1] = FY(g, a);
  }
  MoveActor(g, a, t, r);
  Rings(g, a, r);
  if (r == 91) PlaySoundChannel4(g, 286);

  Strike(e, r, 0, -35, -95);
  Strike(e, r, 10, -25, -85);
  Strike(e, r, 20, -15, -75);
  if (StrikeSoundFrame(r)) e.Sound(290);
  if (const int32_t q = r - 35; q > 0) {
    Blit(e, (q / 2) * 96, 96, 96, 96, e.Cx() - 5 * q - 25, e.Cy() - 3 * q - 25);
    if (q == 1) e.Sound(133);
  }
  Strike(e, r, 40, -35, -95);
  Strike(e, r, 50, -25, -85);
  Strike(e, r, 60, -15, -75);
  if (StrikeSoundFrame(r - 40)) e.Sound(290);
  if (const int32_t q = r - 110; q > 0) {
    Blit(e, (q / 2) * 96, 192, 96, 96, e.Cx() - 5 * q - 25, e.Cy() + 5 * q - 85);
    if (q - 2 > 0) Blit(e, (q / 2) * 96 - 192, 192, 96, 96, e.Cx() - 5 * (q - 2) - 30, e.Cy() + 5 * (q - 2) - 85);
    if (q == 2 || q == 4) e.Sound(285);
  }

  b.BattleFlashColor = Flash(r);
  if (a >= 0 && a <= 3) DrawWeaponSwing(g, a, Raised(r), weapon);
  b.FighterRecord.X(t) += Shake(f);

  for (size_t i = 0; i < kNumberStart.size(); ++i) {
    int32_t dx = Shake(f);
    if (i == 0 || i == 4) dx -= 20;
    if (i == 2 || i == 6) dx += 20;
    b.BattleVars.PopupOffsetX() = dx;
    b.BattleVars.PopupOffsetY() = i % 2 == 0 ? -10 : 2;
    const int32_t s = kNumberStart[i];
    if (f > s && f < s + 25) DrawDamageNumber(g, t, f - s, b.HitParts[i]);
  }

  if (e.At(160)) {
    e.End();
    b.BattleVars.NoCastPose() = 0;
    b.FighterRecord.X(a) = b.AnimWork[0];
    b.FighterRecord.Y(a) = b.AnimWork[1];
  }
}

}  // namespace qrzt::pictures
