// State of the field: walkers for now; the map, events and encounter
// counters join it with their issues.
#pragma once

#include <cstdint>

#include "frame/tables.h"

namespace qrzt {

// Walker slots 0..16 (0 the party leader) by 21 columns, saved with the game.
struct WalkerTableT : Table2<int16_t, 17, 21> {
  int16_t& Sprite(int slot) { return (*this)(slot, 0); }
  int16_t Sprite(int slot) const { return (*this)(slot, 0); }
  int16_t& Facing(int slot) { return (*this)(slot, 1); }
  int16_t Facing(int slot) const { return (*this)(slot, 1); }
  int16_t& X(int slot) { return (*this)(slot, 2); }
  int16_t& Y(int slot) { return (*this)(slot, 3); }
};

struct FieldState {
  WalkerTableT WalkerTable;
};

}  // namespace qrzt
