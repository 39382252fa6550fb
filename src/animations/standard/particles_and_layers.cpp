/*
 * Draws effects made of many sprites on fixed or random paths: a climbing helix of strips, swaying
 * sprites, a stream of spinning particles, particles falling to sparks, stacked layers and two
 * lines of crossing sprites. Several effects take their positions from tables picked by which side
 * the target is on. Two of them also write the battlefield flash colour on set frames.
 * SpinningParticle cycles four sheet cells every three steps and is shared by the stream and the
 * falls.
 */
#include "animations/standard/particles_and_layers.h"

#include <array>
#include <cmath>

#include "animations/hit_marks.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt {

namespace {

// Packs an RGB colour into the int32 form that BattleFlashColor holds.
int32_t Colour(int r, int g, int b) { return static_cast<int32_t>(platform::Rgb(r, g, b)); }

// Where strip i of the helix starts and which column it turns around, for a
// member target and for an enemy target.
constexpr std::array<int32_t, 8> kHelixStart = {170, 187, 214, 236, 243, 274, 290, 304};
constexpr std::array<int32_t, 8> kHelixColumnMember = {214, 195, 203, 223, 267, 244, 216, 258};
constexpr std::array<int32_t, 8> kHelixColumnEnemy = {160, 127, 144, 86, 97, 114, 48, 64};

// One strip at height y around column x: its apparent width follows the
// turn, narrow at the top and the bottom of the climb.
void HelixStrip(EffectContext& c, const SheetCell& cell, int32_t x, int32_t y) {
  // Strips from y 60 to 139 are widest near 100, e.g. y=120 gives k=2, width 8 at x - 2. Above 60
  // and from 140 to 179 they are 4 wide on alternate sides, and from y 180 down nothing is drawn.
  if (y >= 100 && y < 140) {
    const int32_t k = (y - 100) / 10;
    c.Stretch(cell, x - k, y, 12 - 2 * k, 50);
  } else if (y >= 60 && y < 100) {
    const int32_t k = (100 - y) / 10;
    c.Stretch(cell, x + k, y, 12 - 2 * k, 50);
  } else if (y < 60) {
    c.Stretch(cell, x + 4, y, 4, 50);
  } else if (y < 180) {
    c.Stretch(cell, x - 4, y, 4, 50);
  }
}

struct Offset {
  int16_t dx, dy;
};
constexpr std::array<Offset, 5> kSwirlPoints = {{{-30, -25}, {-20, -2}, {-13, -8}, {5, -14}, {5, 11}}};

// The stream's particles: their offsets along the path and their rows.
constexpr std::array<int32_t, 7> kStreamOffset = {-9, 0, -6, -13, -3, -9, 0};
constexpr std::array<int32_t, 7> kStreamRow = {54, 62, 73, 78, 85, 96, 107};

constexpr std::array<int32_t, 8> kFallOffset = {-3, -9, 0, -6, -11, -3, -9, 0};

// The two lines of crossing sprites.
constexpr std::array<int32_t, 8> kCrossingLine1 = {90, 140, 137, 70, 130, 102, 143, 150};
constexpr std::array<int32_t, 8> kCrossingLine2 = {125, 100, 93, 82, 60, 150, 83, 66};

}  // namespace

SheetCell SpinningParticle(int32_t step) {
  // The cell steps 12 pixels right every three steps, returning to x 100 after four cells.
  return {static_cast<int16_t>(100 + 12 * ((step / 3) % 4)), 193, 12, 12};
}

void RisingHelixEffect(EffectContext& c, int32_t cell) {
  c.SoundAt(1, 184);
  // The parameter packs the strip's sheet x times 1000 plus its y, e.g. 300150 gives (300, 150).
  const SheetCell strip = {static_cast<int16_t>(cell / 1000), static_cast<int16_t>(cell % 1000), 13, 50};
  const auto& columns = c.TargetIsMember() ? kHelixColumnMember : kHelixColumnEnemy;
  for (size_t i = 0; i < kHelixStart.size(); ++i) {
    // The strips climb 5 pixels a frame. At frame 40 the strip starting at 170 reaches -30, wraps
    // to 180 and is not drawn.
    int32_t y = kHelixStart[i] - 5 * c.F();
    if (y < -20) y += 210;  // wrapped once only
    HelixStrip(c, strip, columns[i], y);
  }
  c.EndAt(110);
}

void SwirlingSpritesEffect(EffectContext& c, int32_t) {
  c.SoundAt(1, 188);
  const int32_t f = c.F();
  // The sine repeats every 12 frames and, times 4, sways the sprites up to 4 pixels either way.
  const double s = std::sin(static_cast<double>(f % 12) * 0.5235986666666668);
  const auto sy = static_cast<int16_t>((f / 3) % 2 == 0 ? 175 : 150);
  // The row source switches every three frames, and the sprites rise 6 pixels every three frames
  // up to 30 before starting again.
  const int32_t rise = 6 * ((f / 3) % 6);
  for (const Offset& p : kSwirlPoints) {
    const int32_t x = RoundHalfEven(c.Cx() + p.dx + 4 * s), y = c.Cy() + p.dy - rise + 10;
    c.Cell({318, sy, 16, 25}, x, y);
    c.Cell({334, sy, 16, 25}, x, y);
  }
  c.EndAt(35);
}

void ParticleStreamEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  const bool member = c.TargetIsMember();
  // Each call draws eight steps of the path, in two bands 60 pixels apart. Particle n shows only
  // while 6 p lies strictly between its offset and the offset plus 240, and x moves 7 pixels per
  // step from 40 rightwards, or from 268 leftwards for an enemy target.
  for (int32_t p = f; p <= f + 7; ++p) {
    for (int32_t k = 0; k <= 1; ++k) {
      for (size_t n = 0; n < kStreamOffset.size(); ++n) {
        const int32_t a = kStreamOffset[n];
        if (!(a / 6.0 < p && p < (a + 240) / 6.0)) continue;
        const int32_t x = member ? 7 * p + a + 40 + c.Random(10) : 268 - (7 * p + a) + c.Random(10);
        c.Cell(SpinningParticle(p), x, kStreamRow[n] + 60 * k);
      }
    }
  }
  // A sound plays every four frames, from frame 1 to 29.
  if (f % 4 == 1 && f < 32) c.Sound(194);
  c.EndFrom(60);
}

void FallingSpritesEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  // Particle n starts 6 n frames late at y 12 and falls to land, then sparks for three frames with
  // a sound. For example, Y=40 and H=60 give land 50 and d 7.6. Particle 0 shows on frames 1 to 7
  // and sparks on 7 to 9, and the effect ends at 53.
  const auto land = static_cast<int32_t>(Int(c.H() / 6.0)) + c.Y();
  const double d = (land - 12) / 5.0;  // the fall time, 5 pixels a frame
  const auto whole = static_cast<int32_t>(Int(d));
  for (int32_t n = 0; n < 8; ++n) {
    const int32_t x = c.X() + c.W() / 2 + kFallOffset[static_cast<size_t>(n)];
    if (f == whole + 6 * n) c.Sound(194);
    if (6 * n < f && f < 6 * n + d) c.Cell(SpinningParticle(f + 6 * n), x, 5 * (f - 6 * n) + 12);
    if (whole + 6 * n <= f && f < whole + 6 * n + 3)
      DrawHitMark(c.g, kLargeSpark, x - 6, land - 10, Transfer::Stretched);
  }
  if (f >= d + 45) c.End();
}

void StackedLayersEffect(EffectContext& c, int32_t tinted) {
  const int32_t f = c.F();
  for (int32_t k : {1, 11, 21}) c.SoundAt(k, 142);
  c.SoundAt(25, 143);
  // A nonzero param also flashes the field: bright on frames 1, 11 and 21, dimmer two frames
  // later, and cleared two frames after that.
  if (tinted != 0) {
    int32_t& flash = c.g.battle.BattleFlashColor;
    if (f == 1 || f == 11 || f == 21) flash = Colour(240, 240, 255);
    if (f == 3 || f == 13 || f == 23) flash = Colour(220, 220, 255);
    if (f == 5 || f == 15 || f == 25) flash = 0;
  }
  const int32_t bottom = c.Y() + c.H(), x = c.Cx() - 25;
  // Layers appear at frames 4, 14 and 24, each higher up. The top one is drawn first so the lower
  // ones overlap it.
  if (f >= 24) c.Cell({350, 200, 50, 25}, x, bottom - 47);
  if (f >= 14) c.Cell({300, 200, 50, 25}, x, bottom - 35);
  if (f >= 4) c.Cell({300, 225, 50, 25}, x, bottom - 25);
  c.EndAt(32);
}

void CrossingSpritesEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  int32_t& flash = c.g.battle.BattleFlashColor;
  // The flash is cleared on every call, so from frame 70 it stays 0.
  flash = 0;
  c.SoundAt(2, 210);
  if (f < 70) {
    // Red and green fall by 4 a frame, from 240 to 44 at frame 49, then hold at 40 until frame 69.
    const auto fade = static_cast<int16_t>(240 - 4 * f);
    flash = f < 50 ? Colour(fade, fade, 255) : Colour(40, 40, 255);
    const bool member = c.TargetIsMember();
    const SheetCell cell = member ? SheetCell{300, 125, 50, 25} : SheetCell{300, 100, 50, 25};
    for (int32_t i = 0; i < 8; ++i) {
      // Sprite i runs 4 i frames behind sprite 0 at 8 pixels a frame. It starts from x 25 going
      // right for a member target, or from 250 going left for an enemy target.
      const int32_t x = member ? 25 + 8 * (f - 4 * i) : 250 - 8 * (f - 4 * i);
      c.Cell(cell, x, kCrossingLine1[static_cast<size_t>(i)] - 12);
      c.Cell(cell, x, kCrossingLine2[static_cast<size_t>(i)] - 12);
    }
  }
  c.EndAt(70);
}

}  // namespace qrzt
