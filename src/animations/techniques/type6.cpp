/*
 * Binds the type-6 technique effects to their action ids. A constant table lists each id with the
 * step function that draws it and an integer for that function. A compile-time check guards the
 * table's order. AttackAnimation06 hands the table, with the call's action, target and frame, to
 * DrawEffectRow. One function can serve several ids, such as Banishment for seven ids or TintSteps
 * for three, and tells them apart by the id it is handed. For the halo rows the integer is 60 or
 * 125, the two frames Halo checks for its end.
 */
#include "animations/techniques/type6.h"

#include <array>

#include "animations/effect_table.h"
#include "animations/techniques/families.h"

namespace qrzt {

namespace {

using namespace techniques;

// Every id of the family with its group, by rising id.
constexpr std::array kRows = std::to_array<EffectRow>({
    {115, OrbitingOrbs, 0},
    {117, BlueHalo, 125},
    {135, ConvergingSparks, 180},
    {153, Banishment, 0},
    {188, ConvergingSparks, 60},
    {189, BlueHalo, 60},
    {215, ConvergingSparks, 60},
    {216, BlueHalo, 60},
    {269, FlittingSprite, 0},
    {273, Eruptions, 36000},
    {276, MpCut, 60},
    {332, FellingLeap, 0},
    {540, ConvergingSparks, 180},
    {543, Banishment, 0},
    {609, Banishment, 0},
    {854, Stampede, 0},
    {856, OrbitingCopies, 0},
    {857, SlashFlurry, 0},
    {858, RisingPillars, 0},
    {859, JoltedParty, 265},
    {872, RiftOfFallen, 0},
    {882, SideLunge, 0},
    {886, RingOfEight, 400},
    {887, StreamingLines, 0},
    {888, GatheringSparks, 0},
    {889, FirstPageSummon, 0},
    {891, SecondPageSummon, 0},
    {894, DataDrain, 0},
    {895, QueuedScene, 0},
    {1201, SwapEnemySides, 1},
    {1202, SwapEnemySides, 0},
    {1203, CrossingRings, 0},
    {1207, MpCut, 35},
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
    {1412, Eruptions, 25},
    {1440, ConvergingSparks, 180},
    {1484, DiveAndOrbit, 0},
    {1485, OrbitingOrbs, 0},
    {1501, RingOfEight, 420},
    {1511, Banishment, 0},
    {1519, StreamingLines, 0},
    {1529, Banishment, 0},
    {1707, JoltedParty, 54},
    {1725, OrbitingCopies, 0},
    {1793, GreyHalo, 125},
    {1846, BlueHalo, 125},
    {1891, BlueHalo, 125},
    {1896, TintSteps, 0},
    {1903, StreamingLines, 0},
    {1907, BlueHalo, 60},
    {1924, StreamingLines, 0},
    {1930, StreamingLines, 0},
});

static_assert(SortedById(kRows), "one row per id, by rising id");

}  // namespace

bool AttackAnimation06(Game& g, int32_t action, int32_t target, int32_t& frame) {
  return DrawEffectRow(kRows, g, action, target, frame);
}

}  // namespace qrzt
