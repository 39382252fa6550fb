// Sparkle fields: fifteen sparkles, each shown for four phases of two frames
// (20 pixels right in the first cell, 10 right in the second, at its place in
// the third for four frames), hidden for two, then placed anew at random.
// The fields with the advance also walk every enemy that can act 30 pixels
// toward the party and back, and reset its time gauge at the end.
#include <cstddef>

#include "animations/effect_drawing.h"
#include "animations/feats/families.h"
#include "battle/rules/queue/availability.h"
#include "frame/display.h"

namespace qrzt::feats {

namespace {

constexpr int32_t kCount = 15;
constexpr int32_t kGaugeMinimum = 1400;

void AdvanceEnemies(EffectContext& e) {
  Game& g = e.g;
  auto& fr = g.battle.FighterRecord;
  const int32_t f = e.F();
  for (int32_t i = 4; i <= 11; ++i) {
    if (f >= 1 && f <= 10 && CanAct(g, i) == 1) fr.X(i) += 3;
    if (f >= 111 && f <= 120 && CanAct(g, i) == 1) {
      fr.X(i) -= 3;
      if (f == 120) {
        fr.Gauge(i) = kGaugeMinimum;
        g.statuses.FighterStatus(i, StatusStunned) = 1;
      }
    }
  }
}

// A new place: the y first, then the x, each from its own draw.
void Place(EffectContext& e, int32_t flags, int32_t& x, int32_t& y) {
  if (flags & kSparklesSide) {
    y = e.Random(160) + 10;
    x = e.TargetIsMember() ? e.Random(60) + 200 : e.Random(120) + 50;
  } else {
    y = e.Random(e.H() + 30) + e.Y() - 20;
    x = e.Random(e.W() + 30) + e.X() - 20;
  }
}

void Sparkles(EffectContext& e, int32_t flags) {
  Game& g = e.g;
  const int32_t f = e.F();
  if (f > 10 && f < 110) {
    if (f % 20 == 11) e.Sound(225);
    const int32_t left = (flags & (kSparklesSide | kSparklesSecondRow)) ? 300 : 380;
    const int32_t top = (flags & kSparklesSecondRow) ? 460 : 480;
    auto& w = g.battle.AnimWork;
    for (int32_t i = 0; i < kCount; ++i) {
      const int32_t ph = ((f + i) / 2) % 5;
      int32_t& x = w[static_cast<size_t>(i)];
      int32_t& y = w[static_cast<size_t>(i + kCount)];
      if (ph == 4 || x == 0) Place(e, flags, x, y);
      if (ph == 4) continue;
      const int32_t cell = ph < 2 ? ph : 2;
      BlitCell(g, g.display.EffectSheets[0], left + 20 * cell, top, 20, 20, x + 10 * (2 - cell), y);
    }
  }
  e.EndAt(120);
}

}  // namespace

void SparkleField(EffectContext& e, int32_t flags) {
  if (flags & kSparklesAdvance) {
    AdvanceEnemies(e);
    Sparkles(e, flags);
    return;
  }
  // Ten frames on: the steps are skipped and the field ends ten frames early.
  FrameShift on(e, 10);
  Sparkles(e, flags);
}

}  // namespace qrzt::feats
