#include "animations/techniques/type6.h"

#include <array>

#include "animations/effect_table.h"
#include "animations/techniques/families.h"

namespace qrzt {

namespace {

using namespace techniques;

// Every id of the family with its group, by rising id.
constexpr std::array kRows = std::to_array<EffectRow>({
    {117, BlueHalo, 125},
    {135, ConvergingSparks, 180},
    {153, Banishment, 0},
    {188, ConvergingSparks, 60},
    {189, BlueHalo, 60},
    {215, ConvergingSparks, 60},
    {216, BlueHalo, 60},
    {269, FlittingSprite, 0},
    {332, FellingLeap, 0},
    {540, ConvergingSparks, 180},
    {543, Banishment, 0},
    {609, Banishment, 0},
    {854, Stampede, 0},
    {856, OrbitingCopies, 0},
    {857, SlashFlurry, 0},
    {858, RisingPillars, 0},
    {1203, CrossingRings, 0},
    {1208, TintSteps, 0},
    {1209, TintSteps, 0},
    {1212, ScriptStepCount, 0},
    {1213, ScriptStepReset, 0},
    {1217, ScriptStepRevert, 0},
    {1220, TripleShot, 0},
    {1227, Advance, 0},
    {1229, DiveAndOrbit, 0},
    {1244, Banishment, 0},
    {1245, Banishment, 0},
    {1254, SlidingPictureFall, 0},
    {1284, BlueHalo, 125},
    {1369, ConvergingSparks, 180},
    {1370, BlueHalo, 125},
    {1394, DiveAndOrbit, 0},
    {1440, ConvergingSparks, 180},
    {1484, DiveAndOrbit, 0},
    {1511, Banishment, 0},
    {1529, Banishment, 0},
    {1725, OrbitingCopies, 0},
    {1793, GreyHalo, 125},
    {1846, BlueHalo, 125},
    {1891, BlueHalo, 125},
    {1896, TintSteps, 0},
    {1907, BlueHalo, 60},
});

static_assert(SortedById(kRows), "one row per id, by rising id");

}  // namespace

// Not built yet: every group but the converging sparks, the orbiting copies,
// the rising pillars, the stampede and the slash flurry; the dispatcher ends
// their ids after its short run.
bool AttackAnimation06(Game& g, int32_t action, int32_t target, int32_t& frame) {
  const EffectRow* row = FindEffect(kRows, action);
  if (!row) return false;
  EffectContext e(g, action, target, frame);
  row->draw(e, row->param);
  return true;
}

}  // namespace qrzt
