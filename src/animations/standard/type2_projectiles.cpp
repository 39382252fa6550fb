/*
 * Draws the type-2 effects that move small sheet cells along computed paths, one frame per call.
 * Each function reads the frame and the actor's and target's positions from the EffectContext, and
 * places its cells for that frame. Once the last frame is reached, the function ends the effect
 * through the context. Cell corners arrive packed in the parameter and are split by Unpack.
 * Volleys and sprays take their cells and timings from the fixed tables below.
 */
#include "animations/standard/type2_projectiles.h"

#include <array>
#include <cmath>

#include "animations/effect_drawing.h"
#include "frame/basic_math.h"
#include "frame/game.h"

namespace qrzt {

namespace {

// Radians per degree, used for the volley's wobble.
constexpr double kRadPerDegree = 0.01745328888888889;
constexpr double kWobbleStep = 0.5235986666666668;  // thirty degrees

// Inverse of PackCorner: 164169 splits into x 164 and y 169. The caller supplies the cell size.
SheetCell Unpack(int32_t packed, int32_t w, int32_t h) { return MakeCell(packed / 1000, packed % 1000, w, h); }

int32_t Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The volley's two cells, A (11 x 18) and B (14 x 19), per variant.
struct VolleyCells {
  int16_t ax, ay, bx, by;
};
// Indexed by VolleyEffect's param, so rows 266, 267, 1941 and 1942 of the type-2 table use
// variants 0 to 3.
constexpr std::array<VolleyCells, 4> kVolleys = {{
    {164, 169, 150, 169},
    {164, 150, 150, 150},
    {189, 150, 175, 150},
    {189, 188, 175, 188},
}};

// A shot of the spray: large or small, its start frame and its vertical
// speed in pixels per frame.
struct SprayShot {
  bool large;
  int16_t start, speed;
};
// A shot first appears the frame after its start frame. From then on it moves 5 pixels per frame
// away from the actor.
constexpr std::array<SprayShot, 13> kSprayShots = {{
    {true, 0, 3},
    {true, 3, -2},
    {true, 5, -6},
    {true, 7, -5},
    {true, 12, 4},
    {true, 13, 1},
    {true, 16, -5},
    {false, 2, 1},
    {false, 3, 5},
    {false, 6, -2},
    {false, 9, 4},
    {false, 11, 4},
    {false, 13, -1},
}};

constexpr SheetCell kSplash = {200, 150, 61, 40};
constexpr SheetCell kFallingObject = {261, 150, 0, 0};
constexpr SheetCell kFirstSplashObject = {283, 164, 0, 0};

// The object and its trail at step g of a fall that lands at step t,
// coming down towards side d.
void DrawFall(EffectContext& c, const SheetCell& o, int32_t g, int32_t t, int32_t d) {
  // x moves 6 pixels per step towards the target's centre and y drops 6 per step, so at g equal to
  // t the object is at Cx and y 6t. The two trail cells sit behind it, against d.
  const int32_t x0 = c.Cx() + 6 * d * (g - t), y0 = 6 * g;
  c.Cell(MakeCell(o.x, o.y, 13, 13), x0 + 7 * d, y0 - 7);
  c.Cell(MakeCell(o.x + 13, o.y, 9, 9), x0 - d, y0 - 12);
  c.Cell(MakeCell(o.x + 13, o.y + 9, 5, 5), x0 - 6 * d, y0 - 15);
}

}  // namespace

void ThrownMissileEffect(EffectContext& c, int32_t param) {
  const int32_t f = c.F(), a = c.Actor();
  c.SoundAt(1, 112);
  const int32_t cxa = FCX(c.g, a), cya = FCY(c.g, a);
  // The missile covers 4 pixels a frame, so span is its frame count. A target 80 pixels to the
  // right gives n 20, span 20, s 1, and a vertical step of one twentieth of the height difference.
  const double n = (c.Cx() - cxa) / 4.0, span = std::fabs(n);
  const int32_t s = Sign(n);
  const double vy = n != 0 ? (c.Cy() - cya) / span : 0;
  const SheetCell missile = Unpack(param, 11, 18);
  // The missile flies for frames below span and is then held on the target for five frames; the
  // effect ends at span + 11. With n 0 it shows on the target at once.
  if (f < span) {
    const double y = cya + f * vy - 6 + 3 * std::sin(Mod(f, 12) * kWobbleStep);
    c.Cell(missile, cxa + 4 * s * f - 12, RoundHalfEven(y));
  } else if (f < span + 5) {
    c.Cell(missile, c.Cx() - 6, c.Cy() - 9);
  }
  if (f >= span + 11) c.End();
}

void VolleyEffect(EffectContext& c, int32_t param) {
  const int32_t f = c.F(), a = c.Actor();
  c.SoundAt(1, 222);
  const VolleyCells& v = kVolleys[static_cast<size_t>(param)];
  const int32_t cxa = FCX(c.g, a), cya = FCY(c.g, a);
  const double rx = (c.Cx() - cxa) / 50.0;
  // When rx is 0, ry is 0 too, so the missiles stay on the actor's centre apart from their fixed
  // offsets.
  const double ry = rx != 0 ? (c.Cy() - cya) / 50.0 : 0;
  for (int32_t i = 0; i <= 3; ++i) {
    for (int32_t j = -1; j <= 1; ++j) {
      // Each of the twelve slots advances 2 steps a frame, and the slots are started 5 steps
      // apart. At f 10, slot i 1, j 0 is at step 15. A slot is drawn only while its step lies in
      // 1..50.
      const int32_t g = 2 * f - 5 * i + 5 * j;
      const int32_t k = (i + j) % 2;  // the sign of the dividend: -1 draws nothing
      if (g <= 0 || g > 50 || k < 0) continue;
      const double y = cya + g * ry + 8 * std::sin(Mod(g, 12) * 10 * kRadPerDegree);
      const int32_t x = RoundHalfEven(cxa + g * rx + 5 * j), top = RoundHalfEven(y - 6 + 15 * j);
      if (k == 0) {
        c.Cell(MakeCell(v.ax, v.ay, 11, 18), x, top);
      } else {
        c.Cell(MakeCell(v.bx, v.by, 14, 19), x, top);
      }
    }
  }
  c.EndAt(50);
}

void SprayEffect(EffectContext& c, int32_t param) {
  const int32_t f = c.F(), a = c.Actor();
  c.SoundAt(1, 222);
  // Slots above 3 spray from their right edge to the right. The others spray from their left edge
  // to the left.
  const bool from_enemy = a > 3;
  const int32_t d = from_enemy ? 1 : -1;
  const int32_t xs = from_enemy ? FX(c.g, a) + FW(c.g, a) : FX(c.g, a);
  const int32_t cya = FCY(c.g, a);
  // A single wobble shared by every shot in this frame.
  const double w = 7 * std::sin(Mod(f, 12) * kWobbleStep);
  const SheetCell large = Unpack(param, 14, 19);
  const SheetCell small = MakeCell(large.x + 14, large.y, 11, 18);
  for (const SprayShot& s : kSprayShots) {
    if (f <= s.start) continue;
    const int32_t t = f - s.start;
    c.Cell(s.large ? large : small, xs + 5 * d * t, RoundHalfEven(cya + t * s.speed + w));
  }
  c.EndAt(45);
}

void FallingObjectEffect(EffectContext& c, int32_t param) {
  const auto form = static_cast<FallForm>(param);
  c.SoundAt(1, 120);
  const int32_t bottom = c.Y() + c.H();
  // t counts the 6-pixel steps from the top of the screen to the target's bottom. For example,
  // bottom 120 gives t 20 and the landing sound at step 19. The splash grows over steps 19 to 29
  // (k 0 to 10) to 60 x 40, with its bottom edge on the target's bottom.
  const auto t = static_cast<int32_t>(Int(bottom / 6.0));
  // The landing-only form skips the fall: its step starts at the landing.
  FrameShift shifted(c, form == FallForm::LandingOnly ? t : 0);
  const int32_t g = c.F();
  // The object comes down towards side d, which is 1 when the target is a member and -1 otherwise.
  const int32_t d = c.TargetIsMember() ? 1 : -1;
  const SheetCell& o = form == FallForm::FirstSplash ? kFirstSplashObject : kFallingObject;
  if (g < t) DrawFall(c, o, g, t, d);
  if (g + 1 == t) c.Sound(116);
  if (g + 1 >= t && g + 1 <= t + 10) {
    const int32_t k = g - t + 1;
    c.Stretch(kSplash, c.Cx() - 3 * k, bottom - 4 * k, 6 * k, 4 * k);
  }
  c.EndFrom(form == FallForm::FirstSplash ? t : t + 15);
}

}  // namespace qrzt
