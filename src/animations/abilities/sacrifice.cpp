// The two-phase sacrifice strike: a charge on the acting fighter that
// restarts the target's frame counter, then the actor falls and a weight
// drops onto the target with sparks and flames at its feet.

#include "animations/abilities/families.h"
#include "battle/battle_state.h"
#include "frame/basic_math.h"

namespace qrzt::abilities {

namespace {
constexpr size_t kPhase = 0;  // AnimWork entry: 0 charging, 1 striking

constexpr SheetCell kAura = {350, 50, 50, 50};
constexpr SheetCell kTallFlame = {325, 70, 16, 16};
constexpr SheetCell kShortFlame = {325, 86, 16, 9};

// The spark's cell: narrow (9 wide) at the centre, then the wide one drawn
// 9 pixels wide.
SheetCell SparkCell(int32_t f, int32_t width) {
  return {static_cast<int16_t>(273 + width * (f % 2)), 0, static_cast<int16_t>(width), 11};
}

void Charge(EffectContext& e) {
  Game& g = e.g;
  const int32_t a = e.Actor(), f = e.F();
  const int32_t cx = FCX(g, a), cy = FCY(g, a), top = FY(g, a);
  // The frames the spark takes to climb 2 pixels a frame from 5 above the
  // centre to 35 above the top edge.
  const int32_t d = (FH(g, a) / 2 + 30) / 2;
  if (((13 < f && f < d + 25) || f % 2 == 0) && f <= d + 40) e.Stretch(kAura, cx - 25, top - 45, 50, 50);
  if (f <= 20) {
    e.Stretch(SparkCell(f, 9), cx - 5, cy - 5, 9, 11);
  } else if (f <= d + 20) {
    const float drift = 15.0f / static_cast<float>(d);
    e.Stretch(SparkCell(f, 10), RoundHalfEven(cx - 5 + drift * static_cast<float>(f - 20)), cy - 5 - 2 * (f - 20),
              9, 11);
  } else if (f % 4 < 2 && f <= d + 40) {
    e.Stretch(SparkCell(f, 10), cx + 10, top - 35, 9, 11);
  }
  // The restart: a frame past it (the actor shrank meanwhile) restarts too.
  if (f >= d + 31) {
    g.battle.HitState.AnimCounter(e.target) = 1;
    g.battle.AnimWork[kPhase] = 1;
  }
}

// The flames at the target's feet: left, middle, right, each showing its
// short cell on its own frames.
void Flames(EffectContext& e) {
  const int32_t f = e.F(), x = e.X(), foot = e.Foot();
  const bool p = (f / 2) % 2 == 1;
  const bool q = RoundHalfEven((f + 1) / 2.0) % 2 == 1;
  struct Flame {
    bool short_cell;
    int32_t x, tall_y;
  };
  const Flame flames[] = {{p, x - 5, foot - 15}, {q, x + 3, foot - 22}, {!p, x + 11, foot - 10}};
  for (const Flame& fl : flames) {
    const SheetCell& c = fl.short_cell ? kShortFlame : kTallFlame;
    e.Cell(c, fl.x, fl.short_cell ? fl.tall_y - 3 : fl.tall_y);
  }
}

void Strike(EffectContext& e) {
  Game& g = e.g;
  const int32_t a = e.Actor();
  if (e.At(2)) {
    e.Sound(110);
    g.battle.HitState.WasActive(a) = 0;
    g.battle.FighterRecord.Hp(a) = 0;
  }
  const int32_t f = e.F(), x = e.X();
  // The frame on which the weight, 3 pixels a frame from the top, is 25
  // pixels above the target's foot.
  const auto landing = static_cast<int32_t>(Int((e.Foot() - 25) / 3.0));
  const int32_t half = (f / 2) % 2;
  const SheetCell weight = {static_cast<int16_t>(300 + 25 * half), 50, 25, 20};
  if (f < landing) {
    e.Stretch(weight, x - 25, 3 * f, 25, 20);
    e.Stretch({static_cast<int16_t>(300 + 5 * half), 95, 5, 5}, x - 30, 3 * f + 5 * (f % 2), 5, 5);
    e.Stretch({static_cast<int16_t>(300 + 5 * (1 - half)), 95, 5, 5}, x - 28 - 5 * (f % 2), 3 * f, 5, 5);
  } else if (f < landing + 30) {
    e.Stretch(weight, x - 25, 3 * landing, 25, 20);
  }
  if (landing <= f && f < landing + 20) Flames(e);
  const bool fallen = g.battle.FighterRecord.Hp(e.target) == 0;
  if (f > landing + 45 || (f > landing + 35 && fallen)) e.End();
}
}  // namespace

void SacrificeStrike(EffectContext& e, int32_t) {
  if (e.At(1)) {
    e.Sound(150);
    e.g.battle.AnimWork[kPhase] = 0;
  }
  if (e.g.battle.AnimWork[kPhase] == 0) {
    Charge(e);
  } else {
    Strike(e);
  }
}

}  // namespace qrzt::abilities
