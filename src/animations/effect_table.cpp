#include "animations/effect_table.h"

#include <algorithm>

namespace qrzt {

const EffectRow* FindEffect(std::span<const EffectRow> table, int32_t id) {
  const auto it = std::lower_bound(table.begin(), table.end(), id,
                                   [](const EffectRow& r, int32_t v) { return r.id < v; });
  if (it == table.end() || it->id != id) return nullptr;
  return &*it;
}

}  // namespace qrzt
