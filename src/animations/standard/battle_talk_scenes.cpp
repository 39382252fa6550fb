// The longer scenes of the scripted speeches: the arrival sliding in from
// the left edge, the transformation with two outcomes, and the enemy that
// changes into its other form.
#include "animations/standard/battle_talk.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt {

namespace {

constexpr int32_t kArrivalSheet = 8;
constexpr int32_t kLongBranchForm = 793;

// A slow offset 0..6..0 from the frame cycle.
int32_t Sway(int32_t cycle, int32_t phase) {
  const int32_t v = (cycle / 5 + phase) % 12;
  return v > 6 ? 12 - v : v;
}

bool IsEnemyId(int32_t id) { return id >= 0 && id < 2000; }

// The sprite of the enemy in `slot`, cut with the top and width of the
// enemy `shown`.
void DrawOtherForm(Game& g, int32_t slot, int32_t shown) {
  const auto& fr = g.battle.FighterRecord;
  const int32_t own = fr.DataId(slot);
  if (!IsEnemyId(own) || !IsEnemyId(shown)) return;
  const auto& e = g.db.EnemyTable;
  const int32_t sheet = e.Sheet(own) - 1;
  if (sheet < 0 || sheet > 13) return;
  DisplayState& d = g.display;
  BltStretch(d.BackBuffer, fr.X(slot), fr.Y(slot), e.SpriteRect(own, 2), e.SpriteRect(own, 3),
             d.EnemySheets[static_cast<size_t>(sheet)], e.SpriteRect(own, 0), e.SpriteRect(shown, 1),
             e.SpriteRect(shown, 2), e.SpriteRect(own, 3), 1);
}

}  // namespace

void ArrivalScene(EffectContext& c, int32_t end) {
  Game& g = c.g;
  const int32_t f = c.F();
  if (f < end) {
    const int32_t b = Sway(g.frame.FrameCycle, 0), d = Sway(g.frame.FrameCycle, 4);
    DisplayState& disp = g.display;
    BltFastClipped(disp.BackBuffer, b + f - 210, d + 30, 120, 100, disp.EnemySheets[kArrivalSheet], 120, 360, 1);
    // Black over the part of the sprite left of the battle field.
    platform::Surface& s = *disp.BackBuffer;
    const int16_t style = s.fill_style;
    s.fore_color = s.fill_color = platform::Rgb(0, 0, 0);
    s.fill_style = platform::FillSolid;
    platform::DrawBox(s, 0, 30, 40, 180);
    s.fill_style = style;
    s.fore_color = s.fill_color = platform::Rgb(255, 255, 255);
  }
  if (!c.At(end)) return;
  auto& fr = g.battle.FighterRecord;
  fr.X(c.target) = 70;
  fr.Y(c.target) = 30;
  fr.DataId(c.target) += 1;
  fr.Width(c.target) = 120;
  fr.Height(c.target) = 100;
}

void TransformationScene(EffectContext& c, int32_t) {
  Game& g = c.g;
  BattleState& b = g.battle;
  auto& fr = b.FighterRecord;
  const int32_t f = c.F();
  if (f == 1) b.AnimWork[0] = 0;
  if (f >= 1 && f <= 61) fr.DataId(c.target) += f % 2 == 1 ? 1 : -1;
  if (f == 80) {
    fr.Hp(c.target) += 1000000;
    fr.SpeedBonus(11) += 3;
    b.BattleVars.SecondStep() = 0;
  }
  if (fr.DataId(c.target) != kLongBranchForm && b.AnimWork[0] != 1) {
    c.EndAt(80);
    return;
  }
  if (f == 1) {
    g.frame.MusicRequest = 0;
    b.AnimWork[0] = 1;
  }
  WriteTransformationLines(c);
  if (f == 110) {
    g.frame.MusicRequest = 111;
    c.End();
  }
}

// The other form of slot 5 (or 4) shows through, blinking, then steady;
// at the end the two slots change places.
void OtherFormScene(EffectContext& c, int32_t end) {
  Game& g = c.g;
  const int32_t f = c.F();
  const int32_t slot = c.id == 1057 ? 5 : 4;
  auto& fr = g.battle.FighterRecord;
  if (f >= 31 || (f >= 11 && f % 2 == 1)) DrawOtherForm(g, slot, fr.DataId(c.target));
  if (!c.At(end)) return;
  g.battle.FighterFlags.Absent(9 - slot) = 20000;
  g.battle.FighterFlags.Absent(slot) = 0;
  fr.Gauge(slot) = 6300;
}

}  // namespace qrzt
