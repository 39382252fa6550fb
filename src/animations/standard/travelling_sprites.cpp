/*
 * Carries a sprite from the actor's centre to the target, or runs rows of sprites across the
 * field. Each throw gets its flight length from the horizontal gap between centres, at 3, 9 or 10
 * pixels a frame, and a matching vertical step per frame; the sprite then rests on the target
 * until the end. The runner rows draw four rows of three runners, mirrored by which side the
 * target is on.
 */
#include "animations/standard/travelling_sprites.h"

#include <array>
#include <cstdlib>

#include "animations/effect_drawing.h"
#include "animations/hit_marks.h"
#include "animations/standard/particles_and_layers.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt {

namespace {

int32_t Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// A runner's cell on the strip and its offset u from where its row starts,
// q frames into its run (m its start step): run in, stop and turn, run off.
struct RunnerPose {
  int16_t sx, w;
  int32_t u;
  bool shown;
};
// q = f + m, so a larger m puts the runner further along: m 4 at frame 0 has q 4 and u 60. The
// runner runs in 5 pixels a frame to q 8, stops and turns, runs off 6 pixels a frame from q 22,
// and is hidden after q 59.
RunnerPose RunnerAt(int32_t f, int32_t m) {
  const int32_t q = f + m;
  if (q <= 8) return {111, 34, 40 + 5 * q, true};
  if (q <= 10) return {145, 27, 55 + 5 * (m + 8 - f), true};
  if (q <= 12) return {172, 28, 55 - 3 * (q - 10), true};
  if (q <= 17) return {172, 28, 65 + (q - 17), true};
  if (q <= 21) return {145, 27, 60 + 5 * (q - 17), true};
  if (q <= 59) return {111, 34, 75 + 6 * (q - 21), true};
  return {0, 0, 0, false};
}

// How far each of the four rows stands out of line, in three spells.
int32_t RowJitter(int32_t f, int32_t row) {
  // Frames 0 to 10 use the first spell, 11 to 19 the second, and 20 on the third; each entry
  // shifts one row.
  constexpr std::array<std::array<int32_t, 4>, 3> kJitter = {{{4, 0, 8, -2}, {2, -4, 1, 5}, {6, -1, 5, -6}}};
  const size_t spell = f < 11 ? 0 : f < 20 ? 1 : 2;
  return kJitter[spell][static_cast<size_t>(row)];
}

}  // namespace

void SpinningThrowEffect(EffectContext& c, int32_t) {
  const Game& g = c.g;
  const int32_t f = c.F(), a = c.Actor();
  // The gap between the actor's and the target's centres, in 3-pixel steps; its sign is the
  // direction.
  const auto steps = static_cast<int32_t>(Int((c.X() + c.W() / 2 - FX(g, a) - FW(g, a) / 2) / 3.0));
  const int32_t n = std::abs(steps), s = Sign(steps);
  // The flight aims from the actor's feet to the target's feet, and the step is 0 when n is 0.
  const double vy = n != 0 ? static_cast<double>(c.H() + c.Y() - FY(g, a) - FH(g, a)) / n : 0.0;
  if (f < n) {
    c.Cell(SpinningParticle(f), RoundHalfEven(3 * s * f + FW(g, a) / 2 + FX(g, a) - 6),
           RoundHalfEven(vy * f + FH(g, a) + FY(g, a) - 12));
    // A sound plays on frames 1, 5, 9 and so on while the sprite is in flight.
    if (f % 4 == 1) c.Sound(194);
  }
  // The hit mark shows for the three frames n to n + 2 near the target's feet.
  if (n <= f && f < n + 3)
    DrawHitMark(c.g, kLargeSpark, c.W() / 2 + c.X() - 9, c.H() + c.Y() - 13, Transfer::Stretched);
  if (n != 0) c.SoundAt(n, 193);
  c.EndFrom(n + 10);
}

void WideThrowEffect(EffectContext& c, int32_t) {
  const Game& g = c.g;
  const int32_t f = c.F(), a = c.Actor();
  c.SoundAt(1, 214);
  // n stays fractional, so the comparisons use the exact gap: a gap of 100 gives n ≈ 11.1. The
  // sprite flies at frames 0 to 11, rests at 12 to 16, and the effect ends at frame 23.
  const double n = std::abs((c.X() + c.W() / 2 - FX(g, a) - FW(g, a) / 2) / 9.0);
  const int32_t s = Sign(c.X() + c.W() / 2 - FX(g, a) - FW(g, a) / 2);
  const double vy = n != 0 ? (c.H() / 2 + c.Y() - FY(g, a) - FH(g, a) / 2) / n : 0.0;
  // A rightward throw takes row 125; otherwise, including no gap, it takes row 100.
  const SheetCell cell = {350, static_cast<int16_t>(s > 0 ? 125 : 100), 50, 25};
  if (f < n) {
    c.Cell(cell, RoundHalfEven(9 * s * f + FW(g, a) / 2 + FX(g, a) - 25),
           RoundHalfEven(vy * f + FH(g, a) / 2 + FY(g, a) - 12));
  } else if (f < n + 5) {
    c.Cell(cell, c.W() / 2 + c.X() - 25, c.H() / 2 + c.Y() - 12);
  }
  if (f >= n + 11) c.End();
}

void ThrownItemEffect(EffectContext& c, int32_t) {
  Game& g = c.g;
  const int32_t f = c.F(), a = c.Actor();
  // Integer division truncates, so a gap under 10 pixels gives n 0 and s 0. The item then sits on
  // the target from frame 0, and the division by n below only runs when f < n, which needs n ≥ 1.
  const int32_t n = std::abs((c.X() + c.W() / 2 - FX(g, a) - FW(g, a) / 2) / 10);
  const int32_t s = Sign((c.X() + c.W() / 2 - FX(g, a) - FW(g, a) / 2) / 10);
  // Only a party member reserves items; an enemy's throw shows no picture
  // and keeps its timing.
  if (a >= 0 && a < 4) {
    const int32_t item = g.battle.PendingItems(a, 0);
    const int32_t row = g.db.ItemTable.WeaponGraphicOr0(item);
    const auto& pictures = g.db.WeaponGraphicTable;
    // Columns 5 to 8 of the picture's row give the source x, y, width and height on the weapon
    // sheet; the picture is drawn at that same size.
    const int32_t gx = pictures.Get(row, 5), gy = pictures.Get(row, 6);
    const int32_t gw = pictures.Get(row, 7), gh = pictures.Get(row, 8);
    if (f < n) {
      const double vy = static_cast<double>(c.H() / 2 + c.Y() - FY(g, a) - FH(g, a) / 2 - 5) / n;
      // The item bobs 1 pixel every five frames and aims 5 pixels above the target's centre, where
      // it rests after landing.
      const double y = (f / 5) % 2 + vy * f + FY(g, a) + FH(g, a) / 2 - gh / 2;
      StretchCell(g, g.display.WeaponSheet, gx, gy, gw, gh,
                  RoundHalfEven(10 * s * f + FW(g, a) / 2 + FX(g, a) - gw / 2), RoundHalfEven(y), gw, gh);
    } else {
      StretchCell(g, g.display.WeaponSheet, gx, gy, gw, gh, c.X() + c.W() / 2 - gw / 2,
                  c.Y() + c.H() / 2 - gh / 2 - 5, gw, gh);
    }
  }
  c.EndFrom(n + 10);
}

void RunnerRowsEffect(EffectContext& c, int32_t) {
  c.SoundAt(1, 210);
  const int32_t f = c.F();
  const bool member = c.TargetIsMember();
  // For a member, u counts rightward from x 0; otherwise it counts leftward from x 300, and the
  // cells come from row 210 instead of 250.
  const int32_t dir = member ? 1 : -1, base = member ? 0 : 300;
  const auto sy = static_cast<int16_t>(member ? 250 : 210);
  // Three runners a row, two steps apart; the order is reversed for enemies, so which runner is
  // drawn last flips with the direction.
  const std::array<int32_t, 3> steps = member ? std::array<int32_t, 3>{4, 2, 0} : std::array<int32_t, 3>{0, 2, 4};
  for (int32_t r = 0; r < 4; ++r) {
    for (int32_t m : steps) {
      const RunnerPose p = RunnerAt(f, m);
      if (!p.shown) continue;
      // Rows are 40 pixels apart from y 12, and each row is shifted by its own jitter.
      c.Cell({p.sx, sy, p.w, 40}, base + dir * (RowJitter(f, r) + p.u), 40 * r + 12);
    }
  }
  c.EndAt(65);
}

}  // namespace qrzt
