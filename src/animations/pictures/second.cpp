#include "animations/pictures/second.h"

#include "animations/effect_table.h"
#include "animations/pictures/families.h"

namespace qrzt {

namespace {

using namespace pictures;

// The procedure's groups, by rising id.
constexpr EffectRow kRows[] = {
    {165, FigureWithWaves, 0},
    {172, DescendingFigure, 0},
    {286, ShakingStrike, 0},
    {902, Apparition, 0},
    {904, ZoomingFigure, 0},
    {905, FourPlaceBursts, 0},
    {1399, SweepingBlade, 0},
    {1400, SweepingBlade, 1},
    {1405, GrowingBurst, 0},
    {1451, PulsingSparkle, 0},
    {1452, DarknessAndBursts, 0},
    {1453, BurstStream, 0},
    {1553, BurstStream, 1},
    {1554, PulsingSparkle, 1},
    {1576, CellRunOnTarget, 0},
    {1580, FlyingPicture, 0},
    {1597, CellRunOnTarget, 0},
    {1710, ShakingStrike, 0},
    {1720, SlidingWeaponStrike, 0},
    {1721, WeaponStrike, 0},
    {1727, EightHitCombo, 0},
    {1750, FourHits, 0},
    {1751, SlowBurst, 0},
    {1843, BurstFromFeet, 0},
    {1845, CrossingBurstColumns, 0},
    {1892, ShakingStrike, 0},
    {1893, PulsingSparkle, 1},
    {1898, SweepingBlade, 1},
    {1946, BurstFromFeet, 0},
};

static_assert(SortedById(kRows), "one row per id, by rising id");

}  // namespace

bool AttackAnimationPicture2(Game& g, int32_t effect, int32_t target, int32_t& frame) {
  const EffectRow* row = FindEffect(kRows, effect);
  if (!row || !row->draw) return false;
  EffectContext e(g, effect, target, frame);
  row->draw(e, row->param);
  return true;
}

}  // namespace qrzt
