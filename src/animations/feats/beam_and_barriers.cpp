// The sweeping beam (a box of light with eight glow lines above and below
// it that crosses the field toward the target's side and swells) and the
// absorb barriers (bright-headed dashes streaming right inside a diamond
// around the target's centre).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "animations/effect_drawing.h"
#include "animations/feats/families.h"
#include "frame/basic_math.h"
#include "frame/display.h"

namespace qrzt::feats {

namespace {
// This id draws the beam in greys; every other id draws dark blue lines around a white fill.
constexpr int32_t kWarmBeam = 1322;
constexpr platform::RgbColor kWhite = platform::Rgb(255, 255, 255);
}  // namespace

void SweepingBeam(EffectContext& e, int32_t) {
  Game& g = e.g;
  platform::Surface& s = *g.display.BackBuffer;
  const int32_t f = e.F();
  e.SoundAt(1, 181);
  const bool member = e.TargetIsMember();
  // Toward a member the head starts at x 40 and moves right 10 pixels a frame; toward an enemy it
  // starts at x 280 and moves left.
  const int32_t start = member ? 40 : 280, step = member ? 10 : -10;
  const int32_t head = start + step * f;
  // Both ends are held within 40 to 280, and the tail trails 700 pixels behind the head. For a
  // member, at frame 10 the band spans 40 to 140, from frame 24 it covers the whole 40 to 280, and
  // from frame 71 the tail closes it toward 280.
  const int32_t x1 = Clamp(head, 40, 280), x2 = Clamp(head - 70 * step, 40, 280);
  // The half-height is 1 until frame 5, then grows a pixel a frame and stops at 60 from frame 65.
  const int32_t h = f < 5 ? 1 : std::min(f - 5, 60);
  // Pass 0 draws the box. Passes 1 to 8 draw glow lines, each one pixel further out above and
  // below and 10 brighter.
  for (int32_t i = 0; i <= 8; ++i) {
    const int32_t lift = 10 * i;
    if (e.id == kWarmBeam) {
      s.fore_color = s.fill_color = EffectColour(150 + lift, 150 + lift, 150 + lift);
    } else {
      s.fore_color = EffectColour(50 + lift, 50 + lift, 120 + lift);
      s.fill_color = EffectColour(245 + lift, 245 + lift, 255 + lift);
    }
    if (i == 0) {
      // The box hides on two frames of every eight, and the lines hide on one frame of every four.
      if ((f / 2) % 4 <= 2) {
        const int32_t shift = member ? 1 : 0;
        platform::DrawBox(s, x1 + shift, 100 - h, x2 + shift, h + 101);
      }
    } else if (f % 4 <= 2) {
      platform::DrawLine(s, x1, 100 - h - i, x2, 100 - h - i);
      platform::DrawLine(s, x1, h + 100 + i, x2, h + 100 + i);
    }
  }
  // The colour is reset to white for later drawing, and the actor is redrawn over the beam.
  s.fore_color = kWhite;
  RedrawFighter(g, e.Actor());
  e.EndFrom(100);
}

namespace {

struct BarrierColours {
  int16_t id;
  platform::RgbColor dash, body;
};

// Ids not listed fall back to kGreenBarrier.
constexpr BarrierColours kBarrierColours[] = {
    {197, platform::Rgb(250, 150, 250), platform::Rgb(200, 180, 200)},
    {198, platform::Rgb(250, 250, 150), platform::Rgb(200, 200, 180)},
    {1353, platform::Rgb(250, 150, 150), platform::Rgb(200, 180, 180)},
    {1505, platform::Rgb(250, 150, 150), platform::Rgb(200, 180, 180)},
    {1586, platform::Rgb(250, 150, 150), platform::Rgb(200, 180, 180)},
    {1504, platform::Rgb(150, 150, 250), platform::Rgb(180, 180, 200)},
};
// Every other barrier is green.
constexpr BarrierColours kGreenBarrier = {0, platform::Rgb(150, 250, 150), platform::Rgb(180, 200, 180)};

const BarrierColours& ColoursOf(int32_t id) {
  for (const BarrierColours& c : kBarrierColours)
    if (c.id == id) return c;
  return kGreenBarrier;
}

constexpr int32_t kMagicAbsorb = 1504, kPhysicalAbsorb = 1505, kBossBarrier = 1586;

void BarrierLine(EffectContext& e) {
  std::string& line = e.g.frame.MessageText;
  const int32_t f = e.F();
  if (e.id == kMagicAbsorb && f > 10) line = "魔法攻撃を全て吸収する！";
  if (e.id == kPhysicalAbsorb && f > 10) line = "魔法以外の攻撃を全て吸収！";
  if (e.id == kBossBarrier) {
    if (f >= 11 && f <= 45) line = "ドルガン「ちょこざいな虫けらどもめ！";
    if (f >= 46 && f <= 80) line = "　この守りの前では何もかも無駄だ！";
  }
}

}  // namespace

void AbsorbBarrier(EffectContext& e, int32_t) {
  Game& g = e.g;
  platform::Surface& s = *g.display.BackBuffer;
  const int32_t f = e.F(), cx = e.Cx(), cy = e.Cy();
  e.SoundAt(1, 247);
  const BarrierColours& colours = ColoursOf(e.id);
  // Three passes: the dash, then a shorter body and a near-white head drawn over the dash's right
  // end.
  const platform::RgbColor fore[3] = {colours.dash, colours.body, platform::Rgb(250, 250, 250)};
  // slope is 40 times sin 1°, about 0.7, so the half-width narrows from 20 on the middle row to
  // about 5 on the rows 21 above and below, making a diamond.
  const double slope = 40 * std::sin(3.141592 / 180);
  for (int32_t c = 0; c <= 2; ++c) {
    s.fore_color = fore[c];
    for (int32_t k = -21; k <= 21; k += 3) {
      const float w = static_cast<float>(20 - std::abs(k) * slope);
      // Held within the row's half-width.
      const auto hold = [w](int32_t v) {
        if (v < -w) return RoundHalfEven(-w);
        if (v > w) return RoundHalfEven(w);
        return v;
      };
      for (int32_t j = 0; j <= 1; ++j) {
        // Each row has two dashes, 50 apart, moving right 3 pixels a frame. The remainder keeps
        // the sign, so on early frames the upper rows give a negative m.
        const int32_t m = (50 * j + 5 * k + 3 * f) % 100;
        // The dash spans m less 60 to m less 30, the body its last 5 pixels and the head its last
        // 2, all held inside the row.
        const int32_t a = hold(m - 60 + (c == 1 ? 25 : (c == 2 ? 28 : 0))), b = hold(m - 30);
        platform::DrawLine(s, cx + a, cy + k, cx + b, cy + k);
      }
    }
  }
  BarrierLine(e);
  // The boss barrier runs 80 frames so both caption lines can show; the other barriers stop at 40.
  e.EndAt(e.id == kBossBarrier ? 80 : 40);
  s.fore_color = kWhite;
}

}  // namespace qrzt::feats
