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
    {135, ConvergingSparks, 180},
    {188, ConvergingSparks, 60},
    {215, ConvergingSparks, 60},
    {273, Eruptions, 36000},
    {276, MpCut, 60},
    {540, ConvergingSparks, 180},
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
    {1207, MpCut, 35},
    {1369, ConvergingSparks, 180},
    {1412, Eruptions, 25},
    {1440, ConvergingSparks, 180},
    {1485, OrbitingOrbs, 0},
    {1501, RingOfEight, 420},
    {1519, StreamingLines, 0},
    {1707, JoltedParty, 54},
    {1725, OrbitingCopies, 0},
    {1903, StreamingLines, 0},
    {1924, StreamingLines, 0},
    {1930, StreamingLines, 0},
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
