#include "animations/feats/type7.h"

#include <span>

#include "animations/effect_table.h"
#include "animations/feats/families.h"

namespace qrzt {

namespace {

using namespace feats;

// Every id of the family with its recipe, by rising id.
constexpr EffectRow kRows[] = {
    {0, nullptr, 0},  // placeholder until the first recipe lands
    {197, AbsorbBarrier, 0},
    {198, AbsorbBarrier, 0},
    {279, LightPillars, 1},
    {280, SparkleField, kSparklesSide},
    {295, AbsorbBarrier, 0},
    {567, AbsorbBarrier, 0},
    {610, AbsorbBarrier, 0},
    {1322, SweepingBeam, 0},
    {1323, SparkleField, kSparklesAdvance | kSparklesSide},
    {1330, SparkleField, kSparklesAdvance},
    {1335, LightPillars, 0},
    {1336, LightPillars, 0},
    {1337, LightPillars, 1},
    {1342, WeaponRoulette, 0},
    {1353, AbsorbBarrier, 0},
    {1366, SparkleField, kSparklesSide},
    {1367, SparkleField, 0},
    {1376, AbsorbBarrier, 0},
    {1389, ColdRing, 0},
    {1392, ArmyMarch, 0},
    {1395, AbsorbBarrier, 0},
    {1504, AbsorbBarrier, 0},
    {1505, AbsorbBarrier, 0},
    {1586, AbsorbBarrier, 0},
    {1931, SparkleField, kSparklesSecondRow},
    {1961, SweepingBeam, 0},
    {1969, RunnerWaves, 0},
};

static_assert(SortedById(kRows), "one row per id, by rising id");

}  // namespace

bool AttackAnimation07(Game& g, int32_t action, int32_t target, int32_t& frame) {
  const EffectRow* row = FindEffect(kRows, action);
  if (!row || !row->draw) return false;
  EffectContext e(g, action, target, frame);
  row->draw(e, row->param);
  return true;
}

}  // namespace qrzt
