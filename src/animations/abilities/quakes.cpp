// Earthquake and parade.
#include <array>

#include "animations/abilities/families.h"
#include "battle/battle_state.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/random.h"

namespace qrzt::abilities {

namespace {
// Slot 31 is set to 1 on every quaking frame; saved Y sits at k + 16, at most slot 27, clear of
// it.
constexpr size_t kQuakeMark = 31;
constexpr size_t kSavedY = 16;
// This effect id shakes every slot from 0 to 11 instead of one side.
constexpr int32_t kBothSides = 253;

struct Side {
  int32_t lo, hi;
};
Side QuakingSide(const EffectContext& e, bool both) {
  // Slots 0 to 3 for a member target, 4 to 11 otherwise.
  if (both) return {0, 11};
  return e.TargetIsMember() ? Side{0, 3} : Side{4, 11};
}

// Saves the side's places, after clearing the work table.
void SavePlaces(Game& g, Side s) {
  ClearAnimWork(g);
  for (int32_t k = s.lo; k <= s.hi; ++k) {
    g.battle.AnimWork[static_cast<size_t>(k)] = g.battle.FighterRecord.X(k);
    g.battle.AnimWork[static_cast<size_t>(k) + kSavedY] = g.battle.FighterRecord.Y(k);
  }
}

// Every slot of the side within 3 pixels of its saved X, empty ones too.
void Jitter(Game& g, Side s) {
  // Offsets run from +3 down to just above -3 around the saved X; each frame starts from the saved
  // value, so the fighter never drifts.
  for (int32_t k = s.lo; k <= s.hi; ++k)
    g.battle.FighterRecord.X(k) =
        RoundHalfEven(g.battle.AnimWork[static_cast<size_t>(k)] + 3 - RandomTimes(g.rnd, 1.0) * 6);
}
}  // namespace

void QuakeStep(Game& g, int32_t a) {
  const double r1 = RandomTimes(g.rnd, 1.0);
  const double r2 = RandomTimes(g.rnd, 1.0);
  // X shake lies in [-a, a] and Y in [0, 2a]: a = 4 with r1 = 0.25 gives 4 - 2 = 2.
  g.battle.BattleVars.BattleShakeX() = RoundHalfEven(a - 2 * a * r1);
  g.battle.BattleVars.BattleShakeY() = RoundHalfEven(2 * a * r2);
}

void Earthquake(EffectContext& e, int32_t amplitude) {
  Game& g = e.g;
  e.SoundAt(1, 232);
  QuakeStep(g, amplitude);
  const Side s = QuakingSide(e, e.id == kBothSides);
  g.battle.AnimWork[kQuakeMark] = 1;
  // Saving must come before Jitter, which reads the saved places on this same frame.
  if (e.At(1)) SavePlaces(g, s);
  Jitter(g, s);
  // On frame 40 the jittered places are overwritten with the saved X and Y, and the shake is
  // zeroed.
  if (e.At(40)) {
    e.End();
    g.battle.BattleVars.BattleShakeX() = 0;
    g.battle.BattleVars.BattleShakeY() = 0;
    for (int32_t k = s.lo; k <= s.hi; ++k) {
      g.battle.FighterRecord.X(k) = g.battle.AnimWork[static_cast<size_t>(k)];
      g.battle.FighterRecord.Y(k) = g.battle.AnimWork[static_cast<size_t>(k) + kSavedY];
    }
  }
}

namespace {
// A figure of the crowd: its speed and start, its body's row and its cells'
// top on the monster sheet (the legs 46 rows below the body).
struct Figure {
  int16_t speed, start, y, cell_y;
};
constexpr std::array<Figure, 6> kCrowd = {{
    {10, 0, 90, 186},
    {12, -30, 108, 120},
    {15, -90, 60, 252},
    {9, 0, 120, 186},
    {13, -100, 100, 252},
    {11, -130, 40, 120},
}};

void DrawCrowd(EffectContext& e) {
  Game& g = e.g;
  // d bobs the figures 0 to 3 pixels; legs alternate between two leg rows 9 apart on every other
  // frame.
  const int32_t f = e.F(), d = f % 4, legs = 9 * (f % 2);
  const platform::SurfaceRef& sheet = g.display.EnemySheets[2];
  for (int32_t k = 0; k <= 4; ++k) {
    for (const Figure& n : kCrowd) {
      // Each figure repeats five times, 150 pixels apart: speed 10, start 0, at frame 20 the k = 1
      // copy is at x 50.
      const int32_t x = n.speed * f + n.start - 150 * k;
      BlitCell(g, sheet, 420, n.cell_y, 60, 46, x, n.y + d);
      BlitCell(g, sheet, 420, n.cell_y + 46 + legs, 60, 9, x, n.y + 46 + d);
    }
  }
}
}  // namespace

void Parade(EffectContext& e, int32_t) {
  Game& g = e.g;
  DrawCrowd(e);
  if (e.F() % 4 == 1) e.Sound(194);
  // From frame 21 the target's side jitters, with its places saved on that first frame.
  if (e.F() > 20) {
    if (e.F() % 3 == 1) e.Sound(131);
    const Side s = QuakingSide(e, false);
    g.battle.AnimWork[kQuakeMark] = 1;
    if (e.At(21)) SavePlaces(g, s);
    Jitter(g, s);
  }
  QuakeStep(g, 6);
  // Frame 100 ends the parade and zeroes the screen shake.
  if (e.At(100)) {
    e.End();
    g.battle.BattleVars.BattleShakeX() = 0;
    g.battle.BattleVars.BattleShakeY() = 0;
  }
}

}  // namespace qrzt::abilities
