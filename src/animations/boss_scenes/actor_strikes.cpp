// Strikes of the acting fighter: a hail of slashes on random points, a
// twenty-seven-hit combo, a dash strike behind a streak that crosses the
// screen, and the actor dashing forward and back.
#include "animations/boss_scenes/families.h"
#include "animations/effect_drawing.h"
#include "animations/weapon_swing.h"
#include "battle/battle_state.h"
#include "frame/basic_math.h"
#include "frame/database.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/random.h"

namespace qrzt::boss_scenes {

namespace {

// The three pieces of a slash on the hit sheet, each drawn at its own size
// at an offset from the slash's anchor point.
struct SlashPiece {
  int16_t sx, sy, size, dx, dy;
};
constexpr SlashPiece kSlash[3] = {{18, 30, 18, 2, -22}, {30, 0, 30, -15, -15}, {18, 30, 18, -26, 6}};

// Piece k (1..3) of a slash anchored at (px, py); other k draw nothing.
void Slash(Game& g, int32_t px, int32_t py, int32_t k) {
  if (k < 1 || k > 3) return;
  const SlashPiece& p = kSlash[k - 1];
  StretchCell(g, g.display.HitSheet, p.sx, p.sy, p.size, p.size, px + p.dx, py + p.dy, p.size, p.size);
}

bool SwingsWeapon(const Game& g, int32_t item) {
  if (item <= 0 || item >= ItemData::Rows) return false;
  const int32_t c = g.db.ItemTable.Type(item);
  return c == 11 || c == 12 || c == 13 || c == 27 || c == 28;
}

// The weapon picture of the acting member: the left hand's when it holds a
// swung weapon, else the right hand's, else none. An enemy has no hands.
int32_t ActingWeapon(const Game& g, int32_t a) {
  if (a < 0 || a > 3) return 0;
  for (int32_t item : {g.party.PartyRecord.LeftHand(a), g.party.PartyRecord.RightHand(a)}) {
    if (!SwingsWeapon(g, item)) continue;
    const int32_t row = g.db.ItemTable.WeaponGraphic(item);
    return row >= 0 && row < WeaponGraphicData::Rows ? row : 0;
  }
  return 0;
}

void Swing(EffectContext& e, bool raised) {
  const int32_t a = e.Actor();
  DrawWeaponSwing(e.g, a, raised, ActingWeapon(e.g, a));
}

}  // namespace

void SparkHail(EffectContext& e, int32_t swing) {
  Game& g = e.g;
  auto& work = g.battle.AnimWork;
  if (e.At(1)) ClearAnimWork(g);
  const int32_t f = e.F();
  if (f % 2 == 1) e.Sound(237);
  // Twelve sparks, staggered: each starts a new slash every third frame at
  // a new random point.
  for (int32_t i = 0; i < 12; ++i) {
    if ((f + i) % 3 == 0) {
      work[static_cast<size_t>(i)] = e.TargetIsMember() ? RoundHalfEven(RandomTimes(g.rnd, 70) + 200)
                                                        : RoundHalfEven(RandomTimes(g.rnd, 120) + 70);
      work[static_cast<size_t>(i + 12)] = RoundHalfEven(RandomTimes(g.rnd, 140) + 30);
    }
    if (work[static_cast<size_t>(i)] != 0)
      Slash(g, work[static_cast<size_t>(i)], work[static_cast<size_t>(i + 12)], (f + i) % 3 + 1);
  }
  if (swing == 1) Swing(e, f % 3 == 1 && f < 52);
  e.EndAt(50);
}

void ComboStrike(EffectContext& e, int32_t) {
  Game& g = e.g;
  auto& v = g.battle.BattleVars;
  v.NoCastPose() = e.Actor() + 1;
  const int32_t f = e.F();
  for (int32_t i = 0; i <= 52; i += 2) {
    if (f == i) e.Sound(237);
    Slash(g, e.Cx(), e.Cy(), f - i);
  }
  Swing(e, f % 2 == 1 && f < 52);
  if (e.At(80)) {
    v.NoCastPose() = 0;
    e.End();
  }
}

void DashStrike(EffectContext& e, int32_t) {
  Game& g = e.g;
  auto& v = g.battle.BattleVars;
  const int32_t f = e.F();
  // A 160-pixel streak at the target's height moving 80 pixels left a frame.
  EffectLine(g, 80 * (10 - f), e.Cy(), 80 * (12 - f), e.Cy());
  e.SoundAt(1, 172);
  e.SoundAt(21, 129);
  if (e.Between(21, 23)) Slash(g, e.Cx(), e.Cy(), f - 20);
  v.NoCastPose() = e.Actor() + 1;
  if (e.At(30)) {
    v.NoCastPose() = 0;
    e.End();
  }
  // Read after the end: the end frame draws the member raised again.
  Swing(e, e.F() < 20 || e.F() == 30);
}

void ActorDash(EffectContext& e, int32_t) {
  auto& fr = e.g.battle.FighterRecord;
  const int32_t a = e.Actor();
  e.SoundAt(1, 244);
  if (e.Between(1, 10)) fr.X(a) += 20;
  if (e.At(20)) fr.X(a) -= 200;
  e.EndAt(23);
}

}  // namespace qrzt::boss_scenes
