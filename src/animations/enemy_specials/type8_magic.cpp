// The triple magic (a caption, three random bolts and a field of sparks),
// the dash with afterimages and the energy flow from the target to every
// enemy. They draw only: their damage belongs to the battle rules.
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "animations/bolt_path.h"
#include "animations/effect_drawing.h"
#include "animations/enemy_specials/type8_groups.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/random.h"
#include "party/fighter_stats.h"

namespace qrzt::enemy_specials {

namespace {

constexpr SheetCell kSpark = {305, 150, 13, 13};

// The direction codes each bolt picks from, by a draw of 0..5: the first
// runs right from the left edge, the second down from the top, the third up
// from the bottom.
constexpr std::array<std::array<int16_t, 6>, 3> kBoltCodes = {{
    {6, 3, 9, 9, 13, 19},
    {13, 1, 2, 3, 11, 13},
    {19, 7, 8, 9, 17, 19},
}};

void Bolt(Game& g, int32_t k) {
  std::array<int16_t, 7> codes{};
  for (size_t i = 0; i < 6; ++i)
    codes[i] = kBoltCodes[static_cast<size_t>(k)][static_cast<size_t>(RandomBelow(g.rnd, 6))];
  const double r1 = RandomTimes(g.rnd, 1);
  const double shade = 1 - RoundHalfEven(RandomTimes(g.rnd, 3)) / 2;
  const double x = k == 0 ? 40 : (k == 1 ? 89 + 120 * r1 : 110 + 110 * r1);
  const double y = k == 0 ? 50 + 100 * r1 : (k == 1 ? 12 : 190);
  DrawBoltPath(g, x, y, shade, codes);
}

constexpr std::string_view kSpellNames = "　炎と氷と雷の呪文を同時に唱えた！";
constexpr std::string_view kCombination = "　トリプルマジック";

void TripleMagicFrame(EffectContext& e) {
  Game& g = e.g;
  auto& work = g.battle.AnimWork;
  if (e.id == 1449) {
    e.SoundAt(1, 282);
    if (e.Between(11, 30)) g.frame.MessageText = std::string(kSpellNames);
    if (e.F() >= 31) g.frame.MessageText = std::string(kCombination);
  }
  const int32_t f = e.F();
  const bool bolts = e.Between(41, 79);
  const int32_t off = bolts && e.TargetIsMember() ? 50 : 0;
  if (bolts) {
    if ((f - 40) % 12 == 1) e.Sound(146);
    for (int32_t k = 0; k < 3; ++k) Bolt(g, k);
  }
  e.SoundAt(30, 881);
  e.SoundAt(50, 126);
  if (!e.Between(31, 80)) return;
  // Each spark grows over four frames, then takes a new place.
  for (size_t i = 0; i < 9; ++i) {
    const int32_t phase = (f + static_cast<int32_t>(i)) % 5;
    if (phase == 4 || work[i] == 0) {
      work[i] = RoundHalfEven(off + RandomTimes(g.rnd, 200) + 40);
      work[i + 9] = RoundHalfEven(RandomTimes(g.rnd, 120) + 30);
    }
    const int32_t x = work[i], y = work[i + 9];
    switch (phase) {
      case 3: e.Stretch(kSpark, x - 8, y - 8, 30, 30); break;
      case 2: e.Stretch(kSpark, x - 4, y - 4, 21, 21); break;
      case 1: e.Clipped(kSpark, x, y); break;
      case 0: e.Stretch(kSpark, x + 4, y + 4, 5, 5); break;
      default: break;
    }
  }
}

}  // namespace

void TripleMagic(EffectContext& e, int32_t shift) {
  if (e.At(1)) ClearAnimWork(e.g);
  FrameShift later(e, shift);
  TripleMagicFrame(e);
  e.EndAt(80);
}

void Dash(EffectContext& e, int32_t) {
  Game& g = e.g;
  e.SoundAt(1, 155);
  const int32_t x0 = e.Cx() - 15, y0 = e.Cy() - 15, f = e.F();
  int32_t x = 0, step = 0, sx = 300;
  if (e.Between(1, 14)) {
    x = 20 * f, step = 10;
  } else if (e.Between(15, 29)) {
    x = 300 - 20 * (f - 15), step = -10, sx = 100;
  } else if (e.Between(30, 39)) {
    x = x0 - 200 + 20 * (f - 30), step = 10;
  } else if (e.Between(40, 42)) {
    x = x0;
  } else {
    return;
  }
  for (int32_t j = 0; j < 3; ++j)
    StretchCell(g, g.display.EnemySheets[7], sx, 200, 100, 100, x + step * j, y0, 30, 30);
  e.EndAt(42);
}

namespace {

constexpr double kRadian = 3.141592 / 180;

// The two flyers on frames 1 to 69, in mirrored waves.
void Flyers(EffectContext& e) {
  Game& g = e.g;
  const int32_t f = e.F();
  int32_t x = 210, ya = 100, yb = 100, row = 0;
  if (e.Between(5, 40)) {
    x = RoundHalfEven(210 - 5 * (f - 5));
    const double wave = 40 * std::sin(10 * (f - 4) * kRadian);
    ya = RoundHalfEven(100 + wave);
    yb = RoundHalfEven(100 - wave);
  } else if (e.Between(41, 69)) {
    row = 1;
    x = RoundHalfEven(30 + (e.Cx() - 55) / (70 - f));
    const double swing = (120 - e.Cy()) * std::sin(30 * (f - 41) * kRadian);
    ya = RoundHalfEven(100 + swing);
    yb = RoundHalfEven(100 - swing);
  }
  for (int32_t y : {ya, yb}) BlitCell(g, g.display.EnemySheets[6], 360, 160 - 40 * row, 40, 40, x, y);
}

}  // namespace

void EnergyFlow(EffectContext& e, int32_t) {
  Game& g = e.g;
  e.SoundAt(1, 205);
  if (e.Between(1, 69)) Flyers(e);
  if (e.F() < 70) return;
  const int32_t t = e.target, phase = e.F() - 55;
  auto px = [&](int32_t s) { return FX(g, s) + static_cast<int32_t>(Int(FW(g, s) / 2.0)); };
  auto py = [&](int32_t s) { return FY(g, s) + static_cast<int32_t>(Int(FH(g, s) / 2.0)); };
  bool any = false;
  for (int32_t s = 4; s <= 11; ++s) {
    if (GetFighterState(g, s) <= 0 || g.battle.FighterRecord.DataId(s) <= 0) continue;
    any = true;
    const int32_t steps = static_cast<int32_t>(Int((px(s) - px(t)) / 10.0));
    const int32_t dir = steps > 0 ? 1 : (steps < 0 ? -1 : 0), dist = std::abs(steps);
    const double v = steps == 0 ? 0 : static_cast<double>(py(s) - py(t)) / dist;
    if (phase <= dist + 15) {
      e.Stretch(kSpark, px(t) + 10 * dir * (phase - 15) - 6, RoundHalfEven(py(t) + v * (phase - 15) - 6), 13, 13);
    }
    if (phase >= dist + 30) e.End();
  }
  // With no enemy to flow to, the effect ends as if one stood in the
  // target's column.
  if (!any && phase >= 30) e.End();
}

}  // namespace qrzt::enemy_specials
