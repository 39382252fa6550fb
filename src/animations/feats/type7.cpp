/*
 * Maps every action id of animation type 7 to a recipe and its parameter in one constant table
 * kept in rising id order. AttackAnimation07 hands that table, with the call's game, action,
 * target and frame, to DrawEffectRow, which finds the action's row and runs one frame of its
 * recipe. Each row's third value reaches the recipe as its int32_t parameter. For example,
 * PillarRing draws green lines for 1 and blue for 0, and Shatter breaks the right hand for 1 and
 * the left for 2.
 */
#include "animations/feats/type7.h"

#include <span>

#include "animations/effect_table.h"
#include "animations/feats/families.h"

namespace qrzt {

namespace {

using namespace feats;

// Every id of the family with its recipe, by rising id.
constexpr EffectRow kRows[] = {
    // Shatter hands: 1 right, 2 left; field changes: the new battlefield.
    {118, GiantStride, 0},
    {197, AbsorbBarrier, 0},
    {198, AbsorbBarrier, 0},
    {279, PillarRing, 1},
    {280, SparkleField, kSparklesSide},
    {295, AbsorbBarrier, 0},
    {567, AbsorbBarrier, 0},
    {610, AbsorbBarrier, 0},
    {612, GiantStride, 0},
    {748, Burst, 0},
    {749, SwingingWeapon, 0},
    {770, Burst, 0},
    {921, FieldChange, 5},
    {922, FieldChange, 6},
    {923, FieldChange, 8},
    {924, FieldChange, 7},
    {925, FieldChange, 25},
    {926, FieldChange, 10},
    {927, FieldChange, 1},
    {928, FieldChange, 2},
    {929, FieldChange, 16},
    {930, FieldChange, 29},
    {931, FieldChange, 17},
    {932, FieldChange, 40},
    {1247, LineAndSlash, 0},
    {1248, Dash, kDashStreak},
    {1250, Dash, kDashPlain},
    {1251, Dive, 0},
    {1255, GiantStride, 0},
    {1256, BobbingProjectile, 0},
    {1257, BobbingProjectile, 0},
    {1258, BobbingProjectile, 0},
    {1261, Leap, kLeapPullDown},
    {1321, Charge, 0},
    {1322, SweepingBeam, 0},
    {1323, SparkleField, kSparklesAdvance | kSparklesSide},
    {1330, SparkleField, kSparklesAdvance},
    {1335, PillarRing, 0},
    {1336, PillarRing, 0},
    {1337, PillarRing, 1},
    {1342, WeaponRoulette, 0},
    {1353, AbsorbBarrier, 0},
    {1366, SparkleField, kSparklesSide},
    {1367, SparkleField, 0},
    {1371, Shatter, 1},
    {1372, Shatter, 2},
    {1376, AbsorbBarrier, 0},
    {1378, ChargeThrough, 0},
    {1381, FallingMark, 0},
    {1384, GoldTheft, 0},
    {1389, ColdRing, 0},
    {1392, ArmyMarch, 0},
    {1393, ChargeThrough, 0},
    {1395, AbsorbBarrier, 0},
    {1483, Dash, kDashNextForm},
    {1486, Leap, kLeapShrink},
    {1493, GoldTheft, 0},
    {1504, AbsorbBarrier, 0},
    {1505, AbsorbBarrier, 0},
    {1586, AbsorbBarrier, 0},
    {1848, Shake, 0},
    {1914, BobbingProjectile, 0},
    {1916, ChargeThrough, 0},
    {1931, SparkleField, kSparklesSecondRow},
    {1947, ChargeThrough, 0},
    {1961, SweepingBeam, 0},
    {1969, RunnerWaves, 0},
    {1970, Dash, kDashPlain},
    {1971, Dash, kDashPlain},
    {1974, Dash, kDashPlain},
};

// Checked at compile time: a row placed out of order or an id listed twice fails the build instead
// of reaching DrawEffectRow.
static_assert(SortedById(kRows), "one row per id, by rising id");

}  // namespace

bool AttackAnimation07(Game& g, int32_t action, int32_t target, int32_t& frame) {
  // The whole result comes from DrawEffectRow, including the false return and untouched frame for
  // an unlisted action.
  return DrawEffectRow(kRows, g, action, target, frame);
}

}  // namespace qrzt
