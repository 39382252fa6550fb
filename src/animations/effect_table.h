// A row of an attack-animation procedure's effect table: the effect id, the function
// that draws one frame of its family, and the id's own parameter.
#pragma once

#include <cstdint>
#include <span>

#include "animations/effect_context.h"

namespace qrzt {

using EffectFn = void (*)(EffectContext& c, int32_t param);

struct EffectRow {
  int16_t id;
  EffectFn draw;
  int32_t param;
};

// The row of id in a table sorted by id, or nullptr.
const EffectRow* FindEffect(std::span<const EffectRow> table, int32_t id);

// Draws frame `frame` of the row for `action` on target slot `target`: the
// body of every procedure that is one table. Returns false, drawing nothing
// and leaving the frame alone, when the table has no row for the action.
bool DrawEffectRow(std::span<const EffectRow> table, Game& g, int32_t action, int32_t target, int32_t& frame);

constexpr bool SortedById(std::span<const EffectRow> table) {
  for (size_t i = 1; i < table.size(); ++i)
    if (table[i - 1].id >= table[i].id) return false;
  return true;
}

}  // namespace qrzt
