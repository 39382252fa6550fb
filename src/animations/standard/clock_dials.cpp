#include "animations/standard/clock_dials.h"

#include <array>

#include "animations/standard/battle_talk.h"
#include "frame/basic_math.h"
#include "frame/game.h"

namespace qrzt {

namespace {

constexpr int32_t kBossId = 1424;
constexpr int32_t kTick = 199;
constexpr int32_t kChime = 134;

constexpr SheetCell kDial = {200, 100, 50, 50};

// The hand's cell and its top-left corner from the centre, per position.
struct Hand {
  SheetCell cell;
  int16_t dx, dy;
};
constexpr std::array<Hand, 8> kHands = {{
    {{290, 100, 10, 18}, -5, -16},   // up
    {{265, 100, 15, 15}, 0, -14},    // up-right
    {{250, 140, 18, 10}, -1, -4},    // right
    {{265, 115, 15, 15}, -1, 0},     // down-right
    {{280, 100, 10, 18}, -5, 0},     // down
    {{250, 115, 15, 15}, -14, -1},   // down-left
    {{250, 130, 18, 10}, -16, -4},   // left
    {{250, 100, 15, 15}, -14, -12},  // up-left
}};

// The turn that slows down: a third of a position per frame, then a sixth.
int32_t SlowingHand(int32_t f) {
  if (f == 1) return 5;
  if (f <= 22) return 1 + Mod(RoundHalfEven(4 + (f - 1) / 3.0), 8);
  return 1 + Mod(RoundHalfEven(4 + (f - 22) / 6.0), 8);
}

// The hand that swings between up and up-right, ever more slowly.
int32_t HesitatingHand(int32_t f) {
  if (f == 1) return 2;
  if (f <= 5) return 1;
  if (f <= 15) return 2;
  if (f <= 25) return 1;
  if (f <= 38) return 2;
  return 1;
}

// A spark's cell: the brighter one at x 305 on its blinking frames.
SheetCell Spark(bool bright) { return MakeCell(bright ? 305 : 300, 95, 5, 5); }

void DrawSparks(EffectContext& c, int32_t f, int32_t d, int32_t cx, int32_t cy) {
  const bool first = Mod(f, 4) == 2;
  const bool second = Mod(f, 4) == 3 || Mod(f, 4) == 0;
  c.Stretch(Spark(first), cx - 3 * d - 5, cy - 3 * d - 5, 10, 10);
  c.Stretch(Spark(second), cx + 3 * d - 5, cy - 3 * d - 5, 10, 10);
  c.Stretch(Spark(first), cx + 3 * d - 5, cy + 3 * d - 5, 10, 10);
  c.Stretch(Spark(second), cx - 3 * d - 5, cy + 3 * d - 5, 10, 10);
}

}  // namespace

int32_t DialFrames(DialForm form) {
  switch (form) {
    case DialForm::Slowing: return 72;
    case DialForm::Hesitating: return 73;
    case DialForm::Boss: return 88;
    default: return 42;
  }
}

int32_t DialHand(DialForm form, int32_t f) {
  if (f < 1 || f > DialFrames(form)) return 0;
  switch (form) {
    case DialForm::Slowing: return SlowingHand(f);
    case DialForm::Fast: return 1 + Mod(f + 15, 8);
    case DialForm::FastReverse: return 8 - Mod(f + 15, 8);
    case DialForm::Hesitating: return HesitatingHand(f);
    case DialForm::Boss: return f <= 31 ? 1 + Mod(f / 4, 8) : 1 + Mod(f - 31, 8);
  }
  return 0;
}

void ClockDialEffect(EffectContext& c, int32_t param) {
  const auto form = static_cast<DialForm>(param);
  const int32_t f = c.F(), e = DialFrames(form);
  BattleState& b = c.g.battle;
  if (c.id == kBossId && f > 35) c.g.frame.MessageText = EffectLine(c.g, kBossId, 0);
  const int32_t p = DialHand(form, f);
  const int32_t cx = c.Cx(), cy = c.Cy();
  if (p > 0) {
    c.Cell(kDial, cx - 25, cy - 25);
    const Hand& h = kHands[static_cast<size_t>(p - 1)];
    c.Cell(h.cell, cx + h.dx, cy + h.dy);
  }
  if (f == e) {
    c.Sound(kChime);
  } else if (f < e && p != b.AnimLastStep) {
    c.Sound(kTick);
  }
  b.AnimLastStep = static_cast<int16_t>(p);
  if (f > e && f < e + 10) DrawSparks(c, f, f - e, cx, cy);
  if (f == e + 10) {
    c.End();
    b.AnimLastStep = 0;
  }
}

}  // namespace qrzt
