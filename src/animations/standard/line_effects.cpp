/*
 * Draws effects with EffectLine in a foreground colour set by SetFore. The beam and particle
 * effects set the colour back to white when they finish. The beam grows from the actor's hand
 * towards the target over frames 1 to 14. From frame 15 it holds there, and Burst adds rays and
 * octagonal rings frame by frame. The particle column scatters random two-pixel dashes that slide
 * in and out from one side. The rising lines shoot up, and then a sheet cell grows into a pillar.
 */
#include "animations/standard/line_effects.h"

#include <array>

#include "animations/effect_drawing.h"
#include "animations/standard/battle_talk.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/random.h"

namespace qrzt {

namespace {

const platform::RgbColor kWhite = platform::Rgb(255, 255, 255);
constexpr int32_t kWeakToThunderId = 1509;

struct Offset {
  int16_t dx, dy;
};
// The rays' ends from the centre, one more each frame from 16.
constexpr std::array<Offset, 8> kRays = {
    {{0, -20}, {15, -15}, {20, 0}, {15, 15}, {0, 20}, {-15, 15}, {-20, 0}, {-15, -15}}};

// Quarter q (0 top-right, then clockwise) of an octagonal ring of radius
// 10 k: two edges from one axis point over the diagonal to the next.
void RingQuarter(Game& g, int32_t cx, int32_t cy, double k, int32_t q) {
  // Axis points lie 10 k out and diagonal points 7 k along each axis. Index q+1 reaches entry 4,
  // which repeats the top point so quarter 3 closes the ring.
  constexpr int32_t kAxisX[] = {0, 10, 0, -10, 0};
  constexpr int32_t kAxisY[] = {-10, 0, 10, 0, -10};
  constexpr int32_t kDiagX[] = {7, 7, -7, -7};
  constexpr int32_t kDiagY[] = {-7, 7, 7, -7};
  const double ax = cx + kAxisX[q] * k, ay = cy + kAxisY[q] * k;
  const double dx = cx + kDiagX[q] * k, dy = cy + kDiagY[q] * k;
  const double bx = cx + kAxisX[q + 1] * k, by = cy + kAxisY[q + 1] * k;
  EffectLine(g, ax, ay, dx, dy);
  EffectLine(g, dx, dy, bx, by);
}

void Burst(Game& g, int32_t f, int32_t cx, int32_t cy) {
  // Ray i appears at frame 16 + i, so all eight show from frame 23.
  for (int32_t i = 0; i < 8; ++i)
    if (f >= 16 + i)
      EffectLine(g, cx, cy, cx + kRays[static_cast<size_t>(i)].dx, cy + kRays[static_cast<size_t>(i)].dy);
  // Quarter q of ring 1.0 opens at frame 24 + q, of ring 1.5 at 26 + q, and of ring 2.0 at 28 + q.
  // Every quarter is drawn from frame 31.
  for (double k : {1.0, 1.5, 2.0})
    for (int32_t q = 0; q < 4; ++q)
      if (f >= 4 * k + 20 + q) RingQuarter(g, cx, cy, k, q);
}

}  // namespace

void BeamBurstEffect(EffectContext& c, int32_t param) {
  Game& g = c.g;
  const int32_t f = c.F(), a = c.Actor(), cx = c.Cx(), cy = c.Cy();
  if (param >= 0) SetFore(g, static_cast<platform::RgbColor>(param));
  c.SoundAt(1, 156);
  // The actor's hand: its edge towards the other side, at half its height.
  const auto hx = static_cast<float>(a > 3 ? FX(g, a) + FW(g, a) : FX(g, a));
  const auto hy = static_cast<float>(FY(g, a) + FH(g, a) / 2);
  if (f >= 1 && f <= 14) {
    // f - 15 is negative here, so the end sits (hx - cx)/(15 - f) back from the hand. That is 1/14
    // of the way at frame 1, half the way at frame 13 and the target itself at frame 14.
    const double px = hx + (hx - cx) / static_cast<double>(f - 15);
    const double py = hy + (hy - cy) / static_cast<double>(f - 15);
    EffectLine(g, hx, hy, px, py);
  } else if (f >= 15) {
    EffectLine(g, hx, hy, cx, cy);
    Burst(g, f, cx, cy);
  }
  c.EndAt(40);
  SetFore(g, kWhite);
}

void ParticleColumnEffect(EffectContext& c, int32_t param) {
  Game& g = c.g;
  const int32_t f = c.F();
  // Ids 376 to 380 divide every frame threshold by 2. Particles stop at 25 instead of 50, and the
  // end comes from 30.
  const bool fast = c.id >= 376 && c.id <= 380;
  const double d = fast ? 2 : 1;
  c.SoundAt(1, fast ? 154 : 192);
  const int32_t cx = c.Cx(), w = c.W(), bottom = c.Y() + c.H();
  const int32_t side = c.TargetIsMember() ? 1 : -1;
  if (f < 50 / d) {
    for (int32_t i = 0; i < 8; ++i) {
      for (int32_t j = 0; j < 3; ++j) {
        const int32_t y = bottom - 3 * RandomBelow(g.rnd, 12) - 1;
        double x = cx - RandomTimes(g.rnd, w) + 3 * i + Mod(f, 2);
        // After frame 40/d particles slide away by 3 pixels a frame; before 10/d they arrive from
        // the same side. For a member target at normal speed, frame 5 shifts them 15 pixels left.
        if (f > 40 / d) {
          x += side * 3 * (f - 40 / d);
        } else if (f < 10 / d) {
          x += side * 3 * (f - 10 / d);
        }
        SetFore(g, kWhite);
        // Each particle is a two-pixel-high white dash with a dash in the param colour just right
        // of it.
        EffectLine(g, x, y - 1, x, y);
        SetFore(g, static_cast<platform::RgbColor>(param));
        EffectLine(g, x + 1, y - 1, x + 1, y);
      }
    }
  }
  c.EndFrom(static_cast<int32_t>(60 / d));
  SetFore(g, kWhite);
  // Id 1509 also shows its line from frame 21 on.
  if (c.id == kWeakToThunderId && c.F() > 20) g.frame.MessageText = EffectLine(g, kWeakToThunderId, 0);
}

void RisingLinesEffect(EffectContext& c, int32_t) {
  Game& g = c.g;
  const int32_t f = c.F(), cx = c.Cx(), bottom = c.Y() + c.H();
  if (f >= 1 && f <= 5) {
    // Both ends rise as f grows. At frame 1 the line spans bottom+80 to bottom+110, and by frame 5
    // it spans bottom to bottom-10.
    const int32_t y1 = bottom - 20 * (f - 5), y2 = bottom - 30 * (f - 5) - 10;
    SetFore(g, platform::Rgb(200, 200, 255));
    EffectLine(g, cx + 1, y1, cx + 1, y2);
    EffectLine(g, cx - 1, y1, cx - 1, y2);
    SetFore(g, kWhite);
    EffectLine(g, cx, y1, cx, y2);
  }
  c.SoundAt(1, 144);
  c.SoundAt(14, 200);
  c.SoundAt(20, 200);
  if (f >= 10 && f <= 13) {
    // The pillar grows upward from the bottom, 10 to 40 pixels high over frames 10 to 13. It holds
    // its full 50 pixels from frame 14 to 50.
    const int32_t h = 10 * (f - 9);
    c.Stretch(MakeCell(70, 430, 30, h), cx - 15, bottom - h, 30, h);
  } else if (f >= 14 && f <= 50) {
    c.Stretch({70, 430, 30, 50}, cx - 15, bottom - 50, 30, 50);
  }
  c.EndAt(50);
}

}  // namespace qrzt
