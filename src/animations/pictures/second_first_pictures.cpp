// Pictures on the target: two copies that fly in and stay, a run of cells
// over the target, and four flickering hits at fixed places.
#include <algorithm>
#include <array>

#include "animations/pictures/families.h"
#include "animations/pictures/picture_drawing.h"

namespace qrzt::pictures {

// Two copies of the picture come in from the left toward a member and from
// the right toward an enemy, reach the target on frame 10 and stay there,
// cycling through the four 48 x 48 cells of the top row, the second copy two
// cells ahead of the first.
void FlyingPicture(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  e.SoundAt(1, 207);
  const int32_t d = std::max(150 - 15 * f, 0);
  const int32_t s = e.TargetIsMember() ? 1 : -1;
  const int32_t x = e.Cx() - 24 - d * s, y = e.Cy() - 24;
  Blit(e, (f % 4) * 48, 0, 48, 48, x, y);
  Blit(e, ((f + 2) % 4) * 48, 0, 48, 48, x + 5, y + 5);
  e.EndAt(40);
}

// The picture read three cells wide, each cell for three frames.
void CellRunOnTarget(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  e.SoundAt(1, 116);
  if (f < 36) {
    const int32_t k = f / 3;
    Blit(e, (k % 3) * 96, (k / 3) * 96, 96, 96, e.Cx() - 48, e.Cy() - 48);
  }
  e.EndAt(22);
}

// Four hits eight frames apart at places on the target's side, each
// flickering for fifteen frames and steady for four.
void FourHits(EffectContext& e, int32_t) {
  static constexpr std::array<int32_t, 4> kMemberX = {180, 210, 170, 210};
  static constexpr std::array<int32_t, 4> kEnemyX = {30, 100, 40, 120};
  static constexpr std::array<int32_t, 4> kY = {30, 40, 80, 90};
  const int32_t f = e.F();
  const auto& xs = e.TargetIsMember() ? kMemberX : kEnemyX;
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t q = f - 8 * i;
    if (q == 1) e.Sound(231);
    if (q > 0 && q < 20 && ((f + i) % 2 == 1 || q >= 16)) {
      const auto k = static_cast<size_t>(i);
      Blit(e, 0, 0, 96, 96, xs[k], kY[k]);
    }
  }
  e.EndAt(40);
}

}  // namespace qrzt::pictures
