/*
 * Maps each effect id of the second action-picture procedure to a drawing routine and a parameter,
 * then draws the matching row for the current frame. The rows are kept in one table sorted by
 * rising id, and the drawing call hands that table, the id and the frame to the shared row lookup.
 * Several ids reuse one routine, and the parameter picks a variant: for example, 1399 and 1400
 * both use SweepingBlade, from the right and from the left.
 */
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
    {199, Countdown, 0},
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
    {1700, StaggeredBursts, 286},
    {1710, ShakingStrike, 0},
    {1720, SlidingWeaponStrike, 0},
    {1721, WeaponStrike, 0},
    {1727, EightHitCombo, 0},
    {1750, FourHits, 0},
    {1751, SlowBurst, 0},
    {1754, TrailingCopies, 0},
    {1755, TallColumns, 0},
    {1756, CountUp, 0},
    {1764, Countdown, 0},
    {1765, CountUp, 0},
    {1766, TallColumns, 0},
    {1767, StreakingVolley, 0},
    {1785, OverlappingRuns, 0},
    {1786, TallColumns, 0},
    {1789, RepeatedSeven, 0},
    {1790, FieldCellLoop, 0},
    {1792, FifteenCells, 0},
    {1795, TrailingCopies, 0},
    {1796, RepeatedSeven, 0},
    {1800, FifteenCellsStanding, 0},
    {1806, TwoGrowingPictures, 0},
    {1807, RedFlashingHitAtTheFeet, 0},
    {1809, RedFlashingHitOnTheCentre, 0},
    {1811, StaggeredBursts, 286},
    {1812, SlidingStrikeCell, 0},
    {1817, RiseAndFall, 0},
    {1823, FifteenCells, 0},
    {1825, RiseAndFall, 0},
    {1831, RedFlashingHitOnTheCentre, 0},
    {1832, FifteenCellsStanding, 0},
    {1833, ScrollingBand, 1},
    {1834, LoopedRun, 0},
    {1835, ThreeRuns, 0},
    {1839, FlashingBurstVolley, 0},
    {1840, FallingDrops, 0},
    {1841, SweepingColumns, 0},
    {1843, BurstFromFeet, 0},
    {1845, CrossingBurstColumns, 0},
    {1852, StaggeredBursts, 286},
    {1860, OverlappingRuns, 0},
    {1892, ShakingStrike, 0},
    {1893, PulsingSparkle, 1},
    {1898, SweepingBlade, 1},
    {1900, FifteenCells, 0},
    {1946, BurstFromFeet, 0},
    {1948, ScrollingBand, 2},
    {1964, OverlappingRuns, 0},
    {1965, CountUp, 0},
};

// Checked at compile time, so a new row must go in its id's place with no repeated id, or the
// build fails.
static_assert(SortedById(kRows), "one row per id, by rising id");

}  // namespace

// The head calls this after its own rows, with the same frame. Ids 165 and 905 are first handed to
// type 4 and then still drawn here, so both draw on one frame.
bool AttackAnimationPicture2(Game& g, int32_t effect, int32_t target, int32_t& frame) {
  return DrawEffectRow(kRows, g, effect, target, frame);
}

}  // namespace qrzt
