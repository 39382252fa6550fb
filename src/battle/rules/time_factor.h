// The battle speed's scale of waits and durations.
#pragma once

#include "frame/game.h"

namespace qrzt {

// (12 - battle speed) / 8 in single precision: 1.375 at speed 1 down to
// 0.625 at speed 7. Every queue wait and every status duration that an
// action gives is scaled by it once, when written.
inline float StatusTimeFactor(const Game& g) {
  return static_cast<float>(12 - g.settings.ConfigValues[CfgBattleSpeed]) / 8.0f;
}

}  // namespace qrzt
