/*
 * Looks up an action id in this procedure's table and, for a listed id, has DrawEffectRow draw
 * that group's frame. Rows may share a function, as 1877 and 1878 do with different last fields.
 */
#include "animations/pictures/third.h"

#include "animations/effect_table.h"
#include "animations/pictures/families.h"

namespace qrzt {

namespace {

using namespace pictures;

// The procedure's groups, by rising id.
constexpr EffectRow kRows[] = {
    {282, EightBursts, 0},
    {1386, CrossingSwarm, 0},
    {1532, BlinkingBurst, 0},
    {1847, GrowingFlashAndCellPlay, 0},
    {1849, FanOfBursts, 0},
    {1850, FiguresRunOff, 0},
    {1851, NineTallBursts, 0},
    {1853, ThreeBurstsInTheDark, 0},
    {1854, SwoopAndRedGlow, 0},
    {1856, StaggeredBursts, 330},
    {1861, Dissolve, 0},
    {1872, DiagonalStream, 0},
    {1874, CellPlayAtTheFeet, 0},
    {1875, ElevenLargeBursts, 0},
    {1876, SpinningFigure, 0},
    {1877, CellPlayOnTheCentre, 1},
    {1878, CellPlayOnTheCentre, 0},
    {1879, FourBurstsThenALargeOne, 0},
    {1881, RowOfElevenBursts, 0},
    {1884, ThreeWavesOfBursts, 0},
    {1905, SelfDestruction, 0},
};

// Adding a row out of id order, or repeating an id, stops the build.
static_assert(SortedById(kRows), "one row per id, by rising id");

}  // namespace

bool AttackAnimationPicture3(Game& g, int32_t effect, int32_t target, int32_t& frame) {
  // The result of DrawEffectRow is passed back unchanged.
  return DrawEffectRow(kRows, g, effect, target, frame);
}

}  // namespace qrzt
