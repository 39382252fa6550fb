/*
 * Builds at compile time the array from animation type to drawing procedure and sends each frame's
 * draw through it. Negative types get no procedure, types above 100 share the picture procedure of
 * type 100, and an effect with no procedure or an unknown id runs the short fixed length of an
 * unknown effect.
 */
#include "animations/animation_table.h"

#include <array>
#include <cstddef>

#include "animations/abilities/type5.h"
#include "animations/boss_scenes/type10.h"
#include "animations/enemy_specials/type4.h"
#include "animations/enemy_specials/type8.h"
#include "animations/feats/type7.h"
#include "animations/pictures/monster_call.h"
#include "animations/pictures/picture_family.h"
#include "animations/standard/type0.h"
#include "animations/standard/type2.h"
#include "animations/strike.h"
#include "animations/techniques/type6.h"
#include "animations/type3.h"

namespace qrzt {

namespace {

// The procedure of each animation type 0..100. The types 9 and 12 to 99 have
// none: an action of such a type draws nothing and ends after the short run
// of an unknown effect.
constexpr std::array<AnimationProcedure, kPictureAnimationType + 1> MakeAnimationTable() {
  // Value-initialised, so every slot not set below (9 and 12 to 99) holds a null procedure.
  std::array<AnimationProcedure, kPictureAnimationType + 1> t{};
  t[0] = AttackAnimation00;
  t[1] = AttackAnimation01;
  t[2] = AttackAnimation02;
  t[3] = AttackAnimation03;
  t[4] = AttackAnimation04;
  t[5] = AttackAnimation05;
  t[6] = AttackAnimation06;
  t[7] = AttackAnimation07;
  t[8] = AttackAnimation08;
  t[10] = AttackAnimation10;
  t[11] = AttackAnimation11;
  t[kPictureAnimationType] = AttackAnimationPicture;
  return t;
}

constexpr auto kAnimations = MakeAnimationTable();

}  // namespace

AnimationProcedure AnimationProcedureOf(int32_t type) {
  if (type < 0) return nullptr;
  // For example, type 137 is drawn by the procedure of type 100.
  if (type > kPictureAnimationType) type = kPictureAnimationType;
  return kAnimations[static_cast<size_t>(type)];
}

void DrawAttackAnimation(Game& g, int32_t type, int32_t effect, int32_t target, int32_t& frame) {
  const AnimationProcedure draw = AnimationProcedureOf(type);
  // A null procedure is never called, and counts as unknown.
  EndIfUnknown(draw && draw(g, effect, target, frame), frame);
}

void EndIfUnknown(bool known, int32_t& frame) {
  // For example, type 9 has no procedure: frames 1 to 7 leave the counter alone, and the call at
  // frame 8 writes 0 and ends the effect.
  if (!known && frame >= kUnknownAnimationLastFrame) frame = 0;
}

}  // namespace qrzt
