#include "animations/techniques/type6.h"

#include <algorithm>
#include <array>

#include "animations/techniques/families.h"

namespace qrzt {

namespace {

using namespace techniques;

using GroupFn = void (*)(EffectContext&, int32_t);

struct Row {
  int16_t id;
  GroupFn draw;
  int32_t param;
};

// Every id of the family with its group, by rising id.
constexpr std::array kRows = std::to_array<Row>({
    {135, ConvergingSparks, 180},
    {188, ConvergingSparks, 60},
    {215, ConvergingSparks, 60},
    {540, ConvergingSparks, 180},
    {854, Stampede, 0},
    {856, OrbitingCopies, 0},
    {857, SlashFlurry, 0},
    {858, RisingPillars, 0},
    {1369, ConvergingSparks, 180},
    {1440, ConvergingSparks, 180},
    {1725, OrbitingCopies, 0},
});

constexpr bool SortedById() {
  for (size_t i = 1; i < kRows.size(); ++i)
    if (kRows[i - 1].id >= kRows[i].id) return false;
  return true;
}
static_assert(SortedById(), "one row per id, by rising id");

const Row* RowOf(int32_t id) {
  const auto it =
      std::lower_bound(kRows.begin(), kRows.end(), id, [](const Row& r, int32_t v) { return r.id < v; });
  return it != kRows.end() && it->id == id ? &*it : nullptr;
}

}  // namespace

// Not built yet: every group but the converging sparks, the orbiting copies,
// the rising pillars, the stampede and the slash flurry; the dispatcher ends
// their ids after its short run.
bool AttackAnimation06(Game& g, int32_t action, int32_t target, int32_t& frame) {
  const Row* row = RowOf(action);
  if (!row) return false;
  EffectContext e(g, action, target, frame);
  row->draw(e, row->param);
  return true;
}

}  // namespace qrzt
