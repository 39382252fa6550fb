// Effects drawn on the target from the fixed sheets, changing nothing in
// the battle: a monster-sheet picture sequence, sparks bursting around the
// target, four sparkles, two leaping creatures, eight circling stars and two
// rings of particles.
#include <algorithm>
#include <cmath>
#include <utility>

#include "animations/boss_scenes/families.h"
#include "animations/effect_drawing.h"
#include "battle/battle_state.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"
#include "frame/random.h"

namespace qrzt::boss_scenes {

void PictureSequence(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F();
  // Each cell alone for ten frames, then flickering with the next for
  // twenty; cells of 150 x 150, four to a row.
  for (int32_t i = 0; i <= 13; ++i) {
    int32_t k = -1;
    if (f > 30 * i && f <= 30 * i + 10) k = i;
    if (f > 30 * i + 10 && f <= 30 * i + 30) k = f % 2 == 1 ? i : i + 1;
    if (k >= 0) BlitCell(g, g.display.EnemySheets[10], (k % 4) * 150, (k / 4) * 150, 150, 150, 30, 20);
  }
  e.EndAt(400);
}

void SparkBursts(EffectContext& e, int32_t) {
  Game& g = e.g;
  auto& work = g.battle.AnimWork;
  e.SoundAt(1, 277);
  const int32_t rx = e.W() > 39 ? e.W() + 10 : 50;
  const int32_t ry = e.H() > 39 ? e.H() + 10 : 50;
  const int32_t f = e.F();
  const platform::SurfaceRef& hits = g.display.HitSheet;
  // Each spark jumps to a new point every fourth frame and shrinks over the
  // next three; an entry left by an earlier effect shows until then.
  for (int32_t i = 0; i < 9; ++i) {
    const int32_t ph = (f + i) % 4;
    if (ph == 3 || work[static_cast<size_t>(i)] == 0) {
      work[static_cast<size_t>(i)] = RoundHalfEven(RandomTimes(g.rnd, rx) + e.Cx() - rx / 2);
      work[static_cast<size_t>(i + 9)] = RoundHalfEven(RandomTimes(g.rnd, ry) + e.Cy() - ry / 2);
    }
    const int32_t x = work[static_cast<size_t>(i)], y = work[static_cast<size_t>(i + 9)];
    if (ph == 2) BlitCell(g, hits, 0, 58, 32, 32, x - 16, y - 16);
    if (ph == 1) BlitCell(g, hits, 8, 90, 16, 16, x - 8, y - 8);
    if (ph == 0) BlitCell(g, hits, 0, 98, 8, 8, x - 4, y - 4);
  }
  e.EndAt(35);
}

void FourSparkles(EffectContext& e, int32_t) {
  Game& g = e.g;
  e.SoundAt(1, 132);
  const int32_t f = e.F();
  static constexpr int16_t kCells[4][2] = {{280, 0}, {280, 16}, {296, 16}, {296, 0}};
  const int16_t* cell = kCells[f % 4];
  int32_t d = 4 * f;
  if (d > 20 && d < 60) d = 20;
  if (d >= 60) d = 80 - d;
  const int32_t px = e.Cx() - 8, py = e.Cy() - 8;
  for (const auto& [sx, sy] : {std::pair{1, 1}, std::pair{-1, 1}, std::pair{1, -1}, std::pair{-1, -1}})
    BlitCell(g, g.display.WeaponSheet, cell[0], cell[1], 16, 16, px + sx * d, py + sy * d);
  e.EndAt(20);
}

void LeapingCreatures(EffectContext& e, int32_t) {
  Game& g = e.g;
  e.SoundAt(1, 213);
  const int32_t f = e.F();
  const int32_t k = f % 15;
  const int32_t b = e.Foot() - 60;
  const platform::SurfaceRef& sheet = g.display.EnemySheets[0];
  if ((f >= 0 && f < 10) || (f >= 15 && f < 25))
    BlitCell(g, sheet, 300, 410, 50, 47, e.Cx() - 60 + 3 * k, b + 3 * k);
  if ((f >= 5 && f < 15) || (f >= 20 && f < 30))
    BlitCell(g, sheet, 450, 230, 50, 47, e.Cx() + 10 - 3 * (k - 5), b + 3 * (k - 5));
  e.EndAt(40);
}

void CirclingStars(EffectContext& e, int32_t) {
  Game& g = e.g;
  e.SoundAt(1, 302);
  const int32_t f = e.F();
  const platform::SurfaceRef& sheet = g.display.EffectSheets[0];
  for (int32_t i = 0; i < 8; ++i) {
    // The ring turns by 45 radians a frame.
    const double a = 45.0 * f + 0.785398 * i;
    const int32_t x = RoundHalfEven(std::cos(a) * 25 + e.X() + 5);
    const int32_t y = RoundHalfEven(std::sin(a) * 25 + e.Y() + 8);
    if ((e.target + i) % 2 == 0) {
      BlitCell(g, sheet, 164, 169, 11, 18, x, y);
    } else {
      BlitCell(g, sheet, 150, 169, 14, 19, x, y);
    }
  }
  e.EndAt(40);
}

void ParticleRings(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F();
  if (f == 1 || f == 16) e.Sound(310);
  if (f == 16 || f == 31) PlaySoundChannel4(g, 104);
  constexpr SheetCell kParticle = {305, 150, 13, 13};
  constexpr double kDegree = 0.01745328888888889;
  const auto ring = [&](double cx, double cy, double r) {
    for (int32_t i = 0; i < 8; ++i) {
      const double c = std::cos(i * 45 * kDegree), s = std::sin(i * 45 * kDegree);
      e.Stretch(kParticle, RoundHalfEven(cx + r * c - 7), RoundHalfEven(cy + r * s - 7), 13, 13);
    }
  };
  // One ring grows from below left of the centre, another shrinks toward
  // above right, twice each.
  if (f >= 1 && f < 30) ring(e.Cx() - 20, e.Cy() + 30, 4 * (f % 15));
  if (f >= 15 && f < 45) ring(e.Cx() + 20, e.Cy() - 30, 4 * (15 - f % 15));
  e.EndAt(45);
}

}  // namespace qrzt::boss_scenes
