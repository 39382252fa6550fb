// A whirling pillar carries fighters off: they tremble, are swept together
// and rise out of the top of the screen, and come back at their places
// vanished for a random number of ticks.
#include "animations/boss_scenes/families.h"
#include "animations/effect_drawing.h"
#include "battle/battle_state.h"
#include "battle/display/fighter_sprites.h"
#include "battle/rules/time_factor.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/random.h"
#include "party/fighter_stats.h"

namespace qrzt::boss_scenes {

namespace {

constexpr int32_t kLifted = 1000;
constexpr int16_t kReturning = 20000;

// The pillar with left edge p: four cells in turn, each built from its top
// 96 and top 65 rows, standing from y 12 to y 172.
void Pillar(EffectContext& e, int32_t p) {
  struct Cell {
    int16_t x, w, shift;
  };
  static constexpr Cell kCells[4] = {{152, 66, 0}, {0, 76, 0}, {218, 66, 10}, {76, 76, 10}};
  const Cell& c = kCells[e.F() % 4];
  const platform::SurfaceRef& sheet = e.g.display.EffectSheets[1];
  BlitCell(e.g, sheet, c.x, 384, c.w, 96, p + c.shift, 12);
  BlitCell(e.g, sheet, c.x, 384, c.w, 65, p + c.shift, 107);
}

// The pillar's sway: 0, 1, 2, 3, 2, 1 over six frames.
int32_t Sway(int32_t f) {
  const int32_t w = f % 6;
  return w >= 4 ? 6 - w : w;
}

}  // namespace

void PartsCarriedOff(EffectContext& e, int32_t) {
  Game& g = e.g;
  BattleState& b = g.battle;
  auto& fr = b.FighterRecord;
  const float sc = StatusTimeFactor(g);
  constexpr int32_t kParts[4] = {4, 5, 8, 9};
  if (e.At(1)) {
    e.Sound(229);
    for (int32_t s : kParts) {
      b.HomeY[static_cast<size_t>(s)] = fr.Y(s);
      b.HomeX[static_cast<size_t>(s)] = fr.X(s);
    }
    for (int32_t s : kParts) fr.Y(s) -= kLifted;
  }
  const int32_t f = e.F();
  Pillar(e, 2 * Sway(f) + 60);
  struct Place {
    int32_t x, y;
  };
  for (int32_t n = 0; n < 4; ++n) {
    const int32_t s = kParts[n];
    if (f >= 40 || GetFighterState(g, s) != FighterActive) continue;
    const int32_t tremble = 2 * ((f + n) % 3);
    Place p{};
    if (f < 23) {
      // The right pair is pulled left, the left pair right, the upper and
      // the lower ones close in.
      const int32_t x = n < 2 ? 180 - 3 * f : 3 * f + 46;
      const int32_t y = n % 2 == 0 ? 2 * f + 50 : 150 - 2 * f;
      p = {x, y + tremble};
    } else {
      static constexpr int32_t kRiseY[4] = {95, 90, 100, 105};
      p = {112 + n + tremble, kRiseY[n] - 10 * (f - 23)};
    }
    DrawEnemySprite(g, s, p.x, p.y, EnemyNormal);
  }
  if (e.At(50)) {
    for (int32_t s : kParts) {
      if (GetFighterState(g, s) != FighterActive) continue;
      const int32_t r = RandomBelow(g.rnd, 4);
      const double q = RandomTimes(g.rnd, 1.0);
      b.FighterFlags.Vanished(s) = static_cast<int16_t>(RoundHalfEven((q * 190 + 60) * sc + r * 1000));
      fr.X(s) = b.HomeX[static_cast<size_t>(s)];
      fr.Y(s) = b.HomeY[static_cast<size_t>(s)];
      b.FighterFlags.CounterBlow(s) = kReturning;
    }
    e.End();
  }
}

void MemberCarriedOff(EffectContext& e, int32_t) {
  Game& g = e.g;
  BattleState& b = g.battle;
  auto& fr = b.FighterRecord;
  const int32_t t = e.target;
  const float sc = StatusTimeFactor(g);
  if (e.At(1)) {
    e.Sound(229);
    b.HomeY[static_cast<size_t>(t)] = fr.Y(t);
    b.HomeX[static_cast<size_t>(t)] = fr.X(t);
    fr.Y(t) -= kLifted;
  }
  const int32_t f = e.F();
  Pillar(e, 2 * Sway(f) + b.HomeX[static_cast<size_t>(t)] - 33);
  const int32_t pose = 11 + 2 * (f % 2);
  const int32_t x = b.HomeX[static_cast<size_t>(t)] + 2 * (f % 3) - 2;
  if (f < 23) {
    DrawPartySprite(g, t, x, b.HomeY[static_cast<size_t>(t)], pose);
  } else if (f < 40) {
    DrawPartySprite(g, t, x, b.HomeY[static_cast<size_t>(t)] - 10 * (f - 23), pose);
  }
  if (e.At(50)) {
    double k = 1;
    if (HasAbility(g, t, 752) == 1) k = 1.5;
    if (HasAbility(g, t, 753) == 1) k = 0.5;
    const double q = RandomTimes(g.rnd, 1.0);
    b.FighterFlags.Vanished(t) = static_cast<int16_t>(RoundHalfEven(1000 * t + (q * 170 + 40) * k * sc));
    fr.X(t) = b.HomeX[static_cast<size_t>(t)];
    fr.Y(t) = b.HomeY[static_cast<size_t>(t)];
    b.FighterFlags.CounterBlow(t) = kReturning;
    fr.Gauge(t) = 6400;
    g.statuses.FighterStatus(t, StatusStunned) = 1;
    e.End();
  }
}

}  // namespace qrzt::boss_scenes
