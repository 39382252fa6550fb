// The boarding events of the vehicles parked on the map being built, as the
// field itself writes them when the party leaves a vehicle: a map that the
// party can leave a vehicle on places them again at every entry.
#pragma once

#include <cstdint>

#include "scripts/script_writer.h"

namespace qrzt {

// The vehicle conditions (condition 100 - n holds while the party rides
// vehicle n, n = 1..4), then for each copy of vehicles first..last parked on
// this map its boarding event on layer 0 (event 100 + v) and, for the
// vehicles that have one, the cover on layer 1 that holds while the party
// rides that very vehicle. The boarding command of vehicle v sits at
// 900 + 5 (v - 1); the counter does not move.
void ParkedVehicleEvents(ScriptWriter& w, int32_t first, int32_t last);

}  // namespace qrzt
