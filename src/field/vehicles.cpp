#include "field/vehicles.h"

#include "frame/game.h"

namespace qrzt {

// Vehicles arrive with the vehicles' issue; until then nobody rides.
void ToggleVehicle(Game&) {}

}  // namespace qrzt
