/*
 * Finds an effect row by id with a binary search, then runs that row's draw function with its
 * parameter.
 */
#include "animations/effect_table.h"

#include <algorithm>

namespace qrzt {

const EffectRow* FindEffect(std::span<const EffectRow> table, int32_t id) {
  // lower_bound needs the table in ascending id order, which SortedById checks.
  const auto it =
      std::lower_bound(table.begin(), table.end(), id, [](const EffectRow& r, int32_t v) { return r.id < v; });
  if (it == table.end() || it->id != id) return nullptr;
  return &*it;
}

bool DrawEffectRow(std::span<const EffectRow> table, Game& g, int32_t action, int32_t target, int32_t& frame) {
  const EffectRow* row = FindEffect(table, action);
  if (!row) return false;
  EffectContext e(g, action, target, frame);
  row->draw(e, row->param);
  return true;
}

}  // namespace qrzt
