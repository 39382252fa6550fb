// Streaks pouring down over the middle of the screen, four sparks gathering
// on the target in a cycle, and a ring of eight sparks appearing one after
// another around it.
#include <array>

#include "animations/effect_drawing.h"
#include "animations/techniques/families.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt::techniques {

namespace {

using platform::Rgb;

// The streaks' colours on odd and even frames; an even colour of 0 sets
// none, so the streaks take the colour left by earlier drawing.
struct StreakColours {
  int16_t id;
  platform::RgbColor odd, even;
};
constexpr std::array<StreakColours, 5> kStreakColours = {{
    {887, Rgb(150, 150, 0), 0},
    {1519, Rgb(255, 0, 0), Rgb(150, 100, 100)},
    {1903, Rgb(0, 0, 150), Rgb(150, 100, 100)},
    {1924, Rgb(150, 150, 0), 0},
    {1930, Rgb(0, 0, 150), Rgb(250, 250, 250)},
}};

// One streak of a set: its top y1 and bottom y2 (top + length) clamped to
// 12..200, drawn when it lies in the middle of the screen and above the
// front of the rain, which comes 4 pixels further down each frame.
void Streak(Game& g, int32_t f, int32_t x, int32_t y1, int32_t length) {
  int32_t y2 = y1 + length;
  if (y1 < 12) y1 = 12;
  if (y2 > 200) y2 = 200;
  if (x > 40 && x < 280 && y1 > 0 && y2 > 12 && y1 < 200 && y2 < 20 + 4 * f)
    platform::DrawLine(*g.display.BackBuffer, x, y1, x, y2);
}

constexpr SheetCell GlowCell(int32_t step, int32_t sy) { return MakeCell(300 + 20 * step, sy, 20, 20); }

// Gathering sparks: the window (lo < m < lo + 10) and the diagonal each
// closes in along.
struct Gatherer {
  int8_t lo, dx, dy;
};
constexpr std::array<Gatherer, 4> kGatherers = {{{2, -1, 1}, {6, -1, -1}, {10, 1, 1}, {14, 1, -1}}};

// The ring's points clockwise from the top left, for p = 2 to 9.
struct RingPoint {
  int8_t dx, dy;
};
constexpr std::array<RingPoint, 8> kRing = {
    {{-20, -20}, {0, -30}, {20, -20}, {30, 0}, {20, 20}, {0, 30}, {-20, 20}, {-30, 0}}};

}  // namespace

void StreamingLines(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F();
  if (f % 40 == 1) e.Sound(115);
  for (const StreakColours& c : kStreakColours) {
    if (c.id != e.id) continue;
    const platform::RgbColor colour = f % 2 == 1 ? c.odd : c.even;
    if (colour != 0) SetFore(g, colour);
  }
  const int32_t a = 4 * (f % 10);
  for (int32_t i = -50; i <= 5; ++i) {
    for (int32_t v = -1; v <= 4; ++v) {
      Streak(g, f, 2 * f + 14 * i + 45, 40 * v + a + 12, 15);
      Streak(g, f, 2 * f + 14 * i + 52, 40 * v + a - 20 + 12, 13);
    }
  }
  SetFore(g, Rgb(255, 255, 255));
  e.EndAt(120);
}

void GatheringSparks(EffectContext& e, int32_t) {
  const int32_t bx = e.Cx() - 10, by = e.Cy() - 10;
  const int32_t m = e.F() % 24;
  if (e.F() >= 12 && (m >= 12 || m <= 3)) e.Clipped(GlowCell(2, 400), bx, by);
  for (const Gatherer& s : kGatherers) {
    if (m <= s.lo || m >= s.lo + 10) continue;
    const int32_t d = 4 * (s.lo + 10 - m);
    e.Clipped(GlowCell((m - s.lo) / 4, 400), bx + s.dx * d, by + s.dy * d);
  }
  e.EndAt(74);
}

void RingOfEight(EffectContext& e, int32_t sy) {
  if (e.At(2) || e.At(12) || e.At(22)) e.Sound(179);
  const int32_t bx = e.Cx() - 10, by = e.Cy() - 10;
  for (int32_t p = 2; p <= 9; ++p) {
    if (e.F() <= p || e.F() >= p + 30) continue;
    const RingPoint& at = kRing[static_cast<size_t>(p - 2)];
    e.Clipped(GlowCell((e.F() - p) / 10, sy), bx + at.dx, by + at.dy);
  }
  e.EndAt(47);
}

}  // namespace qrzt::techniques
