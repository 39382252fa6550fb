// The creature effects that tint the battlefield or fly sprites across it.
#include <array>
#include <cmath>

#include "animations/enemy_specials/type4_groups.h"
#include "frame/basic_math.h"

namespace qrzt::creatures {

int32_t Quiet(Call&, int32_t end) { return end; }

int32_t Sparks(Call& c, int32_t) {
  EffectContext& e = c.e;
  const int32_t f = e.F();
  if (f >= 20 && f <= 59 && f % 4 == 1) {
    const double r = Rnd(c), r2 = Rnd(c);
    Stretch(c, e.g.display.HitSheet, 8, 90, 16, 16, RoundHalfEven(r * e.W() + e.X() - 8),
            RoundHalfEven(r2 * e.H() + e.Y() - 8), 16, 16);
    e.Sound(194);
  }
  return 60;
}

// Odd frames flash white, frames 18, 22 and 26 yellow, the others between
// 15 and 28 show the plain field.
int32_t Flashes(Call& c, int32_t) {
  EffectContext& e = c.e;
  const int32_t f = e.F();
  e.SoundAt(15, 214);
  e.g.battle.BattleFlashColor = 0;
  if (f >= 15 && f <= 28) {
    if (f % 4 == 2) Tint(c, 255, 255, 0);
    if (f % 2 != 0) Tint(c, 255, 255, 255);
  }
  return 30;
}

// The blue that deepens over the first 50 frames.
static void DeepeningBlue(Call& c, int32_t f) {
  if (f < 50) {
    Tint(c, 240 - 4 * f, 240 - 4 * f, 255);
  } else {
    Tint(c, 40, 40, 255);
  }
}

// The orbs run along a widening spiral from the left, then circle about
// (246, 110).
int32_t OrbSwirl(Call& c, int32_t) {
  EffectContext& e = c.e;
  const int32_t f = e.F();
  DeepeningBlue(c, f);
  if (f >= 95) e.g.battle.BattleFlashColor = 0;
  e.SoundAt(1, 204);
  for (int32_t j = 0; j <= 8; ++j) {
    const int32_t p = f + 2 * j;
    int32_t x, y;
    if (p < 72) {
      x = RoundHalfEven(40 * std::cos(kDegree * 15 * p) + 3 * p + 20);
      y = RoundHalfEven(30 * std::sin(kDegree * 15 * p) + 110);
    } else {
      x = RoundHalfEven(30 * std::cos(kDegree * 20 * p) + 246);
      y = RoundHalfEven(15 * std::sin(kDegree * 20 * p) + 110);
    }
    Stretch(c, Effects(c, 0), 200, 280, 20, 20, x, y, 20, 20);
  }
  const bool odd = f % 2 != 0;
  if ((f >= 60 && f <= 90 && (f >= 75 || odd)) || (f > 90 && f < 105 && odd))
    Stretch(c, Monsters(c, 2), 300, 0, 60, 60, 220, 80, 60, 60);
  return 100;
}

// Each bird is 4 frames behind the one before; the flocks fly left 8
// pixels a frame.
int32_t TwoFlocks(Call& c, int32_t) {
  static constexpr std::array<int32_t, 8> kLower = {90, 140, 137, 70, 130, 102, 143, 150};
  static constexpr std::array<int32_t, 8> kUpper = {125, 100, 93, 82, 60, 150, 83, 66};
  EffectContext& e = c.e;
  const int32_t f = e.F();
  e.g.battle.BattleFlashColor = 0;
  e.SoundAt(2, 210);
  if (f < 70) {
    DeepeningBlue(c, f);
    for (size_t j = 0; j < 8; ++j) {
      const int32_t x = 250 - 8 * (f - 4 * static_cast<int32_t>(j));
      Stretch(c, Effects(c, 0), 300, 100, 50, 25, x, kLower[j] - 12, 50, 25);
      Stretch(c, Effects(c, 0), 300, 100, 50, 25, x, kUpper[j] - 12, 50, 25);
    }
  }
  return 70;
}

// The sky reddens over 20 frames and holds; the creature crosses three
// times with three afterimages, hidden on frames 20, 40 and from 60.
int32_t RedSky(Call& c, int32_t) {
  EffectContext& e = c.e;
  const int32_t f = e.F();
  if (f >= 1 && f <= 20) Tint(c, 10 * f + 1, 0, 0);
  for (int32_t k = 0; k <= 3; ++k) {
    Blit(c, Effects(c, 3), 96 * ((f + k) % 3), 48, 96, 48, 60 * k + 20, 12);
    Blit(c, Effects(c, 3), 96 * ((f + k + 1) % 3), 0, 96, 48, 60 * k + 20, 125);
  }
  e.SoundAt(1, 203);
  if (f == 31) e.Sound4(203);
  for (int32_t j = 3; j >= 0; --j) {
    if (f >= 1 && f <= 19) {
      Blit(c, Monsters(c, 7), 100, 200, 100, 100, 300 - 25 * f + 15 * j, 20);
    } else if (f >= 21 && f <= 39) {
      Blit(c, Monsters(c, 7), 300, 200, 100, 100, 25 * (f - 25) - 15 * j, 70);
    } else if (f >= 41 && f <= 59) {
      Blit(c, Monsters(c, 7), 100, 200, 100, 100, 300 - 25 * (f - 45) + 15 * j, 45);
    }
  }
  return 70;
}

// Six streams start 12 frames apart and move 4 pixels a frame toward the
// target's side.
int32_t PictureStreams(Call& c, int32_t) {
  static constexpr std::array<int32_t, 6> kHeights = {50, 90, 70, 100, 40, 80};
  EffectContext& e = c.e;
  const int32_t f = e.F();
  e.SoundAt(1, 282);
  if (f >= 1 && f <= 30) Tint(c, 0, 0, 10 * f + 1);
  for (int32_t k = 0; k < 6; ++k) {
    const int32_t g = f - 40 - 12 * k;
    const int32_t sx = 96 * (g % 3);
    const int32_t y = kHeights[static_cast<size_t>(k)];
    if (e.TargetIsMember() && g > 0 && g < 25) Blit(c, Effects(c, 3), sx, 0, 96, 96, 4 * g + 140, y);
    if (!e.TargetIsMember() && g > 0 && g < 35) Blit(c, Effects(c, 3), sx, 0, 96, 96, 160 - 4 * g, y);
  }
  e.SoundAt(40, 173);
  e.SoundAt(70, 173);
  return 140;
}

}  // namespace qrzt::creatures
