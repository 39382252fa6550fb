// Ellipses on the ground: a coloured hole that an enemy sinks into (a
// member only stands in it), and rings that open under the target, then
// under the actor, and close.
#include <cstddef>

#include "animations/effect_drawing.h"
#include "animations/enemy_cut.h"
#include "animations/techniques/families.h"
#include "frame/display.h"

namespace qrzt::techniques {

namespace {

constexpr int32_t kGreenHole = 1244, kPurpleHole = 1245;

void SetFill(Game& g, platform::RgbColor c) { g.display.BackBuffer->fill_color = c; }

void Ellipse(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  platform::DrawEllipse(*g.display.BackBuffer, x1, y1, x2, y2);
}

// The hole's fill flickers through four shades, q = f Mod 4.
void HoleColours(EffectContext& e) {
  const int32_t q = e.F() % 4;
  if (e.id == kGreenHole) {
    SetFill(e.g, platform::Rgb(30 * q, 10 * q + 100, 30 * q));
    SetFore(e.g, platform::Rgb(0, 120, 0));
  } else if (e.id == kPurpleHole) {
    SetFill(e.g, platform::Rgb(30 + 30 * q, 0, 30 + 10 * q));
    SetFore(e.g, platform::Rgb(70, 0, 70));
  } else {
    SetFill(e.g, platform::Rgb(20 * q, 20 * q, 20 * q));
    SetFore(e.g, platform::Rgb(0, 0, 0));
  }
}

// The enemy is lifted 1000 pixels out of the battle's own drawing (its true
// height kept as its home) and drawn here, sinking 5 pixels a frame from
// frame 11 with its lower part cut off at the ground line.
void SinkEnemy(EffectContext& e) {
  Game& g = e.g;
  auto& fr = g.battle.FighterRecord;
  const int32_t t = e.target;
  if (e.At(1)) {
    g.battle.HomeY[static_cast<size_t>(t)] = fr.Y(t);
    fr.Y(t) -= 1000;
  }
  const int32_t x = e.X(), w = e.W(), h = e.H();
  const int32_t y1 = e.Y() + 1000;
  Ellipse(g, x - 10, y1 + h - 10, x + w + 10, y1 + h + 10);
  const int32_t s = e.F() >= 10 ? e.F() - 10 : 0;
  e.EndAt(24 + w / 5);
  const EnemySpriteSource src = EnemySpriteOf(g, t);
  if (src.sheet && h - 5 * s > 0) BlitCell(g, *src.sheet, src.x, src.y, w, h - 5 * s, x, y1 + 5 * s);
  if (e.id == kGreenHole && e.F() > w / 5 + 4) g.frame.MessageText = "　闇の森の底へ　のみこまれた！";
}

}  // namespace

void Banishment(EffectContext& e, int32_t) {
  Game& g = e.g;
  HoleColours(e);
  e.SoundAt(10, 264);
  if (!e.TargetIsMember()) {
    SinkEnemy(e);
  } else {
    Ellipse(g, e.X() - 10, e.Foot() - 5, e.X() + e.W() + 10, e.Foot() + 5);
    e.EndAt(20);
    RedrawFighter(g, e.target);
  }
  SetFore(g, platform::Rgb(255, 255, 255));
}

void CrossingRings(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F();
  SetSolidFill(g);
  SetFill(g, f % 3 == 1 ? platform::Rgb(255, 200, 200) : platform::Rgb(255, 140, 140));
  SetFore(g, platform::Rgb(255, 140, 140));
  e.SoundAt(1, 115);
  e.SoundAt(35, 238);
  // A ring 16 x 6 pixels a step, at most five steps, at a fighter's feet.
  const auto ring = [&g](int32_t s, int32_t fighter) {
    const int32_t cx = FCX(g, fighter), by = FY(g, fighter) + FH(g, fighter) - 4;
    Ellipse(g, cx - 8 * s, by - 3 * s, cx + 8 * s, by + 3 * s);
  };
  const int32_t a = e.Actor();
  if (f >= 0 && f < 25) ring(f < 5 ? f : 5, e.target);
  if (f >= 20 && f < 40) ring(40 - f < 5 ? 40 - f : 5, a);
  SetFill(g, 0);
  SetFore(g, 0);
  SetFore(g, platform::Rgb(255, 255, 255));
  RedrawFighter(g, e.target);
  RedrawFighter(g, a);
  e.EndAt(45);
}

}  // namespace qrzt::techniques
