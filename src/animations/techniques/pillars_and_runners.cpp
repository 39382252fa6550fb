// Rising pillars, the stampede with its member runners, and the slash
// flurry.
#include "animations/effect_drawing.h"
#include "animations/runners.h"
#include "animations/techniques/families.h"
#include "animations/weapon_swing.h"
#include "frame/display.h"
#include "frame/random.h"

namespace qrzt::techniques {

namespace {

// The pillar cell: 18 wide, up to 50 high, grown from its top.
constexpr int32_t kPillarX = 332, kPillarY = 250, kPillarW = 18;

void SmallPillar(EffectContext& e, int32_t n) {
  Game& g = e.g;
  const int32_t t = e.F() - 4 * n;
  if (t == 3) e.Sound(237);
  const int32_t h = t > 2 && t <= 7 ? 10 * (t - 2) : (t > 7 && t <= 15 ? 50 : 0);
  if (h > 0)
    BlitCell(g, g.display.EffectSheets[0], kPillarX, kPillarY, kPillarW, h, e.Cx() - 25 + 8 * n, e.Foot() - h);
}

// The middle pillar: the same cell stretched to twice its width and height.
void MiddlePillar(EffectContext& e) {
  const int32_t t = e.F() - 20;
  if (t == 3) e.Sound(129);
  const int32_t h = t > 2 && t <= 7 ? 10 * (t - 2) : (t > 7 && t <= 15 ? 50 : 0);
  if (h > 0)
    StretchCell(e.g, e.g.display.EffectSheets[0], kPillarX, kPillarY, kPillarW, h, e.Cx() - 18, e.Foot() - 2 * h,
                2 * kPillarW, 2 * h);
}

}  // namespace

void RisingPillars(EffectContext& e, int32_t) {
  for (int32_t n = 0; n <= 4; ++n) SmallPillar(e, n);
  MiddlePillar(e);
  e.EndAt(40);
}

namespace {

// The runner cells; facing 1 lies 17 pixels above facing 0.
constexpr SheetCell kRunner = {408, 332, 20, 17};
constexpr SheetCell kJumper = {380, 333, 28, 17};

// The member runners' shared state within one frame: the facing, which
// carries from one member to the next, and whether the jump sound played.
struct RunnerPass {
  int32_t facing = 0;
  bool sounded = false;
};

// The runner beside standing member n, g frames after the herd's middle.
void MemberRunner(EffectContext& e, int32_t n, int32_t g, RunnerPass& pass) {
  Game& game = e.g;
  const platform::SurfaceRef& sheet = game.display.EffectSheets[0];
  const int32_t bx = FCX(game, n) - 20, by = FCY(game, n) - 8;
  if (g < 40) {
    const double y = by + 3 * RunnerBob(g);
    const int32_t x = g < 30 ? bx - 8 * (30 - g) : bx;
    BlitCell(game, sheet, kRunner.x, kRunner.y, kRunner.w, kRunner.h, x, y);
    return;
  }
  if (g > 60) return;
  if (g % 4 == 1 && !pass.sounded) {
    e.Sound(193);
    pass.sounded = true;
  }
  if (g % 2 == 1) pass.facing = 1 - pass.facing;
  const int32_t s = pass.facing, px = 20 * s + bx;
  const double y = FY(game, n) - 8 + RandomTimes(game.rnd, FH(game, n));
  if ((g / 4) % 2 == 0) {
    BlitCell(game, sheet, kJumper.x, kJumper.y - 17 * s, kJumper.w, kJumper.h, px - 8 + 8 * s, y);
  } else {
    BlitCell(game, sheet, kRunner.x, kRunner.y - 17 * s, kRunner.w, kRunner.h, px, y);
  }
}

}  // namespace

void Stampede(EffectContext& e, int32_t) {
  Game& g = e.g;
  DimBattlefield(g, e.F());
  DrawHerd(g, kRunner, e.F(), 6, 6);
  RunnerPass pass;
  for (int32_t n = 0; n <= 3; ++n)
    if (g.battle.FighterRecord.Hp(n) != 0) MemberRunner(e, n, e.F() - 30, pass);
  BlitCell(g, g.display.EnemySheets[2], 0, 270, 100, 80, 15 * e.F() - 150, 60);
  e.SoundAt(20, 150);
  if (e.At(120)) {
    e.End();
    g.battle.BattleFlashColor = 0;
  }
}

namespace {
constexpr SheetCell kSmallSlash = {18, 30, 18, 18};
constexpr SheetCell kLargeSlash = {30, 0, 30, 30};

// Slash step u (1 to 3) runs from upper right to lower left.
void Slash(EffectContext& e, int32_t u) {
  Game& g = e.g;
  const platform::SurfaceRef& hits = g.display.HitSheet;
  const int32_t cx = e.Cx(), cy = e.Cy();
  const SheetCell& c = u == 2 ? kLargeSlash : kSmallSlash;
  const int32_t x = u == 1 ? cx + 10 - 8 * u : (u == 2 ? cx + 5 - 10 * u : cx + 10 - 12 * u);
  const int32_t y = u == 1 ? cy - 30 + 8 * u : (u == 2 ? cy - 35 + 10 * u : cy - 30 + 12 * u);
  StretchCell(g, hits, c.x, c.y, c.w, c.h, x, y, c.w, c.h);
}
}  // namespace

void SlashFlurry(EffectContext& e, int32_t) {
  for (int32_t i = 0; i <= 52; i += 2) {
    if (e.At(i)) e.Sound(237);
    const int32_t u = e.F() - i;
    if (u >= 1 && u <= 3) Slash(e, u);
  }
  const int32_t a = e.Actor();
  DrawWeaponSwing(e.g, a, e.F() % 2 == 1 && e.F() < 52, RightHandWeaponGraphic(e.g, a));
  e.EndAt(80);
}

}  // namespace qrzt::techniques
