// A ring of things circling a fighter, seen from the side: the half whose
// angle has a negative sine lies behind the fighter and is drawn first, then
// the fighter is drawn again over it, then the near half in front.
#pragma once

#include <cmath>
#include <cstdint>

#include "animations/effect_drawing.h"

namespace qrzt {

// angle(n) gives item n's angle in radians, draw(n, angle) draws it; each
// half is drawn by rising n.
template <class AngleOf, class DrawItem>
void DrawOrbitRing(Game& g, int32_t fighter, int32_t count, AngleOf angle, DrawItem draw) {
  for (int32_t n = 0; n < count; ++n)
    if (const double a = angle(n); std::sin(a) < 0) draw(n, a);
  RedrawFighter(g, fighter);
  for (int32_t n = 0; n < count; ++n)
    if (const double a = angle(n); std::sin(a) >= 0) draw(n, a);
}

}  // namespace qrzt
