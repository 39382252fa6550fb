/*
 * Thin drawing helpers for the attack animations: building colours, setting the pen, drawing
 * lines, circles and sheet cells at real-valued positions, redrawing a fighter over an effect, and
 * reading a fighter's box. Every call draws on g.display.BackBuffer. The fore colour and fill
 * style set by SetFore, SetOutline and SetSolidFill stay on that buffer, so they apply to later
 * EffectLine and EffectCircle calls until they are changed again.
 */
#include "animations/effect_drawing.h"

#include "battle/display/fighter_sprites.h"
#include "battle/rules/queue/availability.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/music.h"

namespace qrzt {

namespace {
int Component(double v) { return Clamp(RoundHalfEven(v), 0, 255); }
}  // namespace

platform::RgbColor EffectColour(double r, double g, double b) {
  return platform::Rgb(Component(r), Component(g), Component(b));
}

void SetFore(Game& g, platform::RgbColor c) { g.display.BackBuffer->fore_color = c; }
void SetOutline(Game& g) { g.display.BackBuffer->fill_style = platform::FillTransparent; }
void SetSolidFill(Game& g) { g.display.BackBuffer->fill_style = platform::FillSolid; }

void EffectLine(Game& g, double x1, double y1, double x2, double y2) {
  platform::DrawLine(*g.display.BackBuffer, RoundHalfEven(x1), RoundHalfEven(y1), RoundHalfEven(x2),
                     RoundHalfEven(y2));
}

void EffectCircle(Game& g, double x, double y, double radius) {
  platform::DrawCircle(*g.display.BackBuffer, RoundHalfEven(x), RoundHalfEven(y), RoundHalfEven(radius));
}

void StretchCell(Game& g, const platform::SurfaceRef& sheet, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                 int32_t dx, int32_t dy, int32_t dw, int32_t dh) {
  BltStretch(g.display.BackBuffer, dx, dy, dw, dh, sheet, sx, sy, sw, sh, 1);
}

void BlitCell(Game& g, const platform::SurfaceRef& sheet, int32_t sx, int32_t sy, int32_t w, int32_t h, double x,
              double y) {
  // Only the position is rounded; the cell's size and source corner are already whole numbers.
  BltFastClipped(g.display.BackBuffer, RoundHalfEven(x), RoundHalfEven(y), w, h, sheet, sx, sy, 1);
}

void RedrawFighter(Game& g, int32_t s) {
  const BattleState& b = g.battle;
  // Only slots 0..11 are accepted, and any other slot returns before the fighter tables are read.
  if (s < 0 || s > 11) return;
  if (IsPresent(g, s) != 1) return;
  const int32_t x = b.FighterRecord.X(s), y = b.FighterRecord.Y(s), pose = b.FighterFlags.Pose(s);
  // Slots 4..11 are drawn as enemies and slots 0..3 as party members.
  if (s >= 4) {
    DrawEnemySprite(g, s, x, y, pose);
  } else {
    DrawPartySprite(g, s, x, y, pose);
  }
}

void ClearAnimWork(Game& g) { g.battle.AnimWork.fill(0); }

int32_t FX(const Game& g, int32_t s) { return g.battle.FighterRecord.X(s); }
int32_t FY(const Game& g, int32_t s) { return g.battle.FighterRecord.Y(s); }
int32_t FW(const Game& g, int32_t s) { return g.battle.FighterRecord.Width(s); }
int32_t FH(const Game& g, int32_t s) { return g.battle.FighterRecord.Height(s); }
// The division truncates, so X 10 and W 25 give a centre of 10 + 12 = 22.
int32_t FCX(const Game& g, int32_t s) { return FX(g, s) + FW(g, s) / 2; }
int32_t FCY(const Game& g, int32_t s) { return FY(g, s) + FH(g, s) / 2; }

}  // namespace qrzt
