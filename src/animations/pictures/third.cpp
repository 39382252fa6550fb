#include "animations/pictures/third.h"

#include "animations/effect_table.h"
#include "animations/pictures/families.h"

namespace qrzt {

namespace {

using namespace pictures;

// The procedure's groups, by rising id.
constexpr EffectRow kRows[] = {
    {0, nullptr, 0},  // placeholder until the first group lands
};

static_assert(SortedById(kRows), "one row per id, by rising id");

}  // namespace

bool AttackAnimationPicture3(Game& g, int32_t effect, int32_t target, int32_t& frame) {
  const EffectRow* row = FindEffect(kRows, effect);
  if (!row || !row->draw) return false;
  EffectContext e(g, effect, target, frame);
  row->draw(e, row->param);
  return true;
}

}  // namespace qrzt
