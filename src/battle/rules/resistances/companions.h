// Companions: a party member accompanied by a companion of kind k
// (StatusHelper = 20000 + k) helps the whole party. Some kinds change the
// battle rules while present (PartyHasHelper); others act now and then
// through HelperEffect, which the battle engine calls when the fighter's
// StatusHelperTimer has run out.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Companion kinds the rules ask about.
enum HelperKind : int32_t {
  HelperRegen = 1,  // counts like ability 205
  HelperStrength = 2,
  HelperVitality = 3,
  HelperMagic = 4,
  HelperEvasion = 6,
  HelperAbility276 = 7,  // counts like ability 276
  HelperBlessing = 8,
  HelperGaugeFill = 9,
  HelperRevival = 11,
  HelperPhysicalGuard = 12,
  HelperMagicGuard = 13,
  HelperCritical = 14,
};

// 1 when a party member has a companion of the kind; always 0 when asked
// for an enemy slot.
int16_t PartyHasHelper(const Game& g, int32_t fighter, int32_t kind);

// The companions of party slot `fighter` act by kind; returns the delay
// until they act again, in single precision (0 for a kind that does not
// act).
float HelperEffect(Game& g, int32_t fighter, int32_t kind);

}  // namespace qrzt
