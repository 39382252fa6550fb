// The table of per-action damage formulas, keyed by formula id.
#pragma once

#include <cstdint>

#include "battle/rules/damage/formula_families.h"

namespace qrzt {

// The row of a formula id (1..1974), or null for an id without a formula.
const FormulaRow* FindFormula(int32_t formula_id);

}  // namespace qrzt
