// The acting member strikes with the weapon in its hand while a cell of the
// action's picture plays on the target; the member is drawn here, over the
// effect, and the command motion leaves it alone meanwhile.
#include "animations/pictures/families.h"
#include "animations/pictures/picture_drawing.h"
#include "animations/weapon_swing.h"

namespace qrzt::pictures {

namespace {

// The member raised on frames 1 and 2, swung from frame 3. An enemy actor
// has no member sprite and no weapon: nothing is drawn for it.
void Swing(EffectContext& e, int32_t actor, int32_t weapon) {
  if (actor < 0 || actor > 3) return;
  DrawWeaponSwing(e.g, actor, e.F() <= 2, weapon);
}

void EndAndFreeActor(EffectContext& e, int32_t k) {
  if (!e.At(k)) return;
  e.End();
  e.g.battle.BattleVars.NoCastPose() = 0;
}

}  // namespace

// A run of the top row's cells over the target, from frame 2 on.
void WeaponStrike(EffectContext& e, int32_t) {
  const int32_t f = e.F(), a = e.Actor();
  e.g.battle.BattleVars.NoCastPose() = a + 1;
  const int32_t weapon = HeldWeaponGraphic(e.g, a);
  e.SoundAt(5, 296);
  Blit(e, (f - 2) * 96, 0, 96, 96, e.Cx() - 35, e.Cy() - 35);
  Swing(e, a, weapon);
  EndAndFreeActor(e, 10);
}

// Three cells sliding down and to the left over the target.
void SlidingWeaponStrike(EffectContext& e, int32_t) {
  const int32_t f = e.F(), a = e.Actor();
  const int32_t weapon = HeldWeaponGraphic(e.g, a);
  e.g.battle.BattleVars.NoCastPose() = a + 1;
  e.SoundAt(5, 297);
  if (f < 10) Blit(e, ((f - 1) / 3) * 96, 0, 96, 96, e.Cx() - 2 * f - 35, e.Cy() + 2 * f - 65);
  Swing(e, a, weapon);
  EndAndFreeActor(e, 20);
}

}  // namespace qrzt::pictures
