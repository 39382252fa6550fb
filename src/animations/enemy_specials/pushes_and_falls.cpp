// The creature effects that change the battle: the charge that pushes the
// target back, the drop that shakes the screen and the enemies, and the
// instant fall of the enemies.
#include "animations/effect_drawing.h"
#include "animations/enemy_specials/type4_groups.h"
#include "battle/rules/queue/availability.h"
#include "battle/rules/resistances/resistances.h"
#include "frame/basic_math.h"
#include "frame/random.h"

namespace qrzt::creatures {

namespace {

// The status attribute that the instant fall is resisted by.
constexpr int32_t kFallAttribute = 55;

bool Targetable(const Game& g, int32_t i) { return IsTargetable(g, i) == 1; }

}  // namespace

// The creature moves 12 pixels left every second frame from frame 10; once
// its left edge is about 10 pixels right of the target's centre, the target
// is pushed 12 pixels left on every even frame. The battle puts the target
// back when the action ends.
int32_t ChargeAndPush(Call& c, int32_t) {
  EffectContext& e = c.e;
  Game& g = e.g;
  const int32_t f = e.F(), t = e.target;
  auto& fr = g.battle.FighterRecord;
  if (f == 1) g.battle.HomeX[static_cast<size_t>(t)] = fr.X(t);
  const int32_t d = 230 - e.Cx() - 10;
  const int32_t n = (d / 12) * 2 + 10;
  if (f >= 10) Blit(c, Monsters(c, 3), 0, 320, 100, 160, 230 - 12 * ((f - 10) / 2), 20);
  if (f > n && f % 2 == 0) {
    fr.X(t) = fr.X(t) - 12;
    if (fr.X(t) == 0) fr.X(t) = 1;  // 0 would mark the slot empty
    if (f < 51) e.Sound(160);
  }
  e.SoundAt(51, 801);
  return 55;
}

// The creature falls in over frames 1 to 11 and lands on 12; until frame 50
// the field jumps up to 6 pixels sideways and 12 down, and every enemy slot
// jiggles up to 3 pixels about where it stood on frame 12 (kept in the work
// table: x in entries 4..11, y in 20..27). Frame 50 puts everything back.
int32_t DropAndQuake(Call& c, int32_t) {
  EffectContext& e = c.e;
  Game& g = e.g;
  BattleState& b = g.battle;
  auto& work = b.AnimWork;
  auto& fr = b.FighterRecord;
  const int32_t f = e.F();
  e.SoundAt(12, 232);
  if (f >= 1 && f <= 11) Blit(c, Monsters(c, 3), 160, 360, 80, 80, 200, 10 * f - 40);
  if (f >= 12 && f <= 50) {
    b.BattleVars.BattleShakeX() = RoundHalfEven(6 - 12 * Rnd(c));
    b.BattleVars.BattleShakeY() = RoundHalfEven(12 * Rnd(c));
    work[31] = 1;
    if (f == 12) {
      ClearAnimWork(g);
      for (int32_t i = 4; i <= 11; ++i) {
        work[static_cast<size_t>(i)] = fr.X(i);
        work[static_cast<size_t>(i + 16)] = fr.Y(i);
      }
    }
    for (int32_t i = 4; i <= 11; ++i) {
      const double rx = Rnd(c), ry = Rnd(c);
      fr.X(i) = RoundHalfEven(work[static_cast<size_t>(i)] + 3 - 6 * rx);
      fr.Y(i) = RoundHalfEven(work[static_cast<size_t>(i + 16)] + 3 - 6 * ry);
    }
    if (f < 50) Blit(c, Monsters(c, 3), 160, 360, 80, 80, 200, 70);
  }
  if (f == 50) {
    b.BattleVars.BattleShakeX() = 0;
    b.BattleVars.BattleShakeY() = 0;
    for (int32_t i = 4; i <= 11; ++i) {
      fr.X(i) = work[static_cast<size_t>(i)];
      fr.Y(i) = work[static_cast<size_t>(i + 16)];
    }
  }
  return 50;
}

// The strongest resistance among the targetable enemies decides for them
// all: a draw below it (or no targetable enemy) cancels on frame 1, which
// the closing step turns into the end. Otherwise the enemies shake on
// frames 31 to 39 and fall on 39.
int32_t InstantFall(Call& c, int32_t) {
  EffectContext& e = c.e;
  Game& g = e.g;
  BattleState& b = g.battle;
  if (e.At(1)) {
    int32_t m = -1;
    for (int32_t i = 4; i <= 11; ++i) {
      if (!Targetable(g, i)) continue;
      const int32_t resist = GetResistValue(g, i, kFallAttribute);
      if (resist > m) m = resist;
    }
    const float r = RandomSingle(g.rnd, 100);
    if (m == -1 || r < static_cast<float>(m)) c.frame = 50;
  }
  e.SoundAt(20, 172);
  const int32_t f = e.F();
  for (int32_t i = 4; i <= 11; ++i) {
    if (!Targetable(g, i) || f >= 40) continue;
    if (f >= 31 && f <= 39) b.FighterFlags.HitBlink(i) = static_cast<int16_t>(f + 19970);
    if (f == 39) {
      b.FighterRecord.Hp(i) = 0;
      b.HitState.FallCounter(i) = 1;
    }
  }
  return 40;
}

// The creature stands at x 230 until frame 20, then dashes left 25 pixels a
// frame; from frames 26 and 23 two afterimages follow it on the odd frame
// cycles.
void DashingCreature(Call& c) {
  const int32_t f = c.frame;
  const platform::SurfaceRef& sheet = Monsters(c, 5);
  const auto draw = [&](int32_t x) { Blit(c, sheet, 100, 0, 100, 100, x, 56); };
  if (f < 20) {
    draw(230);
    return;
  }
  if (c.e.g.frame.FrameCycle % 2 != 0) {
    if (f >= 26) draw(230 - 25 * (f - 26));
    if (f >= 23) draw(230 - 25 * (f - 23));
  }
  draw(230 - 25 * (f - 20));
}

}  // namespace qrzt::creatures
