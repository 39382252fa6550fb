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
