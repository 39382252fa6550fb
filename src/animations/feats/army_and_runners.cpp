// The army march (thirty-six soldiers cross a darkened field, then one
// closes in on every standing member and jumps about beside it) and the
// runner waves (two waves of runners in four rows that dash in, recoil and
// run on toward the target's side).
#include <array>

#include "animations/effect_drawing.h"
#include "animations/feats/families.h"
#include "animations/runners.h"
#include "frame/display.h"
#include "frame/random.h"

namespace qrzt::feats {

namespace {

// The soldier cells; facing 1 lies 17 pixels above facing 0.
constexpr SheetCell kSoldier = {408, 332, 20, 17};
constexpr SheetCell kLeaping = {380, 333, 28, 17};

// What the soldiers beside the members share within one frame: the facing,
// flipped before each member on odd frames, and whether the jump sounded.
struct MobPass {
  int32_t facing = 0;
  bool sounded = false;
};

// The soldier beside standing member p on mob frame t (the march's frame
// less 30); `bob` is the frame's stride offset.
void MobSoldier(EffectContext& e, int32_t p, int32_t t, double bob, MobPass& pass) {
  Game& g = e.g;
  const platform::SurfaceRef& sheet = g.display.EffectSheets[0];
  const int32_t bx = FCX(g, p) - 20, by = FCY(g, p) - 8;
  if (t < 40) {
    const int32_t x = t < 30 ? bx - 8 * (30 - t) : bx;
    BlitCell(g, sheet, kSoldier.x, kSoldier.y, kSoldier.w, kSoldier.h, x, by + bob);
    return;
  }
  if (t > 60) return;
  if (t % 4 == 1 && !pass.sounded) {
    e.Sound(193);
    pass.sounded = true;
  }
  if (t % 2 == 1) pass.facing = 1 - pass.facing;
  const int32_t q = pass.facing, x = bx + 20 * q;
  // Spread over the height of the animation's own target, whoever it mobs.
  const double y = by - e.H() / 2 + RandomTimes(g.rnd, e.H());
  if ((t / 4) % 2 == 0) {
    BlitCell(g, sheet, kLeaping.x, kLeaping.y - 17 * q, kLeaping.w, kLeaping.h, x - 8 + 8 * q, y);
  } else {
    BlitCell(g, sheet, kSoldier.x, kSoldier.y - 17 * q, kSoldier.w, kSoldier.h, x, y);
  }
}

}  // namespace

void ArmyMarch(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F();
  DimBattlefield(g, f);
  const double bob = 3 * RunnerBob(f);
  DrawHerd(g, kSoldier, f, 6, 6);
  {
    SubSequence mob(e, 30);
    MobPass pass;
    for (int32_t p = 0; p <= 3; ++p)
      if (g.battle.FighterRecord.Hp(p) > 0) MobSoldier(e, p, e.F(), bob, pass);
  }
  e.SoundAt(20, 150);
  if (e.At(120)) {
    e.End();
    g.battle.BattleFlashColor = 0;
  }
}

namespace {

// A runner's pose on its own time t: the source x and width, and its
// distance from the start edge (0 width: not drawn).
struct RunnerPose {
  int32_t sx, w, d;
};

RunnerPose PoseOf(int32_t t, int32_t k, int32_t f) {
  if (t <= 8) return {111, 34, 5 * t + 40};
  if (t <= 10) return {145, 27, 5 * (k + 8 - f) + 55};  // recoiling
  if (t <= 12) return {172, 28, 55 - 3 * (t - 10)};
  if (t <= 17) return {172, 28, t + 48};
  if (t <= 21) return {145, 27, 5 * (t - 17) + 60};
  if (t < 60) return {111, 34, 6 * (t - 21) + 75};
  return {0, 0, 0};
}

struct RunnerSide {
  int32_t dir, origin;
  std::array<int32_t, 3> offsets;
  int32_t row;
};

void RunnerWave(EffectContext& e, const RunnerSide& side) {
  Game& g = e.g;
  const int32_t f = e.F();
  const std::array<int32_t, 4> rows =
      f < 11 ? std::array{4, 0, 8, -2} : (f < 20 ? std::array{2, -4, 1, 5} : std::array{6, -1, 5, -6});
  for (int32_t i = 0; i <= 3; ++i) {
    for (const int32_t k : side.offsets) {
      const RunnerPose pose = PoseOf(f + k, k, f);
      if (pose.w == 0) continue;
      StretchCell(g, g.display.EffectSheets[0], pose.sx, side.row, pose.w, 40,
                  (rows[static_cast<size_t>(i)] + pose.d) * side.dir + side.origin, 40 * i + 12, pose.w, 40);
    }
  }
}

}  // namespace

void RunnerWaves(EffectContext& e, int32_t) {
  e.SoundAt(1, 210);
  const RunnerSide side =
      e.TargetIsMember() ? RunnerSide{1, 0, {4, 2, 0}, 250} : RunnerSide{-1, 300, {0, 2, 4}, 210};
  RunnerWave(e, side);
  {
    SubSequence second(e, 10);
    RunnerWave(e, side);
  }
  e.EndAt(65);
}

}  // namespace qrzt::feats
